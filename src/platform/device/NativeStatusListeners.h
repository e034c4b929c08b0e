#pragma once

#include <vector>

#include "platform/device/INativeExtension.h"

namespace platform::device {

// The listener list an extension keeps. A listener may add or remove listeners while it runs;
// those added then first hear the next event.
class NativeStatusListeners {
 public:
  int add(io::Owner owner, INativeExtension::StatusListener listener);
  void remove(int id);
  void dispatch(const NativeStatusEvent& event);
  int size() const { return int(entries_.size()); }

 private:
  struct Entry {
    int id;
    io::Owner owner;
    INativeExtension::StatusListener listener;
  };
  std::vector<Entry> entries_;
  int nextId_ = 1;
};

}  // namespace platform::device
