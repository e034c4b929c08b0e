#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <memory>

#include "physics/extension/ExtensionChannel.h"

namespace physics::extension {

// The analytics and sensor extension of phones: usage events, the push alias, error reports,
// device log lines, the magnetometer and the power accessory. Every operation is one call of
// "UMengUtils"; the extension's "UMENG_MAG" and "UMENG_BATTERY" events come back through the
// complete callback as ("onSensorChanged", {x, y, z}) and ("onBatteryChanged", {lian}), every
// value as text.
class UMengExtension {
 public:
  // The setting that names the extension, and the name without one.
  static constexpr const char* kIdentifierKey = "device/analyticsExtension";
  inline static const QString DEFAULT_IDENTIFIER = QStringLiteral("uMeng");
  inline static const QString FUNCTION = QStringLiteral("UMengUtils");

  using Complete = std::function<void(const QString& type, const QVariantMap& record)>;
  using Error = std::function<void(const QString& type, const QVariant& record)>;
  using Cancel = std::function<void(const QString& type)>;

  // None where the extension is missing (every desktop build).
  static std::shared_ptr<UMengExtension> create();
  UMengExtension();

  void setPlatformActionListener(Complete onComplete, Error onError = {}, Cancel onCancel = {});

  void initUMeng(int sessionContinueMillis = 60000, bool canAutoLocation = true,
                 bool isDebug = false);
  void update();
  void resume();
  void pause();
  // `label` may be unset: it then travels as null.
  void onGroupEvent(const QString& event_id, const QVariant& label, int acc = 1);
  void addAlias(const QString& userid);
  void removeAlias(const QString& userid);
  void reportError(const QString& error);
  void magInit();
  void magStart();
  void powerInit();
  void log(const QString& mess);

  bool isAvailable() const { return channel_.isAvailable(); }

 private:
  void onStatus(const QString& code, const QString& level);

  ExtensionChannel channel_;
  Complete onComplete_;
  Error onError_;
  Cancel onCancel_;
};

}  // namespace physics::extension
