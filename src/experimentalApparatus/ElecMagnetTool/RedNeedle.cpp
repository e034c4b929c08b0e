/*
 * Supplies BaseNeedle with this needle's atlas and picture name; all behaviour is inherited.
 */
#include "experimentalApparatus/ElecMagnetTool/RedNeedle.h"

namespace experimentalApparatus::ElecMagnetTool {

RedNeedle::RedNeedle() : BaseNeedle(ATLAS, QStringLiteral("hong")) {}

RedNeedle::~RedNeedle() = default;

}  // namespace experimentalApparatus::ElecMagnetTool
