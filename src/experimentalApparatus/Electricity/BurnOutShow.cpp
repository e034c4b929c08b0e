/*
 * Runs the visible side of a burn-out on pictures that it adds to its owner. start shows the clip,
 * the clip's COMPLETE event leads to showHint, and repair undoes both, ready for another burn. The
 * chosen Place decides whether the clip is hidden or detached between burns.
 */
#include "experimentalApparatus/Electricity/BurnOutShow.h"

#include "experimentalApparatus/BASEElectricity.h"
#include "experimentalApparatus/Electricity/ElecPictures.h"
#include "platform/anim/Juggler.h"
#include "platform/display/Event.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"

namespace experimentalApparatus::Electricity {

namespace {
constexpr double kBurnFps = 30.0;
}

BurnOutShow::BurnOutShow(BASEElectricity& owner, const QString& atlas, const QString& region,
                         Place place)
    : animation(std::make_shared<platform::display::MovieClip>(
          ElecPictures::frames(owner, atlas, region), kBurnFps)),
      tisi(ElecPictures::image(owner, BASEElectricity::BASE_ELECTRICITY_ATLAS,
                               QStringLiteral("tap0"))),
      owner_(owner),
      place_(place) {
  animation->setName(QStringLiteral("animation"));
  animation->setLoop(false);
  animation->pause();
  if (place_ == Place::KeptHidden) animation->setVisible(false);
  animation->setTouchable(false);
  // The owner holds this object: once the owner is gone, nothing is left to answer.
  const auto alive = owner.lifetime();
  animation->addEventListener(platform::display::Event::COMPLETE,
                              [this, alive](platform::display::Event&) {
                                if (!alive.expired()) showHint();
                              });
  tisi->setPivot(tisi->width() / 2.0, tisi->height());
}

BurnOutShow::~BurnOutShow() = default;

void BurnOutShow::placeHint(const QPointF& at) {
  tisi->setPosition(at.x(), at.y());
}

void BurnOutShow::start(bool played) {
  if (place_ == Place::OnTopWhileBurnt) owner_.addChild(animation);
  animation->setVisible(true);
  animation->setCurrentFrame(0);
  // Without playing, the clip rests on frame 0 and no COMPLETE will follow, so the caller has to
  // pick the frame and call showHint itself.
  if (!played) return;
  animation->play();
  // An empty clip has no last frame to reach, so the hint is not left waiting for an event.
  if (animation->numFrames() == 0) showHint();
}

void BurnOutShow::showHint() {
  // Only the advancing ends here; the clip remains a child of the owner, so its last frame stays
  // visible under the hint.
  platform::anim::Juggler::main().remove(animation.get());
  owner_.addChild(tisi);
}

void BurnOutShow::repair() {
  tisi->removeFromParent();
  animation->stop();
  platform::anim::Juggler::main().remove(animation.get());
  if (place_ == Place::OnTopWhileBurnt) {
    animation->removeFromParent();
  } else {
    animation->setVisible(false);
    // Rewound while hidden, so the next burn does not begin with a burnt picture.
    animation->setCurrentFrame(0);
  }
}

void BurnOutShow::stop() {
  platform::anim::Juggler::main().remove(animation.get());
}

// The hint's parent is the only record of its state, so there is no separate flag to keep in step.
bool BurnOutShow::hintShown() const {
  return tisi->parent() != nullptr;
}

}  // namespace experimentalApparatus::Electricity
