#pragma once

#include <array>
#include <memory>

#include "experimentalApparatus/BASEElectricity.h"
#include "platform/display/ClassName.h"

namespace experimentalApparatus {
class BaseElecResistance;
class BaseElecWire;
}  // namespace experimentalApparatus

namespace experimentalApparatus::utils {
class DynamicSprite;
}

namespace experimentalApparatus::Electricity {

// The demountable transformer, as far as the circuit engine needs it: a composite of five
// 1-ohm parts (primary bar1_ to bar3_ tapped at bposter0 to bposter3, secondary bar4_ and bar5_
// tapped at bposter4 to bposter6) joined by three inner links. Deriving the secondary EMF in
// caculateOver comes with the transformer itself.
class VariableElecTransformator : public BASEElectricity {
  LAB_CLASS_NAME("experimentalApparatus.Electricity", VariableElecTransformator)
 public:
  VariableElecTransformator();
  ~VariableElecTransformator() override;

  // bar1_ ... bar5_.
  std::array<std::shared_ptr<BaseElecResistance>, 5> bars;
  std::array<std::shared_ptr<BaseElecWire>, 3> links;
  // The hidden first posts of bar2_, bar3_ and bar5_: kept here, since they stand on no
  // display.
  std::array<std::shared_ptr<utils::DynamicSprite>, 3> innerPosts;
};

}  // namespace experimentalApparatus::Electricity
