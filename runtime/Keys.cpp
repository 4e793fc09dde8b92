#include <QKeyEvent>

#include "runtime/internal/Keys.h"

namespace rt::internal {

std::string KeyText(const QKeyEvent& event) {
  // Qt's ControlModifier is the Command key on macOS; MetaModifier is Control there.
  if (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return {};
  switch (event.key()) {
    case Qt::Key_Backspace: return "\x08";
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return "\x09";
    case Qt::Key_Return: return "\x0d";
    case Qt::Key_Enter: return "\x03";
    case Qt::Key_Escape: return "\x1b";
    case Qt::Key_Left: return "\x1c";
    case Qt::Key_Right: return "\x1d";
    case Qt::Key_Up: return "\x1e";
    case Qt::Key_Down: return "\x1f";
    case Qt::Key_Delete: return "\x7f";
    case Qt::Key_Home: return "\x01";
    case Qt::Key_End: return "\x04";
    case Qt::Key_Help: return "\x05";
    case Qt::Key_PageUp: return "\x0b";
    case Qt::Key_PageDown: return "\x0c";
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock: return {};
    default: break;
  }
  if (event.key() >= Qt::Key_F1 && event.key() <= Qt::Key_F35) return "\x10";
  const QString text = event.text();
  // Keys without text of their own (media keys and the like) raise no KeyDown.
  if (text.isEmpty() || text.front().category() == QChar::Other_Control) return {};
  return text.toStdString();
}

}  // namespace rt::internal
