#pragma once
// Menus as a model tree. A window that attaches a menu bar gets its own Qt rendering of it.

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt {

class MenuItem {
 public:
  MenuItem() = default;
  virtual ~MenuItem() = default;
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  // The default constructor of an entry: an entry with no children.
  void Constructor() {}

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // The caption; "&" marks the mnemonic, "-" makes a separator.
  const std::string& Value() const { return value_; }
  void SetValue(std::string value) { value_ = std::move(value); }
  // Written as text, such as "Cmd+Q"; unset until the setter is called.
  const std::optional<std::string>& Shortcut() const { return shortcut_; }
  void SetShortcut(std::string shortcut) { shortcut_ = std::move(shortcut); }
  bool AutoEnabled() const { return autoEnabled_; }
  void SetAutoEnabled(bool on) { autoEnabled_ = on; }
  bool Visible() const { return visible_; }
  void SetVisible(bool on) { visible_ = on; }

  bool IsSeparator() const { return value_ == "-"; }
  virtual bool IsQuitItem() const { return false; }

  // Makes the entry this entry's last child.
  void AddMenu(std::unique_ptr<MenuItem> entry);
  // The child of that name, or nullptr.
  MenuItem* Child(const std::string& name) const;
  int Count() const { return static_cast<int>(children_.size()); }
  MenuItem& Item(int index) const;

 private:
  std::string name_;
  std::string value_;
  std::optional<std::string> shortcut_;
  bool autoEnabled_ = true;
  bool visible_ = true;
  std::vector<std::unique_ptr<MenuItem>> children_;
};

// Its action is the runtime's quit command.
class QuitMenuItem : public MenuItem {
 public:
  bool IsQuitItem() const override { return true; }
};

class MenuBar : public MenuItem {};

}  // namespace rt
