#pragma once

#include <QString>
#include <QVariant>

namespace platform::io {

// Deployment settings (server addresses, platform overrides). A value is looked up, first hit
// wins, in: overrides set by code (tests), "settings.ini" in the storage folder (a deployment's
// own choices), "conf/settings.ini" in the application folder (shipped defaults). Keys are
// "group/name". There is no command line and no environment variable for any of them.
class AppSettings {
 public:
  static constexpr const char* kFileName = "settings.ini";

  static QVariant value(const QString& key, const QVariant& defaultValue = {});
  static QString text(const QString& key, const QString& defaultValue = {});
  static bool contains(const QString& key);

  static void setOverride(const QString& key, const QVariant& value);
  static void clearOverride(const QString& key);
  static void clearOverrides();
};

}  // namespace platform::io
