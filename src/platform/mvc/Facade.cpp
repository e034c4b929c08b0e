#include "platform/mvc/Facade.h"
#include "platform/device/UncaughtErrors.h"

#include <algorithm>

namespace platform::mvc {

Facade::~Facade() = default;

std::shared_ptr<Facade>& Facade::instanceSlot() {
  static std::shared_ptr<Facade> instance;
  return instance;
}

Facade& Facade::getInstance() {
  return getInstanceAs<Facade>();
}

void Facade::reset() {
  // Move out first: destructors of registered objects may ask for the instance again.
  std::shared_ptr<Facade> old = std::move(instanceSlot());
  instanceSlot().reset();
  old.reset();
}

void Facade::addObserver(const QString& name, const ObserverPtr& observer) {
  observers_[name].push_back(observer);
}

void Facade::removeObserver(const QString& name, const ObserverPtr& observer) {
  observer->active = false;
  auto it = observers_.find(name);
  if (it == observers_.end()) {
    return;
  }
  std::vector<ObserverPtr>& list = it.value();
  list.erase(std::remove(list.begin(), list.end(), observer), list.end());
  if (list.empty()) {
    observers_.erase(it);
  }
}

void Facade::registerCommand(const QString& name, CommandFactory factory) {
  if (!factory) {
    return;
  }
  commands_.insert(name, std::move(factory));
  if (!commandObservers_.contains(name)) {
    auto observer = std::make_shared<Observer>();
    observer->command = true;
    commandObservers_.insert(name, observer);
    addObserver(name, observer);
  }
}

void Facade::removeCommand(const QString& name) {
  commands_.remove(name);
  if (ObserverPtr observer = commandObservers_.take(name)) {
    removeObserver(name, observer);
  }
}

bool Facade::hasCommand(const QString& name) const {
  return commands_.contains(name);
}

void Facade::executeCommand(const Notification& note) {
  auto it = commands_.constFind(note.name());
  if (it == commands_.constEnd()) {
    return;
  }
  const CommandFactory factory = it.value();  // the command may replace its own registration
  std::shared_ptr<ICommand> command = factory();
  if (!command) {
    return;
  }
  command->initializeNotifier(weak_from_this());
  command->execute(note);
}

bool Facade::registerMediator(std::shared_ptr<Mediator> mediator) {
  if (!mediator) {
    return false;
  }
  const QString name = mediator->mediatorName();
  if (mediators_.contains(name)) {
    return false;
  }
  mediators_.insert(name, mediator);
  mediator->initializeNotifier(weak_from_this());

  std::vector<std::pair<QString, ObserverPtr>> own;
  const QStringList interests = mediator->listNotificationInterests();
  for (const QString& interest : interests) {
    const bool seen = std::any_of(own.begin(), own.end(),
                                  [&](const auto& entry) { return entry.first == interest; });
    if (seen) {
      continue;  // one handler call per notification, however often it is listed
    }
    auto observer = std::make_shared<Observer>();
    observer->mediator = mediator;
    addObserver(interest, observer);
    own.emplace_back(interest, observer);
  }
  mediatorObservers_.insert(name, std::move(own));

  mediator->onRegister();
  return true;
}

std::shared_ptr<Mediator> Facade::retrieveMediator(const QString& name) const {
  return mediators_.value(name);
}

std::shared_ptr<Mediator> Facade::removeMediator(const QString& name) {
  std::shared_ptr<Mediator> mediator = mediators_.take(name);
  if (!mediator) {
    return nullptr;
  }
  const auto own = mediatorObservers_.take(name);
  for (const auto& [interest, observer] : own) {
    removeObserver(interest, observer);
  }
  mediator->onRemove();
  return mediator;
}

bool Facade::hasMediator(const QString& name) const {
  return mediators_.contains(name);
}

void Facade::registerProxy(std::shared_ptr<Proxy> proxy) {
  if (!proxy) {
    return;
  }
  const QString name = proxy->proxyName();
  std::shared_ptr<Proxy> old = proxies_.value(name);
  if (old == proxy) {
    return;
  }
  proxies_.insert(name, proxy);
  proxy->initializeNotifier(weak_from_this());
  if (old) {
    old->onRemove();
  }
  proxy->onRegister();
}

std::shared_ptr<Proxy> Facade::retrieveProxy(const QString& name) const {
  return proxies_.value(name);
}

std::shared_ptr<Proxy> Facade::removeProxy(const QString& name) {
  std::shared_ptr<Proxy> proxy = proxies_.take(name);
  if (proxy) {
    proxy->onRemove();
  }
  return proxy;
}

bool Facade::hasProxy(const QString& name) const {
  return proxies_.contains(name);
}

void Facade::sendNotification(const QString& name, const QVariant& body, const QString& type) {
  sendNotification(Notification(name, body, type));
}

void Facade::sendNotification(const Notification& note) {
  // Handlers may drop the facade itself (reset in a test); finish on this instance.
  const std::shared_ptr<Facade> keepAlive = weak_from_this().lock();

  auto it = observers_.constFind(note.name());
  if (it == observers_.constEnd()) {
    return;
  }
  // A copy: handlers may add or remove observers of this very name.
  const std::vector<ObserverPtr> observers = it.value();
  for (const ObserverPtr& observer : observers) {
    if (!observer->active) {
      continue;  // removed by an earlier handler of this notification
    }
    if (observer->command) {
      platform::device::UncaughtErrors::guard([&] { executeCommand(note); });
    } else if (std::shared_ptr<Mediator> mediator = observer->mediator.lock()) {
      // Held for the call, so a mediator may remove itself from its own handler.
      platform::device::UncaughtErrors::guard([&] { mediator->handleNotification(note); });
    }
  }
}

}  // namespace platform::mvc
