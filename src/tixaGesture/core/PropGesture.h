#pragma once

#include <memory>

namespace tixaGesture::gestures {
class GestureRecognizerPlugin;
}

namespace tixaGesture::core {

// The manager's list node for one recogniser. The manager keeps its nodes in order (head
// first); the links to another node of a failure requirement are weak, as the manager owns
// every node.
struct PropGesture {
  std::shared_ptr<gestures::GestureRecognizerPlugin> t;
  // Continuous (pan, pinch, rotate) rather than discrete.
  bool c = false;
  // Touches the recogniser needs.
  int n = 1;
  // Recognised; for a continuous gesture: in progress; for a discrete one: just recognised,
  // cleared the next time the manager looks.
  bool r = false;
  // This gesture's failure has been seen and not yet acted on.
  bool f = false;
  // Holding: recognised, but waiting for the gesture it requires to fail.
  bool h = false;
  // The node waiting for this one to fail.
  std::weak_ptr<PropGesture> _o;
  // The node this one waits for.
  std::weak_ptr<PropGesture> _f;
  // In the manager's list; an unlinked node takes no further part.
  bool linked = false;
};

}  // namespace tixaGesture::core
