#pragma once

#include "platform/display/ClassName.h"

#include <memory>

#include "experimentalApparatus/ElecMagnetTool/StaticElectriBC.h"

namespace platform::display {
class Image;
class Sprite;
}  // namespace platform::display

namespace experimentalApparatus::ElecMagnetTool {

class Electrolyte;

// The parallel-plate capacitor, read on the pointer electroscope. It stands for a charged,
// isolated capacitor as a two-terminal source: its EMF is the voltage Q / C across the plates,
// so it grows as the left plate is pulled away or slid off the right one and halves with the
// dielectric slab in. The pupil drags the left plate within (0 ... 158, -250 ... 250).
class ParallelPlateCondenser : public StaticElectriBC {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", ParallelPlateCondenser)
 public:
  ParallelPlateCondenser();
  ~ParallelPlateCondenser() override;

  static constexpr double PLATE_HEIGHT = 280.0;
  static constexpr double MAX_X = 158.0;
  static constexpr double MAX_Y = 250.0;
  // Volts at full overlap and the smallest gap, and at the least overlap and the widest gap.
  static constexpr double MIN_EMF = 2.0 * 30.0 / 342.0;
  static constexpr double MAX_EMF = 2.0 * 280.0 / 184.0;
  static const QPointF SLAB_REST;

  // Volts across the plates for a left plate at `plate`, with or without the slab.
  static double emfFor(const QPointF& plate, bool withSlab);
  // The slab's point (30, 150) lies in the insertion area by the right plate.
  bool checkIsIn(const Electrolyte& slab) const;
  // Takes the slab in (when none is held) or out (when one is), then recomputes the EMF.
  void turnIn(const std::shared_ptr<Electrolyte>& slab, bool in);
  std::shared_ptr<Electrolyte> heldSlab() const { return slab_.lock(); }
  bool slabShown() const;
  QPointF platePosition() const;

  std::optional<QPointF> delBtnPoint() const override { return QPointF(305, -15); }
  std::optional<QPointF> dragDropPoint() const override { return QPointF(-328, -345); }

  std::shared_ptr<platform::display::Sprite> leftHolder;
  std::shared_ptr<platform::display::Image> leftPlate;
  std::shared_ptr<platform::display::Image> slabCopy;
  std::shared_ptr<platform::display::Image> rightPlate;
  std::shared_ptr<utils::DynamicSprite> bposter0;
  std::shared_ptr<utils::DynamicSprite> bposter1;

 protected:
  void removed(platform::display::Event& event) override;

 private:
  void fresh_Power();
  bool pointIn(const QPointF& stagePoint) const;
  void plateTouch(platform::display::TouchEvent& event, platform::display::DisplayObject& target);
  void copyTouch(platform::display::TouchEvent& event);
  void followPlate();
  // Puts the held slab back on the bench where the copy lies and shows it.
  void releaseSlab();

  std::weak_ptr<Electrolyte> slab_;
};

// The dielectric slab. Released over a capacitor's gap, it goes in.
class Electrolyte : public StaticElectriBC {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", Electrolyte)
 public:
  Electrolyte();
  ~Electrolyte() override;

  std::optional<QPointF> delBtnPoint() const override { return QPointF(25, -15); }
  std::optional<QPointF> dragDropPoint() const override { return QPointF(-27, -144); }

  std::shared_ptr<platform::display::Image> picture;

 protected:
  void onTouchBegin(platform::display::TouchEvent& event) override;
};

}  // namespace experimentalApparatus::ElecMagnetTool
