#pragma once

#include <QString>
#include <memory>

#include "platform/mvc/Mediator.h"

namespace platform::anim {
class Timer;
}
namespace simulation {
class MagneticField_Update;
}
namespace physics::extension {
class UMengExtension;
}

namespace physics::mediator {

// Usage analytics and the device bridge (Android and iOS only): usage events ("send_umeng"),
// the push alias of the signed-in user, the device compass for the magnetic field engine, the
// power accessory's state ("mag.onBatteryChanged") and joining the users' chat group. Where
// the analytics extension is missing, nothing here reaches outside the program.
class UMengMediator : public platform::mvc::Mediator {
 public:
  inline static const QString NAME = QStringLiteral("UMengMediator");
  // The setting that holds the chat group's join link.
  static constexpr const char* kGroupLinkKey = "share/groupJoinLink";
  static constexpr double SEARCH_MS = 1000.0;

  UMengMediator();
  ~UMengMediator() override;

  void onRegister() override;
  void onRemove() override;
  QStringList listNotificationInterests() const override;
  void handleNotification(const platform::mvc::Notification& note) override;

  // A device log line through the registered mediator's extension; nothing without one.
  static void log(const QString& text);

  // The wrapper; none where the extension is missing.
  extension::UMengExtension* um() const { return um_.get(); }
  bool isStart() const { return isStart_; }
  // The engine the compass feeds, once found.
  std::shared_ptr<simulation::MagneticField_Update> magneticEngine() const {
    return engine_.lock();
  }
  bool isSearching() const;

 private:
  void activated(bool active);
  void searchEngine();
  void onStatus(const QString& type, const QVariantMap& record);
  void joinGroup();

  std::shared_ptr<extension::UMengExtension> um_;
  bool isStart_ = false;
  std::weak_ptr<simulation::MagneticField_Update> engine_;
  std::shared_ptr<platform::anim::Timer> searchTimer_;
  int activityListener_ = 0;
  const std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};

}  // namespace physics::mediator
