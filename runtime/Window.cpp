/*
 * Implements the runtime window on top of Qt. A QMainWindow subclass forwards close and key
 * events, and a content widget forwards mouse presses that no control takes; each call into the
 * program goes through Guard. Windows are owned by a registry: ImplicitInstance adopts them,
 * ForgetWindow moves a closed one to a second list and schedules its destruction, and
 * DestroyAllWindows empties both at the end of the run. Constructor() must follow the C++
 * constructor, because only then do the virtual construction events reach the subclass.
 */
#include "runtime/Window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <algorithm>
#include <utility>

#include "runtime/Application.h"
#include "runtime/Menu.h"
#include "runtime/Testing.h"
#include "runtime/internal/Keys.h"
#include "runtime/internal/Menus.h"
#include "runtime/internal/Qt.h"
#include "runtime/internal/Runtime.h"

namespace rt {

namespace {

// Key of the Qt property on the top-level widget that holds the owning Window*, so WindowOf can
// map any widget back to its runtime window.
constexpr const char* kWindowProperty = "rtWindow";

// Owns each window that is built and not closed, in creation order; Windows() and IsLive read it.
std::vector<std::unique_ptr<Window>> liveWindows;
// Owns windows that are closed but not yet destroyed, keeping them alive until ForgetWindow's
// token fires.
std::vector<std::unique_ptr<Window>> closedWindows;

// Erasing the entry destroys the window through its unique_ptr; if DestroyAllWindows already
// cleared the list, nothing matches and nothing happens.
void DestroyClosedWindow(const Window* window) {
  std::erase_if(closedWindows, [window](const auto& closed) { return closed.get() == window; });
}

// The top-level Qt window: forwards close and key events to its runtime window.
class WindowWidget final : public QMainWindow {
 public:
  explicit WindowWidget(Window& owner) : owner_(owner) {}

 protected:
  // The event is accepted even when Event_Close throws, because Guard has already sent the error
  // to the report; a window that is no longer live is not forgotten twice.
  void closeEvent(QCloseEvent* event) override {
    Guard([&] { owner_.Event_Close(); });
    event->accept();
    if (IsLive(&owner_)) internal::ForgetWindow(owner_);
  }

  void keyPressEvent(QKeyEvent* event) override {
    const std::string key = internal::KeyText(*event);
    // An empty key text skips KeyDown entirely; when the handler throws, Guard returns false, so
    // the key still goes to Qt.
    if (!key.empty() && Guard([&] { return owner_.Event_KeyDown(key); })) return;
    QMainWindow::keyPressEvent(event);
  }

 private:
  Window& owner_;
};

// Holds the controls; its coordinates are the window's. Presses that no control takes arrive
// here and become the window's MouseDown.
class ContentWidget final : public QWidget {
 public:
  explicit ContentWidget(Window& owner) : owner_(owner) {}

 protected:
  // The position is relative to the content widget, so it is in the same coordinates as the
  // controls.
  void mousePressEvent(QMouseEvent* event) override {
    const QPoint at = event->position().toPoint();
    if (Guard([&] { return owner_.Event_MouseDown(at.x(), at.y()); })) return;
    QWidget::mousePressEvent(event);
  }

