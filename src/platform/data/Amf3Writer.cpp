#include "platform/data/Amf3Writer.h"

#include <QDateTime>
#include <QHash>
#include <QtEndian>
#include <bit>
#include <limits>

#include "platform/data/Amf3Marker.h"
#include "platform/data/AmfValue.h"

namespace platform::data {

namespace {

class Encoder {
 public:
  Encoder(const ClassAliasRegistry& registry, const Amf3Writer::Options& options)
      : registry_(registry), options_(options) {}

  bool writeValue(const QVariant& value);

  QByteArray takeBytes() { return std::move(out_); }
  const QString& error() const { return error_; }

 private:
  bool fail(const QString& message) {
    if (error_.isEmpty()) {
      error_ = message;
    }
    return false;
  }
  bool append(const char* bytes, qsizetype length) {
    if (length > options_.maxBytes - out_.size()) {
      return fail(QStringLiteral("output exceeds %1 bytes").arg(options_.maxBytes));
    }
    out_.append(bytes, length);
    return true;
  }
  bool writeMarker(Amf3Marker marker) {
    const char byte = char(marker);
    return append(&byte, 1);
  }
  bool writeU29(quint32 value);
  bool writeInlineLength(qsizetype length, const char* what);
  bool writeInteger(qint64 value);
  bool writeDouble(double value);
  bool writeString(const QString& text);  // UTF-8-vr, without a marker
  // Reserves the next object-table index, as the reader will give it.
  bool takeObjectIndex();

  bool writeDate(const QDateTime& date);
  bool writeByteArray(const QByteArray& bytes);
  bool writeList(const QVariantList& list);
  bool writeArray(const AmfArrayPtr& array);
  bool writeMap(const QVariantMap& map);
  bool writeObject(const AmfObjectPtr& object);
  bool writeTraitsAndMembers(const QString& alias, const QVariantMap& members);

