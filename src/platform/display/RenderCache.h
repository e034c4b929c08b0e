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
//
// A few pictures (kMaxPixels in all) are kept at a time, so an object that takes turns between a
// few looks (a pattern running along a wire) blits each look once it has been seen before.
class RenderCache {
 public:
  // Draws `localRect` of an object through the cache. `content` identifies what the object
  // shows (change it whenever the picture changes); `paint` draws the object in local
  // coordinates onto a prepared QPainter, for the cache or for direct drawing.
  void draw(Painter& painter, const QRectF& localRect, quint64 content,
            const std::function<void(QPainter&)>& paint);
  void clear();

  // Above this many pixels the object is always drawn directly; the pictures kept hold no
  // more than this in all.
  static constexpr double kMaxPixels = 1024.0 * 1024.0;
  // The most pictures (and remembered looks) kept at a time.
  static constexpr size_t kMaxPictures = 6;

  // How many pictures are kept now.
  size_t pictureCount() const { return pictures_.size(); }

 private:
  struct Look {
    QTransform linear;
    quint64 content = 0;
  };
  struct Picture {
    Look look;
    QImage image;
    std::vector<QRect> bands;  // the parts of image to blit
    QPoint offset;  // where the picture's corner lies relative to the object's device origin
  };
  static void findBands(Picture& picture);

  std::vector<Picture> pictures_;  // the last used at the back
  std::vector<Look> seen_;         // looks drawn directly, the last at the back
};

}  // namespace platform::display
