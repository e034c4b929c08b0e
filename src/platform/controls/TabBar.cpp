/*
 * Keeps a strip of toggle buttons in step with a collection of items. A change of the collection
 * marks the buttons stale and corrects the selected index at once; draw() later rebuilds them,
 * fills them from the items, measures them and lays them out. selectedIndex_ is the one record of
 * the selection: taps reach it through setSelectedIndex(), and the selected flags of the buttons
 * are copied from it.
 */
#include "platform/controls/TabBar.h"

#include <QVariantMap>
#include <algorithm>
#include <cmath>

namespace platform::controls {

TabBar::TabBar() = default;

TabBar::~TabBar() {
  if (data_ && dataListener_ != 0)
    data_->removeEventListener(display::Event::CHANGE, dataListener_);
}

void TabBar::setDataProvider(std::shared_ptr<ListCollection> data) {
  if (data_ == data) return;
  if (data_ && dataListener_ != 0)
    data_->removeEventListener(display::Event::CHANGE, dataListener_);
  dataListener_ = 0;
  data_ = std::move(data);
  if (data_) {
    // The listener holds the bar weakly, so the collection does not keep it alive. The bar has to
    // be owned by a shared_ptr by now; otherwise the lock gives null and the listener does
    // nothing.
    std::weak_ptr<TabBar> weakSelf = std::dynamic_pointer_cast<TabBar>(weak_from_this().lock());
    dataListener_ = data_->addEventListener(display::Event::CHANGE, [weakSelf](display::Event&) {
      if (auto self = weakSelf.lock()) self->dataChanged();
    });
  }
  dataChanged();
}

void TabBar::dataChanged() {
  tabsInvalid_ = true;
  invalidate(InvalidData);
  const int n = data_ ? data_->length() : 0;
  // The selection goes by place, not by item: with index 4 and three items left it becomes 2,
  // while an index still in range stays, without a change event, even if another item now stands
  // there.
  if (n == 0) {
    setSelectedIndex(-1);
  } else if (selectedIndex_ < 0) {
    setSelectedIndex(0);
  } else if (selectedIndex_ >= n) {
    setSelectedIndex(n - 1);
  }
}

void TabBar::setTabFactory(TabFactory factory) {
  factory_ = std::move(factory);
  tabsInvalid_ = true;
  invalidate(InvalidStyles);
}

void TabBar::setLabelField(const QString& field) {
  labelField_ = field;
  invalidate(InvalidData);
}

void TabBar::setDirection(LayoutDirection value) {
  direction_ = value;
  invalidate(InvalidLayout);
}

void TabBar::setGap(double value) {
  gap_ = value;
  invalidate(InvalidLayout);
}

void TabBar::setDistributeTabSizes(bool value) {
  distribute_ = value;
  invalidate(InvalidLayout);
}

void TabBar::setSelectedIndex(int index) {
  const int n = data_ ? data_->length() : 0;
  if (n == 0) index = -1;
  if (n > 0) index = std::clamp(index, 0, n - 1);
  if (index == selectedIndex_) return;
  selectedIndex_ = index;
  // Walks tabs_ rather than the item count, because the buttons may still be those from before the
  // last data change.
  for (int i = 0; i < static_cast<int>(tabs_.size()); ++i) {
    tabs_[static_cast<size_t>(i)]->setIsSelected(i == selectedIndex_);
  }
  invalidate(InvalidSelected);
  dispatchEventWith(display::Event::CHANGE);
}

QVariant TabBar::selectedItem() const {
  return data_ ? data_->getItemAt(selectedIndex_) : QVariant();
}

const std::vector<std::shared_ptr<ToggleButton>>& TabBar::tabs() {
  validateIfInvalid();
  return tabs_;
}

void TabBar::rebuildTabs() {
  tabsInvalid_ = false;
  for (const auto& tab : tabs_) {
    if (tab->parentObject() == this) removeChild(tab);
  }
  tabs_.clear();
  const int n = data_ ? data_->length() : 0;
  std::weak_ptr<TabBar> weakSelf = std::dynamic_pointer_cast<TabBar>(weak_from_this().lock());
  for (int i = 0; i < n; ++i) {
    auto tab = factory_ ? factory_(i) : nullptr;
    if (!tab) tab = std::make_shared<ToggleButton>();
    tab->setIsToggle(false);
    tab->addEventListener(display::Event::TRIGGERED, [weakSelf, i](display::Event&) {
      if (auto self = weakSelf.lock()) self->setSelectedIndex(i);
    });
    addChild(tab);
    tabs_.push_back(std::move(tab));
  }
}

void TabBar::draw() {
  if (tabsInvalid_) rebuildTabs();
  const int n = static_cast<int>(tabs_.size());
  const bool horizontal = direction_ == LayoutDirection::Horizontal;
  double maxAcross = 0.0;
  for (int i = 0; i < n; ++i) {
    auto& tab = *tabs_[static_cast<size_t>(i)];
    // data_ is set whenever there are tabs: replacing it, even with null, marks them stale and
    // they were rebuilt above.
    const QVariant item = data_->getItemAt(i);
    if (item.typeId() == QMetaType::QVariantMap) {
      const QVariantMap map = item.toMap();
      tab.setLabel(map.value(labelField_).toString());
      tab.setIsEnabled(map.value(QStringLiteral("isEnabled"), true).toBool());
    } else {
      tab.setLabel(item.toString());
      tab.setIsEnabled(true);
    }
    tab.setIsSelected(i == selectedIndex_);
    // Drops the size set by an earlier pass, so that the tab measures its own.
    tab.setSize(NaN, NaN);
    tab.validate();
    maxAcross = std::max(maxAcross, horizontal ? tab.height() : tab.width());
  }
  const bool fixedAlong = horizontal ? hasExplicitWidth() : hasExplicitHeight();
  const double along = horizontal ? explicitWidth() : explicitHeight();
  const double across = horizontal ? pickHeight(maxAcross) : pickWidth(maxAcross);
  // Width 320 with three tabs and gap 10 gives (320 - 20) / 3 = 100 for each; NaN stands for tabs
  // keeping their measured size.
  const double shared =
      (distribute_ && fixedAlong && n > 0) ? std::max(0.0, (along - gap_ * (n - 1)) / n) : NaN;
  double pos = 0.0;
  for (auto& tabPtr : tabs_) {
    auto& tab = *tabPtr;
    if (horizontal) {
      tab.setSize(std::isnan(shared) ? tab.width() : shared, across);
      tab.setPosition(pos, 0);
      pos += tab.width() + gap_;
    } else {
      tab.setSize(across, std::isnan(shared) ? tab.height() : shared);
      tab.setPosition(0, pos);
      pos += tab.height() + gap_;
    }
  }
  // Takes off the gap after the last tab: 50 and 70 wide with gap 10 leave pos at 140 and a total
  // of 130.
  const double total = n > 0 ? pos - gap_ : 0.0;
  if (horizontal) {
    setSizeInternal(pickWidth(total), across);
  } else {
    setSizeInternal(across, pickHeight(total));
  }
}

}  // namespace platform::controls
