#pragma once
// What the calculator window and the about box share in their looks and words.

#include <string>

#include "runtime/Controls.h"

// The colour of every caption: navy.
inline constexpr rt::Color kCaptionColour{0x00, 0x00, 0x80};

// The copyright notice: the version data's, and the one under both logos.
inline const std::string kCopyrightNotice = "\u00a9 2004\u20132026 Orvalen Software";
