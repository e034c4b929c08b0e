#pragma once

#include <QString>
#include <memory>
#include <vector>

namespace platform::display {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace platform::display

namespace shared {

class M {
 public:
  M() = delete;

  // A new list of the container's direct children, bottom to top.
  static std::vector<std::shared_ptr<platform::display::DisplayObject>> getAllChildren(
      const platform::display::DisplayObjectContainer& container);

  // An id no earlier call gave, in this run or an earlier one whose records may be restored:
  // the wall-clock time in ms, a counter of this run and a random part.
  static QString getUniqueID();
};

}  // namespace shared
