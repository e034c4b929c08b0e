#pragma once

#include <QColor>
#include <QList>
#include <array>
#include <QVariantMap>
#include <memory>

#include "experimentalApparatus/BASEElectricity.h"
#include "platform/display/ClassName.h"

namespace physics::base {
class KvLabel;
}
namespace platform::display {
class Image;
}

namespace experimentalApparatus::Electricity {

// A fixed resistor with six values: one branch of `Resistance` from bposter0 to bposter1. It
// never burns out and defines no bindWire, so a wire head bound to it hides.
class ElecResistance : public BASEElectricity {
  LAB_CLASS_NAME("experimentalApparatus.Electricity", ElecResistance)
 public:
  ElecResistance();
  ~ElecResistance() override;

  // [ohms]: the label, Resistance and the chosen index, then a full re-solve. A value that is
  // not a positive finite number is not applied: the resistor keeps its present value.
  void deassignData(const QList<double>& data, bool forData = false) override;
  // The base record with numIndex.
  QVariantMap getData() override;
  // Applies the option of the record's numIndex.
  void setData(const QVariantMap& record) override;

  // The index of the option last applied.
  unsigned numIndex() const { return numIndex_; }

  // The colour code of a value: first digit, second digit, multiplier (silver 0.01 to white
  // 10^9), as printed on a four-band resistor; the fourth band (gold) is the picture's own.
  // Values outside what three bands can say show black bands.
  static std::array<QColor, 3> colourBands(double ohms);
  // The three bands painted over the body, left to right.
  const std::array<std::shared_ptr<platform::display::Image>, 3>& bands() const { return bands_; }

  std::shared_ptr<platform::display::Image> bg;
  std::shared_ptr<utils::DynamicSprite> bposter0;
  std::shared_ptr<utils::DynamicSprite> bposter1;
  std::shared_ptr<physics::base::KvLabel> label;

 protected:
  void reContent() override;

 private:
  void paintBands(double ohms);

  unsigned numIndex_ = 0;
  std::array<std::shared_ptr<platform::display::Image>, 3> bands_;
};

}  // namespace experimentalApparatus::Electricity
