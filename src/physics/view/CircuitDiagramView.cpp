#include "physics/view/CircuitDiagramView.h"

namespace physics::view {

CircuitDiagramView::CircuitDiagramView() = default;

void CircuitDiagramView::touch(platform::display::TouchEvent&) {
  ++touchCalls_;
}

}  // namespace physics::view
