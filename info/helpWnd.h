#pragma once

#include "runtime/Controls.h"
#include "runtime/Window.h"

// The help window: one editable text area with the help text. Edits last as long as the
// window; a window built after a close shows the text as shipped.
class helpWnd : public rt::Window {
 public:
  // The one help window, built (and so shown) on the first call.
  static helpWnd& Instance();

  void Layout() override;
  void CreateControls() override;
  void CreateControls0();

  rt::TextArea& EditField1();
};
