#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace platform::net {

enum class HttpErrorKind {
  None,
  InvalidRequest,  // the address is empty, relative or not http(s); nothing was sent
  HttpStatus,      // the server answered with a status of 400 or above
  Network,         // no connection, refused, broken transfer, bad reply framing, TLS failure
  Timeout,         // nothing arrived within the time-out
  NotAnImage,      // a picture download whose bytes do not decode as a picture
  TooLarge,        // the reply was larger than the request allowed
};

// The outcome of one request. The body is kept on an HTTP status failure too.
struct HttpResult {
  bool ok = false;
  int status = 0;  // HTTP status code, 0 when no reply arrived
  HttpErrorKind error = HttpErrorKind::None;
  QString message;
  QByteArray body;
  QUrl url;

  // The body as UTF-8 text (a leading byte-order mark dropped).
  QString text() const;
};

}  // namespace platform::net
