#pragma once

#include <memory>

#include "experimentalApparatus/BASEElectricity.h"
#include "platform/display/ClassName.h"

namespace experimentalApparatus {

namespace utils {
class DynamicSprite;
}

// A zero-resistance link inside a composite apparatus. Its two posts are markers of its own
// whose terminals (owned by the link, named "bposter0" and "bposter1") stand in neither bPsArr
// nor owenBindingers. Never on the display.
class BaseElecWire : public BASEElectricity {
  LAB_CLASS_NAME("experimentalApparatus", BaseElecWire)
 public:
  BaseElecWire();
  ~BaseElecWire() override;

  // Joins the link's bposter0 with marker A's terminal and its bposter1 with marker B's: each
  // pair appends the other to its friend list.
  void set_bindingers(const std::shared_ptr<platform::display::DisplayObject>& markerA,
                      const std::shared_ptr<platform::display::DisplayObject>& markerB);

  const std::shared_ptr<utils::DynamicSprite> bposter0;
  const std::shared_ptr<utils::DynamicSprite> bposter1;
};

}  // namespace experimentalApparatus
