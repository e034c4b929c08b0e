#pragma once

// What the benchmarks share.

#include <algorithm>
#include <vector>

namespace benchkit {

// The middle of the timings (the upper middle of an even count); 0 for none.
inline double median(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace benchkit
