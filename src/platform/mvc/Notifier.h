#pragma once

#include <QString>
#include <QVariant>
#include <memory>

namespace platform::mvc {

class Facade;
class Notification;

// Base of commands, mediators and proxies: sends notifications through the facade it belongs
// to. The facade binds it on registration (commands: before execute). An object that was never
// bound, or whose facade is gone, uses Facade::getInstance().
class Notifier {
 public:
  virtual ~Notifier() = default;

  void sendNotification(const QString& name, const QVariant& body = {},
                        const QString& type = {}) const;
  void sendNotification(const Notification& note) const;

  Facade& facade() const;

  void initializeNotifier(std::weak_ptr<Facade> facade) { facade_ = std::move(facade); }
  const std::weak_ptr<Facade>& facadeRef() const { return facade_; }

 private:
  std::weak_ptr<Facade> facade_;
};

}  // namespace platform::mvc
