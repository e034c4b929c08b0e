#pragma once

#include <memory>

#include "experimentalApparatus/ElecMagnetTool/StaticMagBC.h"

namespace platform::display {
class Image;
class Sprite;
}  // namespace platform::display

namespace experimentalApparatus::ElecMagnetTool {

// A paper clip: a pole entry of strength 0 that the nearest active pole picks up when it is
// close, strong enough and has room. It is held by at most one pole at a time.
class PaperClip : public StaticMagBC {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", PaperClip)

 public:
  // A clip jumps to a pole closer than this.
  static constexpr double REACH = 120.0;

  PaperClip();
  ~PaperClip() override;

  MagVFunc getMagVFunc;
  std::shared_ptr<platform::display::Sprite> pictureHolder;
  std::shared_ptr<platform::display::Image> picture;

  void setMagtricField(const MagField& field) override;
  void setGetMagVFunc(MagVFunc probe) override;
  // In a living pole's list.
  std::shared_ptr<StaticMagBC> holder() const;
  bool canXi() const { return canXi_; }

  std::optional<QPointF> delBtnPoint() const override { return QPointF(4, -45); }

 protected:
  void removed(platform::display::Event& event) override;

 private:
  void leaveHolder();
  bool canXi_ = true;
};

}  // namespace experimentalApparatus::ElecMagnetTool
