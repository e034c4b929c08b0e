#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <type_traits>

namespace physics::logging {

// Text forms of logged values: numbers as the shortest text that reads back the same ("3",
// "0.5", "NaN"), booleans as "true" / "false", none as "null", lists as their items joined
// with ",".
QString textForm(const QVariant& value);
QString textForm(const QVariantList& values, const QString& separator = QStringLiteral(","));

// Turns any loggable argument into a value; C strings are taken as UTF-8.
template <class T>
QVariant logValue(const T& value) {
  if constexpr (std::is_same_v<T, QVariant>) {
    return value;
  } else if constexpr (std::is_array_v<T> || std::is_same_v<T, const char*> ||
                       std::is_same_v<T, char*>) {
    return QVariant(QString::fromUtf8(value));
  } else {
    return QVariant::fromValue(value);
  }
}

template <class... T>
QVariantList logValues(const T&... values) {
  return QVariantList{logValue(values)...};
}

}  // namespace physics::logging
