/*
 * Turns one image by a fixed step per frame, with stage events switching a single frame listener
 * on and off.
 */
#include "physics/view/loading/Loading.h"

#include "physics/TextureStr.h"
#include "platform/display/Event.h"
#include "platform/display/Image.h"

namespace physics::view::loading {

using platform::display::Event;

Loading::Loading() {
  image_ = getImage(TextureStr::TEXTURE_ATLAS1, QStringLiteral("loading"));
  const double w = image_->width();
  const double h = image_->height();
  // Pivot and position are both the centre: a 40 by 40 picture turns about (20, 20).
  image_->setPivot(w / 2, h / 2);
  image_->setPosition(w / 2, h / 2);
  addChild(image_);
  addEventListener(Event::ADDED_TO_STAGE, [this](Event&) { start(); });
  addEventListener(Event::REMOVED_FROM_STAGE, [this](Event&) { stop(); });
}

void Loading::start() {
  // A second start would otherwise add another listener and double the speed.
  if (frameListener_ != 0) return;
  frameListener_ = addEventListener(Event::ENTER_FRAME, [this](Event&) {
    image_->setRotation(image_->rotation() + STEP_RADIANS);
  });
}

void Loading::stop() {
  if (frameListener_ != 0) {
    removeEventListener(Event::ENTER_FRAME, frameListener_);
    frameListener_ = 0;
  }
  image_->setRotation(0);
}

}  // namespace physics::view::loading
