/*
 * Keeps one shared 5 V source and puts it on the bench once a bench can be found. getInstance
 * makes the object and calls placeOnBench on every request until placed_ is set, and added then
 * gives it its height the first time it joins a display. After that freshFlag drives it: the flag
 * switches visibility, lock and picture frame, and a re-solve follows.
 */
#include "experimentalApparatus/Electricity/HardPower.h"

#include "experimentalApparatus/Electricity/ElecPictures.h"
#include "experimentalApparatus/IBenchView.h"
#include "experimentalApparatus/_BindingPoster.h"
#include "experimentalApparatus/utils/DynamicFrameClip.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "physics/AppStr.h"
#include "physics/PhysicsBridge.h"
#include "physics/view/BodyView.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"

namespace experimentalApparatus::Electricity {

namespace {

const QString kAtlas = QStringLiteral("HardPower");
constexpr double kFps = 60.0;

}  // namespace

HardPower::HardPower() {
  registerPackedAtlas(kAtlas, kAtlas);
  mc = std::make_shared<utils::DynamicFrameClip>(
      ElecPictures::frames(*this, kAtlas, QStringLiteral("cen")), kFps);
  mc->setName(QStringLiteral("mc"));
  addChild(mc);
  declareMember(mc->name(), mc);

  bposter0 = create_bposter_skin();
  bposter0->setName(QStringLiteral("bposter0"));
  bposter0->setPosition(106.0, 92.0);
  bposter1 = create_bposter_skin();
  bposter1->setName(QStringLiteral("bposter1"));
  bposter1->setPosition(106.0, 30.0);
  addChild(bposter0);
  addChild(bposter1);
  addBinPoster(bposter0, bposter0->name());
  addBinPoster(bposter1, bposter1->name());

  powerText = std::make_shared<platform::display::TextField>(
      100.0, 30.0, QStringLiteral("5V"), QStringLiteral("Verdana"), 20.0, QColor(0xFF, 0xFF, 0xFF));
  powerText->setPosition(20.0, 45.0);
  // The text lies over the state picture, so it must let touches through to what is below it.
  powerText->setTouchable(false);
  addChild(powerText);

  Power = 5.0;
}

HardPower::~HardPower() = default;

std::shared_ptr<HardPower>& HardPower::slot() {
  static std::shared_ptr<HardPower> instance;
  return instance;
}

HardPower::BenchFinder& HardPower::finder() {
  static BenchFinder custom;
  return custom;
}

std::shared_ptr<HardPower> HardPower::getInstance() {
  auto& instance = slot();
  if (!instance) instance = std::make_shared<HardPower>();
  // Placing is kept out of the constructor because it needs a shared pointer to the finished
  // object. It is tried again here as long as no bench has taken the source.
  if (!instance->placed_) instance->placeOnBench();
  return instance;
}

bool HardPower::hasInstance() {
  return slot() != nullptr;
}

void HardPower::setBenchFinder(BenchFinder f) {
  finder() = std::move(f);
}

void HardPower::resetForTests() {
  if (const auto& instance = slot()) {
    // The source sits inside a wrapper, and the wrapper is what the hardware container holds.
    // Resetting the slot alone would leave both on the bench.
    if (const auto wrapper = instance->parent()) wrapper->removeFromParent();
  }
  slot().reset();
}

void HardPower::placeOnBench() {
  const std::shared_ptr<IBenchView> bench =
      finder() ? finder()()
               : std::shared_ptr<IBenchView>(physics::PhysicsBridge::getContainerView());
  // Each early return leaves placed_ false, so the next getInstance call tries again.
  if (!bench) return;
  const auto self = sharedAs<HardPower>();
  if (!self) return;
  if (const auto view = std::dynamic_pointer_cast<physics::view::BodyView>(bench)) {
    view->add_hardware(self);
  } else if (const auto hardware = bench->hardwareContainer()) {
    // What the bench view's add_hardware does: a plain wrapper carrying the source.
    auto wrapper = std::make_shared<utils::DynamicSprite>();
    wrapper->component = self;
    wrapper->addChild(self);
    hardware->addChild(wrapper);
  } else {
    return;
  }
  // Success is read from the display tree rather than assumed, since add_hardware reports nothing
  // back here.
  placed_ = parentObject() != nullptr;
}

void HardPower::added(platform::display::Event& event) {
  // Once: at the bench's left edge, halfway down.
  if (!centred_) {
    centred_ = true;
    // Centres by the picture's height, not the whole source's: with H at 600 and a picture 100
    // high, y is 300 - 50 = 250. A later re-adding keeps the position the source has by then.
    setY(physics::AppStr::H / 2.0 - mc->height() / 2.0);
  }
  BASEElectricity::added(event);
}

void HardPower::freshFlag(const QString& flag) {
  if (flag == QLatin1String("0")) {
    setVisible(false);
    isLock = true;
    for (const auto& terminal : {_BindingPoster::of(bposter0), _BindingPoster::of(bposter1)}) {
      if (terminal) terminal->clear_friend();
    }
  } else if (flag == QLatin1String("1") || flag == QLatin1String("2")) {
    setVisible(true);
    isLock = false;
    // The flag is the frame number itself, "1" or "2". Under "0" the frame is left as it was, as
    // nothing shows.
    mc->setCurrentFrame(flag.toInt());
  }
  diyChanged();
}

}  // namespace experimentalApparatus::Electricity
