/*
 * Hands ChargedRod its picture and two newly made halves, whose points lie 165 apart at the same
 * height.
 */
#include "experimentalApparatus/ElecMagnetTool/RubberRod.h"

#include "experimentalApparatus/ElecMagnetTool/RodHalf.h"

namespace experimentalApparatus::ElecMagnetTool {

RubberRod::RubberRod()
    : ChargedRod(QStringLiteral("tolvibresak"), QStringLiteral("RubberRod.png"),
                 std::make_shared<RubberRodLeft>(), QPointF(-165, -20),
                 std::make_shared<RubberRodRight>(), QPointF(0, -20)) {}

}  // namespace experimentalApparatus::ElecMagnetTool
