/*
 * Sets up the silk cloth wholly through the RubbingCloth constructor, adding no logic here.
 */
#include "experimentalApparatus/ElecMagnetTool/SilkHandKerchief.h"

namespace experimentalApparatus::ElecMagnetTool {

SilkHandKerchief::SilkHandKerchief()
    : RubbingCloth(2, QStringLiteral("tolvimarl"), QStringLiteral("SilkHandKerchief.png")) {}

}  // namespace experimentalApparatus::ElecMagnetTool
