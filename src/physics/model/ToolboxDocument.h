#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

#include "platform/io/XmlNode.h"

namespace platform::display {
class DisplayObject;
}

namespace physics::model {

// The toolbox document: root/menu with one element per apparatus, whose element name picks
// the toolbox tab ("free", "paid", "assist"). The document is built in; a file toolBox.xml in
// the application folder replaces it. That file is one typed object, zlib-compressed, whose
// field "data" holds the Base64 of the document's UTF-8 text. A file that cannot be read,
// inflated, decoded or parsed puts an error box on the stage and the built-in document is used.
//
// This is what PhysicsDataProxy.EXPERIMENT_XML (and UserData.EXPERIMENT_XML) hand out.
class ToolboxDocument {
 public:
  inline static const QString FILE_ADDRESS = QStringLiteral("app:///toolBox.xml");
  inline static const QString ERROR_TEXT = QStringLiteral("数据读取出错!");
  static constexpr double ERROR_BOX_SIZE = 400.0;
  // Bounds for the external file: far above any real toolbox, far below trouble.
  static constexpr qint64 MAX_FILE_BYTES = 4 * 1024 * 1024;
  static constexpr qsizetype MAX_INFLATED_BYTES = 16 * 1024 * 1024;
  // Every entry becomes a tile at start-up: a file of more elements than this besides its root
  // and menu is refused like a broken one.
  static constexpr qint64 MAX_ENTRIES = 3000;

  ToolboxDocument() = delete;

  // The document, loaded on the first call and kept for the run. Every call answers a copy of
  // its own, so no reader changes what the others see.
  static platform::io::XmlNode EXPERIMENT_XML();

  // The built-in document's text.
  static const QString& builtInXml();

  struct Decoded {
    platform::io::XmlNode document;  // null on failure
    QString error;
    bool ok() const { return error.isEmpty(); }
  };
  // The document held by the bytes of an external toolbox file.
  static Decoded decodeExternal(const QByteArray& fileBytes);

  // The error box while it is shown (tests).
  static std::shared_ptr<platform::display::DisplayObject> errorBox();
  // Forgets the loaded document and the error box (tests).
  static void resetForTests();

 private:
  static platform::io::XmlNode load();
  static void showErrorBox();
};

}  // namespace physics::model
