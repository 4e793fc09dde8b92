// The about box.
//
// Built at launch with a one-shot timer. The timer, a key press or a mouse press hide the box
// and show the calculator window (built on its first request). Nothing stops the timer, so
// after an early key or press it still fires once, 4 s after the box was built, and shows the
// calculator again.

#include "info/AboutWnd.h"

#include "calculator/ControlWnd.h"
#include "shell/Brand.h"
#include "shell/Pictures.h"

namespace {

const rt::WindowProps kWindow{.Width = 447,
                              .Height = 188,
                              .Type = rt::kWindowDialog,
                              .HasMaximizeButton = true,
                              .Resizeable = true};

const rt::LabelProps kStaticText1 =
    Caption({.Left = 218, .Top = 13, .Width = 197, .Height = 141, .TabIndex = 2},
            "Trulinex",  // the product name, a word a line
            {.Enabled = true, .FontSize = 32, .Bold = true});
const rt::LabelProps kStaticText2 =
    Caption({.Left = 198, .Top = 159, .Width = 229, .Height = 15, .TabIndex = 3},
            kCopyrightNotice + ". All rights reserved.", {.Enabled = true, .FontSize = 8});

const rt::ImageWellProps kImageWell1{
    .Left = 39, .Top = 22, .Width = 140, .Height = 140, .TabIndex = 5};

const rt::TimerProps kTimer1{.Period = 4000};

}  // namespace

AboutWnd& AboutWnd::Instance() { return rt::ImplicitInstance<AboutWnd>(); }

void AboutWnd::Layout() { SetProperties(kWindow); }

void AboutWnd::CreateControls() { CreateControls0(); }

void AboutWnd::CreateControls0() {
  New<rt::Label>("StaticText1").SetProperties(kStaticText1);
  New<rt::Label>("StaticText2").SetProperties(kStaticText2);

  New<rt::ImageWell>("ImageWell1").SetImage(pictures::title2());
  ImageWell1().SetProperties(kImageWell1);
  ImageWell1().SetAccessibleName("Trulinex");

  New<rt::Timer>("Timer1").SetProperties(kTimer1);
  Timer1().Action.Bind(*this, &AboutWnd::Timer1_Action);
}

rt::Label& AboutWnd::StaticText1() { return ControlByName<rt::Label>("StaticText1"); }
rt::Label& AboutWnd::StaticText2() { return ControlByName<rt::Label>("StaticText2"); }
rt::ImageWell& AboutWnd::ImageWell1() { return ControlByName<rt::ImageWell>("ImageWell1"); }
rt::Timer& AboutWnd::Timer1() { return ControlByName<rt::Timer>("Timer1"); }

void AboutWnd::Timer1_Action(rt::Timer&) { GiveWay(); }

bool AboutWnd::Event_KeyDown(const std::string&) {
  GiveWay();
  return false;
}

bool AboutWnd::Event_MouseDown(int64_t, int64_t) {
  GiveWay();
  return false;
}

void AboutWnd::GiveWay() {
  AboutWnd::Instance().Hide();
  ControlWnd::Instance().Show();
}
