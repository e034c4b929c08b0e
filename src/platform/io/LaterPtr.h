#pragma once

#include <QObject>
#include <memory>
#include <utility>

namespace platform::io {

// Owns a QObject that may be released from inside one of its own signals (a decoder, an audio
// sink, a process, a keychain job): it is handed to the event loop with deleteLater() instead
// of being destroyed in the middle of that signal.
struct DeleteLater {
  void operator()(QObject* object) const {
    if (object) object->deleteLater();
  }
};

template <class T>
using LaterPtr = std::unique_ptr<T, DeleteLater>;

template <class T, class... Args>
LaterPtr<T> makeLater(Args&&... args) {
  return LaterPtr<T>(std::make_unique<T>(std::forward<Args>(args)...).release());
}

}  // namespace platform::io
