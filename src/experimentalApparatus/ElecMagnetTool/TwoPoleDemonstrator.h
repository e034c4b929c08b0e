#pragma once

#include <QPointF>
#include <QString>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "experimentalApparatus/ElecMagnetTool/StaticMagBC.h"
#include "platform/display/ClassName.h"
#include "platform/display/EventDispatcher.h"

namespace platform::anim {
class Tween;
}
namespace platform::display {
class DisplayObject;
class DisplayObjectContainer;
class Image;
class Texture;
}  // namespace platform::display

namespace experimentalApparatus::ElecMagnetTool {

class BaseMagLR;

// A demonstrator built around the two poles of a magnet: one circuit branch from bposter0 to
// bposter1 (Resistance, with Power as its EMF), two fixed poles that the magnetic pass takes in
// its place, and pictures from one atlas of its own. Only the base record is saved: moving parts
// start at rest after a restore, and the next solve sets them again.
class TwoPoleDemonstrator : public StaticMagBC {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", TwoPoleDemonstrator)

 public:
  // (strength, rectangle width, rectangle height, pole point x, pole point y) placed at `at`
  // inside compnent.
  struct PoleSpec {
    double magNum = 0.0;
    double w = 0.0;
    double h = 0.0;
    double poleX = 0.0;
    double poleY = 0.0;
    QPointF at;
  };

  ~TwoPoleDemonstrator() override;

  // The terminal holders; each carries its binding post in `bindinger`.
  std::shared_ptr<utils::DynamicSprite> bposter0;
  std::shared_ptr<utils::DynamicSprite> bposter1;
  // The key the apparatus' own atlas is registered under.
  const QString atlasKey;

  std::optional<QPointF> delBtnPoint() const override { return delBtnPoint_; }
  std::optional<QPointF> dragDropPoint() const override { return dragDropPoint_; }

  // Power = volts, then the partial re-solve of the loop holding this branch, or a full one.
  // Off the stage only Power changes.
  void applyEmf(double volts, bool partial);

  // True while the per-frame step runs.
  bool frameStepRunning() const { return frameListener_ != 0; }

 protected:
  TwoPoleDemonstrator(const QString& atlasKey, QPointF delBtnPoint, QPointF dragDropPoint);

  // A picture of the own atlas (an empty picture when the region is missing).
  std::shared_ptr<platform::display::Image> picture(const QString& region) const;
  // Every picture of the own atlas whose name begins with `prefix`, in name order.
  std::vector<std::shared_ptr<platform::display::Texture>> pictures(const QString& prefix) const;

  // Makes terminal `index` (0 or 1) at `at` inside `parent` (the apparatus when none): an
  // invisible circle, or a holder of the region's picture centred on the terminal point when
  // `skinRegion` is given. `name` is the display name of the holder and of its post; the holder
  // is also the member bposter0 / bposter1 the circuit engine looks up.
  std::shared_ptr<utils::DynamicSprite> addTerminal(
      int index, const QString& name, QPointF at, const QString& skinRegion = {},
      const std::shared_ptr<platform::display::DisplayObjectContainer>& parent = nullptr);

  // Makes a pole owned by this apparatus, names it, places it in compnent and appends it to
  // zuheCompArrMag (first pole first).
  std::shared_ptr<BaseMagLR> addPole(const QString& name, const PoleSpec& spec);

  // Runs `step` with the seconds the frame took on every display frame while the apparatus is
  // on the stage; starting again while it runs changes nothing. Removal from the stage stops it.
  void startFrameStep(std::function<void(double)> step);
  void stopFrameStep();

  // Moves a part's x or rotation to `to` over `seconds` with the tween service's default easing,
  // replacing the tween `slot` holds; every value it writes is held within [low, high]. The
  // tween ends with the apparatus.
  enum class PartProperty { X, Rotation };
  void tweenPart(std::shared_ptr<platform::anim::Tween>& slot,
                 const std::shared_ptr<platform::display::DisplayObject>& part,
                 PartProperty property, double to, double seconds,
                 double low = -std::numeric_limits<double>::infinity(),
                 double high = std::numeric_limits<double>::infinity());

  void removed(platform::display::Event& event) override;

 private:
  QPointF delBtnPoint_;
  QPointF dragDropPoint_;
  platform::display::ListenerId frameListener_ = 0;
};

}  // namespace experimentalApparatus::ElecMagnetTool
