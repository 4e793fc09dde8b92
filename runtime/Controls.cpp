// The Qt widgets behind the controls. Each widget forwards its events to its control, through
// Guard(), so an error in a handler never unwinds through Qt.

#include "runtime/Controls.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTextEdit>
#include <QTimer>
#include <cmath>
#include <limits>

#include "runtime/Picture.h"
#include "runtime/Testing.h"
#include "runtime/Window.h"
#include "runtime/internal/Keys.h"
#include "runtime/internal/Qt.h"
#include "runtime/internal/Runtime.h"

namespace rt {

namespace {

double periodScale = 1.0;

QColor ToQColor(const Color& c) { return QColor(c.Red, c.Green, c.Blue); }

// Sizes are device-independent pixels, the unit the layouts were drawn in; "System" is the
// platform's UI font; size 0 keeps the platform's size.
QFont MakeFont(const std::string& name, int size, bool bold, bool italic, bool underline) {
  QFont font = QApplication::font();
  if (name != "System" && !name.empty()) font.setFamily(QString::fromStdString(name));
  if (size > 0) font.setPixelSize(size);
  font.setBold(bold);
  font.setItalic(italic);
  font.setUnderline(underline);
  return font;
}

Qt::Alignment HorizontalAlignment(int alignment) {
  switch (alignment) {
    case kAlignCenter:
      return Qt::AlignHCenter;
    case kAlignRight:
      return Qt::AlignRight;
    default:
      return Qt::AlignLeft;
  }
}

int AlignmentOf(Qt::Alignment alignment) {
  if (alignment & Qt::AlignHCenter) return kAlignCenter;
  if (alignment & Qt::AlignRight) return kAlignRight;
  return kAlignLeft;
}

// The same colour in every state, so that a disabled caption keeps its colour.
void SetColourEverywhere(QWidget& widget, QPalette::ColorRole role, const Color& colour) {
  QPalette palette = widget.palette();
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    palette.setColor(group, role, ToQColor(colour));
  widget.setPalette(palette);
}

// The text and the ground it is typed on, in a text field or a text area.
void SetTextColours(QWidget& widget, const Color& text, const Color& ground) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Text, ToQColor(text));
  palette.setColor(QPalette::Base, ToQColor(ground));
  widget.setPalette(palette);
}

template <class C>
bool RaiseMouseDown(C& control, QMouseEvent& event) {
  if (event.button() != Qt::LeftButton || !control.MouseDown.IsBound()) return false;
  const QPoint at = event.position().toPoint();
  Guard([&] { return control.MouseDown.Raise(control, at.x(), at.y()); });
  return true;
}

class FieldWidget final : public QLineEdit {
 public:
  FieldWidget(TextField& owner, QWidget* parent) : QLineEdit(parent), owner_(owner) {}

 protected:
  bool event(QEvent* event) override {
    // Focus navigation takes Tab before keyPressEvent would see it.
    if (event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && Refused(*key))
        return true;
    }
    return QLineEdit::event(event);
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (Refused(*event)) return;
    QLineEdit::keyPressEvent(event);
  }
  // Text composed with dead keys or an input method is typed too: each character it commits
  // goes through KeyDown like a key of its own.
  void inputMethodEvent(QInputMethodEvent* event) override {
    if (!owner_.KeyDown.IsBound() || event->commitString().isEmpty()) {
      QLineEdit::inputMethodEvent(event);
      return;
    }
    QString accepted;
    const QString committed = event->commitString();
    for (qsizetype i = 0; i < committed.size(); ++i) {
      const qsizetype length = committed[i].isHighSurrogate() && i + 1 < committed.size() ? 2 : 1;
      const QString character = committed.mid(i, length);
      i += length - 1;
      if (!Guard([&] { return owner_.KeyDown.Raise(owner_, character.toStdString()); }))
        accepted += character;
    }
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(accepted, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
  }

 private:
  bool Refused(const QKeyEvent& event) {
    const std::string key = internal::KeyText(event);
    return !key.empty() && Guard([&] { return owner_.KeyDown.Raise(owner_, key); });
  }
  TextField& owner_;
};

class LabelWidget final : public QLabel {
 public:
  LabelWidget(Label& owner, QWidget* parent) : QLabel(parent), owner_(owner) {}

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (!RaiseMouseDown(owner_, *event)) QLabel::mousePressEvent(event);
  }

 private:
  Label& owner_;
};

// Shows a picture, centred, and raises its control's MouseDown. A canvas here only shows its
// backdrop, so canvas and image well draw alike.
template <class C>
class PictureWidget final : public QWidget {
 public:
  // The picture is the control's own, so a new one shows at the next paint.
  PictureWidget(C& owner, const std::shared_ptr<Picture>& picture, QWidget* parent)
      : QWidget(parent), owner_(owner), picture_(picture) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!picture_) return;
    QPainter painter(this);
    painter.drawPixmap((width() - picture_->Width()) / 2, (height() - picture_->Height()) / 2,
                       picture_->Pixmap());
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (!RaiseMouseDown(owner_, *event)) event->ignore();
  }

 private:
  C& owner_;
  const std::shared_ptr<Picture>& picture_;
};

