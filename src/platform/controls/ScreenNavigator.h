#pragma once

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "platform/anim/Transitions.h"
#include "platform/controls/Control.h"
#include "platform/display/ClassName.h"

namespace platform::anim {
class Tween;
}

namespace platform::controls {

// Shows one screen at a time out of screens registered by id. A screen is either a display
// object kept for the whole life of the navigator, or a factory that makes a fresh screen each
// time it is shown (disposed when it is left). Changing screens slides: the new screen comes in
// from the right while the old one leaves to the left, over transitionDuration seconds; then
// the old screen is taken off the display list. "change" is dispatched when the active screen
// changes, "transitionStart" and "transitionComplete" around the slide (both at once when there
// is nothing to slide). Showing another screen during a slide first finishes the slide.
//
// Without an explicit size the navigator takes the size of the active screen; with one, screens
// that are controls are given that size. Content is clipped to clipRect when one is set, else
// to the navigator's own size while clipContent is on.
class ScreenNavigator : public Control {
  LAB_CLASS_NAME("platform.controls", ScreenNavigator)
 public:
  static inline const QString TRANSITION_START = QStringLiteral("transitionStart");
  static inline const QString TRANSITION_COMPLETE = QStringLiteral("transitionComplete");
  using ScreenFactory = std::function<std::shared_ptr<display::DisplayObject>()>;

  ScreenNavigator();
  ~ScreenNavigator() override;

  void addScreen(const QString& id, std::shared_ptr<display::DisplayObject> screen);
  void addScreen(const QString& id, ScreenFactory factory);
  bool hasScreen(const QString& id) const { return screens_.count(id) != 0; }
  // Removing the active screen clears it first.
  void removeScreen(const QString& id);
  // The screen now shown, or none for an unknown id (nothing changes then).
  std::shared_ptr<display::DisplayObject> showScreen(const QString& id);
  // Takes the active screen away at once.
  void clearScreen();

  const QString& activeScreenID() const { return activeId_; }
  const std::shared_ptr<display::DisplayObject>& activeScreen() const { return active_; }
  bool isTransitionActive() const;

  double transitionDuration = 0.4;
  anim::Transition transitionEase = anim::Transition::EaseOut;

  bool clipContent() const { return clipContent_; }
  void setClipContent(bool value);
  const std::optional<QRectF>& clipRectangle() const { return clip_; }
  void setClipRectangle(std::optional<QRectF> rect);

 protected:
  void draw() override;

 private:
  struct Entry {
    std::shared_ptr<display::DisplayObject> screen;
    ScreenFactory factory;
  };
  void finishTransition();
  void dropScreen(const std::shared_ptr<display::DisplayObject>& screen, bool fromFactory);
  void sizeScreen(display::DisplayObject& screen);

  std::map<QString, Entry> screens_;
  QString activeId_;
  std::shared_ptr<display::DisplayObject> active_;
  bool activeFromFactory_ = false;
  std::shared_ptr<display::DisplayObject> leaving_;
  bool leavingFromFactory_ = false;
  std::shared_ptr<anim::Tween> tween_;
  bool clipContent_ = true;
  std::optional<QRectF> clip_;
};

}  // namespace platform::controls
