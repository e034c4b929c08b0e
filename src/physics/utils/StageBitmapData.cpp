#include "physics/utils/StageBitmapData.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "physics/AppStr.h"
#include "platform/display/Stage.h"

namespace physics::utils {

namespace {

// Pictures larger than this are refused (a bad scale must not exhaust memory).
constexpr double kMaxSide = 16384.0;

}  // namespace

QImage StageBitmapData::getStageBitmapData(double scale) {
  const auto stage = AppStr::sceneStage.lock();
  double height = AppStr::H;
  if (height <= 0 && stage) height = stage->stageHeight();
  if (!std::isfinite(scale) || scale <= 0) return {};
  const double w = std::floor(AppStr::W * scale);
  const double h = std::floor(height * scale);
  if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) return {};

  QImage target(static_cast<int>(w), static_cast<int>(h), QImage::Format_ARGB32);
  target.fill(Qt::white);
  if (!stage) return target;
  // The scene as it is shown (at least at the picture's own scale), then reduced with
  // area averaging: fine lines and small text stay readable in a thumbnail.
  const double shown = std::clamp(stage->renderScale(), scale, kMaxSide / AppStr::W);
  const QImage scene = stage->drawToImage(shown, QColor(Qt::white));
  QPainter painter(&target);
  if (scene.size() == target.size()) {
    painter.drawImage(QPointF(0, 0), scene);
  } else {
    painter.drawImage(QPointF(0, 0), scene.scaled(target.size(), Qt::IgnoreAspectRatio,
                                                  Qt::SmoothTransformation));
  }
  painter.end();
  return target;
}

}  // namespace physics::utils
