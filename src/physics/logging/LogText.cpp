/*
 * Converts logged values to text by their stored type; lists recurse through itemText, so nested
 * lists come out as one flat line.
 */
#include "physics/logging/LogText.h"

#include <QLocale>
#include <QStringList>
#include <cmath>

namespace physics::logging {

namespace {

QString numberText(double d) {
  // Handled first because QString::number would write "nan" and "inf" instead of these spellings.
  if (std::isnan(d)) return QStringLiteral("NaN");
  if (std::isinf(d)) return d > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
  return QString::number(d, 'g', QLocale::FloatingPointShortest);
}

// Items of a list: none becomes the empty text, as it does when a list is joined.
QString itemText(const QVariant& value) {
  if (!value.isValid() || value.isNull()) return {};
  return textForm(value);
}

}  // namespace

QString textForm(const QVariant& value) {
  if (!value.isValid() || value.isNull()) return QStringLiteral("null");
  switch (value.typeId()) {
    case QMetaType::Bool:
      return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Double:
    case QMetaType::Float:
      return numberText(value.toDouble());
    case QMetaType::QVariantList: {
      QStringList parts;
      // The list (1, none, (2, 3)) gives "1,,2,3": the empty item keeps its comma and the nesting
      // is lost.
      for (const QVariant& item : value.toList()) parts.push_back(itemText(item));
      return parts.join(QLatin1Char(','));
    }
    case QMetaType::QStringList:
      return value.toStringList().join(QLatin1Char(','));
    default:
      // A type that QVariant cannot convert to a string gives empty text.
      return value.toString();
  }
}

QString textForm(const QVariantList& values, const QString& separator) {
  QStringList parts;
  parts.reserve(values.size());
  // Unlike items of a nested list, a none at this level is written as "null".
  for (const QVariant& value : values) parts.push_back(textForm(value));
  return parts.join(separator);
}

}  // namespace physics::logging
