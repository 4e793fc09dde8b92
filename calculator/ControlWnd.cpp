// The calculator window.
//
// Keys typed into the three inputs pass through their key filters; a press on Compute checks
// the inputs and shows the corrected correlation; Clear empties the window; Help opens the
// help window and the logo brings the about box back. Closing the window ends the run.

#include "calculator/ControlWnd.h"

#include "calculator/CorrectedCorrelation.h"
#include "info/AboutWnd.h"
#include "info/helpWnd.h"
#include "runtime/Numbers.h"
#include "runtime/Runtime.h"
#include "shell/Brand.h"
#include "shell/MenuBar1.h"
#include "shell/Pictures.h"

namespace {

// The places below fit inside this 560 by 480 area; the button row, for one, runs from Top 412 to
// 412 + 48 = 460.
const rt::WindowProps kWindow{.Width = 560, .Height = 480, .Title = "Merovane"};

// The four text fields are centred; the result alone is hidden and read-only.
struct FieldLook {
  // The defaults give a visible field the user can type into, which is what the three inputs get
  // by passing no look.
  bool Visible = true;
  bool ReadOnly = false;
};

// Copies the place and the look into one property set and fixes the alignment, so the four field
// constants below differ only in what they pass here.
rt::TextFieldProps Field(const Place& at, const FieldLook& look = {}) {
  return {.Left = at.Left,
          .Top = at.Top,
          .Width = at.Width,
          .Height = at.Height,
          .TabIndex = at.TabIndex,
          .Visible = look.Visible,
          .ReadOnly = look.ReadOnly,
          .TextAlignment = rt::kAlignCenter};
}

// Hidden until Compute succeeds and hidden again by Clear; being read-only, its text is set only
// by code.
const rt::TextFieldProps kRdFld =
    Field({.Left = 238, .Top = 298, .Width = 80, .Height = 22, .TabIndex = 4},
          {.Visible = false, .ReadOnly = true});
// The three inputs share one row at Top 199 with their captions just under it at Top 223; their
// tab indexes 15, 17 and 19 fall between the captions' 14, 16 and 18.
const rt::TextFieldProps kRxxFld =
    Field({.Left = 87, .Top = 199, .Width = 80, .Height = 22, .TabIndex = 15});
const rt::TextFieldProps kRyyFld =
    Field({.Left = 238, .Top = 199, .Width = 80, .Height = 22, .TabIndex = 17});
const rt::TextFieldProps kRxyFld =
    Field({.Left = 393, .Top = 199, .Width = 80, .Height = 22, .TabIndex = 19});

// The six captions; the product name alone is enabled, and bold.
const rt::LabelProps kRdText =
    Caption({.Left = 238, .Top = 322, .Width = 80, .Height = 32, .TabIndex = 11},
            "Corrected Reliability", {.Visible = false});
const rt::LabelProps kStaticText1 =
    Caption({.Left = 87, .Top = 223, .Width = 80, .Height = 31, .TabIndex = 14},
            "Reliability of\rCriterion Test");
const rt::LabelProps kStaticText2 =
    Caption({.Left = 238, .Top = 223, .Width = 84, .Height = 31, .TabIndex = 16},
            "Reliability of\rPredictor Test");
const rt::LabelProps kStaticText3 =
    Caption({.Left = 378, .Top = 223, .Width = 110, .Height = 63, .TabIndex = 18},
            "Correlation\rBetween Predictor\rand Criterion\rTests");
const rt::LabelProps kStaticText6 =
    Caption({.Left = 5, .Top = 144, .Width = 140, .Height = 12, .TabIndex = 20}, kCopyrightNotice,
            {.Multiline = false, .FontSize = 7});
const rt::LabelProps kStaticText7 =
    Caption({.Left = 175, .Top = 2, .Width = 356, .Height = 121, .TabIndex = 32}, "Trulinex",
            {.Enabled = true, .FontSize = 44, .Bold = true});

// The picture buttons and the logo take the defaults but for their places.
const rt::CanvasProps kComputeCanvas{
    .Left = 20, .Top = 412, .Width = 98, .Height = 48, .TabIndex = 27};
// Left to right the buttons run Compute at 20, Help at 231 and Clear at 433, each 98 wide, while
// the tab order is Compute 27, Clear 28, Help 29.
const rt::CanvasProps kClearCanvas{
    .Left = 433, .Top = 412, .Width = 98, .Height = 48, .TabIndex = 28};
const rt::CanvasProps kHelpCanvas{
    .Left = 231, .Top = 412, .Width = 98, .Height = 48, .TabIndex = 29};
const rt::ImageWellProps kImageWell1{
    .Left = 5, .Top = 5, .Width = 140, .Height = 140, .TabIndex = 33};

// What screen readers announce for the controls whose meaning is in a caption or a picture.
const struct {
  // Must be a name given in CreateControls0, since the loop there looks each control up by it.
  const char* control;
  const char* name;
} kAccessibleNames[] = {
    {"RdFld", "Corrected Reliability"},
    {"RxxFld", "Reliability of Criterion Test"},
    {"RyyFld", "Reliability of Predictor Test"},
    {"RxyFld", "Correlation Between Predictor and Criterion Tests"},
    {"ComputeCanvas", "Compute"},
    {"ClearCanvas", "Clear"},
    {"HelpCanvas", "Help"},
    {"ImageWell1", "Trulinex"},
};

// True, with the alert sound, for a key that a field refuses.
bool RefuseKey(const std::string& key, bool minusAllowed) {
  // Asc gives the code of the key text's first character, and 0 for an empty text, which no test
  // below lets pass.
  const int64_t c = rt::Asc(key);
  const bool digit = '0' <= c && c <= '9';
  // Backspace and Tab must pass, or the user could neither erase nor leave the field from the
  // keyboard; the sign only matters for the correlation, whose range reaches -1.
  if (digit || c == '\b' || c == '\t' || c == '.' || (minusAllowed && c == '-')) return false;
  rt::Beep();
  return true;
}

// Where Compute stops: the message it shows and the field it puts the focus in.
struct Stop {
  Check status;
  const char* message;
  // A control name for ControlByName, so it must match a name given in CreateControls0.
  const char* field;
};

// Holds one entry for each Check except Ok. Example: a filled criterion with an empty predictor
// gives MissingPredictor, the second message, and the focus goes to RyyFld.
const Stop kStops[] = {
    {Check::MissingCriterion, "Please enter the reliability of the criterion test", "RxxFld"},
    {Check::MissingPredictor, "Please enter the reliability of the predictor test", "RyyFld"},
    {Check::MissingCorrelation,
     "Please enter the correlation between the criterion and predictor tests", "RxyFld"},
    {Check::CriterionOutOfRange, "Reliability of criterion test must range from 0.00 to +1.00",
     "RxxFld"},
    {Check::PredictorOutOfRange, "Reliability of predictor test must range from 0.00 to +1.00",
     "RyyFld"},
    {Check::CorrelationOutOfRange,
     "Correlation of criterion and predictor tests must range from -1.00 to +1.00", "RxyFld"},
};

// A linear search over the six entries. Ok, or any status without an entry, throws;
// ComputeCanvas_MouseDown avoids this by calling it only when the status is not Ok.
const Stop& StopFor(Check status) {
  for (const Stop& stop : kStops)
    if (stop.status == status) return stop;
  throw rt::RuntimeException("Compute has no message for this check.");
}

}  // namespace

