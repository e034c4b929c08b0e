#pragma once

#include <QImage>
#include <memory>

namespace platform::display {
class Image;
}

namespace physics::utils {

class SceneDraw2 {
 public:
  SceneDraw2() = delete;

  // An image of the bitmap that touches and hit tests reach only on its fully opaque pixels
  // (alpha 255 of 255). The hit test always looks at every pixel, so `sampling` (samples per
  // pixel of the original hit map) never makes it coarser; it is accepted for callers.
  static std::shared_ptr<platform::display::Image> getNoAlphaImage(const QImage& bitmap,
                                                                   double sampling = 1.0);
};

}  // namespace physics::utils