 private:
  Window& owner_;
};

}  // namespace

// setCentralWidget hands content_ to Qt, so deleting widget_ also deletes it; that is why content_
// is a raw pointer.
Window::Window()
    : widget_(std::make_unique<WindowWidget>(*this)), content_(new ContentWidget(*this)) {
  widget_->setCentralWidget(content_);
  widget_->setProperty(kWindowProperty, QVariant::fromValue(static_cast<void*>(this)));
}

Window::~Window() {
  // The Qt widgets go first: their timers and event filters must not outlive the controls.
  widget_.reset();
  controls_.clear();
}

namespace {
// Consumed by std::exchange, so only the next construction fails.
bool failNextConstructor = false;
}

namespace testing {
void FailNextConstructor() { failNextConstructor = true; }
}  // namespace testing

// Controls must exist before the tab order is set, and Open runs before Show. Quit shortcuts are
// added only when this window shows no bar of its own but the application has one. Any exception
// here propagates to the caller.
void Window::Constructor() {
  if (std::exchange(failNextConstructor, false))
    throw RuntimeException("The window could not be built.");
  Layout();
  CreateControls();
  AddMenuHandlers();
  ApplyTabOrder();
  if (!menuBar_ && App() && App()->GetMenuBar())
    internal::AddQuitShortcuts(*App()->GetMenuBar(), *widget_);
  Event_Open();
  if (props_.Visible) Show();
}

void Window::SetProperties(const WindowProps& props) {
  props_ = props;
  widget_->setWindowTitle(ToQt(props.Title));

  // Example: a non-resizeable dialog with a close button gets Dialog, CustomizeWindowHint,
  // WindowTitleHint and WindowCloseButtonHint. The maximize button needs both HasMaximizeButton
  // and Resizeable.
  Qt::WindowFlags flags = props.Type == kWindowDialog ? Qt::Dialog : Qt::Window;
  flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (props.HasCloseButton) flags |= Qt::WindowCloseButtonHint;
  if (props.HasMinimizeButton) flags |= Qt::WindowMinimizeButtonHint;
  if (props.HasMaximizeButton && props.Resizeable) flags |= Qt::WindowMaximizeButtonHint;
  const bool wasVisible = widget_->isVisible();
  widget_->setWindowFlags(flags);
  if (wasVisible) widget_->show();  // changing flags hides a window

  // With autofill off, no colour is painted and the parent shows through.
  content_->setAutoFillBackground(props.HasBackgroundColor);
  if (props.HasBackgroundColor) {
    QPalette palette = content_->palette();
    const Color& c = props.BackgroundColor;
    palette.setColor(QPalette::Window, QColor(c.Red, c.Green, c.Blue));
    content_->setPalette(palette);
  }
  ApplyGeometry();
}

void Window::ApplyGeometry() {
  // Width and Height are the content area's, below any menu bar.
  if (props_.Resizeable) {
    // Example: Height 300 and a visible menu bar whose hint is 24 give an outer window 324 high. A
    // fixed-size window instead lets the SetFixedSize constraint size the outer window to the
    // content.
    content_->setMinimumSize(props_.MinimumWidth, props_.MinimumHeight);
    content_->setMaximumSize(props_.MaximumWidth, props_.MaximumHeight);
    content_->resize(props_.Width, props_.Height);
    widget_->layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    const int menuHeight =
        widget_->menuWidget() && widget_->menuWidget()->isVisibleTo(widget_.get())
            ? widget_->menuWidget()->sizeHint().height()
            : 0;
    widget_->resize(props_.Width, props_.Height + menuHeight);
  } else {
    content_->setFixedSize(props_.Width, props_.Height);
    widget_->layout()->setSizeConstraint(QLayout::SetFixedSize);
  }
}

void Window::SetMenuBar(MenuBar* bar) {
  menuBar_ = bar;
  // Clearing the bar removes the menu widget but does not reapply the geometry.
  if (!bar) {
    widget_->setMenuWidget(nullptr);
    return;
  }
  // Each call renders a fresh QMenuBar, and setMenuBar gives it to the main window. Commands are
  // routed to this window.
  auto* qtBar = new QMenuBar();
  internal::RenderMenuBar(*bar, *qtBar, this);
  widget_->setMenuBar(qtBar);
  ApplyGeometry();
}

void Window::Show() {
  if (!placed_) PlaceOnScreen();
  // Only the minimized flag is cleared, so a maximized state survives.
  if (widget_->isMinimized())
    widget_->setWindowState(widget_->windowState() & ~Qt::WindowMinimized);
  widget_->show();
  widget_->raise();
  widget_->activateWindow();
}

void Window::Hide() { widget_->hide(); }
void Window::Close() { widget_->close(); }
bool Window::Visible() const { return widget_->isVisible(); }
bool Window::Minimized() const { return widget_->isMinimized(); }

void Window::PlaceOnScreen() {
  // Set first, so a missing screen does not cause placement to be retried on every Show.
  placed_ = true;
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  widget_->layout()->activate();  // a fixed-size window takes its final size here
  const QRect available = screen->availableGeometry();
  QSize size = widget_->frameGeometry().size().expandedTo(widget_->size());
  // Example: an available rect of 0,0 1920x1080 has its centre at (959,539); a 300x320 window goes
  // to (809,379). Staggered placement uses the active window's position plus 32 pixels each way.
  QPoint at = available.center() - QPoint(size.width() / 2, size.height() / 2);
  if (props_.DefaultLocation == kPlaceStaggered) {
    // Down and to the right of the window the user is working in.
    if (QWidget* active = QApplication::activeWindow()) at = active->pos() + QPoint(32, 32);
  }
  // The std::max keeps the upper bound at or above the lower one when the window is larger than
  // the screen, as std::clamp requires; the window then sits at the top-left edge.
  at.setX(std::clamp(at.x(), available.left(),
                     std::max(available.left(), available.right() - size.width())));
  at.setY(std::clamp(at.y(), available.top(),
                     std::max(available.top(), available.bottom() - size.height())));
  widget_->move(at);
}

void Window::ApplyTabOrder() {
  std::vector<RectControl*> order;
  for (const auto& control : controls_)
    if (auto* rect = dynamic_cast<RectControl*>(control.get())) order.push_back(rect);
  // A stable sort keeps creation order among equal TabIndex values; for example, indexes 2, 0, 1
  // link in the order 0, 1, 2. NoFocus controls are left out of the chain.
  std::stable_sort(order.begin(), order.end(),
                   [](auto* a, auto* b) { return a->TabIndex() < b->TabIndex(); });
  QWidget* previous = nullptr;
  for (RectControl* control : order) {
    if (control->Widget()->focusPolicy() == Qt::NoFocus) continue;
    if (previous) QWidget::setTabOrder(previous, control->Widget());
    previous = control->Widget();
  }
}

Control* Window::FindControl(const std::string& name) const {
  // Returns the first control with that name; New refuses duplicate names.
  for (const auto& control : controls_)
    if (control->Name() == name) return control.get();
  return nullptr;
}

bool Window::HandleMenuCommand(const std::string& name) {
  const auto found = menuHandlers_.find(name);
  // Returns false when there is no handler; otherwise returns the handler's own answer. The
  // handler may throw IllegalCastException.
  return found != menuHandlers_.end() && found->second(*this);
}

QWidget* Window::Widget() const { return widget_.get(); }
QWidget* Window::Content() const { return content_; }

std::vector<Window*> Windows() {
  std::vector<Window*> windows;
  for (const auto& window : liveWindows) windows.push_back(window.get());
  return windows;
}

bool IsLive(const Window* window) {
  // Compares pointers only, so a null or already forgotten window gives false.
  return std::any_of(liveWindows.begin(), liveWindows.end(),
                     [window](const auto& live) { return live.get() == window; });
}

namespace internal {

Window* FindLiveWindow(const std::type_info& type) {
  for (const auto& window : liveWindows) {
    // typeid of a plain reference: clang warns that *window, a call, is evaluated.
    const Window& live = *window;
    // Exact dynamic type: a subclass of the requested class does not match.
    if (typeid(live) == type) return window.get();
  }
  return nullptr;
}

// Appended, so Windows() stays oldest first.
void AdoptWindow(std::unique_ptr<Window> window) { liveWindows.push_back(std::move(window)); }

void ForgetWindow(Window& window) {
  const auto found = std::find_if(liveWindows.begin(), liveWindows.end(),
                                  [&](const auto& live) { return live.get() == &window; });
  if (found == liveWindows.end()) return;
  // Hidden at once; the unique_ptr moves to closedWindows so that the window outlives the handler
  // that closed it.
  window.Widget()->hide();
  closedWindows.push_back(std::move(*found));
  liveWindows.erase(found);
  // Destroy it once control is back in the event loop that closed it; deleteLater waits for
  // that loop even while a modal box runs a nested one.
  auto* token = new QObject(QCoreApplication::instance());
  QObject::connect(token, &QObject::destroyed,
                   [closing = &window] { DestroyClosedWindow(closing); });
  token->deleteLater();
}

void DestroyAllWindows() {
  // Any token that fires after this finds no entry and does nothing.
  closedWindows.clear();
  // Newest first, and one at a time, so no window sees another half-destroyed.
  while (!liveWindows.empty()) liveWindows.pop_back();
}

Window* WindowOf(const QWidget* widget) {
  if (!widget) return nullptr;
  const QWidget* top = widget->window();
  // A widget without the property yields a null pointer. The IsLive check also rejects windows
  // that are closed but not yet destroyed.
  auto* window = static_cast<Window*>(top->property(kWindowProperty).value<void*>());
  return IsLive(window) ? window : nullptr;
}

}  // namespace internal

}  // namespace rt
