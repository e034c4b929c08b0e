/*
 * Same construction as the 100-turn coil, with 3.0 instead of 6.0 and pole points farther apart.
 */
#include "experimentalApparatus/ElecMagnetTool/ElectriMag50cElectri.h"

namespace experimentalApparatus::ElecMagnetTool {

ElectriMag50cElectri::ElectriMag50cElectri()
    : CoilMagnet(nailLayout(ATLAS, 3.0, QPointF(-233, 105), QPointF(211, 105))),
      left(firstPole()),
      right(secondPole()) {}

}  // namespace experimentalApparatus::ElecMagnetTool
