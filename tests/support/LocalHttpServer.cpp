/*
 * A small HTTP server on the loopback interface that answers from a table of routes and records
 * what it was asked. Each accepted socket has a buffer that onReadable fills until a whole request
 * is there; the request is then parsed, recorded and matched by path, and respond writes the
 * answer at once or after a delay. Everything is driven by Qt signals and timers, so an event loop
 * must run in the thread of server_. Each reply that is sent ends its connection.
 */
#include "support/LocalHttpServer.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace testsupport {

LocalHttpServer::LocalHttpServer() {
  QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] { accept(); });
  // Port 0 lets the system pick a free port, so servers in parallel tests do not collide.
  server_.listen(QHostAddress::LocalHost, 0);
}

LocalHttpServer::~LocalHttpServer() {
  server_.close();
  // The sockets are children of server_ and may still emit disconnected while it is destroyed.
  // Cutting their connections first keeps the lambdas from touching buffers_ during this loop or
  // after its end.
  for (auto it = buffers_.begin(); it != buffers_.end(); ++it) it.key()->disconnect(&server_);
}

QUrl LocalHttpServer::url(const QString& pathAndQuery) const {
  return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(pathAndQuery));
}

void LocalHttpServer::route(const QByteArray& path, Response response) {
  routes_.insert(path, std::move(response));
}

int LocalHttpServer::requestCount(const QByteArray& path) const {
  int n = 0;
  // Compares the path without its query, so /a?x=1 and /a?x=2 both count for /a. Requests that
  // found no route count too.
  for (const auto& r : requests_) n += r.path == path ? 1 : 0;
  return n;
}

quint16 LocalHttpServer::closedPort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  const quint16 port = probe.serverPort();
  // Once the probe is closed nothing listens on the port it was given, so a connection there
  // should be refused.
  probe.close();
  return port;
}

QByteArray LocalHttpServer::reasonPhrase(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 204:
      return "No Content";
    case 301:
      return "Moved Permanently";
    case 400:
      return "Bad Request";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    case 500:
      return "Internal Server Error";
    case 503:
      return "Service Unavailable";
    default:
      return "Status";
  }
}

void LocalHttpServer::accept() {
  // One newConnection signal may stand for several waiting clients, hence the loop until the queue
  // is empty.
  while (QTcpSocket* socket = server_.nextPendingConnection()) {
    // The server object is the socket's parent; it goes with deleteLater once closed.
    buffers_.insert(socket, {});
    QObject::connect(socket, &QTcpSocket::readyRead, &server_,
                     [this, socket] { onReadable(socket); });
    QObject::connect(socket, &QTcpSocket::disconnected, &server_, [this, socket] {
      buffers_.remove(socket);
      socket->deleteLater();
    });
  }
}

void LocalHttpServer::onReadable(QTcpSocket* socket) {
  auto it = buffers_.find(socket);
  if (it == buffers_.end()) return;
  QByteArray& buffer = it.value();
  buffer += socket->readAll();
  const int headerEnd = buffer.indexOf("\r\n\r\n");
  // TCP may split a request anywhere, so an incomplete header stays in the buffer until the next
  // readyRead.
  if (headerEnd < 0) return;

  const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
  Request request;
  const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
  request.method = first.value(0);
  const QByteArray target = first.value(1);
  const int q = target.indexOf('?');
  // For the target /a?x=1, q is 2, the path becomes /a and the query x=1.
  request.path = q < 0 ? target : target.left(q);
  request.query = q < 0 ? QByteArray() : target.mid(q + 1);
  for (int i = 1; i < lines.size(); ++i) {
    const int colon = lines[i].indexOf(':');
    if (colon < 0) continue;
    // Names are stored in lower case so lookups need not care how the client wrote them; trimming
    // also removes the carriage return left by the split at the line feed.
    request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                           lines[i].mid(colon + 1).trimmed());
  }
  const int length = request.headers.value("content-length", "0").toInt();
  // The 4 is the blank line's \r\n\r\n. With headerEnd 50 and a length of 10, parsing goes on only
  // from 64 bytes; until then nothing is recorded, and the header is parsed anew on the next
  // arrival.
  if (buffer.size() < headerEnd + 4 + length) return;  // the body is still coming
  request.body = buffer.mid(headerEnd + 4, length);
  buffer.clear();
  // Recorded before the answer is chosen, so requests that are delayed or never answered are
  // visible to the test as well.
  requests_.push_back(request);

  Response response;
  if (const auto r = routes_.constFind(request.path); r != routes_.constEnd()) {
    response = *r;
  } else {
    response.status = 404;
    response.body = "no route";
  }
  if (response.delayMs > 0) {
    // The client may hang up during the delay, and the socket is then deleted; the guard turns
    // null instead of dangling. The lambda holds its own copy of the response, so changing the
    // route meanwhile does not alter this answer.
    const QPointer<QTcpSocket> guard(socket);
    QTimer::singleShot(response.delayMs, &server_, [this, guard, response] {
      if (guard && guard->state() == QAbstractSocket::ConnectedState) respond(guard, response);
    });
  } else {
    respond(socket, response);
  }
}

void LocalHttpServer::respond(QTcpSocket* socket, const Response& response) {
  switch (response.mode) {
    case Mode::NeverReply:
      // The socket stays open and silent, which leaves the client to run into its own timeout.
      return;
    case Mode::CloseWithoutReply:
      socket->disconnectFromHost();
      return;
    case Mode::Garbage:
      socket->write(QByteArray("\x01\x02 this is not http at all\r\n\r\n\xff\xfe"));
      socket->disconnectFromHost();
      return;
    case Mode::Normal:
      break;
  }
  QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' +
                   reasonPhrase(response.status) + "\r\n";
  bool hasType = false;
  for (const auto& [name, value] : response.headers) {
    out += name + ": " + value + "\r\n";
    hasType = hasType || name.toLower() == "content-type";
  }
  // The default type is added only if the route set none, whatever the case of its header name.
  if (!hasType) out += "Content-Type: application/octet-stream\r\n";
  out += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
  out += "Connection: close\r\n\r\n";
  out += response.body;
  socket->write(out);
  // Closes only after the pending bytes are written, so the reply is not cut short.
  socket->disconnectFromHost();
}

}  // namespace testsupport
