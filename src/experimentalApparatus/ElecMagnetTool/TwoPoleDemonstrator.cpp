/*
 * Gives two-pole apparatus their common machinery: atlas pictures, terminals, poles, EMF changes,
 * a frame step and tweens. A subclass builds its parts in its constructor with the picture,
 * terminal and pole helpers, then drives them through applyEmf, startFrameStep and tweenPart. At
 * most one frame step runs at a time, tracked by frameListener_, and removal from the stage ends
 * it. Tweens live in slots that the subclass owns.
 */
#include "experimentalApparatus/ElecMagnetTool/TwoPoleDemonstrator.h"

#include <algorithm>

#include "experimentalApparatus/ElecMagnetTool/base/BaseMagLR.h"
#include "experimentalApparatus/Electricity/ElecPictures.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/EnterFrameEvent.h"
#include "platform/display/Event.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace experimentalApparatus::ElecMagnetTool {

using experimentalApparatus::Electricity::ElecPictures;
using platform::display::Event;

TwoPoleDemonstrator::TwoPoleDemonstrator(const QString& key, QPointF delBtnPoint,
                                         QPointF dragDropPoint)
    : atlasKey(key), delBtnPoint_(delBtnPoint), dragDropPoint_(dragDropPoint) {
  // The base constructor runs before any subclass body, so the atlas is already registered when a
  // subclass first calls picture().
  registerPackedAtlas(atlasKey, atlasKey);
  // The magnetic pass takes the two poles, not the apparatus, as its pole entries.
  isZuHeMag = true;
  isYuan = false;
}

TwoPoleDemonstrator::~TwoPoleDemonstrator() = default;

std::shared_ptr<platform::display::Image> TwoPoleDemonstrator::picture(
    const QString& region) const {
  return ElecPictures::image(*this, atlasKey, region);
}

std::vector<std::shared_ptr<platform::display::Texture>> TwoPoleDemonstrator::pictures(
    const QString& prefix) const {
  return ElecPictures::frames(*this, atlasKey, prefix);
}

std::shared_ptr<utils::DynamicSprite> TwoPoleDemonstrator::addTerminal(
    int index, const QString& name, QPointF at, const QString& skinRegion,
    const std::shared_ptr<platform::display::DisplayObjectContainer>& parent) {
  std::shared_ptr<utils::DynamicSprite> holder;
  // The plain skin has to be named by hand, whereas marker() takes the name as an argument.
  if (skinRegion.isEmpty()) {
    holder = create_bposter_skin();
    holder->setName(name);
  } else {
    holder = ElecPictures::marker(*this, atlasKey, skinRegion, name);
  }
  holder->setPosition(at.x(), at.y());
  if (parent) {
    parent->addChild(holder);
  } else {
    addChild(holder);
  }
  // Any index other than 0 is treated as terminal 1.
  const QString field = index == 0 ? QStringLiteral("bposter0") : QStringLiteral("bposter1");
  // The engine finds the terminal under the field's name whatever the post is called.
  declareMember(field, holder);
  addBinPoster(holder, name);
  (index == 0 ? bposter0 : bposter1) = holder;
  // The array follows call order, so add terminal 0 before terminal 1.
  bindPosterAry.push_back(holder);
  return holder;
}

std::shared_ptr<BaseMagLR> TwoPoleDemonstrator::addPole(const QString& name, const PoleSpec& spec) {
  auto pole = std::make_shared<BaseMagLR>(spec.magNum, spec.w, spec.h, spec.poleX, spec.poleY);
  pole->setName(name);
  pole->setPosition(spec.at.x(), spec.at.y());
  pole->thisObj = ApparatusRef(this);
  compnent->addChild(pole);
  // Call order is array order here too: TwoPoles adds strength 30 and then -30, so the positive
  // pole comes first.
  zuheCompArrMag.push_back(pole);
  declareMember(name, pole);
  return pole;
}

void TwoPoleDemonstrator::applyEmf(double volts, bool partial) {
  // Power has to be set before either call, because it is the EMF that the re-solve works with.
  Power = volts;
  if (partial) {
    update_power();
  } else {
    update_res();
  }
}

void TwoPoleDemonstrator::startFrameStep(std::function<void(double)> step) {
  // Zero means no listener. A second start is dropped together with its step, so repeated button
  // presses in TwoPoles cannot stack listeners and speed up the rod.
  if (frameListener_ != 0) return;
  frameListener_ = addEventListener(Event::ENTER_FRAME, [step = std::move(step)](Event& event) {
    const auto* frame = dynamic_cast<const platform::display::EnterFrameEvent*>(&event);
    // An event without frame timing still runs the step, with zero seconds passed.
    step(frame ? frame->passedTime() : 0.0);
  });
}

void TwoPoleDemonstrator::stopFrameStep() {
  if (frameListener_ == 0) return;
  removeEventListener(Event::ENTER_FRAME, frameListener_);
  // Clearing the id is what allows a later startFrameStep to register again.
  frameListener_ = 0;
}

void TwoPoleDemonstrator::tweenPart(std::shared_ptr<platform::anim::Tween>& slot,
                                    const std::shared_ptr<platform::display::DisplayObject>& part,
                                    PartProperty property, double to, double seconds, double low,
                                    double high) {
  // The old tween is stopped before its slot is reused; otherwise two tweens would write the same
  // property.
  if (slot) slot->stop();
  // A weak reference keeps the tween from prolonging the part's life. Once the part is gone, the
  // getter returns 0 and the setter does nothing.
  const std::weak_ptr<platform::display::DisplayObject> weak = part;
  const bool turn = property == PartProperty::Rotation;
  slot = platform::anim::Juggler::main().tween(
      lifetime(), seconds,
      [weak, turn] {
        const auto p = weak.lock();
        if (!p) return 0.0;
        return turn ? p->rotation() : p->x();
      },
      [weak, turn, low, high](double value) {
        const auto p = weak.lock();
        if (!p) return;
        // The limit applies to each written value, not to the target: with a range of -30 to 30, a
        // value of 45 is written as 30. The default infinite limits change nothing, and low must
        // not exceed high.
        value = std::clamp(value, low, high);
        if (turn) {
          p->setRotation(value);
        } else {
          p->setX(value);
        }
      },
      to);
}

void TwoPoleDemonstrator::removed(Event& event) {
  StaticMagBC::removed(event);
  stopFrameStep();
}

}  // namespace experimentalApparatus::ElecMagnetTool
