/*
 * Decodes a reply body as UTF-8, stepping over a leading three-byte mark.
 */
#include "platform/net/HttpResult.h"

namespace platform::net {

QString HttpResult::text() const {
  if (body.startsWith("\xEF\xBB\xBF"))
    return QString::fromUtf8(body.constData() + 3, body.size() - 3);
  return QString::fromUtf8(body);
}

}  // namespace platform::net
