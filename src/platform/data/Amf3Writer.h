#pragma once

#include <QVariant>

#include "platform/data/ByteResult.h"
#include "platform/data/ClassAliasRegistry.h"

namespace platform::data {

// Writes one value in the AMF3 format (values as described in AmfValue.h).
//
// Strings and traits are written once and referenced after. AmfObjectPtr and AmfArrayPtr are
// written once per object and referenced after, so shared records stay shared and cycles end.
// Plain QVariantMap/QVariantList/QByteArray values are written in full wherever they occur.
// Integers in the 29-bit range go out as integers, others as doubles; doubles stay doubles.
// A typed object's traits follow its registered alias (sealed members in the registered order,
// other members dynamic), else all its members are sealed in key order.
// A value of a type the format has no place for, a dynamic member with an empty name, nesting
// beyond maxDepth or output beyond maxBytes fail the write with a message.
class Amf3Writer {
 public:
  struct Options {
    int maxDepth = 256;
    qsizetype maxBytes = 64 * 1024 * 1024;
  };

  // Writes with a copy of the global registry as it is now.
  Amf3Writer();
  explicit Amf3Writer(ClassAliasRegistry registry);
  Amf3Writer(ClassAliasRegistry registry, Options options);

  ByteResult write(const QVariant& value) const;

 private:
  ClassAliasRegistry registry_;
  Options options_;
};

}  // namespace platform::data
