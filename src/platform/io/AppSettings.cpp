#include "platform/io/AppSettings.h"

#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <optional>

#include "platform/io/AppPaths.h"

namespace platform::io {

namespace {

QHash<QString, QVariant>& overrides() {
  static QHash<QString, QVariant> map;
  return map;
}

std::optional<QVariant> fromFile(const QString& path, const QString& key) {
  if (!QFileInfo(path).isFile()) return std::nullopt;
  const QSettings settings(path, QSettings::IniFormat);
  if (!settings.contains(key)) return std::nullopt;
  return settings.value(key);
}

std::optional<QVariant> lookup(const QString& key) {
  const auto& map = overrides();
  if (const auto it = map.constFind(key); it != map.constEnd()) return *it;
  if (auto v = fromFile(AppPaths::storageDir() + QLatin1Char('/') + AppSettings::kFileName, key)) {
    return v;
  }
  return fromFile(AppPaths::appDir() + QStringLiteral("/conf/") + AppSettings::kFileName, key);
}

}  // namespace

QVariant AppSettings::value(const QString& key, const QVariant& defaultValue) {
  return lookup(key).value_or(defaultValue);
}

QString AppSettings::text(const QString& key, const QString& defaultValue) {
  const auto v = lookup(key);
  return v ? v->toString() : defaultValue;
}

bool AppSettings::contains(const QString& key) {
  return lookup(key).has_value();
}

void AppSettings::setOverride(const QString& key, const QVariant& value) {
  overrides().insert(key, value);
}

void AppSettings::clearOverride(const QString& key) {
  overrides().remove(key);
}

void AppSettings::clearOverrides() {
  overrides().clear();
}

}  // namespace platform::io
