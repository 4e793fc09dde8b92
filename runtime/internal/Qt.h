#pragma once
// Helpers shared by the runtime's sources; never included by the program.

#include <QString>
#include <string>
#include <string_view>

class QWidget;

namespace rt {
namespace internal {
void DestroyAllWindows();
void UnregisterAppObject();
}  // namespace internal

// Texts keep CR line breaks as given; Qt gets real line breaks.
inline QString ToQt(std::string_view text) {
  QString converted = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  converted.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return converted;
}

// Back from Qt: line breaks become CR again, so that what was set is what is read.
inline std::string FromQt(const QString& text) {
  QString converted = text;
  converted.replace(QChar::ParagraphSeparator, QLatin1Char('\r'));
  converted.replace(QLatin1Char('\n'), QLatin1Char('\r'));
  return converted.toStdString();
}
}  // namespace rt
