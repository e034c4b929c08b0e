/*
 * Stores listeners in one slot per event type and calls them for the target and, for bubbling
 * events, its ancestors. Each slot shares its entry list with running dispatches, so a change made
 * meanwhile goes to a copy. The entries themselves stay shared between copies, which lets a
 * removal reach a dispatch already under way through the removed flag.
 */
#include "platform/display/EventDispatcher.h"
#include "platform/device/UncaughtErrors.h"

#include <QVarLengthArray>
#include <algorithm>

namespace platform::display {

namespace {
// One counter serves all dispatchers, so an id is not repeated on another object.
ListenerId nextListenerId = 1;
}

EventDispatcher::~EventDispatcher() = default;

// The pointer goes stale as soon as listeners_ gains or loses a slot.
EventDispatcher::TypeListeners* EventDispatcher::find(const QString& type) {
  for (auto& slot : listeners_) {
    if (slot.type == type) return &slot;
  }
  return nullptr;
}

const EventDispatcher::TypeListeners* EventDispatcher::find(const QString& type) const {
  for (const auto& slot : listeners_) {
    if (slot.type == type) return &slot;
  }
  return nullptr;
}

EventDispatcher::EntryList& EventDispatcher::writable(TypeListeners& slot) {
  // A count above one means that invokeEvent() holds this list as its snapshot. Changing it in
  // place would break that loop.
  if (slot.entries.use_count() > 1) {
    slot.entries = std::make_shared<EntryList>(*slot.entries);
  }
  return *slot.entries;
}

// An empty function is refused with id 0. The same function added twice gets two ids and is called
// twice.
ListenerId EventDispatcher::addEventListener(const QString& type, Listener listener) {
  if (!listener) return 0;
  TypeListeners* slot = find(type);
  if (slot == nullptr) {
    listeners_.push_back({type, std::make_shared<EntryList>()});
    slot = &listeners_.back();
  }
  auto entry = std::make_shared<Entry>();
  entry->id = nextListenerId++;
  entry->fn = std::move(listener);
  writable(*slot).push_back(entry);
  return entry->id;
}

bool EventDispatcher::removeEventListener(const QString& type, ListenerId id) {
  TypeListeners* slot = find(type);
  if (slot == nullptr) return false;
  auto& current = *slot->entries;
  auto it = std::find_if(current.begin(), current.end(),
                         [id](const std::shared_ptr<Entry>& e) { return e->id == id; });
  if (it == current.end()) return false;
  (*it)->removed = true;
  // This may put a copy in the slot, which leaves the iterator above pointing into the old list;
  // hence the second search by id.
  auto& list = writable(*slot);
  list.erase(std::remove_if(list.begin(), list.end(),
                            [id](const std::shared_ptr<Entry>& e) { return e->id == id; }),
             list.end());
  return true;
}

void EventDispatcher::removeEventListeners(const QString& type) {
  auto it = std::find_if(listeners_.begin(), listeners_.end(),
                         [&type](const TypeListeners& s) { return s.type == type; });
  if (it == listeners_.end()) return;
  for (auto& entry : *it->entries) entry->removed = true;
  listeners_.erase(it);
}

void EventDispatcher::removeEventListeners() {
  for (auto& slot : listeners_) {
    for (auto& entry : *slot.entries) entry->removed = true;
  }
  listeners_.clear();
}

bool EventDispatcher::hasEventListener(const QString& type) const {
  const TypeListeners* slot = find(type);
  // Removing the last listener by id leaves an empty slot behind, so finding the slot is not
  // enough.
  return slot != nullptr && !slot->entries->empty();
}

bool EventDispatcher::invokeEvent(Event& event) {
  TypeListeners* slot = find(event.type());
  if (slot == nullptr || slot->entries->empty()) return false;
  // The snapshot keeps every entry alive even if the listener removes it or its object.
  std::shared_ptr<EntryList> snapshot = slot->entries;
  event.currentTarget_ = this;
  for (const auto& entry : *snapshot) {
    // The snapshot still contains listeners removed since the loop began.
    if (entry->removed) continue;
    platform::device::UncaughtErrors::guard([&] { entry->fn(event); });
    if (event.stopsImmediatePropagation_) break;
  }
  return event.stopsPropagation_;
}

void EventDispatcher::dispatchEvent(Event& event) {
  // A bubbling event goes on without listeners here, because an ancestor may have some.
  if (!event.bubbles() && !hasEventListener(event.type())) return;

  std::shared_ptr<EventDispatcher> self = weak_from_this().lock();
  // A handler may dispatch the same event object again; the outer dispatch then gets its own
  // target back.
  EventDispatcher* previousTarget = event.target_;
  event.target_ = this;
  // Cleared so that one event can be sent to several objects in turn, as a broadcast does.
  event.stopsPropagation_ = false;
  event.stopsImmediatePropagation_ = false;

  if (event.bubbles()) {
    // Fix the chain first: handlers may re-parent or release objects on the way.
    QVarLengthArray<EventDispatcher*, 16> chain;
    // Holds the objects behind the raw pointers in chain until the walk is over. The order runs
    // from the target up to the root.
    QVarLengthArray<std::shared_ptr<EventDispatcher>, 16> keep;
    for (EventDispatcher* d = this; d != nullptr; d = d->bubbleParent()) {
      chain.push_back(d);
      keep.push_back(d->weak_from_this().lock());
    }
    for (EventDispatcher* d : chain) {
      if (d->invokeEvent(event)) break;
    }
  } else {
    invokeEvent(event);
  }

  event.target_ = previousTarget;
}

void EventDispatcher::dispatchEventWith(const QString& type, bool bubbles, const QVariant& data) {
  // Saves building an event that nobody would receive.
  if (!bubbles && !hasEventListener(type)) return;
  Event event(type, bubbles, data);
  dispatchEvent(event);
}

}  // namespace platform::display
