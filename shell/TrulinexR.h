#pragma once

#include "runtime/Application.h"

// The application class. Its one instance carries the version data and the menu bar; it
// handles none of the application's events.
class TrulinexR : public rt::Application {
 public:
  void Constructor() {}
};
