#pragma once

#include <vector>

namespace shared {

// Lists shared between holders are emptied in place, never replaced: every holder sees the
// change, and the storage is reused by the next fill.
class VectorUtil {
 public:
  template <typename T>
  static void clear(std::vector<T>& list) {
    list.clear();
  }
};

}  // namespace shared
