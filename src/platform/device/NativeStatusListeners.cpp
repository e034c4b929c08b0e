#include "platform/device/NativeStatusListeners.h"

#include <algorithm>

namespace platform::device {

int NativeStatusListeners::add(io::Owner owner, INativeExtension::StatusListener listener) {
  const int id = nextId_++;
  entries_.push_back({id, std::move(owner), std::move(listener)});
  return id;
}

void NativeStatusListeners::remove(int id) {
  std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
}

void NativeStatusListeners::dispatch(const NativeStatusEvent& event) {
  // Listeners whose owner has gone are dropped; the rest hear the event in the order added.
  std::erase_if(entries_, [](const Entry& e) { return !io::isOwnerAlive(e.owner); });
  std::vector<int> ids;
  ids.reserve(entries_.size());
  for (const auto& e : entries_) ids.push_back(e.id);
  for (const int id : ids) {
    const auto it =
        std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    if (it == entries_.end() || !it->listener || !io::isOwnerAlive(it->owner)) continue;
    // Copy: the listener may remove itself.
    const auto listener = it->listener;
    listener(event);
  }
}

}  // namespace platform::device
