#pragma once

#include <QHash>
#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <memory>
#include <vector>

#include "platform/mvc/ICommand.h"
#include "platform/mvc/Mediator.h"
#include "platform/mvc/Notification.h"
#include "platform/mvc/Proxy.h"

namespace platform::mvc {

// The one switchboard of the application: commands by notification name, mediators and proxies
// by name.
//
// Delivery is synchronous: sendNotification returns once every observer of that name has run.
// Observers run in the order they were registered. A command counts as one observer of its
// notification name, placed when that name first gets a command (replacing the command of a
// name keeps its place; removing and registering again puts it last).
//
// Handlers may register and remove commands, mediators and proxies during a notification:
// - observers added during a notification (a new mediator, a new command name) first hear the
//   next notification of that name, not the one being delivered;
// - a mediator or command removed during a notification is not called for the rest of it.
//
// The facade holds mediators and proxies by shared_ptr; commands live for their execute only.
// Facades are made with std::make_shared (the singleton is); mediators, proxies and commands
// keep a weak reference back to the facade they were registered with.
class Facade : public std::enable_shared_from_this<Facade> {
 public:
  Facade() = default;
  virtual ~Facade();
  Facade(const Facade&) = delete;
  Facade& operator=(const Facade&) = delete;

  // The application's facade, made by the first call. An application facade class gets itself
  // installed by calling getInstanceAs<ItsClass>() before anything else asks.
  static Facade& getInstance();
  // Drops the instance with everything registered in it (for tests); nothing is told. A
  // notification running at that moment finishes on the old instance.
  static void reset();

  // Commands: `factory` makes a fresh command for each notification of `name`.
  void registerCommand(const QString& name, CommandFactory factory);
  template <class C>
  void registerCommand(const QString& name) {
    registerCommand(name, commandFactory<C>());
  }
  void removeCommand(const QString& name);
  bool hasCommand(const QString& name) const;

  // Mediators: interests take effect before onRegister runs, so a notification sent back from
  // onRegister reaches the new mediator. A second mediator under a taken name is refused.
  bool registerMediator(std::shared_ptr<Mediator> mediator);
  std::shared_ptr<Mediator> retrieveMediator(const QString& name) const;
  template <class M>
  std::shared_ptr<M> retrieveMediatorAs(const QString& name) const {
    return std::dynamic_pointer_cast<M>(retrieveMediator(name));
  }
  // Stops its notifications, then calls onRemove; returns the removed mediator or null.
  std::shared_ptr<Mediator> removeMediator(const QString& name);
  bool hasMediator(const QString& name) const;

  // Proxies: a proxy under a taken name replaces the old one (whose onRemove runs first).
  void registerProxy(std::shared_ptr<Proxy> proxy);
  std::shared_ptr<Proxy> retrieveProxy(const QString& name) const;
  template <class P>
  std::shared_ptr<P> retrieveProxyAs(const QString& name) const {
    return std::dynamic_pointer_cast<P>(retrieveProxy(name));
  }
  std::shared_ptr<Proxy> removeProxy(const QString& name);
  bool hasProxy(const QString& name) const;

  void sendNotification(const QString& name, const QVariant& body = {}, const QString& type = {});
  void sendNotification(const Notification& note);

 protected:
  // Runs once, right after getInstanceAs made the instance: register the command table here.
  virtual void initializeFacade() {}

  template <class T>
  static T& getInstanceAs() {
    std::shared_ptr<Facade>& slot = instanceSlot();
    if (!slot) {
      auto made = std::make_shared<T>();
      slot = made;
      static_cast<Facade&>(*made)
          .initializeFacade();  // through the base: overrides may be protected
      return *made;
    }
    T* typed = dynamic_cast<T*>(slot.get());
    if (!typed) {
      qFatal("Facade::getInstanceAs: another facade class was installed first");
    }
    return *typed;
  }

 private:
  struct Observer {
    std::weak_ptr<Mediator> mediator;  // for a mediator's interest
    bool command = false;              // the command observer of a name
    bool active = true;
  };
  using ObserverPtr = std::shared_ptr<Observer>;

  static std::shared_ptr<Facade>& instanceSlot();

  void addObserver(const QString& name, const ObserverPtr& observer);
  void removeObserver(const QString& name, const ObserverPtr& observer);
  void executeCommand(const Notification& note);

  QHash<QString, std::vector<ObserverPtr>> observers_;
  QHash<QString, CommandFactory> commands_;
  QHash<QString, ObserverPtr> commandObservers_;
  QHash<QString, std::shared_ptr<Mediator>> mediators_;
  QHash<QString, std::vector<std::pair<QString, ObserverPtr>>> mediatorObservers_;
  QHash<QString, std::shared_ptr<Proxy>> proxies_;
};

}  // namespace platform::mvc
