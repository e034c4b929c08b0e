#include "experimentalApparatus/utils/DynamicSprite.h"

#include "platform/anim/Juggler.h"

namespace experimentalApparatus::utils {

namespace {

bool& reveal() {
  static bool value = false;
  return value;
}

}  // namespace

DynamicSprite::DynamicSprite() {
  if (!reveal()) return;
  revealToken_ = std::make_shared<const int>(0);
  // The call runs only while the token, a member, lives, so `this` is valid whenever it runs.
  platform::anim::Juggler::main().delayCall(revealToken_, 1.0, [this] { setAlpha(1.0); });
}

bool DynamicSprite::revealHiddenParts() {
  return reveal();
}

void DynamicSprite::setRevealHiddenParts(bool value) {
  reveal() = value;
}

}  // namespace experimentalApparatus::utils
