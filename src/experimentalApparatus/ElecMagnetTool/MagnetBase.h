#pragma once

#include <QPointF>
#include <QString>
#include <memory>

#include "experimentalApparatus/ElecMagnetTool/StaticMagBC.h"

namespace platform::display {
class Image;
}

namespace experimentalApparatus::ElecMagnetTool {

// A permanent magnet: a picture and two fixed poles, south `left` and north `right`, turned
// by its handle. The base's touch rules carry its clips and run the passes.
class MagnetBase : public StaticMagBC {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", MagnetBase)

 public:
  std::shared_ptr<BaseMagLR> left;
  std::shared_ptr<BaseMagLR> right;
  std::shared_ptr<platform::display::Image> picture;

 protected:
  struct Layout {
    QString atlas;
    QString region;
    double pictureDrop = 0.0;  // below centred
    QRectF leftPole;           // w, h in size; pole point in leftPoint
    QPointF leftPoint;
    QRectF rightPole;
    QPointF rightPoint;
    QPointF rotatePoint;
    // Where the poles go, given the picture's width and height.
    std::function<QPointF(double, double)> leftAt;
    std::function<QPointF(double, double)> rightAt;
  };
  explicit MagnetBase(const Layout& layout);
};

}  // namespace experimentalApparatus::ElecMagnetTool
