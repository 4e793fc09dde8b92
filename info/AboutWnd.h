#pragma once

#include <cstdint>
#include <string>

#include "runtime/Controls.h"
#include "runtime/Window.h"

// The about box: the launch splash, and the way to the calculator window. It gives way to the
// calculator when its one-shot timer fires, or at once at a key or a mouse press in it.
class AboutWnd : public rt::Window {
 public:
  // The one about box, built (and so shown) on the first call.
  static AboutWnd& Instance();

  void Layout() override;
  void CreateControls() override;
  void CreateControls0();

  rt::Label& StaticText1();     // the product name
  rt::Label& StaticText2();     // the copyright notice
  rt::ImageWell& ImageWell1();  // the logo
  rt::Timer& Timer1();          // gives way to the calculator after four seconds

  void Timer1_Action(rt::Timer& timer);
  bool Event_KeyDown(const std::string& key) override;
  bool Event_MouseDown(int64_t x, int64_t y) override;

 private:
  void GiveWay();
};
