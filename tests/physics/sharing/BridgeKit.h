/*
 * Lets a test play the phone side of the extensions and read what was sent to it. Bridge installs
 * the fakes, the code under test calls them with JSON text, and the free functions turn the
 * recorded calls back into action and params. A Bridge has to exist before the wrappers are
 * created, because they look the extensions up by identifier. Its destructor removes the fakes and
 * all activity listeners but leaves the settings overrides for the test to clear.
 */
#pragma once

// The two phone extensions as scriptable fakes, installed under the identifiers the settings
// name, with helpers that read back the calls' envelopes.

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <memory>

#include "physics/extension/sharesdk/ShareSDKExtension.h"
#include "physics/extension/umeng/UMengExtension.h"
#include "platform/device/AppActivity.h"
#include "platform/device/NativeExtensions.h"
#include "platform/io/AppSettings.h"
#include "support/FakeNativeExtension.h"

namespace bridgekit {

inline const QString ANALYTICS_ID = QStringLiteral("test.extension.analytics");
inline const QString SHARING_ID = QStringLiteral("test.extension.sharing");

struct Envelope {
  QString function;
  QString action;
  // Kept as a QJsonValue so that a params member holding null can be told from one that is absent,
  // which is Undefined.
  QJsonValue params;
};

inline Envelope envelope(const testsupport::FakeNativeExtension::Call& call) {
  // Text that is not a JSON object gives an empty object here, so the action comes out empty and
  // the helper itself reports no failure.
  const QJsonObject object = QJsonDocument::fromJson(call.json.toUtf8()).object();
  return {call.function, object.value(QStringLiteral("action")).toString(),
          object.value(QStringLiteral("params"))};
}

inline QStringList actions(const testsupport::FakeNativeExtension& fake) {
  QStringList out;
  for (const auto& call : fake.calls()) out << envelope(call).action;
  return out;
}

// The envelopes of one action, in the order called.
inline std::vector<Envelope> callsOf(const testsupport::FakeNativeExtension& fake,
                                     const QString& action) {
  std::vector<Envelope> out;
  for (const auto& call : fake.calls()) {
    Envelope e = envelope(call);
    if (e.action == action) out.push_back(e);
  }
  return out;
}

// Installs fakes for the extensions (either may be left out) and points the settings at them.
struct Bridge {
  // Stays null when the extension is left out, so such a test must not use it.
  std::shared_ptr<testsupport::FakeNativeExtension> analytics;
  std::shared_ptr<testsupport::FakeNativeExtension> sharing;

  explicit Bridge(bool withAnalytics = true, bool withSharing = true) {
    using platform::io::AppSettings;
    AppSettings::setOverride(
        QString::fromLatin1(physics::extension::UMengExtension::kIdentifierKey), ANALYTICS_ID);
    AppSettings::setOverride(
        QString::fromLatin1(physics::extension::ShareSDKExtension::kIdentifierKey), SHARING_ID);
    if (withAnalytics) {
      analytics = std::make_shared<testsupport::FakeNativeExtension>(ANALYTICS_ID);
      platform::device::NativeExtensions::install(ANALYTICS_ID, analytics);
    }
    if (withSharing) {
      sharing = std::make_shared<testsupport::FakeNativeExtension>(SHARING_ID);
      platform::device::NativeExtensions::install(SHARING_ID, sharing);
    }
  }
  // Removes both identifiers whether or not they were installed, and clears the listeners of the
  // whole process, not only those added during this Bridge's life.
  ~Bridge() {
    platform::device::NativeExtensions::uninstall(ANALYTICS_ID);
    platform::device::NativeExtensions::uninstall(SHARING_ID);
    platform::device::AppActivity::clearListeners();
  }
  // A copy would uninstall the fakes in its own destructor while the first Bridge was still in
  // use.
  Bridge(const Bridge&) = delete;
  Bridge& operator=(const Bridge&) = delete;

  // An "SSDK_PA" answer.
  void answer(int platform, const QJsonValue& action, int status,
              const QJsonValue& res = QJsonValue::Undefined) const {
    // The action is a QJsonValue because answers may carry it as a number or as text. A res that
    // is not given is left out of the object, while an explicit null would be sent as null.
    QJsonObject level{{"platform", platform}, {"action", action}, {"status", status}};
    if (!res.isUndefined()) level.insert("res", res);
    // Needs the sharing fake, so the Bridge must have been made with withSharing set.
    sharing->emitStatus(QStringLiteral("SSDK_PA"),
                        QString::fromUtf8(QJsonDocument(level).toJson(QJsonDocument::Compact)));
  }
};

}  // namespace bridgekit
