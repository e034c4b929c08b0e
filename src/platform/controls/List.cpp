#include "platform/controls/List.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Event.h"

namespace platform::controls {

List::List() {
  setHorizontalScrollPolicy(ScrollPolicy::Off);
}

List::~List() {
  if (data_) {
    for (const auto& [type, id] : dataListeners_) data_->removeEventListener(type, id);
  }
}

void List::setDataProvider(std::shared_ptr<ListCollection> data) {
  if (data_ == data) return;
  if (data_) {
    for (const auto& [type, id] : dataListeners_) data_->removeEventListener(type, id);
  }
  dataListeners_.clear();
  data_ = std::move(data);
  if (data_) {
    std::weak_ptr<List> weakSelf = std::dynamic_pointer_cast<List>(weak_from_this().lock());
    for (const QString& type :
         {ListCollection::ADD_ITEM, ListCollection::REMOVE_ITEM, ListCollection::REPLACE_ITEM,
          ListCollection::UPDATE_ITEM, ListCollection::UPDATE_ALL, ListCollection::RESET}) {
      const auto id = data_->addEventListener(type, [weakSelf, type](display::Event& e) {
        if (auto self = weakSelf.lock()) self->dataChanged(type, e.data().toInt());
      });
      dataListeners_.emplace_back(type, id);
    }
  }
  typicalValid_ = false;
  refreshAll_ = true;
  setSelectedIndex(-1);
  invalidate(InvalidData);
}

void List::dataChanged(const QString& type, int index) {
  if (type == ListCollection::RESET) {
    typicalValid_ = false;
    setSelectedIndex(-1);
  } else if (type == ListCollection::ADD_ITEM) {
    if (selectedIndex_ >= index && selectedIndex_ >= 0) ++selectedIndex_;
  } else if (type == ListCollection::REMOVE_ITEM) {
    if (selectedIndex_ == index) {
      setSelectedIndex(-1);
    } else if (selectedIndex_ > index) {
      --selectedIndex_;
    }
  }
  if (index == 0) typicalValid_ = false;
  refreshAll_ = true;
  invalidate(InvalidData);
}

void List::setItemRendererFactory(ItemRendererFactory factory) {
  factory_ = std::move(factory);
  for (auto& [i, r] : active_) {
    if (r->parentObject() == viewPort().get()) viewPort()->removeChild(r);
  }
  active_.clear();
  pool_.clear();
  typicalValid_ = false;
  invalidate(InvalidStyles);
}

void List::setSelectedIndex(int index) {
  const int n = data_ ? data_->length() : 0;
  if (index < 0 || index >= n) index = -1;
  if (index == selectedIndex_) return;
  selectedIndex_ = index;
  invalidate(InvalidSelected);
  dispatchEventWith(display::Event::CHANGE);
}

QVariant List::selectedItem() const {
  return data_ ? data_->getItemAt(selectedIndex_) : QVariant();
}

void List::setIsSelectable(bool value) {
  selectable_ = value;
  if (!value) setSelectedIndex(-1);
}

void List::setRowHeight(double value) {
  rowHeight_ = value;
  invalidate(InvalidLayout);
}

void List::setGap(double value) {
  gap_ = value;
  invalidate(InvalidLayout);
}

double List::effectiveRowHeight() const {
  return std::isnan(rowHeight_) ? typicalHeight_ : rowHeight_;
}

std::shared_ptr<ListItemRenderer> List::takeRenderer() {
  if (!pool_.empty()) {
    auto r = pool_.back();
    pool_.pop_back();
    return r;
  }
  auto r = factory_ ? factory_() : nullptr;
  if (!r) r = std::make_shared<ListItemRenderer>();
  ++created_;
  std::weak_ptr<List> weakSelf = std::dynamic_pointer_cast<List>(weak_from_this().lock());
  std::weak_ptr<ListItemRenderer> weakRenderer = r;
  r->addEventListener(display::Event::TRIGGERED, [weakSelf, weakRenderer](display::Event&) {
    auto self = weakSelf.lock();
    auto renderer = weakRenderer.lock();
    if (self && renderer && self->selectable_) self->setSelectedIndex(renderer->index());
  });
  return r;
}

QSizeF List::measureContent(double visibleWidth, double) {
  const int n = data_ ? data_->length() : 0;
  if (!typicalValid_ && n > 0) {
    // Measure one renderer with the first item; it stays in the pool for reuse.
    auto r = takeRenderer();
    r->setData(data_->getItemAt(0), true);
    r->setSize(NaN, NaN);
    r->validate();
    typicalWidth_ = r->width();
    typicalHeight_ = r->height();
    typicalValid_ = true;
    r->setData({});
    pool_.push_back(std::move(r));
  }
  const double row = effectiveRowHeight();
  const double h = n > 0 ? n * row + (n - 1) * gap_ : 0.0;
  const double w = std::isnan(visibleWidth) ? typicalWidth_ : visibleWidth;
  return {w, h};
}

void List::layoutContent() {
  const int n = data_ ? data_->length() : 0;
  const double step = rowStep();
  int first = 0;
  int count = 0;
  if (n > 0 && step > 0) {
    first = std::clamp(static_cast<int>(std::floor(std::max(0.0, verticalScrollPosition()) / step)),
                       0, n - 1);
    const int inView = static_cast<int>(std::ceil(viewPortHeight() / step)) + 1;
    count = std::min(n - first, std::max(1, inView));
  }
  const int last = first + count;  // one past

  std::map<int, std::shared_ptr<ListItemRenderer>> next;
  for (auto& [i, r] : active_) {
    if (i >= first && i < last) {
      next.emplace(i, std::move(r));
    } else {
      if (r->parentObject() == viewPort().get()) viewPort()->removeChild(r);
      pool_.push_back(std::move(r));
    }
  }
  active_ = std::move(next);
  const double rowH = effectiveRowHeight();
  for (int i = first; i < last; ++i) {
    auto& slot = active_[i];
    const bool fresh = !slot;
    if (fresh) slot = takeRenderer();
    ListItemRenderer& r = *slot;
    r.setIndex(i);
    r.setData(data_->getItemAt(i), refreshAll_ && !fresh);
    r.setIsSelected(i == selectedIndex_);
    r.setSize(viewPortWidth(), rowH);
    r.setPosition(0, i * step);
    if (r.parentObject() != viewPort().get()) viewPort()->addChild(slot);
  }
  refreshAll_ = false;
}

std::vector<std::shared_ptr<ListItemRenderer>> List::activeRenderers() {
  validateIfInvalid();
  std::vector<std::shared_ptr<ListItemRenderer>> out;
  out.reserve(active_.size());
  for (const auto& [i, r] : active_) out.push_back(r);
  return out;
}

std::shared_ptr<ListItemRenderer> List::rendererForIndex(int index) {
  validateIfInvalid();
  auto it = active_.find(index);
  return it == active_.end() ? nullptr : it->second;
}

}  // namespace platform::controls
