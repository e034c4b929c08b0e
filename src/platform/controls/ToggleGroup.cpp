/*
 * Keeps at most one of a set of toggle buttons selected, with the selected index as the authority
 * and the buttons' own flags written from it. A button's change event leads back into the group,
 * which either moves the index or restores the flags. Buttons are held weakly, so the group does
 * not keep them alive, and an expired one still occupies its index.
 */
#include "platform/controls/ToggleGroup.h"

#include "platform/controls/ToggleButton.h"

namespace platform::controls {

ToggleGroup::~ToggleGroup() {
  for (const auto& e : items_) {
    if (auto b = e.button.lock()) b->removeEventListener(display::Event::CHANGE, e.listener);
  }
}

void ToggleGroup::addItem(const std::shared_ptr<ToggleButton>& item) {
  if (!item || getItemIndex(item.get()) >= 0) return;
  // The listener holds the group weakly, so a button does not keep its group alive.
  std::weak_ptr<ToggleGroup> weakSelf =
      std::static_pointer_cast<ToggleGroup>(weak_from_this().lock());
  const ToggleButton* raw = item.get();
  const auto id = item->addEventListener(display::Event::CHANGE, [weakSelf, raw](display::Event&) {
    if (auto self = weakSelf.lock()) self->itemChanged(raw);
  });
  items_.push_back({item, id});
  if (selectedIndex_ < 0 && selectionRequired_) {
    setSelectedIndex(0);
  } else if (item->isSelected()) {
    // An item that arrives selected takes the selection over: added third, it makes the index 2
    // and the others are deselected.
    setSelectedIndex(numItems() - 1);
  } else {
    apply();
  }
}

void ToggleGroup::removeItem(const std::shared_ptr<ToggleButton>& item) {
  const int at = getItemIndex(item.get());
  if (at < 0) return;
  item->removeEventListener(display::Event::CHANGE, items_[static_cast<size_t>(at)].listener);
  items_.erase(items_.begin() + at);
  if (selectedIndex_ == at) {
    // Cleared first so that a replacement counts as a change even at the same number: removing
    // selected item 0 puts the next button at 0, and listeners are still told.
    selectedIndex_ = -1;
    setSelectedIndex(selectionRequired_ && !items_.empty() ? 0 : -1);
    // Going from -1 to -1 is no change for setSelectedIndex, so the loss of the selection is
    // announced here.
    if (selectedIndex_ == -1) dispatchEventWith(display::Event::CHANGE);
  } else if (selectedIndex_ > at) {
    // The same button stays selected, so no event: with 3 selected, removing 1 makes it 2.
    --selectedIndex_;
  }
}

void ToggleGroup::removeAllItems() {
  for (const auto& e : items_) {
    if (auto b = e.button.lock()) b->removeEventListener(display::Event::CHANGE, e.listener);
  }
  items_.clear();
  if (selectedIndex_ != -1) {
    selectedIndex_ = -1;
    dispatchEventWith(display::Event::CHANGE);
  }
}

std::shared_ptr<ToggleButton> ToggleGroup::getItemAt(int index) const {
  if (index < 0 || index >= numItems()) return {};
  return items_[static_cast<size_t>(index)].button.lock();
}

int ToggleGroup::getItemIndex(const ToggleButton* item) const {
  for (size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].button.lock().get() == item) return static_cast<int>(i);
  }
  return -1;
}

void ToggleGroup::setSelectedIndex(int index) {
  if (index < -1 || index >= numItems()) index = -1;
  if (index == -1 && selectionRequired_ && !items_.empty()) index = 0;
  const bool changed = index != selectedIndex_;
  selectedIndex_ = index;
  // The flags are written even when the index is unchanged, and before the group's event, so its
  // listeners find the buttons already in agreement.
  apply();
  if (changed) dispatchEventWith(display::Event::CHANGE);
}

void ToggleGroup::setIsSelectionRequired(bool value) {
  selectionRequired_ = value;
  if (value && selectedIndex_ < 0 && !items_.empty()) setSelectedIndex(0);
}

void ToggleGroup::apply() {
  // Each setIsSelected below may dispatch a change that reenters itemChanged; the flag makes it
  // ignore these.
  applying_ = true;
  for (size_t i = 0; i < items_.size(); ++i) {
    if (auto b = items_[i].button.lock()) b->setIsSelected(static_cast<int>(i) == selectedIndex_);
  }
  applying_ = false;
}

void ToggleGroup::itemChanged(const ToggleButton* item) {
  if (applying_) return;
  const int at = getItemIndex(item);
  if (at < 0) return;
  if (item->isSelected()) {
    setSelectedIndex(at);
  } else if (at == selectedIndex_) {
    if (selectionRequired_) {
      apply();  // the selected one stays selected
    } else {
      selectedIndex_ = -1;
      dispatchEventWith(display::Event::CHANGE);
    }
  }
}

}  // namespace platform::controls
