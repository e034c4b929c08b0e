#pragma once

#include <functional>
#include <memory>

#include "platform/mvc/Notifier.h"

namespace platform::mvc {

class Notification;

// A command runs once per notification it is registered for: the facade makes a fresh object
// from its factory, binds it, calls execute and drops it. A command that must outlive execute
// (waiting on a reply) keeps itself alive through the callback it hands out.
class ICommand : public Notifier {
 public:
  virtual void execute(const Notification& note) = 0;
};

using CommandFactory = std::function<std::shared_ptr<ICommand>()>;

template <class C>
CommandFactory commandFactory() {
  return [] { return std::make_shared<C>(); };
}

}  // namespace platform::mvc
