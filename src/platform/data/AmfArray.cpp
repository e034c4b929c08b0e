#include "platform/data/AmfArray.h"

namespace platform::data {

AmfArray::AmfArray(QVariantList dense, QVariantMap named)
    : dense_(std::move(dense)), named_(std::move(named)) {}

AmfArrayPtr AmfArray::create(QVariantList dense, QVariantMap named) {
  return std::make_shared<AmfArray>(std::move(dense), std::move(named));
}

}  // namespace platform::data
