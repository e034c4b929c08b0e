#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariantMap>

namespace platform::net {

// Builds application/x-www-form-urlencoded bodies and query strings: every name and value as
// UTF-8, percent-encoded except letters, digits and "-._~", a blank written as "+".
class FormEncoder {
 public:
  using Fields = QList<QPair<QString, QString>>;

  static QByteArray encode(const Fields& fields);
  // Values go out as their text (integers in decimal, true/false, empty for a null value).
  static QByteArray encode(const QVariantMap& fields);
  static Fields fromVariantMap(const QVariantMap& fields);
  static QByteArray encodeComponent(const QString& text);
  // The reverse, for tests and the local test server: "+" is a blank, %XX a byte.
  static Fields decode(const QByteArray& body);
};

}  // namespace platform::net
