#include "platform/controls/ListItemRenderer.h"

#include <QVariantMap>

namespace platform::controls {

ListItemRenderer::ListItemRenderer() {
  // The list decides what is selected.
  setIsToggle(false);
  setHorizontalAlign(display::HAlign::Left);
}

void ListItemRenderer::setData(const QVariant& item, bool force) {
  if (!force && item == data_ && item.isValid() == data_.isValid()) return;
  data_ = item;
  commitData();
}

void ListItemRenderer::setLabelField(const QString& field) {
  labelField_ = field;
  commitData();
}

QString ListItemRenderer::itemToLabel(const QVariant& item) const {
  if (item.typeId() == QMetaType::QVariantMap) return item.toMap().value(labelField_).toString();
  return item.toString();
}

void ListItemRenderer::commitData() {
  setLabel(itemToLabel(data_));
}

}  // namespace platform::controls
