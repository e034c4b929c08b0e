/*
 * Builds two posts with terminals of their own and ties each to an outside terminal by mutual
 * entries in their friend lists, forming a link with almost no resistance.
 */
#include "experimentalApparatus/BaseElecWire.h"

#include "experimentalApparatus/_BindingPoster.h"
#include "experimentalApparatus/_DataType.h"
#include "experimentalApparatus/utils/DynamicSprite.h"

namespace experimentalApparatus {

namespace {

std::shared_ptr<utils::DynamicSprite> post(const BASEElectricity* link, const QString& name) {
  auto marker = std::make_shared<utils::DynamicSprite>();
  marker->setName(name);
  // Runs in the constructor's initialiser list, before any shared pointer to the link exists,
  // hence the raw pointer.
  marker->bindinger = std::make_shared<_BindingPoster>(link, marker, name);
  return marker;
}

void link(const std::shared_ptr<_BindingPoster>& a, const std::shared_ptr<_BindingPoster>& b) {
  // A missing terminal leaves just this side unjoined. Repeats are not filtered, so join each pair
  // once.
  if (!a || !b) return;
  a->friendPostersArr.push_back(b);
  b->friendPostersArr.push_back(a);
}

}  // namespace

BaseElecWire::BaseElecWire()
    : bposter0(post(this, QStringLiteral("bposter0"))),
      bposter1(post(this, QStringLiteral("bposter1"))) {
  declareMember(QStringLiteral("bposter0"), bposter0);
  declareMember(QStringLiteral("bposter1"), bposter1);
  Resistance = 0.000001;
  setCategory(_DataType::isConductor);
}

BaseElecWire::~BaseElecWire() = default;

void BaseElecWire::set_bindingers(
    const std::shared_ptr<platform::display::DisplayObject>& markerA,
    const std::shared_ptr<platform::display::DisplayObject>& markerB) {
  link(bposter0->bindinger, _BindingPoster::of(markerA));
  link(bposter1->bindinger, _BindingPoster::of(markerB));
}

}  // namespace experimentalApparatus
