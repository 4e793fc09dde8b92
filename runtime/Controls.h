#pragma once
// The controls a window can hold. Each is created inside its window, registered under a name,
// and raises its events into handlers bound to that one control instance.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QLabel;
class QLineEdit;
class QTextEdit;
class QTimer;
class QWidget;

namespace rt {

class Window;
class Picture;
namespace internal {
struct TimerAccess;
}  // namespace internal

struct Color {
  uint8_t Red = 0, Green = 0, Blue = 0;
  friend bool operator==(const Color&, const Color&) = default;
};
inline constexpr Color kBlack{0x00, 0x00, 0x00};
inline constexpr Color kWhite{0xff, 0xff, 0xff};

// TextAlignment values.
inline constexpr int kAlignDefault = 0;
inline constexpr int kAlignLeft = 1;
inline constexpr int kAlignCenter = 2;
inline constexpr int kAlignRight = 3;

// One event of one control, bound to a method of a window. The handler is resolved once, when
// it is bound; an unbound event does nothing and reports "not handled".
template <class Result, class Sender, class... Args>
class Event {
 public:
  template <class W>
  void Bind(W& window, Result (W::*handler)(Sender&, Args...)) {
    handler_ = [&window, handler](Sender& sender, Args... args) {
      return (window.*handler)(sender, args...);
    };
  }
  bool IsBound() const { return static_cast<bool>(handler_); }
  Result Raise(Sender& sender, Args... args) const {
    if (!handler_) return Result();
    return handler_(sender, args...);
  }

 private:
  std::function<Result(Sender&, Args...)> handler_;
};

class Control {
 public:
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& Name() const { return name_; }
  Window& Owner() const { return owner_; }
  int TabIndex() const { return tabIndex_; }

 protected:
  Control(Window& owner, std::string name) : owner_(owner), name_(std::move(name)) {}
  int tabIndex_ = 0;

 private:
  Window& owner_;
  std::string name_;
};

// A control with a place on the window. Its Qt widget belongs to the window's widget.
class RectControl : public Control {
 public:
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  bool Visible() const;
  void SetVisible(bool visible);
  bool Enabled() const;
  // Whether Tab visits the control.
  bool TabStop() const { return tabStop_; }
  void SetFocus();
  bool HasFocus() const;
  // The name screen readers announce.
  void SetAccessibleName(const std::string& name);

  QWidget* Widget() const { return widget_; }

 protected:
  RectControl(Window& owner, std::string name) : Control(owner, std::move(name)) {}
  void Adopt(QWidget* widget);
  // Place, tab index, visibility and enabled state, read from any control's props.
  template <class Props>
  void ApplyRect(const Props& props);
  QWidget* Parent() const;

 private:
  QWidget* widget_ = nullptr;
  bool tabStop_ = true;
};

struct TextFieldProps {
  int Left = 0, Top = 0, Width = 80, Height = 22;
  int TabIndex = 0;
  std::string Text = "";
  bool Visible = true;
  bool Enabled = true;
  bool ReadOnly = false;
  std::string FontName = "System";
  int FontSize = 0;  // 0: the platform's size for text fields
  bool Bold = false, Italic = false, Underline = false;
  int TextAlignment = kAlignDefault;
  Color TextColor = kBlack;
  Color BackgroundColor = kWhite;
  bool TabStop = true;
  bool HasBorder = true;
  int MaximumCharactersAllowed = 0;  // 0: no limit
};

// A single-line text field. KeyDown receives the key as a string whose first character is the
// classic key code: printable keys their text, Backspace 8, Tab 9, Return 13, keypad Enter 3,
// Escape 27, the arrows 28 to 31, forward Delete 127. Returning true keeps the key out.
class TextField : public RectControl {
 public:
  TextField(Window& owner, std::string name);
  void SetProperties(const TextFieldProps& props);
  std::string Text() const;
  void SetText(const std::string& text);
  bool ReadOnly() const;
  int TextAlignment() const;

  Event<bool, TextField, const std::string&> KeyDown;

