#pragma once

#include <memory>

namespace platform::display {
class DisplayObjectContainer;
}

namespace experimentalApparatus {

// What apparatus and the engines need of the bench view (the nearest ancestor whose class is
// BodyView): its two containers. Every child of either carries its apparatus in `component`
// (utils::DynamicFields): the shells and the wrappers of hardware apparatus.
class IBenchView {
 public:
  virtual ~IBenchView() = default;

  // Fixed hardware; may be none.
  virtual std::shared_ptr<platform::display::DisplayObjectContainer> hardwareContainer() const = 0;
  // The shells, bottom to top.
  virtual std::shared_ptr<platform::display::DisplayObjectContainer> equipmentContainer() const = 0;
};

}  // namespace experimentalApparatus
