#pragma once

#include <memory>
#include <vector>

#include "platform/display/EventDispatcher.h"

namespace platform::controls {

class ToggleButton;

// Keeps at most one of several toggle buttons selected (radio buttons, choice rows). Selecting
// one deselects the others; with selection required (the default) the selected one cannot be
// deselected by a tap. "change" is dispatched once per change of the selected index. Buttons
// are held weakly; the group must be held by a std::shared_ptr.
class ToggleGroup : public display::EventDispatcher {
 public:
  ToggleGroup() = default;
  ~ToggleGroup() override;

  void addItem(const std::shared_ptr<ToggleButton>& item);
  void removeItem(const std::shared_ptr<ToggleButton>& item);
  void removeAllItems();
  int numItems() const { return static_cast<int>(items_.size()); }
  std::shared_ptr<ToggleButton> getItemAt(int index) const;
  int getItemIndex(const ToggleButton* item) const;

  int selectedIndex() const { return selectedIndex_; }
  void setSelectedIndex(int index);
  std::shared_ptr<ToggleButton> selectedItem() const { return getItemAt(selectedIndex_); }
  bool isSelectionRequired() const { return selectionRequired_; }
  void setIsSelectionRequired(bool value);

 private:
  struct Entry {
    std::weak_ptr<ToggleButton> button;
    quint64 listener;
  };
  void itemChanged(const ToggleButton* item);
  void apply();

  std::vector<Entry> items_;
  int selectedIndex_ = -1;
  bool selectionRequired_ = true;
  bool applying_ = false;
};

}  // namespace platform::controls
