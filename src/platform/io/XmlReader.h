#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "platform/io/XmlNode.h"

namespace platform::io {

// Parses XML documents into XmlNode trees. Accepts a UTF-8 byte-order mark, skips comments,
// processing instructions and the document type; reports errors instead of throwing.
class XmlReader {
 public:
  // Deeper documents are refused: nothing the system reads nests anywhere near this.
  static constexpr int kMaxDepth = 256;

  struct Result {
    std::optional<XmlNode> root;
    QString error;
    qint64 line = 0;
    qint64 column = 0;
    bool ok() const { return root.has_value(); }
  };

  // With maxElements >= 0, a document of more elements than that is refused as soon as the
  // reader meets the first one too many.
  static Result parse(const QByteArray& bytes, qint64 maxElements = -1);
  static Result parse(const QString& text, qint64 maxElements = -1);
  // Reads the file at an address ("app:///..." or a native path) and parses it.
  static Result readFile(const QString& address);
};

}  // namespace platform::io
