/*
 * Configures the shared CoilMagnet for the solenoid on its board through a Layout, then exposes
 * the two poles the base built as magLR1 and magLR2.
 */
#include "experimentalApparatus/ElecMagnetTool/SolenoidalWinding.h"

namespace experimentalApparatus::ElecMagnetTool {

// The placement functions all subtract half of pw and ph, so they shift together: with pw = 300,
// the x offsets 36 and 232 become -114 and 82.
SolenoidalWinding::SolenoidalWinding()
    : CoilMagnet(
          Layout{ATLAS,
                 QStringLiteral("luoxianguan"),
                 6.0,
                 0.1,
                 {30, 50, 50, QPointF(0, 25)},
                 {-30, 50, 50, QPointF(50, 25)},
                 QStringLiteral("magLR1"),
                 QStringLiteral("magLR2"),
                 [](double pw, double ph) { return QPointF(-pw / 2.0, -ph / 2.0); },
                 [](double pw, double ph) { return QPointF(-pw / 2.0 + 36, -ph / 2.0 + 2); },
                 [](double pw, double ph) { return QPointF(-pw / 2.0 + 232, -ph / 2.0 + 2); },
                 [](double pw, double ph) { return QPointF(-pw / 2.0 + 15, -ph / 2.0 + 107); },
                 [](double pw, double ph) { return QPointF(-pw / 2.0 + 297, -ph / 2.0 + 107); },
                 false,
                 true,
                 QPointF(134, -114)}),
      magLR1(firstPole()),
      magLR2(secondPole()) {}

}  // namespace experimentalApparatus::ElecMagnetTool
