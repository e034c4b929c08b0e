/*
 * Carries calls to one native extension and brings its events back. The constructor resolves the
 * extension once; while there is none, listen() does nothing and call() returns no value. Calls
 * are answered directly with the extension's reply, whereas events arrive through the handler
 * given to listen(), which also starts the forwarding of application invocations. Both
 * registrations are tied to a life token and undone in the destructor.
 */
#include "physics/extension/ExtensionChannel.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <cmath>

#include "platform/device/AppActivity.h"
#include "platform/device/NativeExtensions.h"
#include "platform/io/AppSettings.h"

namespace physics::extension {

using platform::device::AppActivity;
using platform::device::NativeExtensions;

ExtensionChannel::ExtensionChannel(const QString& identifierKey, const QString& defaultIdentifier,
                                   QString functionName)
    : functionName_(std::move(functionName)) {
  // Trimmed, so a setting of blanks alone also names no extension.
  const QString identifier =
      platform::io::AppSettings::text(identifierKey, defaultIdentifier).trimmed();
  if (!identifier.isEmpty()) extension_ = NativeExtensions::get(identifier);
}

ExtensionChannel::~ExtensionChannel() {
  // An id of 0 means nothing was registered, as when listen() was never called.
  if (extension_ && statusListener_ != 0) extension_->removeStatusListener(statusListener_);
  if (invocationListener_ != 0) AppActivity::removeListener(invocationListener_);
}

bool ExtensionChannel::isAvailable() const {
  return extension_ && extension_->isAvailable();
}

void ExtensionChannel::listen(StatusHandler handler) {
  // The listener id doubles as the "already listening" mark, so the handler of a second call is
  // ignored.
  if (!extension_ || statusListener_ != 0) return;
  statusListener_ = extension_->addStatusListener(
      life_, [handler = std::move(handler)](const platform::device::NativeStatusEvent& event) {
        if (!event.level || !handler) return;
        handler(event.code, *event.level);
      });
  // The lambda below uses this, so it first tests whether the channel still exists. The pointer
  // has to be weak: a strong copy held by the lambda would keep the token alive and the test would
  // never fail.
  const std::weak_ptr<const int> alive = life_;
  invocationListener_ =
      AppActivity::addInvocationListener(life_, [this, alive](const QStringList& arguments) {
        if (!alive.expired()) forwardInvocation(arguments);
      });
}

std::optional<QString> ExtensionChannel::call(const QString& action, const QJsonValue& params) {
  if (!extension_) return std::nullopt;
  // For the action "toast" the text sent is {"action":"toast","params":{"message":"hi"}}.
  QJsonObject envelope{{QStringLiteral("action"), action}, {QStringLiteral("params"), params}};
  const QString json = QString::fromUtf8(QJsonDocument(envelope).toJson(QJsonDocument::Compact));
  return extension_->call(functionName_, json);
}

QJsonValue ExtensionChannel::textOrNull(const QVariant& value) {
  if (!value.isValid() || value.isNull()) return QJsonValue(QJsonValue::Null);
  return QJsonValue(value.toString());
}

std::optional<QString> ExtensionChannel::asText(const QJsonValue& value) {
  if (value.isString()) return value.toString();
  if (value.isBool()) return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
  if (value.isDouble()) {
    // Below 1e15 a double holds whole numbers exactly and the cast to qint64 cannot overflow. 0.5
    // fails the trunc test and takes the general form.
    const double number = value.toDouble();
    // Whole numbers without a fraction ("9", not "9.0"); others in their shortest form.
    if (std::isfinite(number) && number == std::trunc(number) && std::abs(number) < 1e15) {
      return QString::number(static_cast<qint64>(number));
    }
    return QString::number(number, 'g', QLocale::FloatingPointShortest);
  }
  return std::nullopt;
}

void ExtensionChannel::forwardInvocation(const QStringList& arguments) {
  if (arguments.isEmpty()) return;
  // Missing positions become null: with one argument, url is set while source_app and annotation
  // are sent as null.
  const auto at = [&arguments](int i) {
    return i < arguments.size() ? QJsonValue(arguments[i]) : QJsonValue(QJsonValue::Null);
  };
  call(QStringLiteral("handleOpenURL"), QJsonObject{{QStringLiteral("url"), at(0)},
                                                    {QStringLiteral("source_app"), at(1)},
                                                    {QStringLiteral("annotation"), at(2)}});
}

}  // namespace physics::extension
