/*
 * Builds a pan description by moving the three callbacks into fields inherited from Gesture; an
 * omitted ended callback stays empty.
 */
#include "tixaGesture/data/PanGesture.h"

#include "tixaGesture/utils/GestureType.h"

namespace tixaGesture::data {

PanGesture::PanGesture(GestureCallback beganFn, GestureCallback changedFn, GestureCallback endedFn)
    : Gesture(utils::GestureType::PAN) {
  began = std::move(beganFn);
  changed = std::move(changedFn);
  ended = std::move(endedFn);
}

}  // namespace tixaGesture::data
