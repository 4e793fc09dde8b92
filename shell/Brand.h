#pragma once
// What the calculator window and the about box share in their looks and words.

#include <string>
#include <utility>

#include "runtime/Controls.h"

// The colour of every caption: navy.
inline constexpr rt::Color kCaptionColour{0x00, 0x00, 0x80};

// The copyright notice: the version data's, and the one under both logos.
inline const std::string kCopyrightNotice = "\u00a9 2004\u20132026 Orvalen Software";

// Where a control stands, and its place in the Tab order.
struct Place {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  int TabIndex = 0;
};

// What sets one caption apart. Every caption is centred and in the caption colour; most are
// disabled, multi-line and at size 12.
struct CaptionLook {
  bool Visible = true;
  bool Enabled = false;
  bool Multiline = true;
  int FontSize = 12;
  bool Bold = false;
};

inline rt::LabelProps Caption(const Place& at, std::string text, const CaptionLook& look = {}) {
  return {.Left = at.Left,
          .Top = at.Top,
          .Width = at.Width,
          .Height = at.Height,
          .TabIndex = at.TabIndex,
          .Value = std::move(text),
          .Visible = look.Visible,
          .Enabled = look.Enabled,
          .Multiline = look.Multiline,
          .FontSize = look.FontSize,
          .Bold = look.Bold,
          .TextAlignment = rt::kAlignCenter,
          .TextColor = kCaptionColour};
}
