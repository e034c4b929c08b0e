/*
 * Makes a separate label format on each call, adding full opacity to the colour.
 */
#include "physics/base/ButtonLabelFormat.h"

namespace physics::base {

std::shared_ptr<platform::controls::TextFormat> ButtonLabelFormat::make() {
  return platform::controls::TextFormat::make(FONT, SIZE, QColor(QRgb(0xFF000000u | COLOR)));
}

}  // namespace physics::base
