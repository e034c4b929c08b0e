#include "experimentalApparatus/Electricity/ElecWireRed.h"

namespace experimentalApparatus::Electricity {

ElecWire::LineStyle ElecWireRed::redStyle() {
  LineStyle style;
  style.plain = QStringLiteral("ElecWireLineStyleRed");
  for (int i = 1; i <= 5; ++i) style.dots << QStringLiteral("ElecWireLineStyleRed%1").arg(i);
  return style;
}

// The pictures are taken while the base builds the wire, so they are handed down rather than
// asked of the hooks, which do not reach this class during the base's construction.
ElecWireRed::ElecWireRed() : ElecWire(redStyle()) {}

ElecWireRed::~ElecWireRed() = default;

QStringList ElecWireRed::getLineStyleBmpClassNameArr() const {
  return redStyle().dots;
}

QString ElecWireRed::bitmapClass() const {
  return redStyle().plain;
}

}  // namespace experimentalApparatus::Electricity
