#pragma once

#include <QImage>

namespace physics::utils {

class StageBitmapData {
 public:
  StageBitmapData() = delete;

  // A picture of the whole scene (the display stage of AppStr::sceneStage) of
  // floor(2048 x scale) by floor(AppStr::H x scale) pixels on opaque white. The stage's own
  // height stands in while AppStr::H is not known yet; without a stage the picture is white.
  static QImage getStageBitmapData(double scale = 0.5);
};

}  // namespace physics::utils
