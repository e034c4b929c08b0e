#pragma once

#include <memory>

#include "experimentalApparatus/utils/DynamicFields.h"
#include "platform/display/ClassName.h"
#include "platform/display/Sprite.h"

namespace experimentalApparatus::utils {

// The open container apparatus build their pictures, terminal markers and hit areas from.
//
// With reveal on (a debugging run), one second after it is made its opacity goes to 1 so that
// markers and hit areas, which are otherwise transparent, show.
class DynamicSprite : public platform::display::Sprite, public DynamicFields {
  LAB_CLASS_NAME("experimentalApparatus.utils", DynamicSprite)
 public:
  DynamicSprite();

  static bool revealHiddenParts();
  static void setRevealHiddenParts(bool value);

 private:
  // Ties the reveal to this object: the call is dropped when the token goes with it.
  std::shared_ptr<const int> revealToken_;
};

}  // namespace experimentalApparatus::utils