  const ClassAliasRegistry& registry_;
  const Amf3Writer::Options& options_;
  QByteArray out_;
  QHash<QString, quint32> strings_;
  QHash<QString, quint32> traits_;
  QHash<const void*, quint32> objects_;
  quint32 objectCount_ = 0;
  int depth_ = 0;
  QString error_;
};

bool Encoder::writeU29(quint32 value) {
  char bytes[4];
  qsizetype length = 0;
  if (value < 0x80) {
    bytes[length++] = char(value);
  } else if (value < 0x4000) {
    bytes[length++] = char(((value >> 7) & 0x7F) | 0x80);
    bytes[length++] = char(value & 0x7F);
  } else if (value < 0x200000) {
    bytes[length++] = char(((value >> 14) & 0x7F) | 0x80);
    bytes[length++] = char(((value >> 7) & 0x7F) | 0x80);
    bytes[length++] = char(value & 0x7F);
  } else if (value <= kAmf3U29Max) {
    bytes[length++] = char(((value >> 22) & 0x7F) | 0x80);
    bytes[length++] = char(((value >> 15) & 0x7F) | 0x80);
    bytes[length++] = char(((value >> 8) & 0x7F) | 0x80);
    bytes[length++] = char(value & 0xFF);
  } else {
    return fail(QStringLiteral("value %1 does not fit 29 bits").arg(value));
  }
  return append(bytes, length);
}

bool Encoder::writeInlineLength(qsizetype length, const char* what) {
  if (length > kAmf3MaxInlineLength) {
    return fail(
        QStringLiteral("%1 of %2 is too long for the format").arg(QLatin1String(what)).arg(length));
  }
  return writeU29((quint32(length) << 1) | 1);
}

bool Encoder::writeInteger(qint64 value) {
  if (value < kAmf3IntMin || value > kAmf3IntMax) {
    return writeDouble(double(value));
  }
  return writeMarker(Amf3Marker::Integer) && writeU29(quint32(value) & kAmf3U29Max);
}

bool Encoder::writeDouble(double value) {
  if (!writeMarker(Amf3Marker::Double)) {
    return false;
  }
  char bytes[8];
  qToBigEndian(std::bit_cast<quint64>(value), bytes);
  return append(bytes, 8);
}

bool Encoder::writeString(const QString& text) {
  if (text.isEmpty()) {
    return writeU29(1);  // the empty string is never referenced
  }
  auto it = strings_.constFind(text);
  if (it != strings_.constEnd()) {
    return writeU29(it.value() << 1);
  }
  const QByteArray utf8 = text.toUtf8();
  if (!writeInlineLength(utf8.size(), "text")) {
    return false;
  }
  if (strings_.size() < kAmf3MaxInlineLength) {
    strings_.insert(text, quint32(strings_.size()));
  }
  return append(utf8.constData(), utf8.size());
}

bool Encoder::takeObjectIndex() {
  if (qsizetype(objectCount_) >= kAmf3MaxInlineLength) {
    return fail(QStringLiteral("too many objects"));
  }
  ++objectCount_;
  return true;
}

bool Encoder::writeValue(const QVariant& value) {
  struct Depth {
    int& depth;
    explicit Depth(int& d) : depth(d) { ++depth; }
    ~Depth() { --depth; }
  } depth(depth_);
  if (depth_ > options_.maxDepth) {
    return fail(QStringLiteral("nested deeper than %1").arg(options_.maxDepth));
  }
  if (!value.isValid()) {
    return writeMarker(Amf3Marker::Undefined);
  }
  const QMetaType type = value.metaType();
  if (type == QMetaType::fromType<AmfObjectPtr>()) {
    return writeObject(value.value<AmfObjectPtr>());
  }
  if (type == QMetaType::fromType<AmfArrayPtr>()) {
    return writeArray(value.value<AmfArrayPtr>());
  }
  switch (type.id()) {
    case QMetaType::Nullptr:
      return writeMarker(Amf3Marker::Null);
    case QMetaType::Bool:
      return writeMarker(value.toBool() ? Amf3Marker::True : Amf3Marker::False);
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::Long:
    case QMetaType::LongLong:
      return writeInteger(value.toLongLong());
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
      const qulonglong n = value.toULongLong();
      return n > qulonglong(kAmf3IntMax) ? writeDouble(double(n)) : writeInteger(qint64(n));
    }
    case QMetaType::Double:
    case QMetaType::Float:
      return writeDouble(value.toDouble());
    case QMetaType::QString:
      return writeMarker(Amf3Marker::String) && writeString(value.toString());
    case QMetaType::QDateTime:
      return writeDate(value.toDateTime());
    case QMetaType::QByteArray:
      return writeByteArray(value.toByteArray());
    case QMetaType::QVariantList:
      return writeList(value.toList());
    case QMetaType::QStringList: {
      QVariantList list;
      for (const QString& text : value.toStringList()) {
        list.append(text);
      }
      return writeList(list);
    }
    case QMetaType::QVariantMap:
      return writeMap(value.toMap());
    case QMetaType::QVariantHash: {
      const QVariantHash hash = value.toHash();
      QVariantMap map;  // key order, so equal records give equal bytes
      for (auto it = hash.constBegin(); it != hash.constEnd(); ++it) {
        map.insert(it.key(), it.value());
      }
      return writeMap(map);
    }
    default:
      return fail(QStringLiteral("a value of type %1 cannot be written")
                      .arg(QLatin1String(type.name() ? type.name() : "?")));
  }
}

bool Encoder::writeDate(const QDateTime& date) {
  if (!writeMarker(Amf3Marker::Date) || !takeObjectIndex() || !writeU29(1)) {
    return false;
  }
  char bytes[8];
  const double ms =
      date.isValid() ? double(date.toMSecsSinceEpoch()) : std::numeric_limits<double>::quiet_NaN();
  qToBigEndian(std::bit_cast<quint64>(ms), bytes);
  return append(bytes, 8);
}

bool Encoder::writeByteArray(const QByteArray& bytes) {
  return writeMarker(Amf3Marker::ByteArray) && takeObjectIndex() &&
         writeInlineLength(bytes.size(), "byte array") && append(bytes.constData(), bytes.size());
}

bool Encoder::writeList(const QVariantList& list) {
  if (!writeMarker(Amf3Marker::Array) || !takeObjectIndex() ||
      !writeInlineLength(list.size(), "array") || !writeString(QString())) {
    return false;
  }
  for (const QVariant& item : list) {
    if (!writeValue(item)) {
      return false;
    }
  }
  return true;
}

bool Encoder::writeArray(const AmfArrayPtr& array) {
  if (!array) {
    return writeMarker(Amf3Marker::Null);
  }
  if (!writeMarker(Amf3Marker::Array)) {
    return false;
  }
  auto it = objects_.constFind(array.get());
  if (it != objects_.constEnd()) {
    return writeU29(it.value() << 1);
  }
  objects_.insert(array.get(), objectCount_);
  if (!takeObjectIndex() || !writeInlineLength(array->dense().size(), "array")) {
    return false;
  }
  // Copies: the values written may be this very array.
  const QVariantMap named = array->named();
  const QVariantList dense = array->dense();
  for (auto entry = named.constBegin(); entry != named.constEnd(); ++entry) {
    if (entry.key().isEmpty()) {
      return fail(QStringLiteral("an array entry with an empty name cannot be written"));
    }
    if (!writeString(entry.key()) || !writeValue(entry.value())) {
      return false;
    }
  }
  if (!writeString(QString())) {
    return false;
  }
  for (const QVariant& item : dense) {
    if (!writeValue(item)) {
      return false;
    }
  }
  return true;
}

bool Encoder::writeMap(const QVariantMap& map) {
  return writeMarker(Amf3Marker::Object) && takeObjectIndex() &&
         writeTraitsAndMembers(QString(), map);
}

bool Encoder::writeObject(const AmfObjectPtr& object) {
  if (!object) {
    return writeMarker(Amf3Marker::Null);
  }
  if (!writeMarker(Amf3Marker::Object)) {
    return false;
  }
  auto it = objects_.constFind(object.get());
  if (it != objects_.constEnd()) {
    return writeU29(it.value() << 1);
  }
  objects_.insert(object.get(), objectCount_);
  if (!takeObjectIndex()) {
    return false;
  }
  const QString alias = object->isTyped() ? object->alias() : object->unregisteredAlias();
  const QVariantMap members = object->members();  // a copy: members may lead back here
  return writeTraitsAndMembers(alias, members);
}

bool Encoder::writeTraitsAndMembers(const QString& alias, const QVariantMap& members) {
  QStringList sealed;
  QStringList dynamicKeys;
  if (alias.isEmpty()) {
    dynamicKeys = members.keys();
  } else if (const ClassAliasRegistry::Alias* entry = registry_.find(alias);
             entry && !entry->sealedMembers.isEmpty()) {
    sealed = entry->sealedMembers;
    for (auto it = members.constBegin(); it != members.constEnd(); ++it) {
      if (!sealed.contains(it.key())) {
        dynamicKeys.append(it.key());
      }
    }
  } else {
    sealed = members.keys();
  }
  const bool dynamic = alias.isEmpty() || !dynamicKeys.isEmpty();
  if (sealed.size() > (kAmf3MaxInlineLength >> 3)) {
    return fail(QStringLiteral("too many sealed members"));
  }

  QString key = alias;
  key += QChar(0);
  key += QChar(dynamic ? u'd' : u's');
  for (const QString& name : sealed) {
    key += QChar(0);
    key += name;
  }
  auto known = traits_.constFind(key);
  if (known != traits_.constEnd()) {
    if (!writeU29((known.value() << 2) | 1)) {
      return false;
    }
  } else {
    if (traits_.size() >= (kAmf3MaxInlineLength >> 1)) {
      return fail(QStringLiteral("too many traits"));
    }
    traits_.insert(key, quint32(traits_.size()));
    const quint32 header = 0x03 | (dynamic ? 0x08 : 0) | (quint32(sealed.size()) << 4);
    if (!writeU29(header) || !writeString(alias)) {
      return false;
    }
    for (const QString& name : sealed) {
      if (!writeString(name)) {
        return false;
      }
    }
  }

  for (const QString& name : sealed) {
    if (!writeValue(members.value(name))) {  // a missing sealed member is undefined
      return false;
    }
  }
  if (dynamic) {
    for (const QString& name : dynamicKeys) {
      if (name.isEmpty()) {
        return fail(QStringLiteral("a member with an empty name cannot be written"));
      }
      if (!writeString(name) || !writeValue(members.value(name))) {
        return false;
      }
    }
    if (!writeString(QString())) {
      return false;
    }
  }
  return true;
}

}  // namespace

Amf3Writer::Amf3Writer() : registry_(ClassAliasRegistry::global()) {}

Amf3Writer::Amf3Writer(ClassAliasRegistry registry) : registry_(std::move(registry)) {}

Amf3Writer::Amf3Writer(ClassAliasRegistry registry, Options options)
    : registry_(std::move(registry)), options_(options) {}

ByteResult Amf3Writer::write(const QVariant& value) const {
  Encoder encoder(registry_, options_);
  if (!encoder.writeValue(value)) {
    return ByteResult::failure(encoder.error());
  }
  return ByteResult::success(encoder.takeBytes());
}

}  // namespace platform::data
