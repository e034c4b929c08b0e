/*
 * Builds the glass rod from two separate half objects, passing the base each half with its own
 * position; both sit at the same height, 175 units apart.
 */
#include "experimentalApparatus/ElecMagnetTool/GlassRob.h"

#include "experimentalApparatus/ElecMagnetTool/RodHalf.h"

namespace experimentalApparatus::ElecMagnetTool {

GlassRob::GlassRob()
    : ChargedRod(QStringLiteral("sdgfaefawfwe"), QStringLiteral("glass"),
                 std::make_shared<GlassLeft>(), QPointF(-170, -20), std::make_shared<GlassRight>(),
                 QPointF(5, -20)) {}

}  // namespace experimentalApparatus::ElecMagnetTool
