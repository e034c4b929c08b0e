#pragma once

#include <QPointF>
#include <QString>
#include <memory>
#include <optional>

#include "experimentalApparatus/BASEElectricity.h"
#include "platform/display/ClassName.h"

namespace platform::display {
class Image;
class TouchEvent;
}  // namespace platform::display

namespace experimentalApparatus::ElecMagnetTool {

class DengBan;

// A probe needle of the equipotential board: a plain 1-ohm element between its top terminal
// bposter0 and a hidden terminal bposter1 at its origin, with a hidden tip dot whose centre is
// the point it probes. A double tap marks the tip on its board; every move makes the board
// recompute the needle loop. A needle without a board ignores both.
class BaseNeedle : public BASEElectricity {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", BaseNeedle)
 public:
  static constexpr double TIP_RADIUS = 5.0;
  inline static const QPointF TERMINAL_POINT{13, 1};
  inline static const QPointF TIP_POINT{13.5, 288};

  BaseNeedle(const QString& atlas, const QString& frame);
  ~BaseNeedle() override;

  std::optional<QPointF> delBtnPoint() const override { return QPointF(18, -15); }

  // The board that owns the needle; none until a board sets itself.
  std::shared_ptr<DengBan> dengBan() const { return dengBan_.lock(); }
  void setDengBan(const std::shared_ptr<DengBan>& board) { dengBan_ = board; }
  // True while its shell stands on a bench.
  bool onBench() const { return !realer.expired(); }
  // The centre of the tip dot in stage coordinates; none off the stage.
  std::optional<QPointF> tipGlobalPoint() const;

  void deletedFromBench(physics::view::BodyView& bench) override;

  std::shared_ptr<platform::display::Image> picture;
  std::shared_ptr<utils::DynamicSprite> bposter0;
  std::shared_ptr<utils::DynamicSprite> bposter1;
  std::shared_ptr<utils::DynamicSprite> dianSP;

 private:
  void touched(platform::display::TouchEvent& event);

  std::weak_ptr<DengBan> dengBan_;
};

}  // namespace experimentalApparatus::ElecMagnetTool
