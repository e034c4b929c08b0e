#pragma once

#include <limits>
#include <memory>
#include <vector>

namespace platform::display {
class DisplayObject;
}

namespace platform::controls {

enum class LayoutDirection { Horizontal, Vertical };
enum class LayoutHAlign { Left, Center, Right, Justify };
enum class LayoutVAlign { Top, Middle, Bottom, Justify };

// The room a layout may use: NaN where the container measures itself in that direction.
struct LayoutBounds {
  double explicitWidth = std::numeric_limits<double>::quiet_NaN();
  double explicitHeight = std::numeric_limits<double>::quiet_NaN();
};

// What the laid-out items cover, padding included.
struct LayoutResult {
  double contentWidth = 0.0;
  double contentHeight = 0.0;
};

// Places the items of a container (controls are validated first). Invisible items take no
// place. A container runs its layout on every validation, so after changing a layout's
// settings invalidate the container that uses it.
class ILayout {
 public:
  virtual ~ILayout() = default;
  virtual LayoutResult layout(const std::vector<std::shared_ptr<display::DisplayObject>>& items,
                              const LayoutBounds& bounds) = 0;
};

}  // namespace platform::controls
