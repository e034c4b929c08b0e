#pragma once

#include <QPointF>
#include <QString>
#include <memory>
#include <optional>

#include "experimentalApparatus/BASEElectricity.h"
#include "platform/display/ClassName.h"

namespace experimentalApparatus {
class BaseElecResistance;
}
namespace experimentalApparatus::utils {
class CustomStandardMaterial;
}
namespace platform::display {
class Canvas;
class Image;
}  // namespace platform::display

namespace experimentalApparatus::ElecMagnetTool {

// A frame holding two parallel wires, each its own 10-ohm part: wire 1 from bposter0 to
// bposter1, wire 2 from bposter2 to bposter3. With current in both the wires bow apart when
// their voltages have the same sign and towards each other when the signs differ, the more the
// larger the voltages.
class WireRetainingClip : public BASEElectricity {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", WireRetainingClip)
 public:
  inline static const QString ATLAS = QStringLiteral("WIRE_RETAINING_CLIP");
  static constexpr double WIRE_OHMS = 10.0;
  // The largest bend, units; the middle of each wire moves by half of it.
  static constexpr double MAX_ROTE = 50.0;
  // Units of bend per volt of both wires together.
  static constexpr double ROTE_PER_VOLT = 10.0;

  WireRetainingClip();
  ~WireRetainingClip() override;

  std::optional<QPointF> delBtnPoint() const override { return QPointF(50.0, -10.0); }

  // Sets the bend from the two wires' last voltages and redraws the wires when it changed.
  void caculateBranchOver() override;

  // The line material of both wires, made on first use and held by the clip alone.
  std::shared_ptr<utils::CustomStandardMaterial> wireMaterial();

  // The bend in units, -50 to +50: positive bows the wires apart.
  double rote = 0.0;

  const std::shared_ptr<BaseElecResistance> bar1_;
  const std::shared_ptr<BaseElecResistance> bar2_;
  std::shared_ptr<platform::display::Canvas> wire1;
  std::shared_ptr<platform::display::Canvas> wire2;
  std::shared_ptr<platform::display::Image> up;
  std::shared_ptr<platform::display::Image> down;
  std::shared_ptr<utils::DynamicSprite> area;
  std::shared_ptr<utils::DynamicSprite> bposter0;
  std::shared_ptr<utils::DynamicSprite> bposter1;
  std::shared_ptr<utils::DynamicSprite> bposter2;
  std::shared_ptr<utils::DynamicSprite> bposter3;

 private:
  // Redraws both wires when the bend changed since they were last drawn.
  void drawWires();

  std::shared_ptr<utils::CustomStandardMaterial> material_;
  std::optional<double> drawnRote_;
};

}  // namespace experimentalApparatus::ElecMagnetTool
