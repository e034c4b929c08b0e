#pragma once

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/display/EventDispatcher.h"
#include "tixaGesture/core/PropGesture.h"
#include "tixaGesture/data/GestureVars.h"

namespace platform::display {
class DisplayObject;
class Touch;
class TouchEvent;
}  // namespace platform::display

namespace tixaGesture::gestures {
class GestureRecognizerPlugin;
}

namespace tixaGesture {

// One set of gestures on one display object: listens to the target's touches, feeds them to
// its recognisers and decides between them (see pass()).
//
// Lifetime: the registry owns the managers and knows their targets only weakly. A manager stays
// until removeAll() for its target, or until the target itself is gone. Pending recogniser
// timers (hold, double tap, the tap's long-press time-out) are tied to the target, stopped when
// the target leaves the stage and never reach a manager that removeAll() took off.
class GestureManager : public std::enable_shared_from_this<GestureManager> {
 public:
  using TouchList = data::TouchList;
  using DisplayObjectPtr = std::shared_ptr<platform::display::DisplayObject>;
  using RecognizerFactory = std::function<std::shared_ptr<gestures::GestureRecognizerPlugin>()>;
  using NodePtr = std::shared_ptr<core::PropGesture>;

  // The recogniser table: gesture type to recogniser.
  static const std::map<QString, RecognizerFactory>& _gesturePlugins();

  // Attaches a new manager to `target` and registers it; two calls for one target give two
  // independent managers. A null target gives none.
  static std::shared_ptr<GestureManager> add(const DisplayObjectPtr& target,
                                             const data::GestureVars& vars = data::GestureVars(),
                                             bool allowSimultaneous = false);
  // Removes every "touch" listener of the target (also those other code added), stops the
  // target's managers and drops the target from the registry.
  static void removeAll(const DisplayObjectPtr& target);
  // The registered managers of a target, in the order added.
  static std::vector<std::shared_ptr<GestureManager>> managersOf(
      const platform::display::DisplayObject* target);
  // Targets in the registry; targets that are gone are dropped first.
  static int registeredTargetCount();

  class Key {
    friend class GestureManager;
    Key() = default;
  };
  GestureManager(Key, const DisplayObjectPtr& target, const data::GestureVars::Object& vars,
                 bool allowSimultaneous);
  ~GestureManager();
  GestureManager(const GestureManager&) = delete;
  GestureManager& operator=(const GestureManager&) = delete;

  // The touches of the latest touch event on the target, in any phase, and the first of them.
  const TouchList& getTouches() const { return _ts; }
  std::shared_ptr<platform::display::Touch> getTouch() const;

  bool allowSimultaneous() const { return _allowSimultaneous; }
  void setAllowSimultaneous(bool value) { _allowSimultaneous = value; }

  // Attaches recognisers for the gesture keys of `vars` in front of the existing ones; failure
  // requirements are not linked for them. With replaceExist true it does nothing.
  void add(const data::GestureVars& vars, bool replaceExist = false);
  // Does nothing: a manager is ended by removeAll().
  void dispose() {}
  // Unlinks every node whose recogniser has that type and stops their timers; true when one
  // was found. The type lookup keeps its entry.
  bool remove(const QString& type);
  // For recognisers that decide by timer (hold, double tap).
  void gestureRecognizerStateChange(const QString& type, bool recognized);

  DisplayObjectPtr target() const { return _target.lock(); }
  const data::GestureVars::Object& vars() const { return _vars; }
  // The head node (_firstG); none when the list is empty.
  NodePtr firstNode() const { return _nodes.empty() ? nullptr : _nodes.front(); }
  // The list, head first.
  const std::vector<NodePtr>& nodes() const { return _nodes; }
  // The node recorded under a type, linked or not.
  NodePtr nodeOf(const QString& type) const;
  // False once removeAll() took the manager off its target.
  bool isAttached() const { return _attached; }

  // The stage position of the first touch of the latest event whose first touch began.
  double startGlobalX = 0.0;
  double startGlobalY = 0.0;

 private:
  struct RegistryEntry;
  static std::vector<RegistryEntry>& registry();
  static void prune();

  void attach();
  void attachGestures(const data::GestureVars::Object& vars);
  void linkFailureRequirements();
  void detach();
  void cancelPending();
  void handleTouch(platform::display::TouchEvent& event);
  // The arbitration between recognisers for one touch event.
  void pass(const TouchList& touches);
  void fire(core::PropGesture& node);
  void moveToHead(const NodePtr& node);

  std::weak_ptr<platform::display::DisplayObject> _target;
  data::GestureVars::Object _vars;
  bool _allowSimultaneous;
  std::vector<NodePtr> _nodes;
  TouchList _ts;
  std::map<QString, NodePtr> _ref;
  bool _attached = true;
  platform::display::ListenerId _touchListener = 0;
  platform::display::ListenerId _stageListener = 0;
};

}  // namespace tixaGesture
