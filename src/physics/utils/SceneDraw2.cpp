/*
 * Wraps a bitmap in a texture-backed display image and switches on its pixel hit test before
 * returning it; the second argument has no effect.
 */
#include "physics/utils/SceneDraw2.h"

#include "platform/display/Image.h"
#include "platform/display/Texture.h"

namespace physics::utils {

std::shared_ptr<platform::display::Image> SceneDraw2::getNoAlphaImage(const QImage& bitmap,
                                                                      double /*sampling*/) {
  auto image =
      std::make_shared<platform::display::Image>(platform::display::Texture::fromImage(bitmap));
  image->setPixelHitTest(true);
  return image;
}

}  // namespace physics::utils