 private:
  QLineEdit& LineEdit() const;
};

struct LabelProps {
  int Left = 0, Top = 0, Width = 100, Height = 20;
  int TabIndex = 0;
  std::string Value = "";
  bool Visible = true;
  bool Enabled = true;
  bool Multiline = false;
  std::string FontName = "System";
  int FontSize = 0;
  bool Bold = false, Italic = false, Underline = false;
  int TextAlignment = kAlignDefault;
  Color TextColor = kBlack;
};

// A static text. A disabled label keeps its text colour.
class Label : public RectControl {
 public:
  Label(Window& owner, std::string name);
  void SetProperties(const LabelProps& props);
  std::string Value() const;
  void SetValue(const std::string& text);
  bool Multiline() const;
  int TextAlignment() const;

  Event<bool, Label, int64_t, int64_t> MouseDown;

 private:
  QLabel& TextLabel() const;
  std::string value_;
};

struct CanvasProps {
  int Left = 0, Top = 0, Width = 100, Height = 100;
  int TabIndex = 0;
  bool Visible = true;
  bool Enabled = true;
  bool TabStop = true;
  bool AllowFocus = false;
};

// A drawing area; here a picture button: it draws its backdrop and reports presses.
class Canvas : public RectControl {
 public:
  Canvas(Window& owner, std::string name);
  void SetProperties(const CanvasProps& props);
  void SetBackdrop(std::shared_ptr<Picture> picture);

  Event<bool, Canvas, int64_t, int64_t> MouseDown;

 private:
  std::shared_ptr<Picture> backdrop_;
};

struct ImageWellProps {
  int Left = 0, Top = 0, Width = 100, Height = 100;
  int TabIndex = 0;
  bool Visible = true;
  bool Enabled = true;
  bool TabStop = true;
};

// Shows one picture, centred.
class ImageWell : public RectControl {
 public:
  ImageWell(Window& owner, std::string name);
  void SetProperties(const ImageWellProps& props);
  void SetImage(std::shared_ptr<Picture> picture);

  Event<bool, ImageWell, int64_t, int64_t> MouseDown;

 private:
  std::shared_ptr<Picture> image_;
};

struct TextAreaProps {
  int Left = 0, Top = 0, Width = 200, Height = 100;
  int TabIndex = 0;
  std::string Value = "";
  bool Visible = true;
  bool Enabled = true;
  bool ReadOnly = false;
  bool Multiline = true;
  bool HasVerticalScrollbar = true;
  bool HasHorizontalScrollbar = false;
  bool HasBorder = true;
  std::string FontName = "System";
  int FontSize = 0;
  bool Bold = false, Italic = false, Underline = false;
  int TextAlignment = kAlignDefault;
  Color TextColor = kBlack;
  Color BackgroundColor = kWhite;
  bool TabStop = true;
  bool AllowTabs = false;  // false: Tab moves the focus instead of typing a tab
};

// A multi-line text area that wraps at its width.
class TextArea : public RectControl {
 public:
  TextArea(Window& owner, std::string name);
  void SetProperties(const TextAreaProps& props);
  std::string Value() const;
  void SetValue(const std::string& text);
  bool ReadOnly() const;

 private:
  QTextEdit& TextEdit() const;
};

// Timer run modes.
inline constexpr int kTimerOff = 0;
inline constexpr int kTimerSingle = 1;

struct TimerProps {
  int Period = 1000;  // milliseconds
  int RunMode = kTimerSingle;
};

// A non-visual control. It dies with its window and never raises Action for a window that has
// been closed.
class Timer : public Control {
 public:
  Timer(Window& owner, std::string name);
  // Setting the properties (re)starts the timer unless the mode is off.
  void SetProperties(const TimerProps& props);
  // Whether an Action is still to come.
  bool Armed() const;

  Event<void, Timer> Action;

 private:
  friend struct internal::TimerAccess;  // lets tests end a period early and read what is left
  void Fire();
  QTimer* timer_;
};

}  // namespace rt
