// The help window.
//
// Built by the calculator's Help picture, which shows it again on every later press. No code
// runs in it once built: the user reads, scrolls and may edit the text, and closing the window
// discards it.

#include "info/helpWnd.h"

#include "info/HelpText.h"  // generated from resources/help.txt

namespace {

const rt::WindowProps kWindow{.Width = 550,
                              .Height = 500,
                              .Title = "Orvalen Info",
                              .DefaultLocation = rt::kPlaceStaggered,
                              .HasBackgroundColor = false};

// Flush with the window's left, top and right edges (its left and top borders fall just
// outside); a strip of the window stays visible below it.
const rt::TextAreaProps kEditField1{.Left = -1,
                                    .Top = -1,
                                    .Width = 551,
                                    .Height = 498,
                                    .Value = kHelpText,
                                    .FontSize = 12,
                                    .TabStop = false};

}  // namespace

helpWnd& helpWnd::Instance() { return rt::ImplicitInstance<helpWnd>(); }

void helpWnd::Layout() { SetProperties(kWindow); }

void helpWnd::CreateControls() { CreateControls0(); }

void helpWnd::CreateControls0() { New<rt::TextArea>("EditField1").SetProperties(kEditField1); }

rt::TextArea& helpWnd::EditField1() { return ControlByName<rt::TextArea>("EditField1"); }