ControlWnd& ControlWnd::Instance() { return rt::ImplicitInstance<ControlWnd>(); }

// MenuEntry depends on the menu bar attached here and throws NilObjectException without it.
void ControlWnd::Layout() {
  SetMenuBar(&MenuBar1::Instance());
  SetProperties(kWindow);
}

void ControlWnd::CreateControls() { CreateControls0(); }

// Each control is created under its name before its accessor is used to bind a handler, so New
// must come before the Bind that follows it. The accessible names are set last, once every named
// control exists.
void ControlWnd::CreateControls0() {
  New<rt::TextField>("RdFld").SetProperties(kRdFld);
  New<rt::Label>("RdText").SetProperties(kRdText);
  New<rt::Label>("StaticText1").SetProperties(kStaticText1);

  New<rt::TextField>("RxxFld").SetProperties(kRxxFld);
  RxxFld().KeyDown.Bind(*this, &ControlWnd::RxxFld_KeyDown);

  New<rt::Label>("StaticText2").SetProperties(kStaticText2);

  New<rt::TextField>("RyyFld").SetProperties(kRyyFld);
  RyyFld().KeyDown.Bind(*this, &ControlWnd::RyyFld_KeyDown);

  New<rt::Label>("StaticText3").SetProperties(kStaticText3);

  New<rt::TextField>("RxyFld").SetProperties(kRxyFld);
  RxyFld().KeyDown.Bind(*this, &ControlWnd::RxyFld_KeyDown);

  New<rt::Label>("StaticText6").SetProperties(kStaticText6);
  StaticText6().MouseDown.Bind(*this, &ControlWnd::StaticText6_MouseDown);

  New<rt::Canvas>("ComputeCanvas").SetBackdrop(pictures::Compute());
  ComputeCanvas().SetProperties(kComputeCanvas);
  ComputeCanvas().MouseDown.Bind(*this, &ControlWnd::ComputeCanvas_MouseDown);

  New<rt::Canvas>("ClearCanvas").SetBackdrop(pictures::Clear());
  ClearCanvas().SetProperties(kClearCanvas);
  ClearCanvas().MouseDown.Bind(*this, &ControlWnd::ClearCanvas_MouseDown);

  New<rt::Canvas>("HelpCanvas").SetBackdrop(pictures::Info());
  HelpCanvas().SetProperties(kHelpCanvas);
  HelpCanvas().MouseDown.Bind(*this, &ControlWnd::HelpCanvas_MouseDown);

  New<rt::Label>("StaticText7").SetProperties(kStaticText7);

  New<rt::ImageWell>("ImageWell1").SetImage(pictures::title2());
  ImageWell1().SetProperties(kImageWell1);
  ImageWell1().MouseDown.Bind(*this, &ControlWnd::ImageWell1_MouseDown);

  for (const auto& entry : kAccessibleNames)
    ControlByName<rt::RectControl>(entry.control).SetAccessibleName(entry.name);
}

