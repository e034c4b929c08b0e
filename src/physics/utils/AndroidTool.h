#pragma once

#include <QString>
#include <memory>

namespace physics::utils {

// Asks the device-utility native extension whether the device has a network connection.
class AndroidTool {
 public:
  // The extension and its function; the answer is a JSON object {"isConnected": Boolean,
  // "typeName": text}, or nothing.
  inline static const QString EXTENSION_ID = QStringLiteral("deviceUtil");
  inline static const QString CONNECTIVITY_FUNCTION = QStringLiteral("getConnectivity");

  static AndroidTool& getInstance();

  // True only when the extension answers with a record whose isConnected is true.
  bool isConnected() const;

 private:
  AndroidTool() = default;
};

}  // namespace physics::utils
