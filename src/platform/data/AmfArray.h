#pragma once

#include <QMetaType>
#include <QVariantList>
#include <QVariantMap>
#include <memory>

namespace platform::data {

class AmfArray;
using AmfArrayPtr = std::shared_ptr<AmfArray>;

// An array of the typed-object format with identity, and with the named entries such arrays may
// carry besides their dense part. A plain QVariantList is the value form of a dense array; use
// AmfArray where an array must stay one shared object or has named entries.
class AmfArray {
 public:
  explicit AmfArray(QVariantList dense = {}, QVariantMap named = {});
  AmfArray(const AmfArray& other);
  AmfArray(AmfArray&& other) noexcept;
  AmfArray& operator=(const AmfArray&) = default;
  AmfArray& operator=(AmfArray&&) noexcept = default;
  ~AmfArray();

  static AmfArrayPtr create(QVariantList dense = {}, QVariantMap named = {});

  // AmfArrays alive in the process, as AmfObject::liveCount.
  static qsizetype liveCount();

  const QVariantList& dense() const { return dense_; }
  QVariantList& dense() { return dense_; }
  const QVariantMap& named() const { return named_; }
  QVariantMap& named() { return named_; }

 private:
  QVariantList dense_;
  QVariantMap named_;
};

}  // namespace platform::data

Q_DECLARE_METATYPE(platform::data::AmfArrayPtr)
