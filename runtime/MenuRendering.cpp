// Turns the menu model into Qt menus and carries out the runtime's own commands: the quit item
// and the Edit menu's commands, which act on the focused text field or text area.

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTextEdit>

#include "runtime/Menu.h"
#include "runtime/Window.h"
#include "runtime/internal/Menus.h"
#include "runtime/internal/Qt.h"
#include "runtime/internal/Runtime.h"

namespace rt::internal {

namespace {

// "Cmd+X" is the Command key on macOS and Control elsewhere, which is what Qt's Ctrl means.
QKeySequence ToKeySequence(const std::optional<std::string>& text) {
  if (!text || text->empty()) return {};
  QString portable = QString::fromStdString(*text);
  // Qt's portable text writes Command as Ctrl on macOS, so "Cmd+Q" becomes "Ctrl+Q" there and
  // Control+Q elsewhere; "Option+" becomes Alt, the name Qt uses for that key.
  portable.replace(QStringLiteral("Cmd+"), QStringLiteral("Ctrl+"));
  portable.replace(QStringLiteral("Option+"), QStringLiteral("Alt+"));
  return QKeySequence(portable, QKeySequence::PortableText);
}

enum class EditCommand { None, Undo, Cut, Copy, Paste, Clear, SelectAll };

// Edit commands are recognised only by the menu item's Name; any other name gives None, which
// CanEdit refuses and Edit ignores.
EditCommand EditCommandNamed(const std::string& name) {
  if (name == "EditUndo") return EditCommand::Undo;
  if (name == "EditCut") return EditCommand::Cut;
  if (name == "EditCopy") return EditCommand::Copy;
  if (name == "EditPaste") return EditCommand::Paste;
  if (name == "EditClear") return EditCommand::Clear;
  if (name == "EditSelectAll") return EditCommand::SelectAll;
  return EditCommand::None;
}

// What the Edit commands look at in a text widget.
struct EditState {
  bool editable, selection, undo, paste, text;
};

// Copy and Select All also work on read-only text; Undo, Cut, Clear and Paste need an editable
// widget as well.
bool CanEdit(const EditState& state, EditCommand command) {
  switch (command) {
    case EditCommand::Undo:
      return state.editable && state.undo;
    case EditCommand::Cut:
    case EditCommand::Clear:
      return state.editable && state.selection;
    case EditCommand::Copy:
      return state.selection;
    case EditCommand::Paste:
      return state.editable && state.paste;
    case EditCommand::SelectAll:
      return state.text;
    case EditCommand::None:
      break;
  }
  return false;
}

// Both kinds of text widget share these slots; only deleting the selection differs.
template <class W, class DeleteSelection>
void Edit(W& widget, EditCommand command, DeleteSelection deleteSelection) {
  switch (command) {
    case EditCommand::Undo:
      return widget.undo();
    case EditCommand::Cut:
      return widget.cut();
    case EditCommand::Copy:
      return widget.copy();
    case EditCommand::Paste:
      return widget.paste();
    case EditCommand::Clear:
      return deleteSelection();
    case EditCommand::SelectAll:
      return widget.selectAll();
    case EditCommand::None:
      return;
  }
}

// Whether the command can act on the focused widget; acts on it when `run` is set.
bool EditOn(QWidget* focus, EditCommand command, bool run) {
  // A line edit always reports paste as possible, while the text area asks canPaste.
  if (auto* field = qobject_cast<QLineEdit*>(focus)) {
    const bool can = CanEdit({!field->isReadOnly(), field->hasSelectedText(),
                              field->isUndoAvailable(), true, !field->text().isEmpty()},
                             command);
    // Clear goes through del(), and CanEdit has already required a selection, so it removes the
    // selected text and never the character after the cursor.
    if (can && run) Edit(*field, command, [field] { field->del(); });
    return can;
  }
  if (auto* area = qobject_cast<QTextEdit*>(focus)) {
    const bool can = CanEdit(
        {!area->isReadOnly(), area->textCursor().hasSelection(),
         area->document()->isUndoAvailable(), area->canPaste(), !area->document()->isEmpty()},
        command);
    if (can && run) Edit(*area, command, [area] { area->textCursor().removeSelectedText(); });
    return can;
  }
  // Any other focused widget, or none, makes every Edit command unavailable.
  return false;
}

// The window the menu was rendered for is used while IsLive accepts it; otherwise, as for a closed
// window or the quit shortcut's nullptr, the active window decides, and that may also give
// nullptr.
Window* TargetWindow(Window* window) {
  if (window && IsLive(window)) return window;
  return WindowOf(QApplication::activeWindow());
}

void Choose(const MenuItem& item, Window* window) {
  // The quit item never reaches a window; a name the target window handles stops there, and only
  // the rest fall through to the Edit commands on the focused widget.
  Guard([&] {
    if (item.IsQuitItem()) {
      Quit(0);
      return;
    }
    Window* target = TargetWindow(window);
    if (target && target->HandleMenuCommand(item.Name())) return;
    EditOn(QApplication::focusWidget(), EditCommandNamed(item.Name()), true);
  });
}

bool CanChoose(const MenuItem& item, Window* window) {
  // Items with AutoEnabled off, the quit item and submenu holders stay enabled; any other item is
  // enabled only when the target window has a handler for its name or the focused widget can run
  // the Edit command of that name.
  if (!item.AutoEnabled() || item.IsQuitItem() || item.Count() > 0) return true;
  Window* target = TargetWindow(window);
  if (target && target->HasMenuHandler(item.Name())) return true;
  return EditOn(QApplication::focusWidget(), EditCommandNamed(item.Name()), false);
}

QAction* MakeAction(const MenuItem& item, Window* window, QObject* parent) {
  auto* action = new QAction(ToQt(item.Value()), parent);
  action->setObjectName(QString::fromStdString(item.Name()));
  action->setVisible(item.Visible());
  action->setShortcut(ToKeySequence(item.Shortcut()));
  if (item.IsQuitItem()) action->setMenuRole(QAction::QuitRole);
  // The lambda keeps a raw pointer to the model item, so the menu model must outlive the rendered
  // action.
  const MenuItem* model = &item;
  QObject::connect(action, &QAction::triggered, [model, window] { Choose(*model, window); });
  return action;
}

void FillMenu(const MenuItem& menuModel, QMenu& menu, Window* window) {
  for (int i = 0; i < menuModel.Count(); ++i) {
    const MenuItem& item = menuModel.Item(i);
    if (item.IsSeparator()) {
      // Each entry carries its item's Name as object name, which the aboutToShow handler below
      // uses to find the model item again.
      menu.addSeparator()->setObjectName(QString::fromStdString(item.Name()));
    } else if (item.Count() > 0) {
      QMenu* submenu = menu.addMenu(ToQt(item.Value()));
      submenu->setObjectName(QString::fromStdString(item.Name()));
      FillMenu(item, *submenu, window);
    } else {
      menu.addAction(MakeAction(item, window, &menu));
    }
  }
  // Enable each entry for what it can do at the moment the menu opens.
  const MenuItem* model = &menuModel;
  // Runs on every opening, so availability follows the current focus and selection. Child returns
  // the first child of a name, so entries sharing a name all take that first one's state.
  QObject::connect(&menu, &QMenu::aboutToShow, &menu, [model, window, &menu] {
    for (QAction* action : menu.actions()) {
      const MenuItem* item = model->Child(action->objectName().toStdString());
      if (item && !item->IsSeparator()) action->setEnabled(CanChoose(*item, window));
    }
  });
}

}  // namespace

void RenderMenuBar(const MenuBar& bar, QMenuBar& target, Window* window) {
  // Drops the previously rendered entries, so rendering the bar again does not append a second
  // copy.
  target.clear();
  for (int i = 0; i < bar.Count(); ++i) {
    const MenuItem& menuModel = bar.Item(i);
    // A top-level item without children becomes an action directly on the bar instead of a menu.
    if (menuModel.Count() == 0) {
      target.addAction(MakeAction(menuModel, window, &target));
      continue;
    }
    QMenu* menu = target.addMenu(ToQt(menuModel.Value()));
    menu->setObjectName(QString::fromStdString(menuModel.Name()));
    // Visibility is set on the menu's title action, which hides the whole menu.
    menu->menuAction()->setVisible(menuModel.Visible());
    FillMenu(menuModel, *menu, window);
  }
}

// Only quit items one level below the bar are added, with no window, so their shortcut works on
// this widget as well; Choose quits without consulting a window anyway.
void AddQuitShortcuts(const MenuBar& bar, QWidget& window) {
  for (int i = 0; i < bar.Count(); ++i) {
    const MenuItem& menu = bar.Item(i);
    for (int j = 0; j < menu.Count(); ++j)
      if (menu.Item(j).IsQuitItem()) window.addAction(MakeAction(menu.Item(j), nullptr, &window));
  }
}

}  // namespace rt::internal
