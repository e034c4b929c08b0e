/*
 * Keeps one saved experiment as named members of a typed object. Most getters test the type of
 * what they find, so a member of an unexpected type reads as empty or zero instead of failing.
 * Beside the record stand the id of the current experiment, shared by the whole process and made
 * from the clock on demand, and the conversion between a QImage and raw thumbnail bytes. Pixels,
 * width and height are set separately, so their agreement is tested only when imageOf() or
 * fitsThumbnail() is called.
 */
#include "physics/data/ExperimentData.h"

#include <QDateTime>
#include <QRegularExpression>
#include <optional>

#include "platform/data/AmfValue.h"

namespace physics::data {

namespace {

// The optional tells "no id yet" from an empty id: after setNAME() with an empty text, NAME()
// returns that empty text and makes no new id.
std::optional<QString>& currentName() {
  static std::optional<QString> name;
  return name;
}

// No conversion: a stored number 12 reads as an empty text, not as "12".
QString textOf(const QVariant& value) {
  return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

// toInt() would also parse text, so the type test keeps a stored "12" from counting as 12; it
// reads as 0.
int intOf(const QVariant& value) {
  bool ok = false;
  const int number = value.toInt(&ok);
  return ok && value.typeId() != QMetaType::QString ? number : 0;
}

}  // namespace

// The constructor sets a member for each of these names, and the accessors repeat them as
// literals, so a renamed or added field has to change in all of these places.
const QStringList ExperimentData::FIELDS{
    QStringLiteral("name"),
    QStringLiteral("date"),
    QStringLiteral("title"),
    QStringLiteral("content"),
    QStringLiteral("bitmapDataByteArray"),
    QStringLiteral("bitmapWidth"),
    QStringLiteral("bitmapHeight"),
    QStringLiteral("equipmentShellDataArray"),
    QStringLiteral("undoArray"),
    QStringLiteral("restoreArray"),
    QStringLiteral("undoArrayShift"),
};

// Gives each field a value at once, so a fresh record has no absent members. Fields without
// content hold an explicit null, the same value their setters store for a missing argument.
ExperimentData::ExperimentData() : AmfObject(ALIAS) {
  using platform::data::AmfValue;
  setValue(QStringLiteral("name"), QString());
  setValue(QStringLiteral("date"), QString());
  setValue(QStringLiteral("title"), QString());
  setValue(QStringLiteral("content"), QString());
  setValue(QStringLiteral("bitmapDataByteArray"), AmfValue::null());
  setValue(QStringLiteral("bitmapWidth"), 0);
  setValue(QStringLiteral("bitmapHeight"), 0);
  setValue(QStringLiteral("equipmentShellDataArray"), AmfValue::null());
  setValue(QStringLiteral("undoArray"), QVariantList());
  setValue(QStringLiteral("restoreArray"), QVariantList());
  setValue(QStringLiteral("undoArrayShift"), AmfValue::null());
}

QString ExperimentData::NAME() {
  auto& name = currentName();
  if (!name) name = newName();
  return *name;
}

void ExperimentData::setNAME(const QString& id) {
  currentName() = id;
}

QString ExperimentData::newName() {
  // Two ids asked for within one millisecond would name one file: each is later than the last.
  static qint64 last = 0;
  qint64 now = QDateTime::currentMSecsSinceEpoch();
  // With last at 1000 and the clock still at 1000 the id is 1001, and a third call in that
  // millisecond gives 1002. A clock set back is covered in the same way.
  if (now <= last) now = last + 1;
  last = now;
  return QString::number(now);
}

void ExperimentData::resetForTests() {
  currentName().reset();
}

bool ExperimentData::isValidName(const QString& id) {
  static const QRegularExpression digits(QStringLiteral("^[0-9]{1,20}$"));
  return digits.match(id).hasMatch();
}

bool ExperimentData::fitsThumbnail(const QByteArray& pixels, int width, int height) {
  if (width <= 0 || height <= 0 || width > MAX_THUMBNAIL_SIDE || height > MAX_THUMBNAIL_SIDE) {
    return false;
  }
  // Widened before multiplying. A picture of 2 by 3 needs exactly 24 bytes; the largest size
  // allowed, 4096 by 4096, needs 67108864.
  return qint64(width) * height * 4 == pixels.size();
}

QByteArray ExperimentData::pixelsOf(const QImage& picture) {
  if (picture.isNull()) return {};
  // One known format of 32 bits per pixel, not premultiplied, lets each scan line be read as QRgb
  // whatever the source format was.
  const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
  QByteArray out;
  out.resize(qsizetype(argb.width()) * argb.height() * 4);
  auto* to = reinterpret_cast<uchar*>(out.data());
  for (int y = 0; y < argb.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = 0; x < argb.width(); ++x) {
      // Taking the channels out by value instead of copying memory fixes the byte order on every
      // machine: 0x80FF0000 is written as 80 FF 00 00.
      const QRgb p = row[x];
      *to++ = uchar(qAlpha(p));
      *to++ = uchar(qRed(p));
      *to++ = uchar(qGreen(p));
      *to++ = uchar(qBlue(p));
    }
  }
  return out;
}

QImage ExperimentData::imageOf(const QByteArray& pixels, int width, int height) {
  // This check is what keeps the loop below inside the buffer, as it reads width * height * 4
  // bytes without testing again.
  if (!fitsThumbnail(pixels, width, height)) return {};
  QImage picture(width, height, QImage::Format_ARGB32);
  const auto* from = reinterpret_cast<const uchar*>(pixels.constData());
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
    // Alpha is first in the stored bytes but last in qRgba(), hence from[0] at the end. The read
    // position runs on from row to row because the stored rows have no padding.
    for (int x = 0; x < width; ++x, from += 4) row[x] = qRgba(from[1], from[2], from[3], from[0]);
  }
  return picture;
}

