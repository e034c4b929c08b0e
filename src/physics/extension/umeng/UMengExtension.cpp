/*
 * Bridges C++ calls and extension events over one channel. Outward, each operation packs its
 * arguments into a JSON value and makes one channel call under its own name, ignoring any answer.
 * Inward, the listener set up by the constructor hands events to onStatus, which parses their text
 * and passes a record to the complete callback.
 */
#include "physics/extension/umeng/UMengExtension.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace physics::extension {

namespace {

// Two ways to say "no arguments": resume and pause send JSON null, the others without arguments
// send an empty object. They are different JSON values, so swapping them changes what the
// extension receives.
const QJsonValue kNull(QJsonValue::Null);
const QJsonObject kEmpty;

}  // namespace

std::shared_ptr<UMengExtension> UMengExtension::create() {
  auto wrapper = std::make_shared<UMengExtension>();
  // Availability is known only through the wrapper's own channel, so the object is built first and
  // dropped if the channel has no extension. Callers must check for null.
  if (!wrapper->isAvailable()) return nullptr;
  return wrapper;
}

UMengExtension::UMengExtension()
    : channel_(QString::fromLatin1(kIdentifierKey), DEFAULT_IDENTIFIER, FUNCTION) {
  // The lambda keeps a raw this pointer, so it is valid only while this object lives at the same
  // address.
  channel_.listen([this](const QString& code, const QString& level) { onStatus(code, level); });
}

void UMengExtension::setPlatformActionListener(Complete onComplete, Error onError,
                                               Cancel onCancel) {
  // Each call replaces all three callbacks, so an empty argument removes the earlier one. Events
  // arriving while no complete callback is set are dropped.
  onComplete_ = std::move(onComplete);
  onError_ = std::move(onError);
  onCancel_ = std::move(onCancel);
}

void UMengExtension::initUMeng(int sessionContinueMillis, bool canAutoLocation, bool isDebug) {
  channel_.call(QStringLiteral("initUMeng"),
                QJsonObject{{QStringLiteral("sessionContinueMillis"), sessionContinueMillis},
                            {QStringLiteral("canAutoLocation"), canAutoLocation},
                            {QStringLiteral("isDebug"), isDebug}});
}

void UMengExtension::update() {
  channel_.call(QStringLiteral("update"), kEmpty);
}

void UMengExtension::resume() {
  channel_.call(QStringLiteral("resume"), kNull);
}

void UMengExtension::pause() {
  channel_.call(QStringLiteral("pause"), kNull);
}

void UMengExtension::onGroupEvent(const QString& event_id, const QVariant& label, int acc) {
  QJsonObject params{{QStringLiteral("event_id"), event_id},
                     {QStringLiteral("label"), ExtensionChannel::textOrNull(label)}};
  // A count of 3 adds "acc": 3; a count of 1, zero or a negative one leaves the key out.
  if (acc > 1) params.insert(QStringLiteral("acc"), acc);
  channel_.call(QStringLiteral("onGroupEvent"), params);
}

void UMengExtension::addAlias(const QString& userid) {
  channel_.call(QStringLiteral("addAlias"), QJsonObject{{QStringLiteral("userid"), userid}});
}

void UMengExtension::removeAlias(const QString& userid) {
  channel_.call(QStringLiteral("removeAlias"), QJsonObject{{QStringLiteral("userid"), userid}});
}

void UMengExtension::reportError(const QString& error) {
  channel_.call(QStringLiteral("reportError"), QJsonObject{{QStringLiteral("error"), error}});
}

void UMengExtension::magInit() {
  channel_.call(QStringLiteral("magInit"), kEmpty);
}

void UMengExtension::magStart() {
  channel_.call(QStringLiteral("magStart"), kEmpty);
}

void UMengExtension::powerInit() {
  channel_.call(QStringLiteral("powerInit"), kEmpty);
}

void UMengExtension::log(const QString& mess) {
  channel_.call(QStringLiteral("log"), QJsonObject{{QStringLiteral("mess"), mess}});
}

void UMengExtension::onStatus(const QString& code, const QString& level) {
  const QJsonDocument doc = QJsonDocument::fromJson(level.toUtf8());
  // Text that is not valid JSON, or whose top level is not an object, is dropped silently.
  if (!doc.isObject()) return;
  const QJsonObject fields = doc.object();
  // Gives an unset QVariant when asText yields nothing. The key still enters the record, so
  // receivers find x, y and z present but must check their values.
  const auto textOf = [&fields](const char* name) -> QVariant {
    const auto text = ExtensionChannel::asText(fields.value(QLatin1String(name)));
    return text ? QVariant(*text) : QVariant();
  };
  if (code == QLatin1String("UMENG_MAG")) {
    if (onComplete_) {
      onComplete_(QStringLiteral("onSensorChanged"),
                  QVariantMap{{QStringLiteral("x"), textOf("x")},
                              {QStringLiteral("y"), textOf("y")},
                              {QStringLiteral("z"), textOf("z")}});
    }
  } else if (code == QLatin1String("UMENG_BATTERY")) {
    if (onComplete_) {
      onComplete_(QStringLiteral("onBatteryChanged"),
                  QVariantMap{{QStringLiteral("lian"), textOf("lian")}});
    }
  }
}

}  // namespace physics::extension
