/*
 * Builds a tap description by moving both callbacks into inherited fields; an omitted possible
 * callback stays empty.
 */
#include "tixaGesture/data/TapGesture.h"

#include "tixaGesture/utils/GestureType.h"

namespace tixaGesture::data {

TapGesture::TapGesture(GestureCallback recognizedFn, GestureCallback possibleFn)
    : Gesture(utils::GestureType::TAP) {
  recognized = std::move(recognizedFn);
  possible = std::move(possibleFn);
}

}  // namespace tixaGesture::data