QString ExperimentData::name() const {
  return textOf(value(QStringLiteral("name")));
}
void ExperimentData::setName(const QString& v) {
  setValue(QStringLiteral("name"), v);
}
QString ExperimentData::date() const {
  return textOf(value(QStringLiteral("date")));
}
void ExperimentData::setDate(const QString& v) {
  setValue(QStringLiteral("date"), v);
}
QString ExperimentData::title() const {
  return textOf(value(QStringLiteral("title")));
}
void ExperimentData::setTitle(const QString& v) {
  setValue(QStringLiteral("title"), v);
}
QString ExperimentData::content() const {
  return textOf(value(QStringLiteral("content")));
}
void ExperimentData::setContent(const QString& v) {
  setValue(QStringLiteral("content"), v);
}
QByteArray ExperimentData::bitmapDataByteArray() const {
  const QVariant bytes = value(QStringLiteral("bitmapDataByteArray"));
  return bytes.typeId() == QMetaType::QByteArray ? bytes.toByteArray() : QByteArray();
}
void ExperimentData::setBitmapDataByteArray(const QByteArray& v) {
  // Only a null array becomes the explicit null; an empty array that is not null is stored as
  // bytes. pixelsOf() returns a null array for a null picture, so its result can be passed
  // straight in.
  setValue(QStringLiteral("bitmapDataByteArray"),
           v.isNull() ? platform::data::AmfValue::null() : QVariant(v));
}
int ExperimentData::bitmapWidth() const {
  return intOf(value(QStringLiteral("bitmapWidth")));
}
void ExperimentData::setBitmapWidth(int v) {
  setValue(QStringLiteral("bitmapWidth"), v);
}
int ExperimentData::bitmapHeight() const {
  return intOf(value(QStringLiteral("bitmapHeight")));
}
void ExperimentData::setBitmapHeight(int v) {
  setValue(QStringLiteral("bitmapHeight"), v);
}
// Returned as stored, so the result may be the explicit null; BenchSnapshot::isNone() recognises
// that as well as an invalid value.
QVariant ExperimentData::equipmentShellDataArray() const {
  return value(QStringLiteral("equipmentShellDataArray"));
}
void ExperimentData::setEquipmentShellDataArray(const QVariant& v) {
  setValue(QStringLiteral("equipmentShellDataArray"),
           v.isValid() ? v : platform::data::AmfValue::null());
}
QVariantList ExperimentData::undoArray() const {
  const QVariant list = value(QStringLiteral("undoArray"));
  // Only the plain list type is accepted and other types read as an empty stack.
  // BenchSnapshot::storeList() returns this type.
  return list.typeId() == QMetaType::QVariantList ? list.toList() : QVariantList();
}
void ExperimentData::setUndoArray(const QVariantList& v) {
  setValue(QStringLiteral("undoArray"), v);
}
QVariantList ExperimentData::restoreArray() const {
  const QVariant list = value(QStringLiteral("restoreArray"));
  return list.typeId() == QMetaType::QVariantList ? list.toList() : QVariantList();
}
void ExperimentData::setRestoreArray(const QVariantList& v) {
  setValue(QStringLiteral("restoreArray"), v);
}
// Like the bench data, this comes back unconverted and may be the explicit null.
QVariant ExperimentData::undoArrayShift() const {
  return value(QStringLiteral("undoArrayShift"));
}
void ExperimentData::setUndoArrayShift(const QVariant& v) {
  setValue(QStringLiteral("undoArrayShift"), v.isValid() ? v : platform::data::AmfValue::null());
}

}  // namespace physics::data
