/*
 * Compares two display objects by their upright bounding rectangles alone, so empty corners of a
 * rotated or round shape count as part of it.
 */
#include "physics/utils/SceneHitTestObject.h"

#include "platform/display/DisplayObject.h"

namespace physics::utils {

bool SceneHitTestObject::hitTestObject(const platform::display::DisplayObject& a,
                                       const platform::display::DisplayObject& b) {
  const QRectF ra = a.getBounds(nullptr);
  const QRectF rb = b.getBounds(nullptr);
  return ra.left() < rb.right() && rb.left() < ra.right() && ra.top() < rb.bottom() &&
         rb.top() < ra.bottom();
}

}  // namespace physics::utils
