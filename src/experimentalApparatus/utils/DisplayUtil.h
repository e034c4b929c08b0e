#pragma once

#include <memory>

namespace platform::display {
class DisplayObject;
}

namespace experimentalApparatus::utils {

class DynamicSprite;

class DisplayUtil {
 public:
  DisplayUtil() = delete;

  // A new DynamicSprite holding `object` as its only child, or empty when there is none.
  static std::shared_ptr<DynamicSprite> createDynamicSprite(
      std::shared_ptr<platform::display::DisplayObject> object = nullptr);
};

}  // namespace experimentalApparatus::utils
