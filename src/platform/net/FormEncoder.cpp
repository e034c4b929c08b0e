/*
 * Converts between field lists and form-encoded bytes. Variant maps are first flattened to text
 * fields, so both encode overloads share one escaping path, and decode reverses it.
 */
#include "platform/net/FormEncoder.h"

#include <QVariant>

namespace platform::net {

QByteArray FormEncoder::encodeComponent(const QString& text) {
  // toPercentEncoding keeps exactly the unreserved characters; the form format spells a blank +.
  QByteArray out = text.toUtf8().toPercentEncoding();
  // A literal plus is already %2B by now, so only blanks become +: "a b+c" gives a+b%2Bc.
  out.replace("%20", "+");
  return out;
}

QByteArray FormEncoder::encode(const Fields& fields) {
  QByteArray out;
  for (const auto& [name, value] : fields) {
    // Even an empty field writes "=", so out is empty only before the first field.
    if (!out.isEmpty()) out += '&';
    out += encodeComponent(name);
    out += '=';
    out += encodeComponent(value);
  }
  return out;
}

FormEncoder::Fields FormEncoder::fromVariantMap(const QVariantMap& fields) {
  Fields out;
  out.reserve(fields.size());
  for (auto it = fields.constBegin(); it != fields.constEnd(); ++it) {
    const QVariant& v = it.value();
    QString text;
    if (v.isValid() && !v.isNull()) {
      text = v.typeId() == QMetaType::Bool
                 ? (v.toBool() ? QStringLiteral("true") : QStringLiteral("false"))
                 : v.toString();
    }
    out.append({it.key(), text});
  }
  return out;
}

QByteArray FormEncoder::encode(const QVariantMap& fields) {
  return encode(fromVariantMap(fields));
}

FormEncoder::Fields FormEncoder::decode(const QByteArray& body) {
  Fields out;
  if (body.isEmpty()) return out;
  for (const QByteArray& pair : body.split('&')) {
    // Only the first = splits: a=b=c gives a and b=c.
    const int eq = pair.indexOf('=');
    QByteArray name = eq < 0 ? pair : pair.left(eq);
    QByteArray value = eq < 0 ? QByteArray() : pair.mid(eq + 1);
    // Must precede percent-decoding, or a plus decoded from %2B would turn into a blank.
    name.replace('+', ' ');
    value.replace('+', ' ');
    out.append({QString::fromUtf8(QByteArray::fromPercentEncoding(name)),
                QString::fromUtf8(QByteArray::fromPercentEncoding(value))});
  }
  return out;
}

}  // namespace platform::net
