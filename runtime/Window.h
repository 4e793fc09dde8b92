#pragma once
// Windows and the registry of live windows.
//
// A window is built in two steps: the C++ constructor, then Constructor(), which raises the
// construction events (Layout, CreateControls, AddMenuHandlers, then Open) so that they reach
// the subclass. A closed window is forgotten at once and destroyed once control returns to the
// event loop, so a handler never finds its own window deleted under it.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "runtime/Controls.h"
#include "runtime/Exceptions.h"

class QWidget;
class QMainWindow;

namespace rt {

class MenuBar;

// Window Type values.
inline constexpr int kWindowDocument = 0;
inline constexpr int kWindowDialog = 2;
// DefaultLocation values.
inline constexpr int kPlaceCentred = 0;
inline constexpr int kPlaceStaggered = 3;

// The defaults are what most of the program's windows have. Controls stand at fixed places and
// do not follow the window's size, so a window is fixed-size unless it asks to be resizeable.
struct WindowProps {
  int Width = 300, Height = 300;
  int MinimumWidth = 64, MinimumHeight = 64;
  int MaximumWidth = 32000, MaximumHeight = 32000;
  int Type = kWindowDocument;
  std::string Title = "";
  bool HasCloseButton = true;
  bool HasMinimizeButton = true;
  bool HasMaximizeButton = false;
  bool Resizeable = false;
  int DefaultLocation = kPlaceCentred;
  bool Visible = true;
  bool HasBackgroundColor = true;
  Color BackgroundColor = kWhite;
};

class Window {
 public:
  Window();
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Builds the window: raises the construction events, then shows it if Visible is set.
  void Constructor();

  // Construction events.
  virtual void Layout() {}
  virtual void CreateControls() {}
  virtual void AddMenuHandlers() {}
  // Window events. KeyDown and MouseDown return true to consume the event.
  virtual void Event_Open() {}
  virtual void Event_Close() {}
  virtual bool Event_KeyDown(const std::string& /*key*/) { return false; }
  virtual bool Event_MouseDown(int64_t /*x*/, int64_t /*y*/) { return false; }

  void SetProperties(const WindowProps& props);
  // The bar is shared, not owned: it must outlive the window.
  void SetMenuBar(MenuBar* bar);
  MenuBar* GetMenuBar() const { return menuBar_; }

  // Shows the window, brings it back from the Dock or taskbar, and to the front.
  void Show();
  void Hide();
  // Closes the window as the close button does.
  void Close();
  bool Visible() const;
  bool Minimized() const;

  // Creates a control inside the window and registers it under its name.
  template <class T>
  T& New(std::string name) {
    if (FindControl(name)) throw RuntimeException("A control named " + name + " exists already.");
    auto control = std::make_unique<T>(*this, std::move(name));
    T& created = *control;
    controls_.push_back(std::move(control));
    return created;
  }

  // The control of that name as a T; NilObjectException when there is none.
  template <class T>
  T& ControlByName(const std::string& name) const {
    Control* control = FindControl(name);
    if (!control) throw NilObjectException("This window has no control named " + name + ".");
    T* cast = dynamic_cast<T*>(control);
    if (!cast) throw IllegalCastException("The control " + name + " is not of the class asked.");
    return *cast;
  }
  int ControlCount() const { return static_cast<int>(controls_.size()); }

  // Registers a handler for the menu command of that name; the runtime supplies the window.
  template <class W>
  void AddMenuHandler(const std::string& name, bool (W::*handler)()) {
    menuHandlers_[name] = [handler](Window& window) {
      W* target = dynamic_cast<W*>(&window);
      if (!target) throw IllegalCastException("The menu handler's window is of another class.");
      return (target->*handler)();
    };
  }
  bool HasMenuHandler(const std::string& name) const { return menuHandlers_.count(name) > 0; }
  // Runs the window's handler for that command; false when it has none or it declined.
  bool HandleMenuCommand(const std::string& name);

  // The top-level Qt window, and the widget that holds the controls.
  QWidget* Widget() const;
  QWidget* Content() const;

 private:
  Control* FindControl(const std::string& name) const;
  void ApplyGeometry();
  void ApplyTabOrder();
  void PlaceOnScreen();

  std::unique_ptr<QMainWindow> widget_;
  QWidget* content_;
  WindowProps props_;
  MenuBar* menuBar_ = nullptr;
  bool placed_ = false;
  std::vector<std::unique_ptr<Control>> controls_;
  std::map<std::string, std::function<bool(Window&)>> menuHandlers_;
};

namespace internal {
Window* FindLiveWindow(const std::type_info& type);
void AdoptWindow(std::unique_ptr<Window> window);
void ForgetWindow(Window& window);
}  // namespace internal

// The live window of class W, shown or hidden, or a new one built now.
template <class W>
W& ImplicitInstance() {
  if (Window* live = internal::FindLiveWindow(typeid(W))) return static_cast<W&>(*live);
  auto owned = std::make_unique<W>();
  W& window = *owned;
  internal::AdoptWindow(std::move(owned));
  try {
    window.Constructor();
  } catch (...) {
    internal::ForgetWindow(window);  // a half-built window is no instance
    throw;
  }
  return window;
}

}  // namespace rt
