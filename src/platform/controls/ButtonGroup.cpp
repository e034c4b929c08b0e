/*
 * Turns a list of items into a line of child buttons. The setters only store a value and
 * invalidate; draw() later rebuilds the buttons if the items or factory changed, refreshes each
 * one from its item, and lays them out along the direction. Buttons and items are matched by
 * index, which is also what a button's listener hands to triggered().
 */
#include "platform/controls/ButtonGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Event.h"

namespace platform::controls {

ButtonGroup::ButtonGroup() = default;

ButtonGroup::~ButtonGroup() = default;

void ButtonGroup::setDataProvider(std::vector<Item> items) {
  items_ = std::move(items);
  buttonsInvalid_ = true;
  invalidate(InvalidData);
}

void ButtonGroup::setButtonFactory(ButtonFactory factory) {
  factory_ = std::move(factory);
  buttonsInvalid_ = true;
  invalidate(InvalidStyles);
}

void ButtonGroup::setDirection(LayoutDirection value) {
  direction_ = value;
  invalidate(InvalidLayout);
}

void ButtonGroup::setGap(double value) {
  gap_ = value;
  invalidate(InvalidLayout);
}

void ButtonGroup::setDistributeButtonSizes(bool value) {
  distribute_ = value;
  invalidate(InvalidLayout);
}

// Validates first, so the list matches the latest items and factory.
const std::vector<std::shared_ptr<Button>>& ButtonGroup::buttons() {
  validateIfInvalid();
  return buttons_;
}

void ButtonGroup::triggered(int index) {
  // Old buttons stay until the next draw(), so an index may already lie beyond a newly set,
  // shorter list.
  if (index < 0 || index >= static_cast<int>(items_.size())) return;
  // Holds the group through the dispatch, since the callback may drop the last other reference to
  // it.
  auto keep = weak_from_this().lock();
  // A copy: the callback may replace the items.
  const auto callback = items_[static_cast<size_t>(index)].triggered;
  if (callback) callback();
  dispatchEventWith(display::Event::TRIGGERED, false, index);
}

void ButtonGroup::rebuild() {
  buttonsInvalid_ = false;
  for (const auto& b : buttons_) {
    if (b->parentObject() == this) removeChild(b);
  }
  buttons_.clear();
  // The group owns the buttons and they own their listeners, so a strong pointer here would form a
  // cycle.
  std::weak_ptr<ButtonGroup> weakSelf =
      std::dynamic_pointer_cast<ButtonGroup>(weak_from_this().lock());
  for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
    const Item& item = items_[static_cast<size_t>(i)];
    auto button = factory_ ? factory_(i, item) : nullptr;
    if (!button) button = std::make_shared<Button>();
    button->addEventListener(display::Event::TRIGGERED, [weakSelf, i](display::Event&) {
      if (auto self = weakSelf.lock()) self->triggered(i);
    });
    addChild(button);
    buttons_.push_back(std::move(button));
  }
}

void ButtonGroup::draw() {
  if (buttonsInvalid_) rebuild();
  const bool horizontal = direction_ == LayoutDirection::Horizontal;
  double maxW = 0.0;
  double maxH = 0.0;
  for (size_t i = 0; i < buttons_.size(); ++i) {
    Button& b = *buttons_[i];
    b.setLabel(items_[i].label);
    b.setIsEnabled(items_[i].isEnabled);
    b.validate();
    maxW = std::max(maxW, b.width());
    maxH = std::max(maxH, b.height());
  }
  const int n = static_cast<int>(buttons_.size());
  double sharedAlong = NaN;
  if (distribute_ && n > 0) {
    const bool fixed = horizontal ? hasExplicitWidth() : hasExplicitHeight();
    const double along = horizontal ? explicitWidth() : explicitHeight();
    // An explicit length is shared after taking out the gaps: 320 for three buttons with gap 10
    // gives (320 - 20) / 3 = 100 each.
    sharedAlong = fixed ? std::max(0.0, (along - gap_ * (n - 1)) / n) : (horizontal ? maxW : maxH);
  }
  double pos = 0.0;
  for (auto& bp : buttons_) {
    Button& b = *bp;
    if (distribute_) {
      if (horizontal) {
        b.setSize(sharedAlong, maxH);
      } else {
        b.setSize(maxW, sharedAlong);
      }
    }
    if (horizontal) {
      b.setPosition(pos, 0);
      pos += b.width() + gap_;
    } else {
      b.setPosition(0, pos);
      pos += b.height() + gap_;
    }
  }
  // Each button added a trailing gap, so the last one is taken back.
  const double total = n > 0 ? pos - gap_ : 0.0;
  setSizeInternal(pickWidth(horizontal ? total : maxW), pickHeight(horizontal ? maxH : total));
}

}  // namespace platform::controls
