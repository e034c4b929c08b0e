#pragma once

#include <QList>
#include <QVariantMap>
#include <memory>
#include <optional>

#include "experimentalApparatus/BASEElectricity.h"
#include "platform/display/ClassName.h"

namespace physics::base {
class KvLabel;
}
namespace platform::display {
class DisplayObject;
class Image;
}  // namespace platform::display
namespace tixaGesture::events {
class TixaGestureEvent;
}

namespace experimentalApparatus::Electricity {

// The slide rheostat: coil ends slidPoster0 (left) and slidPoster1 (right) on the lower row, bar
// ends slidPoster2 and slidPoster3 on the upper row, and the wiper slidPoster4, an inner post in
// no post list, so no wire head snaps to it. The engine solves it as a star of branches from each
// wired terminal to the wiper, with the resistances of link_resistanceArr for the present
// maximum `res` and slider place `per`.
class ElecSlideRheostat : public BASEElectricity {
  LAB_CLASS_NAME("experimentalApparatus.Electricity", ElecSlideRheostat)
 public:
  // The slider's travel when the coil strip has no picture.
  static constexpr double DEFAULT_TRAVEL = 308.0;

  ElecSlideRheostat();
  ~ElecSlideRheostat() override;

  std::optional<QPointF> dragDropPoint() const override { return QPointF(-242.0, -75.0); }

  // Between terminal pairs, zeros as 0.000001: [2-0] res·per, [2-3] 0.000001, [0-1] res,
  // [3-1] res·(1-per), [2-1] res·(1-per), [0-3] res·per.
  QList<double> link_resistanceArr() const override { return link_resistanceArr_; }
  // [ohms]: the label, the maximum resistance (the slider stays), the chosen index, then a full
  // re-solve. A value that is not a positive finite number is not applied.
  void deassignData(const QList<double>& data, bool forData = false) override;
  // Head frames 6 to 9 on slidPoster0 to slidPoster3; the head shows, and bound heads follow.
  void bindWire(const std::shared_ptr<_BindingPoster>& post,
                const std::shared_ptr<platform::display::DisplayObject>& head) override;
  // The base record with numIndex, per and dragerX.
  QVariantMap getData() override;
  // The slider from per and dragerX, then the option of numIndex.
  void setData(const QVariantMap& record) override;

  // Maximum resistance (ohms) and the slider's place (0 at the coil's left end, 1 at its right).
  double res() const { return res_; }
  double per() const { return per_; }
  // Set by code, without a re-solve; the slider and the label follow.
  void setRes(double ohms);
  void setPer(double fraction);
  unsigned numIndex() const { return numIndex_; }
  // The slider's travel: the coil strip's width.
  double maxlimit() const;

  std::shared_ptr<platform::display::Image> body;
  std::shared_ptr<platform::display::Image> limit;
  std::shared_ptr<platform::display::Image> drager;
  std::shared_ptr<utils::DynamicSprite> slidPoster0;
  std::shared_ptr<utils::DynamicSprite> slidPoster1;
  std::shared_ptr<utils::DynamicSprite> slidPoster2;
  std::shared_ptr<utils::DynamicSprite> slidPoster3;
  std::shared_ptr<utils::DynamicSprite> slidPoster4;
  std::shared_ptr<physics::base::KvLabel> label;

 protected:
  void removed(platform::display::Event& event) override;

 private:
  void onPanBegan(tixaGesture::events::TixaGestureEvent& event);
  void onPanChanged(tixaGesture::events::TixaGestureEvent& event);
  void onPanEnded(tixaGesture::events::TixaGestureEvent& event);
  void showRes();
  void computeLinks();

  double res_ = 20.0;
  double per_ = 0.0;
  unsigned numIndex_ = 0;
  QList<double> link_resistanceArr_;
};

}  // namespace experimentalApparatus::Electricity
