#pragma once

#include <memory>

#include "experimentalApparatus/BASEElectricity.h"
#include "platform/display/ClassName.h"

namespace platform::display {
class Image;
}

namespace experimentalApparatus::ElecMagnetTool {

// The cathode-ray tube: a passive 1-ohm load between its two end terminals.
class CathodeRayTube : public BASEElectricity {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", CathodeRayTube)
 public:
  inline static const QString ATLAS = QStringLiteral("CathodeRayTube");

  CathodeRayTube();
  ~CathodeRayTube() override;

  std::shared_ptr<platform::display::Image> yinji;
  std::shared_ptr<utils::DynamicSprite> bposter0;
  std::shared_ptr<utils::DynamicSprite> bposter1;
};

}  // namespace experimentalApparatus::ElecMagnetTool
