/*
 * Wraps a display object in a fresh sprite that can carry named fields.
 */
#include "experimentalApparatus/utils/DisplayUtil.h"

#include "experimentalApparatus/utils/DynamicSprite.h"

namespace experimentalApparatus::utils {

std::shared_ptr<DynamicSprite> DisplayUtil::createDynamicSprite(
    std::shared_ptr<platform::display::DisplayObject> object) {
  auto sprite = std::make_shared<DynamicSprite>();
  // The test must read the pointer before the move empties it.
  if (object) sprite->addChild(std::move(object));
  return sprite;
}

}  // namespace experimentalApparatus::utils
