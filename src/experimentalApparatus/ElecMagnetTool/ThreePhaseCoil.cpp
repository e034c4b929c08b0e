/*
 * Turns a rotor picture while the coil is correctly wired to a three-phase supply. After a solve,
 * caculateBranchOver asks wiredToSupply about each post, which follows the connections from the
 * post through a bench wire to the post at its far end. The answer is compared with flag, so the
 * clip is touched only when the state changes. Removal resets both the clip and flag.
 */
#include "experimentalApparatus/ElecMagnetTool/ThreePhaseCoil.h"

#include "experimentalApparatus/BaseElecResistance.h"
#include "experimentalApparatus/ElecMagnetTool/ThreePhaseSupply.h"
#include "experimentalApparatus/Electricity/ElecPictures.h"
#include "experimentalApparatus/Electricity/ElecWire.h"
#include "experimentalApparatus/_BindingPoster.h"
#include "experimentalApparatus/_DataType.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "platform/anim/Juggler.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"

namespace experimentalApparatus::ElecMagnetTool {

using experimentalApparatus::Electricity::ElecPictures;
using experimentalApparatus::Electricity::ElecWire;

ThreePhaseCoil::ThreePhaseCoil() {
  registerPackedAtlas(ATLAS, ATLAS);
  setCategory(_DataType::isWorker);

  bg = ElecPictures::image(*this, ATLAS, QStringLiteral("bg0000"));
  addChild(bg);
  declareMember(QStringLiteral("bg"), bg);
  zhuanMC = std::make_shared<platform::display::MovieClip>(
      ElecPictures::frames(*this, ATLAS, QStringLiteral("zhuan")), ROTOR_FPS);
  zhuanMC->setName(QStringLiteral("zhuanMC"));
  zhuanMC->setLoop(true);
  zhuanMC->stop();
  zhuanMC->setTouchable(false);
  zhuanMC->setPosition(150.0, 65.0);
  addChild(zhuanMC);
  declareMember(zhuanMC->name(), zhuanMC);
  addPosts(ATLAS, QStringLiteral("post0000"),
           {QPointF(110, 230), QPointF(180, 230), QPointF(280, 230)});
}

ThreePhaseCoil::~ThreePhaseCoil() = default;

bool ThreePhaseCoil::wiredToSupply(const std::shared_ptr<utils::DynamicSprite>& marker,
                                   const QString& name) const {
  // The test is signed and strict, and its negated form also rejects NaN. With ideal wires, the
  // supply's 3 V divides between its own 1 ohm and this 1 ohm, giving 1.5 V. A second coil in
  // parallel lowers that to 1 V, too little to turn.
  if (!(bar1_->tempPower > TURNING_VOLTS)) return false;
  const auto terminal = _BindingPoster::of(marker.get());
  if (!terminal) return false;
  for (const auto& joined : terminal->friends()) {
    // Only a bench wire, by its exact class, carries a phase; inner links and other kinds don't.
    const auto wire = joined->body.lock();
    if (!wire || wire->qualifiedClassName() != ElecWire::staticQualifiedClassName()) continue;
    // The joined terminal is one head of the wire, so the search goes on from the opposite one.
    const auto otherHead = wire->terminalOf(
        joined->name == QLatin1String("h1_mc") ? QStringLiteral("h2_mc") : QStringLiteral("h1_mc"));
    if (!otherHead) continue;
    for (const auto& far : otherHead->friends()) {
      // Names must match, so a wire from bposter0 to the supply's bposter1 does not count.
      if (far->name != name) continue;
      // A post whose owner is no part of a composite has no box and leads nowhere.
      const auto part = far->body.lock();
      const auto box = part ? part->zuheBox.lock() : nullptr;
      if (box && box->qualifiedClassName() == ThreePhaseSupply::staticQualifiedClassName()) {
        return true;
      }
    }
  }
  return false;
}

void ThreePhaseCoil::caculateBranchOver() {
  const bool turning = wiredToSupply(bposter0, QStringLiteral("bposter0")) &&
                       wiredToSupply(bposter1, QStringLiteral("bposter1")) &&
                       wiredToSupply(bposter2, QStringLiteral("bposter2"));
  // Repeated solves with the same outcome leave the running animation undisturbed.
  if (turning == flag) return;
  flag = turning;
  if (flag) {
    zhuanMC->play();
  } else {
    zhuanMC->stop();
    platform::anim::Juggler::main().remove(zhuanMC.get());
  }
}

void ThreePhaseCoil::removed(platform::display::Event& event) {
  // No frame work for a coil off the bench.
  zhuanMC->stop();
  platform::anim::Juggler::main().remove(zhuanMC.get());
  // If flag stayed true, the next solve that finds the coil wired would return early and never
  // call play().
  flag = false;
  BASEElectricity::removed(event);
}

}  // namespace experimentalApparatus::ElecMagnetTool
