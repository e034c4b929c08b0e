#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QVariantMap>
#include <memory>
#include <optional>
#include <vector>

namespace platform::display {
class Image;
}

namespace physics::utils {

// Cuts named regions out of an embedded picture sheet described by an XML list of elements
// with `name`, `x`, `y`, `width` and `height`.
class PNGManager {
 public:
  struct Region {
    QString name;
    // The element as a record: `nodeName`, one text per attribute and, when it has children,
    // `childArr` with theirs (its own text first, as a text).
    QVariantMap description;
  };

  PNGManager(const QImage& sheet, const QByteArray& xml);

  // The first region, in document order, whose name begins with `name`, as pixels of its own
  // (top-left at 0, 0); none when no region matches.
  std::optional<QImage> getBitmapData(const QString& name) const;
  // The same as an image display object.
  std::shared_ptr<platform::display::Image> getBitmap(const QString& name) const;

  const QImage& sheet() const { return sheet_; }
  const std::vector<Region>& regions() const { return regions_; }
  bool isValid() const { return valid_; }

 private:
  QImage sheet_;
  std::vector<Region> regions_;
  bool valid_ = false;
};

}  // namespace physics::utils
