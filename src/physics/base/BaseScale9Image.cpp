/*
 * Derives the stretchable centre from the texture's size and hands it to the nine-slice base
 * class.
 */
#include "physics/base/BaseScale9Image.h"

#include "platform/display/Texture.h"

namespace physics::base {

QRectF BaseScale9Image::centreOf(const platform::display::Texture& texture) {
  // A 40 x 30 texture gives the rectangle at (19, 14), 2 x 2 in size.
  return {texture.width() / 2 - 1, texture.height() / 2 - 1, 2, 2};
}

BaseScale9Image::BaseScale9Image(std::shared_ptr<platform::display::Texture> texture,
                                 double textureScale)
    : Scale9Image(texture, texture ? centreOf(*texture) : QRectF()) {
  if (texture && textureScale > 0 && textureScale != 1.0) {
    setSize(texture->width() * textureScale, texture->height() * textureScale);
  }
}

}  // namespace physics::base
