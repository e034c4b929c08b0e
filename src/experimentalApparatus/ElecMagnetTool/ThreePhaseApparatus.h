#pragma once

#include <QPointF>
#include <QString>
#include <array>
#include <memory>
#include <optional>

#include "experimentalApparatus/BASEElectricity.h"
#include "platform/display/ClassName.h"

namespace experimentalApparatus {
class BaseElecResistance;
class BaseElecWire;
}  // namespace experimentalApparatus

namespace experimentalApparatus::ElecMagnetTool {

// The circuit that the three-phase supply and coil share: three posts and a hidden one,
// bposter0 - bar1_ - bposter1 - link - bposterX1 - bar2_ - bposter2. The posts of bposter0 and
// bposter1 belong to bar1_, those of bposterX1 and bposter2 to bar2_; the engine solves the
// parts in the apparatus' place.
class ThreePhaseApparatus : public BASEElectricity {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", ThreePhaseApparatus)
 public:
  ~ThreePhaseApparatus() override;

  const std::shared_ptr<BaseElecResistance> bar1_;
  const std::shared_ptr<BaseElecResistance> bar2_;
  const std::shared_ptr<BaseElecWire> link_;
  // The hidden post of bar2_: kept here, off the display, so no wire head reaches it.
  const std::shared_ptr<utils::DynamicSprite> bposterX1;
  std::shared_ptr<utils::DynamicSprite> bposter0;
  std::shared_ptr<utils::DynamicSprite> bposter1;
  std::shared_ptr<utils::DynamicSprite> bposter2;

 protected:
  ThreePhaseApparatus();
  // Makes the three posts (each showing `postRegion` of `atlas`, at `posts`) and the hidden
  // one, and joins the parts, both of 1 ohm. Called once the pictures behind the posts are on.
  void addPosts(const QString& atlas, const QString& postRegion,
                const std::array<QPointF, 3>& posts);
};

}  // namespace experimentalApparatus::ElecMagnetTool
