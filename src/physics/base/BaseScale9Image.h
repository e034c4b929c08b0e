#pragma once

#include <QRectF>
#include <memory>

#include "platform/display/Scale9Image.h"

namespace physics::base {

// A nine-slice image of a whole texture whose stretchable centre is the 2 x 2 rectangle at
// (width / 2 - 1, height / 2 - 1): corners keep their size, edges stretch along their length,
// the centre both ways. The skin of popups, title bars, buttons and panels.
class BaseScale9Image : public platform::display::Scale9Image {
 public:
  // `textureScale` sizes the picture at first (texture size x scale); the corners always keep
  // the texture's own size.
  explicit BaseScale9Image(std::shared_ptr<platform::display::Texture> texture,
                           double textureScale = 1.0);

  static QRectF centreOf(const platform::display::Texture& texture);
};

}  // namespace physics::base
