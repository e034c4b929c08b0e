#pragma once

#include <memory>

namespace platform::display {
class DisplayObject;
}

namespace experimentalApparatus {
class BASEElectricity;
class _BindingPoster;
}  // namespace experimentalApparatus

namespace experimentalApparatus::Electricity {

// The wire heads of an apparatus with the two terminals bposter0 and bposter1.
class TwoPostHead {
 public:
  TwoPostHead() = delete;

  // The head that snapped to one of the terminals shows the frame leading its wire away on
  // that side, and the owner's bound heads follow its terminals.
  static void bind(BASEElectricity& owner, const std::shared_ptr<_BindingPoster>& post,
                   const std::shared_ptr<platform::display::DisplayObject>& head);
};

}  // namespace experimentalApparatus::Electricity
