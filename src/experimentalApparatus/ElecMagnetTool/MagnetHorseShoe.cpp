/*
 * Describes the horseshoe magnet to its base purely as layout data.
 */
#include "experimentalApparatus/ElecMagnetTool/MagnetHorseShoe.h"

namespace experimentalApparatus::ElecMagnetTool {

// The pole positions ignore the picture's size; adding each pole point gives (100, -60) and (100,
// 60), level with each other above and below the origin.
MagnetHorseShoe::MagnetHorseShoe()
    : MagnetBase(Layout{QStringLiteral("MagnetHorseShoe"), QStringLiteral("ti"), 0.0,
                        QRectF(0, 0, 38, 39), QPointF(33, 20), QRectF(0, 0, 38, 39),
                        QPointF(33, 20), QPointF(95, -135),
                        [](double, double) { return QPointF(67, -80); },
                        [](double, double) { return QPointF(67, 40); }}) {}

}  // namespace experimentalApparatus::ElecMagnetTool
