#pragma once

#include <QString>

namespace experimentalApparatus::Electricity {

// Number texts of the meters' readings.
class MeterText {
 public:
  MeterText() = delete;

  // `value` written with exactly `decimals` decimals, halves away from zero; a negative value
  // keeps its sign even when it rounds to zero ("-0.0000"), a zero of either sign reads "0.0000".
  static QString toFixed(double value, int decimals);
  // toFixed read back as a number.
  static double fixed(double value, int decimals);
};

}  // namespace experimentalApparatus::Electricity