// Each accessor looks its control up by name on every call, so renaming a control means changing
// it here, in CreateControls0, and in kAccessibleNames or kStops where it appears.
rt::TextField& ControlWnd::RdFld() { return ControlByName<rt::TextField>("RdFld"); }
rt::Label& ControlWnd::RdText() { return ControlByName<rt::Label>("RdText"); }
rt::Label& ControlWnd::StaticText1() { return ControlByName<rt::Label>("StaticText1"); }
rt::TextField& ControlWnd::RxxFld() { return ControlByName<rt::TextField>("RxxFld"); }
rt::Label& ControlWnd::StaticText2() { return ControlByName<rt::Label>("StaticText2"); }
rt::TextField& ControlWnd::RyyFld() { return ControlByName<rt::TextField>("RyyFld"); }
rt::Label& ControlWnd::StaticText3() { return ControlByName<rt::Label>("StaticText3"); }
rt::TextField& ControlWnd::RxyFld() { return ControlByName<rt::TextField>("RxyFld"); }
rt::Label& ControlWnd::StaticText6() { return ControlByName<rt::Label>("StaticText6"); }
rt::Canvas& ControlWnd::ComputeCanvas() { return ControlByName<rt::Canvas>("ComputeCanvas"); }
rt::Canvas& ControlWnd::ClearCanvas() { return ControlByName<rt::Canvas>("ClearCanvas"); }
rt::Canvas& ControlWnd::HelpCanvas() { return ControlByName<rt::Canvas>("HelpCanvas"); }
rt::Label& ControlWnd::StaticText7() { return ControlByName<rt::Label>("StaticText7"); }
rt::ImageWell& ControlWnd::ImageWell1() { return ControlByName<rt::ImageWell>("ImageWell1"); }

// Key filters: digits, Backspace, Tab and the period pass; the correlation field also takes the
// minus sign. Any other key sounds the alert and is kept out. Whether the text is a number is
// decided by Compute.
bool ControlWnd::RxxFld_KeyDown(rt::TextField&, const std::string& key) {
  // A reliability ranges from 0 to 1, so the minus sign is refused here, as in RyyFld_KeyDown.
  return RefuseKey(key, false);
}

bool ControlWnd::RyyFld_KeyDown(rt::TextField&, const std::string& key) {
  return RefuseKey(key, false);
}

