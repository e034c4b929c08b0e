#include "platform/controls/ListCollection.h"

#include <algorithm>

namespace platform::controls {

void ListCollection::changed(const QString& type, int index) {
  dispatchEventWith(type, false, index);
  dispatchEventWith(display::Event::CHANGE, false, index);
}

void ListCollection::setData(QVariantList data) {
  data_ = std::move(data);
  changed(RESET, -1);
}

QVariant ListCollection::getItemAt(int index) const {
  if (index < 0 || index >= length()) return {};
  return data_.at(index);
}

int ListCollection::getItemIndex(const QVariant& item) const {
  return static_cast<int>(data_.indexOf(item));
}

void ListCollection::addItemAt(const QVariant& item, int index) {
  index = std::clamp(index, 0, length());
  data_.insert(index, item);
  changed(ADD_ITEM, index);
}

void ListCollection::setItemAt(const QVariant& item, int index) {
  if (index < 0 || index >= length()) return;
  data_[index] = item;
  changed(REPLACE_ITEM, index);
}

QVariant ListCollection::removeItemAt(int index) {
  if (index < 0 || index >= length()) return {};
  QVariant item = data_.takeAt(index);
  changed(REMOVE_ITEM, index);
  return item;
}

bool ListCollection::removeItem(const QVariant& item) {
  const int index = getItemIndex(item);
  if (index < 0) return false;
  removeItemAt(index);
  return true;
}

void ListCollection::removeAll() {
  if (data_.isEmpty()) return;
  data_.clear();
  changed(RESET, -1);
}

void ListCollection::updateItemAt(int index) {
  if (index < 0 || index >= length()) return;
  changed(UPDATE_ITEM, index);
}

void ListCollection::updateAll() {
  changed(UPDATE_ALL, -1);
}

}  // namespace platform::controls
