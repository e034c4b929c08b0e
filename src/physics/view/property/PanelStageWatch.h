#pragma once

#include <functional>
#include <memory>

#include "platform/display/EventDispatcher.h"

namespace platform::display {
class DisplayObject;
class Stage;
class TouchEvent;
}  // namespace platform::display

namespace physics::view::property {

// While a panel is on the stage, a touch that begins anywhere the panel is not hit takes the
// panel off its parent. `left` runs each time the panel leaves the stage.
class PanelStageWatch {
 public:
  PanelStageWatch() = default;
  ~PanelStageWatch();
  PanelStageWatch(const PanelStageWatch&) = delete;
  PanelStageWatch& operator=(const PanelStageWatch&) = delete;

  // Called once from the panel's constructor; `entered` runs each time it reaches the stage.
  void watch(platform::display::DisplayObject& panel, std::function<void()> entered,
             std::function<void()> left);

 private:
  void entered();
  void left();
  void stageTouched(platform::display::TouchEvent& event);

  platform::display::DisplayObject* panel_ = nullptr;
  std::weak_ptr<platform::display::Stage> stage_;
  platform::display::ListenerId stageListener_ = 0;
  std::function<void()> onEntered_;
  std::function<void()> onLeft_;
  const std::shared_ptr<const int> lifeToken_ = std::make_shared<const int>(0);
};

}  // namespace physics::view::property
