/*
 * Turns a region name into something drawable, so a view can be built even when its picture is
 * absent. pictureOrPlaceholder asks findTexture, which turns a throwing lookup into null, and
 * chooses an Image or a Quad by the answer.
 */
#include "physics/view/ViewPicture.h"

#include <QColor>
#include <exception>

#include "physics/TextureStr.h"
#include "physics/manager/RManager.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"

namespace physics::view {

std::shared_ptr<platform::display::Texture> findTexture(const QString& atlas,
                                                        const QString& name) {
  try {
    return manager::RManager::getInstance()->getTexture(atlas, name);
  } catch (const std::exception&) {
    return nullptr;  // the atlas is not registered
  }
}

std::shared_ptr<platform::display::DisplayObject> pictureOrPlaceholder(const QString& name,
                                                                       double fallbackWidth,
                                                                       double fallbackHeight) {
  if (const auto texture = findTexture(TextureStr::TEXTURE_ATLAS1, name)) {
    return std::make_shared<platform::display::Image>(texture);
  }
  // Alpha 0 draws nothing, yet the quad keeps its size: fallbacks of 86 and 86 still take up 86 by
  // 86.
  return std::make_shared<platform::display::Quad>(fallbackWidth, fallbackHeight,
                                                    QColor(0, 0, 0, 0));
}

}  // namespace physics::view
