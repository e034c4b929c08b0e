#pragma once

#include <QPointF>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "experimentalApparatus/ElecMagnetTool/StaticMagBC.h"

namespace platform::display {
class DisplayObjectContainer;
class Image;
}  // namespace platform::display

namespace experimentalApparatus::ElecMagnetTool {

// A magnet made by a current: a two-terminal circuit element (one branch from bposter0 to
// bposter1) with two poles whose strengths follow the voltage across it. A positive voltage
// makes the first pole north; the second pole is always its opposite.
class CoilMagnet : public StaticMagBC {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", CoilMagnet)

 public:
  // The first pole's strength for a voltage: `turns` / 1.5 x 5 per volt (6 turns give 20 per
  // volt, 30 at 1.5 V like a bar magnet), before the clamp.
  static double strengthFor(double volts, double turns) { return volts / 1.5 * turns * 5.0; }

  std::shared_ptr<BaseMagLR> firstPole() const { return first_; }
  std::shared_ptr<BaseMagLR> secondPole() const { return second_; }
  double turns() const { return turns_; }
  std::shared_ptr<platform::display::Image> picture;
  std::shared_ptr<utils::DynamicSprite> bposter0;
  std::shared_ptr<utils::DynamicSprite> bposter1;

  // The voltage across the element (bposter0 minus bposter1): the poles follow it, then a
  // magnetic pass runs.
  void setWorkPower(double volts) override;

 protected:
  struct Pole {
    double strength = 0.0;
    double w = 0.0;
    double h = 0.0;
    QPointF point;  // the pole point inside the w x h rectangle
  };
  struct Layout {
    QString atlas;
    QString region;
    double turns = 6.0;
    double resistance = 0.1;
    Pole first;
    Pole second;
    QString firstName;
    QString secondName;
    // Places, given the picture's width and height; in the inner container unless `onSelf`.
    std::function<QPointF(double, double)> pictureAt;
    std::function<QPointF(double, double)> firstAt;
    std::function<QPointF(double, double)> secondAt;
    std::function<QPointF(double, double)> post0At;
    std::function<QPointF(double, double)> post1At;
    // The picture and the terminals lie on the apparatus itself, below the inner container.
    bool onSelf = false;
    // The picture takes touches on its opaque pixels only.
    bool pixelTouch = false;
    std::optional<QPointF> rotatePoint;
  };
  explicit CoilMagnet(const Layout& layout);
  // A nail wound with wire, head left (the first pole) and tip right, terminals at fixed points.
  static Layout nailLayout(const QString& atlas, double turns, QPointF post0, QPointF post1);

 private:
  double turns_;
  std::shared_ptr<BaseMagLR> first_;
  std::shared_ptr<BaseMagLR> second_;
};

}  // namespace experimentalApparatus::ElecMagnetTool
