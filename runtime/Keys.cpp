#include "runtime/internal/Keys.h"

#include <QKeyEvent>

namespace rt::internal {

namespace {

// Keys known by their classic control codes rather than by text.
const struct {
  int key;
  const char* code;
} kControlKeys[] = {
    {Qt::Key_Backspace, "\x08"}, {Qt::Key_Tab, "\x09"},    {Qt::Key_Backtab, "\x09"},
    {Qt::Key_Return, "\x0d"},    {Qt::Key_Enter, "\x03"},  {Qt::Key_Escape, "\x1b"},
    {Qt::Key_Left, "\x1c"},      {Qt::Key_Right, "\x1d"},  {Qt::Key_Up, "\x1e"},
    {Qt::Key_Down, "\x1f"},      {Qt::Key_Delete, "\x7f"}, {Qt::Key_Home, "\x01"},
    {Qt::Key_End, "\x04"},       {Qt::Key_Help, "\x05"},   {Qt::Key_PageUp, "\x0b"},
    {Qt::Key_PageDown, "\x0c"},
};

const int kModifierKeys[] = {Qt::Key_Shift, Qt::Key_Control,  Qt::Key_Meta,    Qt::Key_Alt,
                             Qt::Key_AltGr, Qt::Key_CapsLock, Qt::Key_NumLock, Qt::Key_ScrollLock};

// Chords that insert no text and belong to menu shortcuts and the fields' editing keys. Qt's
// ControlModifier is Command on macOS, and its MetaModifier the Control key there. Elsewhere
// Meta is the Super key, whose chords a field would type as text: those reach KeyDown.
#ifdef Q_OS_MACOS
constexpr Qt::KeyboardModifiers kShortcutModifiers = Qt::ControlModifier | Qt::MetaModifier;
#else
constexpr Qt::KeyboardModifiers kShortcutModifiers = Qt::ControlModifier;
#endif

}  // namespace

std::string KeyText(const QKeyEvent& event) {
  if (event.modifiers() & kShortcutModifiers) return {};
  for (const auto& control : kControlKeys)
    if (event.key() == control.key) return control.code;
  for (int modifier : kModifierKeys)
    if (event.key() == modifier) return {};
  const QString text = event.text();
  // Function keys, and any other key without text of its own (Insert, Pause, the menu key),
  // arrive as the classic function-key code.
  if (text.isEmpty() || text.front().category() == QChar::Other_Control) return "\x10";
  return text.toStdString();
}

}  // namespace rt::internal
