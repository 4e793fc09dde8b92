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

}  // namespace

std::string KeyText(const QKeyEvent& event) {
  // Qt's ControlModifier is the Command key on macOS; MetaModifier is Control there.
  if (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return {};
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
