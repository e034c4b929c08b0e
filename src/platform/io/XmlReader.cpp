#include "platform/io/XmlReader.h"

#include <QXmlStreamReader>
#include <vector>

#include "platform/io/AppPaths.h"
#include "platform/io/File.h"

namespace platform::io {

namespace {

XmlReader::Result fail(const QXmlStreamReader& reader, const QString& message) {
  XmlReader::Result r;
  r.error = message;
  r.line = reader.lineNumber();
  r.column = reader.columnNumber();
  return r;
}

XmlReader::Result run(QXmlStreamReader& reader, qint64 maxElements) {
  // Open elements; each is moved into its parent when it closes.
  std::vector<XmlNode> open;
  qint64 elements = 0;
  std::vector<bool> hasChildElements;
  std::optional<XmlNode> root;
  while (!reader.atEnd()) {
    const auto token = reader.readNext();
    switch (token) {
      case QXmlStreamReader::StartElement: {
        if (root) return fail(reader, QStringLiteral("content after the root element"));
        if (int(open.size()) >= XmlReader::kMaxDepth) {
          return fail(reader, QStringLiteral("elements nested too deeply"));
        }
        if (maxElements >= 0 && ++elements > maxElements) {
          return fail(reader, QStringLiteral("more than %1 elements").arg(maxElements));
        }
        if (!hasChildElements.empty()) hasChildElements.back() = true;
        XmlNode node(reader.qualifiedName().toString());
        for (const auto& a : reader.attributes()) {
          node.setAttribute(a.qualifiedName().toString(), a.value().toString());
        }
        open.push_back(std::move(node));
        hasChildElements.push_back(false);
        break;
      }
      case QXmlStreamReader::EndElement: {
        XmlNode node = std::move(open.back());
        open.pop_back();
        if (hasChildElements.back() && node.text().trimmed().isEmpty()) node.setText({});
        hasChildElements.pop_back();
        if (open.empty()) {
          root = std::move(node);
        } else {
          open.back().appendChild(std::move(node));
        }
        break;
      }
      case QXmlStreamReader::Characters:
        if (!open.empty()) open.back().appendText(reader.text());
        break;
      default:
        // Comments, processing instructions, the document type and entity references that
        // the reader did not resolve carry nothing the system reads.
        break;
    }
  }
  if (reader.hasError()) return fail(reader, reader.errorString());
  if (!root) return fail(reader, QStringLiteral("no root element"));
  XmlReader::Result r;
  r.root = std::move(root);
  return r;
}

}  // namespace

XmlReader::Result XmlReader::parse(const QByteArray& bytes, qint64 maxElements) {
  QByteArray data = bytes;
  if (data.startsWith("\xEF\xBB\xBF")) data.remove(0, 3);
  QXmlStreamReader reader(data);
  return run(reader, maxElements);
}

XmlReader::Result XmlReader::parse(const QString& text, qint64 maxElements) {
  QString data = text;
  if (data.startsWith(QChar(0xFEFF))) data.remove(0, 1);
  QXmlStreamReader reader(data);
  return run(reader, maxElements);
}

XmlReader::Result XmlReader::readFile(const QString& address) {
  const QString path = AppPaths::resolve(address);
  const auto bytes = File::readBytes(path);
  if (!bytes) {
    Result r;
    r.error = QStringLiteral("cannot read ") + address;
    return r;
  }
  return parse(*bytes);
}

}  // namespace platform::io
