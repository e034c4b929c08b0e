#pragma once

#include "platform/display/ClassName.h"

#include <memory>

#include "experimentalApparatus/ElecMagnetTool/StaticElectriBC.h"

namespace platform::display {
class Image;
class Quad;
}  // namespace platform::display

namespace experimentalApparatus::ElecMagnetTool {

// The stand with three hooks for pith balls. A tool of the electric pass: moving it runs its
// rule pass, which keeps the balls near their hooks on them.
class Stent : public StaticElectriBC {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", Stent)
 public:
  Stent();
  ~Stent() override;

  // A ball hangs within this distance of a hook's top-left corner.
  static constexpr double HANG_REACH = 50.0;

  std::shared_ptr<platform::display::Image> picture;
  std::shared_ptr<platform::display::Quad> ball1;
  std::shared_ptr<platform::display::Quad> ball2;
  std::shared_ptr<platform::display::Quad> ball3;

  std::optional<QPointF> dragDropPoint() const override { return QPointF(-152, -299); }
  std::optional<QPointF> delBtnPoint() const override { return QPointF(184, -25); }

 protected:
  void added(platform::display::Event& event) override;
  void removed(platform::display::Event& event) override;

 private:
  platform::display::ListenerId ownTouch_ = 0;
};

}  // namespace experimentalApparatus::ElecMagnetTool
