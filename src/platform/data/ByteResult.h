#pragma once

#include <QByteArray>
#include <QString>

namespace platform::data {

// Bytes or the reason there are none.
struct ByteResult {
  QByteArray bytes;
  QString error;

  bool ok() const { return error.isEmpty(); }
  static ByteResult success(QByteArray bytes) { return {std::move(bytes), {}}; }
  static ByteResult failure(QString error) { return {{}, std::move(error)}; }
};

}  // namespace platform::data