// The help text's widget: pastes only what there is to paste, and keeps Tab out of the text
// when the area takes no tabs.
class TextAreaWidget final : public QTextEdit {
 public:
  using QTextEdit::QTextEdit;

 protected:
  // When nothing owns the clipboard or the selection, Qt 6.4 on X11 hands a paste a content
  // with no format at all, and reads the first of its formats. The area takes plain text only,
  // so a content without text has nothing to paste.
  bool canInsertFromMimeData(const QMimeData* source) const override {
    return source && source->hasText() && QTextEdit::canInsertFromMimeData(source);
  }
  void insertFromMimeData(const QMimeData* source) override {
    if (source && source->hasText()) QTextEdit::insertFromMimeData(source);
  }
  // Focus navigation has had its turn before a key gets here: a Tab that reaches the area found
  // nowhere else to go, and the focus stays where it is.
  void keyPressEvent(QKeyEvent* event) override {
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (tab && tabChangesFocus()) return;
    QTextEdit::keyPressEvent(event);
  }
};

}  // namespace

// RectControl

void RectControl::Adopt(QWidget* widget) {
  widget_ = widget;
  widget_->setObjectName(QString::fromStdString(Name()));
}

QWidget* RectControl::Parent() const { return Owner().Content(); }

template <class Props>
void RectControl::ApplyRect(const Props& p) {
  widget_->setGeometry(p.Left, p.Top, p.Width, p.Height);
  tabIndex_ = p.TabIndex;
  // A control without a TabStop property (a label) is never a tab stop.
  if constexpr (requires { p.TabStop; })
    tabStop_ = p.TabStop;
  else
    tabStop_ = false;
  widget_->setHidden(!p.Visible);
  widget_->setEnabled(p.Enabled);
}

int RectControl::Left() const { return widget_->x(); }
int RectControl::Top() const { return widget_->y(); }
int RectControl::Width() const { return widget_->width(); }
int RectControl::Height() const { return widget_->height(); }
bool RectControl::Visible() const { return !widget_->isHidden(); }
void RectControl::SetVisible(bool visible) { widget_->setHidden(!visible); }
bool RectControl::Enabled() const { return widget_->isEnabled(); }
void RectControl::SetFocus() { widget_->setFocus(Qt::OtherFocusReason); }
bool RectControl::HasFocus() const { return widget_->window()->focusWidget() == widget_; }
void RectControl::SetAccessibleName(const std::string& name) {
  widget_->setAccessibleName(QString::fromStdString(name));
}

// TextField

TextField::TextField(Window& owner, std::string name) : RectControl(owner, std::move(name)) {
  Adopt(new FieldWidget(*this, Parent()));
}

void TextField::SetProperties(const TextFieldProps& p) {
  ApplyRect(p);
  QLineEdit& field = LineEdit();
  field.setFocusPolicy(p.TabStop ? Qt::StrongFocus : Qt::ClickFocus);
  field.setReadOnly(p.ReadOnly);
  field.setFont(MakeFont(p.FontName, p.FontSize, p.Bold, p.Italic, p.Underline));
  field.setAlignment(HorizontalAlignment(p.TextAlignment) | Qt::AlignVCenter);
  SetTextColours(field, p.TextColor, p.BackgroundColor);
  field.setFrame(p.HasBorder);
  // 0 means no limit; Qt's own default would cut a long paste at 32767 characters.
  field.setMaxLength(p.MaximumCharactersAllowed > 0 ? p.MaximumCharactersAllowed
                                                    : std::numeric_limits<int>::max());
  SetText(p.Text);
}

QLineEdit& TextField::LineEdit() const { return static_cast<QLineEdit&>(*Widget()); }
std::string TextField::Text() const { return LineEdit().text().toStdString(); }
void TextField::SetText(const std::string& text) {
  LineEdit().setText(QString::fromStdString(text));
}
bool TextField::ReadOnly() const { return LineEdit().isReadOnly(); }
int TextField::TextAlignment() const { return AlignmentOf(LineEdit().alignment()); }

// Label

Label::Label(Window& owner, std::string name) : RectControl(owner, std::move(name)) {
  Adopt(new LabelWidget(*this, Parent()));
}

void Label::SetProperties(const LabelProps& p) {
  ApplyRect(p);
  QLabel& label = TextLabel();
  label.setWordWrap(p.Multiline);
  label.setFont(MakeFont(p.FontName, p.FontSize, p.Bold, p.Italic, p.Underline));
  label.setAlignment(HorizontalAlignment(p.TextAlignment) | Qt::AlignTop);
  // A caption is read, not selected or followed; presses on it belong to its MouseDown.
  label.setTextInteractionFlags(Qt::NoTextInteraction);
  SetColourEverywhere(label, QPalette::WindowText, p.TextColor);
  SetValue(p.Value);
}

