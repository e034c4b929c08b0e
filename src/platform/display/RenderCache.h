#pragma once

#include <QImage>
#include <QRect>
#include <QRectF>
#include <QTransform>
#include <functional>
#include <vector>

namespace platform::display {

class Painter;

// Keeps an object's picture as it appears on the device, so that a rotated or scaled object is
// resampled once and then blitted pixel for pixel while its rotation, scale and content stay
// the same (moving it keeps the cache; it snaps to whole device pixels). The picture is made
// only after the transformation has been the same for two frames, so objects that turn or
// zoom every frame are drawn directly and never pay for the cache. Only the parts of the
// picture that hold pixels are blitted (horizontal bands trimmed to their content), so a
// rotated picture or a thin diagonal line costs little more than its visible pixels.
class RenderCache {
 public:
  // Draws `localRect` of an object through the cache. `content` identifies what the object
  // shows (change it whenever the picture changes); `paint` draws the object in local
  // coordinates onto a prepared QPainter, for the cache or for direct drawing.
  void draw(Painter& painter, const QRectF& localRect, quint64 content,
            const std::function<void(QPainter&)>& paint);
  void clear();

  // Above this many pixels the object is always drawn directly.
  static constexpr double kMaxPixels = 1024.0 * 1024.0;

 private:
  void findBands();

  QImage image_;
  std::vector<QRect> bands_;  // the parts of image_ to blit
  QPoint offset_;  // where the picture's corner lies relative to the object's device origin
  QTransform linear_;
  quint64 content_ = 0;
  bool valid_ = false;
  QTransform seenLinear_;
  quint64 seenContent_ = 0;
  bool seen_ = false;
};

}  // namespace platform::display
