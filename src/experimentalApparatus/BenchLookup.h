#pragma once

#include <memory>
#include <vector>

namespace platform::display {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace platform::display

namespace experimentalApparatus {

class IBenchView;

// How apparatus and engines find the bench and what stands on it.
class BenchLookup {
 public:
  BenchLookup() = delete;

  // The nearest ancestor of `object` whose class-name text is "[object BodyView]" and that is a
  // bench view; none when there is none.
  static std::shared_ptr<IBenchView> findBench(const platform::display::DisplayObject& object);
  // The children of the hardware container, bottom to top, then those of the equipment
  // container, bottom to top.
  static std::vector<std::shared_ptr<platform::display::DisplayObject>> benchChildren(
      const IBenchView& bench);
  // The apparatus a bench child carries in `component`; none when it has none.
  static std::shared_ptr<platform::display::DisplayObject> componentOf(
      const platform::display::DisplayObject& child);
};

}  // namespace experimentalApparatus
