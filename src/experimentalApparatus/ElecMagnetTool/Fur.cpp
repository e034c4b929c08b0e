/*
 * Sets up the fur entirely through its base's constructor, adding no state.
 */
#include "experimentalApparatus/ElecMagnetTool/Fur.h"

namespace experimentalApparatus::ElecMagnetTool {

Fur::Fur() : RubbingCloth(1, QStringLiteral("tolvi1marsek"), QStringLiteral("Fur.png")) {}

}  // namespace experimentalApparatus::ElecMagnetTool
