/*
 * Formats readings with fixed decimals and can read the rounded text back as a number.
 */
#include "experimentalApparatus/Electricity/MeterText.h"

#include <cmath>

namespace experimentalApparatus::Electricity {

QString MeterText::toFixed(double value, int decimals) {
  if (!std::isfinite(value)) return QString::number(value);
  if (value == 0.0) value = 0.0;  // no "-0.000" for a negative zero
  return QString::number(value, 'f', decimals);
}

double MeterText::fixed(double value, int decimals) {
  const double read = toFixed(value, decimals).toDouble();
  // With four decimals -0.00004 becomes "-0.0000" and parses as negative zero; this returns a
  // plain 0.0.
  return read == 0.0 ? 0.0 : read;
}

}  // namespace experimentalApparatus::Electricity
