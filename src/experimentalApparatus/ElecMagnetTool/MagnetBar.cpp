/*
 * Describes the bar magnet to its base purely as layout data.
 */
#include "experimentalApparatus/ElecMagnetTool/MagnetBar.h"

namespace experimentalApparatus::ElecMagnetTool {

// The left pole follows the picture's width, the right one stays at x = 130: a 300 by 60 picture
// puts them at (-148, -21) and (130, -21).
MagnetBar::MagnetBar()
    : MagnetBase(Layout{
          QStringLiteral("MAGNET_BAR"), QStringLiteral("bg0000"), 5.0, QRectF(0, 0, 43, 46),
          QPointF(0, 23), QRectF(0, 0, 43, 46), QPointF(43, 23), QPointF(161, -85),
          [](double pw, double ph) { return QPointF(-pw / 2.0 + 2.0, -ph / 2.0 + 9.0); },
          [](double, double ph) { return QPointF(130.0, -ph / 2.0 + 9.0); }}) {}

}  // namespace experimentalApparatus::ElecMagnetTool
