#pragma once
// Renders menu models into Qt menus. Runtime-internal.

class QMenuBar;
class QWidget;

namespace rt {
class MenuBar;
class Window;
namespace internal {
// Fills target with the bar's menus. Commands go to window, or to the active window when null.
void RenderMenuBar(const MenuBar& bar, QMenuBar& target, Window* window);
// Gives a window that shows no menu bar the shortcuts of the bar's quit items.
void AddQuitShortcuts(const MenuBar& bar, QWidget& window);
// The runtime window a Qt widget belongs to, or nullptr.
Window* WindowOf(const QWidget* widget);
}  // namespace internal
}  // namespace rt
