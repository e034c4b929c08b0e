#pragma once

#include <array>
#include <memory>
#include <optional>

#include "experimentalApparatus/BASEElectricity.h"
#include "platform/display/ClassName.h"

namespace experimentalApparatus {
class BaseElecResistance;
class BaseElecWire;
}  // namespace experimentalApparatus

namespace platform::display {
class Image;
}

namespace experimentalApparatus::Electricity {

// The demountable transformer: a composite of five 1-ohm parts (primary bar1_ to bar3_ tapped
// at bposter0 to bposter3, secondary bar4_ and bar5_ tapped at bposter4 to bposter6) joined by
// three inner links. After each solve the secondary EMF follows the primary voltages: U1 / 2 on
// the first tap, (U1 + U2) / 8 on the second, (U1 + U2 + U3) / 14 on the third; bar4_ then
// drives E and bar5_ 3 E, and a full pass spreads that to the secondary's loop.
class VariableElecTransformator : public BASEElectricity {
  LAB_CLASS_NAME("experimentalApparatus.Electricity", VariableElecTransformator)
 public:
  // Full passes one change of the secondary may start inside each other: a secondary wired
  // back into its own primary changes E on every pass and would never settle.
  static constexpr int MAX_FEEDBACK_DEPTH = 4;
  // Secondary EMFs closer than this (relative, at least 1 nV) count as unchanged.
  static constexpr double SAME_EMF = 1e-9;

  VariableElecTransformator();
  ~VariableElecTransformator() override;

  std::optional<QPointF> delBtnPoint() const override { return QPointF(0.0, 50.0); }

  void caculateOver() override;

  // bar1_ ... bar5_.
  std::array<std::shared_ptr<BaseElecResistance>, 5> bars;
  std::array<std::shared_ptr<BaseElecWire>, 3> links;
  // The hidden first posts of bar2_, bar3_ and bar5_ (bposterX1, bposterX2, bposterX3): kept
  // here, since they stand on no display.
  std::array<std::shared_ptr<utils::DynamicSprite>, 3> innerPosts;
  std::array<std::shared_ptr<utils::DynamicSprite>, 7> posts;
  std::shared_ptr<platform::display::Image> bg;

  // The last voltage each primary part received.
  std::array<double, 3> primaryVoltages{{0.0, 0.0, 0.0}};
  double secondaryEmf() const { return lastE_; }
  int secondaryState() const { return lastState_; }

 private:
  double lastE_ = 0.0;
  int lastState_ = 0;
  int depth_ = 0;
};

}  // namespace experimentalApparatus::Electricity
