#pragma once

#include <QJsonValue>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

#include "platform/device/INativeExtension.h"

namespace physics::extension {

// What both device-extension wrappers share: the extension found by its identifier, the call
// envelope {"action", "params"} written as JSON text to the extension's one function, the
// status events and the application's invocations forwarded as "handleOpenURL".
class ExtensionChannel {
 public:
  using StatusHandler = std::function<void(const QString& code, const QString& level)>;

  // Looks the extension up by the identifier held in the setting `identifierKey` (the default
  // identifier without one); a setting left empty names no extension.
  ExtensionChannel(const QString& identifierKey, const QString& defaultIdentifier,
                   QString functionName);
  ExtensionChannel(const ExtensionChannel&) = delete;
  ExtensionChannel& operator=(const ExtensionChannel&) = delete;
  ~ExtensionChannel();

  bool isAvailable() const;
  // Starts hearing status events (each with a level text; those without one are dropped) and
  // forwarding invocations. Once only; the handler runs while this channel lives.
  void listen(StatusHandler handler);

  // One call: params is a JSON object, null, or {} as the operation's table says.
  std::optional<QString> call(const QString& action, const QJsonValue& params);

  // A record field as JSON: a text, or null when the variant is not set.
  static QJsonValue textOrNull(const QVariant& value);
  // A JSON value written as text the way the extension's own JSON spells it: 9 -> "9",
  // -30 -> "-30", "ab" -> "ab"; none for null, absent, objects and arrays.
  static std::optional<QString> asText(const QJsonValue& value);

 private:
  void forwardInvocation(const QStringList& arguments);

  std::shared_ptr<platform::device::INativeExtension> extension_;
  QString functionName_;
  int statusListener_ = 0;
  int invocationListener_ = 0;
  const std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};

}  // namespace physics::extension
