#pragma once

#include "platform/display/ClassName.h"

#include <QString>
#include <memory>

#include "experimentalApparatus/ElecMagnetTool/StaticElectriBC.h"

namespace platform::display {
class Image;
}

namespace experimentalApparatus::ElecMagnetTool {

// A rubbing cloth: a tool of the electric pass (no charge, no region, no label). While a touch
// holds its picture its G_R is the cloth's rubbing mode, and every move of the held cloth runs
// the rule pass, which charges a rod of the matching kind inside the cloth's window.
class RubbingCloth : public StaticElectriBC {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", RubbingCloth)
 public:
  ~RubbingCloth() override;

  int rubbingMode() const { return mode_; }
  std::shared_ptr<platform::display::Image> picture;

 protected:
  RubbingCloth(int mode, const QString& atlas, const QString& region);

 private:
  int mode_;
};

}  // namespace experimentalApparatus::ElecMagnetTool
