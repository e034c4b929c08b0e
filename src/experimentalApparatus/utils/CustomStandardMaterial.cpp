/*
 * Keeps shared ownership of one texture and, on request, hands it to a canvas as its line style.
 */
#include "experimentalApparatus/utils/CustomStandardMaterial.h"

#include "platform/display/Canvas.h"
#include "platform/display/Texture.h"

namespace experimentalApparatus::utils {

// A null texture is accepted here and reaches lineTexture as null.
CustomStandardMaterial::CustomStandardMaterial(std::shared_ptr<platform::display::Texture> texture)
    : texture_(std::move(texture)) {}

void CustomStandardMaterial::applyTo(platform::display::Canvas& canvas, double width,
                                     double alpha) const {
  canvas.lineTexture(width, texture_, alpha);
}

}  // namespace experimentalApparatus::utils
