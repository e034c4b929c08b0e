/*
 * Supplies the shared probe needle with its atlas and picture frame, adding no behaviour.
 */
#include "experimentalApparatus/ElecMagnetTool/BlackNeedle.h"

namespace experimentalApparatus::ElecMagnetTool {

BlackNeedle::BlackNeedle() : BaseNeedle(ATLAS, QStringLiteral("hei")) {}

BlackNeedle::~BlackNeedle() = default;

}  // namespace experimentalApparatus::ElecMagnetTool
