#include "platform/data/AmfArray.h"

#include <atomic>

namespace platform::data {

namespace {

std::atomic<qsizetype> liveArrays{0};

}  // namespace

AmfArray::AmfArray(QVariantList dense, QVariantMap named)
    : dense_(std::move(dense)), named_(std::move(named)) {
  liveArrays.fetch_add(1, std::memory_order_relaxed);
}

AmfArray::AmfArray(const AmfArray& other) : dense_(other.dense_), named_(other.named_) {
  liveArrays.fetch_add(1, std::memory_order_relaxed);
}

AmfArray::AmfArray(AmfArray&& other) noexcept
    : dense_(std::move(other.dense_)), named_(std::move(other.named_)) {
  liveArrays.fetch_add(1, std::memory_order_relaxed);
}

AmfArray::~AmfArray() {
  liveArrays.fetch_sub(1, std::memory_order_relaxed);
}

qsizetype AmfArray::liveCount() {
  return liveArrays.load(std::memory_order_relaxed);
}

AmfArrayPtr AmfArray::create(QVariantList dense, QVariantMap named) {
  return std::make_shared<AmfArray>(std::move(dense), std::move(named));
}

}  // namespace platform::data
