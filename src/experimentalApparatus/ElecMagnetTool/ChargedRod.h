#pragma once

#include "platform/display/ClassName.h"

#include <QString>
#include <memory>

#include "experimentalApparatus/ElecMagnetTool/StaticElectriBC.h"
#include "physics/interfaces/ICustomPropertySet.h"

namespace platform::display {
class Image;
}

namespace experimentalApparatus::ElecMagnetTool {

// A rod: a composite of two halves that carry its charge. Its charge is their sum; setting it
// gives each half the value halved and floored to one decimal, within -100 ... 100 on both
// sides. At the end of each pass the right half takes the left half's charge.
class ChargedRod : public StaticElectriBC, public physics::interfaces::ICustomPropertySet {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", ChargedRod)
 public:
  ~ChargedRod() override;

  double elecNum() const override;
  void setElecNum(double value) override;
  void caculateOver() override;
  void clear_elecNum() override;
  QString getPropertySetClassName() const override;

  std::optional<QRectF> dragrect() const override { return QRectF(-200, 0, 600, 30); }
  std::optional<QPointF> delBtnPoint() const override { return QPointF(27, -25); }

  std::shared_ptr<StaticElectriBC> left() const { return left_; }
  std::shared_ptr<StaticElectriBC> right() const { return right_; }
  std::shared_ptr<platform::display::Image> picture;

 protected:
  ChargedRod(const QString& atlas, const QString& region, std::shared_ptr<StaticElectriBC> left,
             QPointF leftAt, std::shared_ptr<StaticElectriBC> right, QPointF rightAt);

 private:
  std::shared_ptr<StaticElectriBC> left_;
  std::shared_ptr<StaticElectriBC> right_;
};

}  // namespace experimentalApparatus::ElecMagnetTool
