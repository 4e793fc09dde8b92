#pragma once
// Classic key codes for key-down events. Runtime-internal.

#include <string>

class QKeyEvent;

namespace rt::internal {
// The key as the program's KeyDown sees it; empty for presses that raise no KeyDown: lone
// modifiers, and Control or Command chords, which belong to menus and editing shortcuts.
// Keys without text of their own arrive as the function-key code 16.
std::string KeyText(const QKeyEvent& event);
}  // namespace rt::internal
