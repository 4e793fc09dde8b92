#pragma once

#include "runtime/Menu.h"

// The program's one menu bar: File with the quit item, Edit with the editing commands. The
// application and the calculator window share the single instance.
class MenuBar1 : public rt::MenuBar {
 public:
  // Built on the first call, then the same instance for the rest of the run. A build that
  // fails leaves nothing behind, so the next call starts again.
  static MenuBar1& Instance();

  void Constructor();
  void Untitled0();  // the File menu
  void Untitled1();  // the Edit menu
};
