#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QTcpServer>
#include <QUrl>
#include <memory>
#include <vector>

class QTcpSocket;

namespace testsupport {

// A small HTTP/1.1 server on 127.0.0.1 with an ephemeral port, for tests of network code. Each
// path answers as scripted: a status, headers and body after a delay, or misbehaviour (close
// without a reply, bytes that are not HTTP, no answer at all). One request per connection.
class LocalHttpServer {
 public:
  enum class Mode { Normal, CloseWithoutReply, Garbage, NeverReply };

  struct Response {
    int status = 200;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    int delayMs = 0;
    Mode mode = Mode::Normal;
  };

  struct Request {
    QByteArray method;
    QByteArray path;                        // without the query
    QByteArray query;                       // as sent, still percent-encoded
    QHash<QByteArray, QByteArray> headers;  // names in lower case
    QByteArray body;
  };

  LocalHttpServer();
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  bool isListening() const { return server_.isListening(); }
  quint16 port() const { return server_.serverPort(); }
  // http://127.0.0.1:<port> followed by the path (which may carry a query).
  QUrl url(const QString& pathAndQuery = QStringLiteral("/")) const;

  // Scripts the answer for a path (any method). Unscripted paths answer 404.
  void route(const QByteArray& path, Response response);
  const std::vector<Request>& requests() const { return requests_; }
  int requestCount(const QByteArray& path) const;

  // A local port on which nothing listens (a connection there is refused).
  static quint16 closedPort();
  static QByteArray reasonPhrase(int status);

 private:
  struct Connection;
  void accept();
  void onReadable(QTcpSocket* socket);
  void respond(QTcpSocket* socket, const Response& response);

  QTcpServer server_;
  QHash<QByteArray, Response> routes_;
  std::vector<Request> requests_;
  QHash<QTcpSocket*, QByteArray> buffers_;
};

}  // namespace testsupport