bool ControlWnd::RxyFld_KeyDown(rt::TextField&, const std::string& key) {
  // Passes '-' in any position: "1-2" gets in, then Val gives NaN for it and Compute stops at
  // CorrelationOutOfRange.
  return RefuseKey(key, true);
}

bool ControlWnd::StaticText6_MouseDown(rt::Label&, int64_t, int64_t) { return false; }

bool ControlWnd::ComputeCanvas_MouseDown(rt::Canvas&, int64_t, int64_t) {
  // Example: .36, .81 and .27 give .27 / sqrt(.2916) = .27 / .54 = .5, shown as .5000.
  const Correction result = CorrectCorrelation(RxxFld().Text(), RyyFld().Text(), RxyFld().Text());
  // On a failed check the result field keeps what it showed before; only the message box appears
  // and the focus moves.
  if (result.status != Check::Ok) {
    const Stop& stop = StopFor(result.status);
    rt::MsgBox(stop.message);
    ControlByName<rt::TextField>(stop.field).SetFocus();
    return false;
  }
  // A reliability of 0 passes the check, so rxx 0, ryy .5 and rxy .3 give .3 / 0 and Format shows
  // INF.
  RdFld().SetVisible(true);
  RdText().SetVisible(true);
  RdFld().SetText(rt::Format(result.rd, ".0000"));
  return false;
}

// The result is hidden again as at creation, and the focus goes to the criterion field, the first
// input Compute checks.
bool ControlWnd::ClearCanvas_MouseDown(rt::Canvas&, int64_t, int64_t) {
  RdFld().SetVisible(false);
  RdText().SetVisible(false);
  RdFld().SetText("");
  RxxFld().SetText("");
  RyyFld().SetText("");
  RxyFld().SetText("");
  RxxFld().SetFocus();
  return false;
}

bool ControlWnd::HelpCanvas_MouseDown(rt::Canvas&, int64_t, int64_t) {
  helpWnd::Instance().Show();
  return false;
}

bool ControlWnd::ImageWell1_MouseDown(rt::ImageWell&, int64_t, int64_t) {
  AboutWnd::Instance().Show();
  return false;
}

// Walks the bar's top-level items in order and returns the first hit, either the item's own name
// or its child's. A name used twice resolves to the earlier menu.
rt::MenuItem& ControlWnd::MenuEntry(const std::string& name) {
  const rt::MenuItem* bar = GetMenuBar();
  if (!bar) throw rt::NilObjectException("The calculator window has no menu bar.");
  for (int i = 0; i < bar->Count(); ++i) {
    rt::MenuItem& menu = bar->Item(i);
    if (menu.Name() == name) return menu;
    if (rt::MenuItem* entry = menu.Child(name)) return *entry;
  }
  throw rt::NilObjectException("The menu bar has no entry named " + name + ".");
}

// Each of these repeats the search on every call; a name that no menu carries throws
// NilObjectException.
rt::MenuItem& ControlWnd::EditMenu() { return MenuEntry("EditMenu"); }
rt::MenuItem& ControlWnd::EditSelectAll() { return MenuEntry("EditSelectAll"); }
rt::MenuItem& ControlWnd::UntitledMenu0() { return MenuEntry("UntitledMenu0"); }
rt::MenuItem& ControlWnd::EditClear() { return MenuEntry("EditClear"); }
rt::MenuItem& ControlWnd::EditPaste() { return MenuEntry("EditPaste"); }
rt::MenuItem& ControlWnd::EditCopy() { return MenuEntry("EditCopy"); }
rt::MenuItem& ControlWnd::EditCut() { return MenuEntry("EditCut"); }
rt::MenuItem& ControlWnd::UntitledMenu1() { return MenuEntry("UntitledMenu1"); }
rt::MenuItem& ControlWnd::EditUndo() { return MenuEntry("EditUndo"); }
rt::MenuItem& ControlWnd::FileMenu() { return MenuEntry("FileMenu"); }
rt::MenuItem& ControlWnd::FileQuit() { return MenuEntry("FileQuit"); }

// The "About" command is declined; no entry of the menu bar bears that name.
void ControlWnd::AddMenuHandlers() { AddMenuHandler("About", &ControlWnd::About_Action); }

void ControlWnd::Event_Open() {}

// The calculator is the program's main window: closing it ends the run.
void ControlWnd::Event_Close() { rt::Quit(0); }

bool ControlWnd::About_Action() { return false; }
