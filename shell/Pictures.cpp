/*
 * Each getter keeps its own function-local slot and fills it through Cached on first use.
 */
#include "shell/Pictures.h"

namespace pictures {

namespace {
// Only a non-null result stays in the slot, so a failed load is tried again on the next call.
std::shared_ptr<rt::Picture> Cached(std::shared_ptr<rt::Picture>& pic, const char* file) {
  if (!pic) pic = rt::Picture::OpenFromApp(file);
  return pic;
}
}  // namespace

std::shared_ptr<rt::Picture> title2() {
  static std::shared_ptr<rt::Picture> pic;
  return Cached(pic, "title2.png");
}

std::shared_ptr<rt::Picture> Compute() {
  static std::shared_ptr<rt::Picture> pic;
  return Cached(pic, "Compute.png");
}

std::shared_ptr<rt::Picture> Info() {
  static std::shared_ptr<rt::Picture> pic;
  return Cached(pic, "Info.png");
}

std::shared_ptr<rt::Picture> Clear() {
  static std::shared_ptr<rt::Picture> pic;
  return Cached(pic, "Clear.png");
}

}  // namespace pictures
