#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

#include "platform/display/Event.h"

namespace platform::display {

using Listener = std::function<void(Event&)>;
// Handle of one registration; 0 is never handed out.
using ListenerId = quint64;

// Keeps listeners by event type and dispatches events to them, bubbling up the parent chain
// when the event bubbles. A listener may remove itself, other listeners or its own object while
// it runs: the dispatch holds strong references to the target, its ancestors and the listeners.
// Listeners added during a dispatch take part from the next dispatch on; listeners removed
// during a dispatch are not called by it any more.
class EventDispatcher : public std::enable_shared_from_this<EventDispatcher> {
 public:
  EventDispatcher() = default;
  virtual ~EventDispatcher();
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  ListenerId addEventListener(const QString& type, Listener listener);
  // True when the registration existed.
  bool removeEventListener(const QString& type, ListenerId id);
  void removeEventListeners(const QString& type);
  void removeEventListeners();
  bool hasEventListener(const QString& type) const;

  void dispatchEvent(Event& event);
  void dispatchEventWith(const QString& type, bool bubbles = false, const QVariant& data = {});

 protected:
  // The next object an event bubbles to; display objects answer their parent.
  virtual EventDispatcher* bubbleParent() const { return nullptr; }
  // Calls this object's listeners for the event; answers whether propagation was stopped.
  bool invokeEvent(Event& event);

 private:
  friend class TouchProcessor;
  struct Entry {
    ListenerId id;
    Listener fn;
    bool removed = false;
  };
  using EntryList = std::vector<std::shared_ptr<Entry>>;
  struct TypeListeners {
    QString type;
    std::shared_ptr<EntryList> entries;
  };

  TypeListeners* find(const QString& type);
  const TypeListeners* find(const QString& type) const;
  // The list to change in place: copied first when a dispatch still walks the current one.
  EntryList& writable(TypeListeners& slot);

  std::vector<TypeListeners> listeners_;
};

template <class T>
std::shared_ptr<T> Event::targetAs() const {
  if (target_ == nullptr) return {};
  return std::dynamic_pointer_cast<T>(target_->weak_from_this().lock());
}

template <class T>
std::shared_ptr<T> Event::currentTargetAs() const {
  if (currentTarget_ == nullptr) return {};
  return std::dynamic_pointer_cast<T>(currentTarget_->weak_from_this().lock());
}

}  // namespace platform::display
