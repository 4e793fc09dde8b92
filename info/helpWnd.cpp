// The help window.
//
// Built by the calculator's Help picture, which shows it again on every later press. No code
// runs in it once built: the user reads, scrolls and may edit the text, and closing the window
// discards it.

#include "info/helpWnd.h"

#include "info/HelpText.h"  // generated from resources/help.txt

namespace {

const rt::WindowProps kWindow{
    .Width = 550,
    .Height = 500,
    .Type = rt::kWindowDocument,
    .Title = "Orvalen Info",
    .HasCloseButton = true,
    .HasMinimizeButton = true,
    .HasMaximizeButton = false,
    .Resizeable = false,
    .DefaultLocation = rt::kPlaceStaggered,
    .Visible = true,
    .HasBackgroundColor = false,
};

// Flush with the window's left, top and right edges (its left and top borders fall just
// outside); a strip of the window stays visible below it.
const rt::TextAreaProps kEditField1{.Left = -1,
                                    .Top = -1,
                                    .Width = 551,
                                    .Height = 498,
                                    .TabIndex = 0,
                                    .Value = kHelpText,
                                    .Visible = true,
                                    .Enabled = true,
                                    .ReadOnly = false,
                                    .Multiline = true,
                                    .HasVerticalScrollbar = true,
                                    .HasHorizontalScrollbar = false,
                                    .HasBorder = true,
                                    .FontSize = 12,
                                    .Bold = false,
                                    .Italic = false,
                                    .Underline = false,
                                    .TextAlignment = rt::kAlignDefault,
                                    .TextColor = rt::kBlack,
                                    .BackgroundColor = rt::kWhite,
                                    .TabStop = false,
                                    .AllowTabs = false};

}  // namespace

helpWnd& helpWnd::Instance() { return rt::ImplicitInstance<helpWnd>(); }

void helpWnd::Layout() { SetProperties(kWindow); }

void helpWnd::CreateControls() { CreateControls0(); }

void helpWnd::CreateControls0() { New<rt::TextArea>("EditField1").SetProperties(kEditField1); }

rt::TextArea& helpWnd::EditField1() { return ControlByName<rt::TextArea>("EditField1"); }
