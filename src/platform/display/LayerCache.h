#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRectF>
#include <QTransform>
#include <functional>
#include <optional>

namespace platform::display {

class Painter;

// Keeps a still part of a scene (a background, a panel) as one picture in device pixels and
// blits it while nothing in it changes and it is drawn with the same transformation. The owner
// calls invalidate() whenever anything in the part changes. The picture is made only when the
// part was drawn the same way on the frame before, so a part that moves every frame (a sliding
// panel) is drawn directly and never pays for the picture.
class LayerCache {
 public:
  // Draws `localArea` (the part's bounds in the painter's current local coordinates) through
  // the picture; `paint` draws the part on the painter it is given. With `opaque` set, the part
  // covers all of its area and the picture has no alpha channel (filled with it first), which
  // blits several times faster.
  void draw(Painter& painter, const QRectF& localArea, const std::function<void(Painter&)>& paint,
            std::optional<QColor> opaque = std::nullopt);
  void invalidate();
  bool holdsPicture() const { return valid_; }

 private:
  struct Key {
    QTransform world;
    double pixelRatio = 1.0;
    QRect box;
    bool operator==(const Key& o) const {
      return world == o.world && pixelRatio == o.pixelRatio && box == o.box;
    }
  };
  QImage image_;
  Key key_;
  bool valid_ = false;
  bool opaque_ = false;
  Key seen_;
  bool seenValid_ = false;
};

}  // namespace platform::display
