#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include "platform/data/AmfObject.h"

namespace physics::data {

// The saved experiment, stored as a typed object under its class alias. Its fields are the
// typed object's members, so a file read back under the alias gives the same record.
class ExperimentData : public platform::data::AmfObject {
 public:
  inline static const QString ALIAS = QStringLiteral("cn.com.kivrel.physics.data::ExperimentData");
  // The members in the order the files write them.
  static const QStringList FIELDS;

  ExperimentData();

  // The id of the current experiment (also the base name of its file): made when first asked
  // for, renewed by New and replaced by the id of an opened experiment.
  static QString NAME();
  static void setNAME(const QString& id);
  // The present time in milliseconds since 1970-01-01 UTC as decimal text, later than every id
  // made before in this run.
  static QString newName();
  // Forgets the current id (tests).
  static void resetForTests();

  // The form every id this system writes has: 1 to 20 decimal digits.
  static bool isValidName(const QString& id);

  // Thumbnail pixels agree with a size: both positive, at most MAX_THUMBNAIL_SIDE, and 4 bytes
  // for each pixel, no more, no less.
  static constexpr int MAX_THUMBNAIL_SIDE = 4096;
  static bool fitsThumbnail(const QByteArray& pixels, int width, int height);
  // A picture's pixels in the stored order, and a picture from them (null unless they fit).
  static QByteArray pixelsOf(const QImage& picture);
  static QImage imageOf(const QByteArray& pixels, int width, int height);

  QString name() const;
  void setName(const QString& value);
  QString date() const;
  void setDate(const QString& value);
  QString title() const;
  void setTitle(const QString& value);
  QString content() const;
  void setContent(const QString& value);
  // The thumbnail: 4 bytes per pixel (alpha, red, green, blue), rows from the top; none when
  // there is no picture.
  QByteArray bitmapDataByteArray() const;
  void setBitmapDataByteArray(const QByteArray& value);
  int bitmapWidth() const;
  void setBitmapWidth(int value);
  int bitmapHeight() const;
  void setBitmapHeight(int value);
  // Bench snapshots as stored (physics::data::BenchSnapshot); the bottom snapshot may be none.
  QVariant equipmentShellDataArray() const;
  void setEquipmentShellDataArray(const QVariant& value);
  QVariantList undoArray() const;
  void setUndoArray(const QVariantList& value);
  QVariantList restoreArray() const;
  void setRestoreArray(const QVariantList& value);
  QVariant undoArrayShift() const;
  void setUndoArrayShift(const QVariant& value);
};

}  // namespace physics::data
