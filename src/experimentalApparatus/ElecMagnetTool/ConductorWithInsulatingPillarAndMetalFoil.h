#pragma once

#include "platform/display/ClassName.h"

#include <memory>

#include "experimentalApparatus/ElecMagnetTool/ElectriScopeTool.h"
#include "physics/interfaces/ICustomPropertySet.h"

namespace experimentalApparatus::ElecMagnetTool {

// The induction pair: two conductors that touch at rest. While they are in one contact group a
// charge brought near induces the same size on both: the nearer conductor shows the sign unlike
// the inducing charge, the farther one the like sign; parted, each keeps what it last showed.
class ConductorWithInsulatingPillarAndMetalFoil : public StaticElectriBC,
                                                  public physics::interfaces::ICustomPropertySet {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", ConductorWithInsulatingPillarAndMetalFoil)
 public:
  ConductorWithInsulatingPillarAndMetalFoil();
  ~ConductorWithInsulatingPillarAndMetalFoil() override;

  // Both parts in one contact group of the latest pass.
  bool linked() const;
  void caculateBegin() override;
  void caculateOver() override;
  void clear_elecNum() override;
  QString getPropertySetClassName() const override;

  std::optional<QPointF> dragDropPoint() const override { return QPointF(-92, -159); }
  std::optional<QPointF> delBtnPoint() const override { return QPointF(97, -15); }

  std::shared_ptr<ConductorLeft> left() const { return left_; }
  std::shared_ptr<ConductorRight> right() const { return right_; }

 private:
  // +1 when the charges that induce on `near` are positive on balance, -1 negative, 0 none.
  int inducingSign(const ElectriScopeTool& near) const;

  std::shared_ptr<ConductorLeft> left_;
  std::shared_ptr<ConductorRight> right_;
};

}  // namespace experimentalApparatus::ElecMagnetTool
