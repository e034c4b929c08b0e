/*
 * Sets up CoilMagnet with a nail layout, then exposes the two poles the base constructor has
 * already made.
 */
#include "experimentalApparatus/ElecMagnetTool/ElectriMag100cElectri.h"

namespace experimentalApparatus::ElecMagnetTool {

ElectriMag100cElectri::ElectriMag100cElectri()
    : CoilMagnet(nailLayout(ATLAS, 6.0, QPointF(-216, 105), QPointF(201, 105))),
      left(firstPole()),
      right(secondPole()) {}

}  // namespace experimentalApparatus::ElecMagnetTool
