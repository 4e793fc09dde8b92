/*
 * Builds the program's single menu bar from two tables of entries. Each entry becomes a menu item,
 * or a quit item, and is attached either to the bar or to a menu already built under the name in
 * its menu field. For this reason a menu's own entry must come before its items in the table.
 */
#include "shell/MenuBar1.h"

#include <memory>
#include <optional>
#include <string>

#include "runtime/Exceptions.h"

namespace {

struct Entry {
  const char* name;
  const char* caption;
  // Separators skip SetShortcut entirely; every other entry calls it with its text.
  std::optional<const char*> shortcut;  // nullopt: never set, as for separators
  const char* menu;                     // "": a menu of the bar itself
  bool quit = false;
};

const Entry kFileEntries[] = {
    {"FileMenu", "&File", "", ""},
    {"FileQuit", "Quit", "Cmd+Q", "FileMenu", true},
};

const Entry kEditEntries[] = {
    {"EditMenu", "&Edit", "", ""},
    {"EditUndo", "&Undo", "Cmd+Z", "EditMenu"},
    {"UntitledMenu1", "-", std::nullopt, "EditMenu"},
    {"EditCut", "Cu&t", "Cmd+X", "EditMenu"},
    {"EditCopy", "&Copy", "Cmd+C", "EditMenu"},
    {"EditPaste", "&Paste", "Cmd+V", "EditMenu"},
    {"EditClear", "Clear", "", "EditMenu"},
    {"UntitledMenu0", "-", std::nullopt, "EditMenu"},
    {"EditSelectAll", "Select &All", "Cmd+A", "EditMenu"},
};

std::unique_ptr<MenuBar1> implicitInstance;

// An entry that names a menu not built yet raises NilObjectException, which aborts the whole
// build.
void Build(rt::MenuBar& bar, const Entry& entry) {
  std::unique_ptr<rt::MenuItem> item =
      entry.quit ? std::make_unique<rt::QuitMenuItem>() : std::make_unique<rt::MenuItem>();
  item->Constructor();
  item->SetName(entry.name);
  item->SetAutoEnabled(true);
  item->SetValue(entry.caption);
  item->SetVisible(true);
  if (entry.shortcut) item->SetShortcut(*entry.shortcut);
  if (*entry.menu == '\0') {
    bar.AddMenu(std::move(item));
    return;
  }
  rt::MenuItem* menu = bar.Child(entry.menu);
  if (!menu) throw rt::NilObjectException(std::string("There is no menu named ") + entry.menu);
  menu->AddMenu(std::move(item));
}

}  // namespace

MenuBar1& MenuBar1::Instance() {
  if (!implicitInstance) {
    auto bar = std::make_unique<MenuBar1>();
    // The local unique_ptr destroys a partly built bar when Constructor throws.
    bar->Constructor();  // an error leaves implicitInstance empty
    implicitInstance = std::move(bar);
  }
  return *implicitInstance;
}

void MenuBar1::Constructor() {
  // File is built before Edit, which sets the order of the menus on the bar.
  Untitled0();
  Untitled1();
}

void MenuBar1::Untitled0() {
  for (const Entry& entry : kFileEntries) Build(*this, entry);
}

void MenuBar1::Untitled1() {
  for (const Entry& entry : kEditEntries) Build(*this, entry);
}