QLabel& Label::TextLabel() const { return static_cast<QLabel&>(*Widget()); }
std::string Label::Value() const { return value_; }
void Label::SetValue(const std::string& text) {
  value_ = text;
  TextLabel().setTextFormat(Qt::PlainText);
  TextLabel().setText(ToQt(text));
}
bool Label::Multiline() const { return TextLabel().wordWrap(); }
int Label::TextAlignment() const { return AlignmentOf(TextLabel().alignment()); }

// Canvas

Canvas::Canvas(Window& owner, std::string name) : RectControl(owner, std::move(name)) {
  Adopt(new PictureWidget(*this, backdrop_, Parent()));
  Widget()->setCursor(Qt::PointingHandCursor);  // a canvas here is a picture button
}

void Canvas::SetProperties(const CanvasProps& p) {
  ApplyRect(p);
  Widget()->setFocusPolicy(p.AllowFocus ? Qt::StrongFocus : Qt::NoFocus);
}

void Canvas::SetBackdrop(std::shared_ptr<Picture> picture) {
  backdrop_ = std::move(picture);
  Widget()->update();
}

// ImageWell

ImageWell::ImageWell(Window& owner, std::string name) : RectControl(owner, std::move(name)) {
  Adopt(new PictureWidget(*this, image_, Parent()));
}

void ImageWell::SetProperties(const ImageWellProps& p) {
  ApplyRect(p);
  Widget()->setFocusPolicy(Qt::NoFocus);  // an image takes no keys
}

void ImageWell::SetImage(std::shared_ptr<Picture> picture) {
  image_ = std::move(picture);
  Widget()->update();
}

// TextArea

TextArea::TextArea(Window& owner, std::string name) : RectControl(owner, std::move(name)) {
  Adopt(new TextAreaWidget(Parent()));
}

void TextArea::SetProperties(const TextAreaProps& p) {
  ApplyRect(p);
  QTextEdit& area = TextEdit();
  area.setFocusPolicy(p.TabStop ? Qt::StrongFocus : Qt::ClickFocus);
  area.setReadOnly(p.ReadOnly);
  area.setLineWrapMode(p.Multiline ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
  area.setVerticalScrollBarPolicy(p.HasVerticalScrollbar ? Qt::ScrollBarAlwaysOn
                                                         : Qt::ScrollBarAlwaysOff);
  area.setHorizontalScrollBarPolicy(p.HasHorizontalScrollbar ? Qt::ScrollBarAsNeeded
                                                             : Qt::ScrollBarAlwaysOff);
  area.setFrameShape(p.HasBorder ? QFrame::StyledPanel : QFrame::NoFrame);
  area.setTabChangesFocus(!p.AllowTabs);
  area.setAcceptRichText(false);  // pasted text takes the area's one style
  area.setFont(MakeFont(p.FontName, p.FontSize, p.Bold, p.Italic, p.Underline));
  SetTextColours(area, p.TextColor, p.BackgroundColor);
  SetValue(p.Value);
  QTextOption option = area.document()->defaultTextOption();
  option.setAlignment(HorizontalAlignment(p.TextAlignment));
  area.document()->setDefaultTextOption(option);
}

QTextEdit& TextArea::TextEdit() const { return static_cast<QTextEdit&>(*Widget()); }
std::string TextArea::Value() const { return FromQt(TextEdit().toPlainText()); }
void TextArea::SetValue(const std::string& text) { TextEdit().setPlainText(ToQt(text)); }
bool TextArea::ReadOnly() const { return TextEdit().isReadOnly(); }

// Timer

Timer::Timer(Window& owner, std::string name)
    : Control(owner, std::move(name)), timer_(new QTimer(owner.Content())) {
  QObject::connect(timer_, &QTimer::timeout, [this] { Fire(); });
}

void Timer::SetProperties(const TimerProps& p) {
  timer_->stop();
  if (p.RunMode == kTimerOff) return;
  timer_->setSingleShot(p.RunMode == kTimerSingle);
  timer_->start(static_cast<int>(std::lround(p.Period * periodScale)));
}

bool Timer::Armed() const { return timer_->isActive(); }

namespace internal {
struct TimerAccess {
  static void FireNow(Timer& timer) {
    timer.timer_->stop();
    timer.Fire();
  }
  static int TimeLeft(const Timer& timer) { return timer.timer_->remainingTime(); }
};
}  // namespace internal

namespace testing {
void FireTimer(Timer& timer) { internal::TimerAccess::FireNow(timer); }
int TimeLeft(const Timer& timer) { return internal::TimerAccess::TimeLeft(timer); }
}  // namespace testing

void Timer::Fire() {
  // The timer holds its window weakly: a closed window hears nothing more from it.
  if (!IsLive(&Owner())) return;
  Guard([&] { Action.Raise(*this); });
}

namespace testing {
void SetTimerPeriodScale(double scale) { periodScale = scale; }
}  // namespace testing

}  // namespace rt
