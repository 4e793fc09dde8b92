/*
 * Keeps each menu entry's children in the order they were added, owned by the entry, finds them by
 * name or index, and lets tests make a chosen add fail.
 */
#include "runtime/Menu.h"

#include "runtime/Exceptions.h"
#include "runtime/Testing.h"

namespace rt {

namespace {
// -1 means adds never fail. FailMenuAddAfter(2) lets two adds succeed; the third throws and resets
// this to -1.
int addsBeforeFailure = -1;
}

void MenuItem::AddMenu(std::unique_ptr<MenuItem> entry) {
  if (!entry) throw NilObjectException("AddMenu was given no menu item.");
  if (addsBeforeFailure == 0) {
    addsBeforeFailure = -1;
    throw RuntimeException("The menu item could not be added.");
  }
  if (addsBeforeFailure > 0) --addsBeforeFailure;
  children_.push_back(std::move(entry));
}

MenuItem* MenuItem::Child(const std::string& name) const {
  for (const auto& child : children_)
    if (child->Name() == name) return child.get();
  return nullptr;
}

MenuItem& MenuItem::Item(int index) const {
  if (index < 0 || index >= Count()) throw RuntimeException("Menu index out of bounds.");
  return *children_[static_cast<size_t>(index)];
}

namespace testing {
void FailMenuAddAfter(int successes) { addsBeforeFailure = successes; }
}  // namespace testing

}  // namespace rt
