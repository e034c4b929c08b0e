#pragma once

#include <QPointF>
#include <functional>
#include <memory>

#include "physics/base/BaseSprite.h"
#include "platform/display/ClassName.h"

namespace platform::display {
class Image;
class TextField;
class TouchEvent;
}  // namespace platform::display
namespace physics::data {
class ExperimentData;
}

namespace physics::view::popup_view {

// One row of the saved-experiment list: the title with its date, the thumbnail on a light
// backdrop with the description beside it, a separator and a delete button above its right end.
// A touch that ends less than 15 units from where it began opens the experiment (on the
// thumbnail) or deletes it (on the delete button). The row releases its picture when it leaves
// the stage.
class ExperimentView : public base::BaseSprite {
  LAB_CLASS_NAME("physics.view.popup_view", ExperimentView)
 public:
  static constexpr double WIDTH = 960.0;
  static constexpr double THUMBNAIL_WIDTH = 300.0;
  static constexpr double TAP_DISTANCE = 15.0;
  static constexpr double DELETE_SECONDS = 0.3;

  explicit ExperimentView(std::shared_ptr<data::ExperimentData> experimentData);
  ~ExperimentView() override;

  const std::shared_ptr<data::ExperimentData> experimentData;
  std::shared_ptr<platform::display::TextField> nameTextField;
  std::shared_ptr<platform::display::TextField> contentTextField;
  // The thumbnail ("tesmarolimage"); none when the record has no picture that fits its size.
  std::shared_ptr<platform::display::Image> thumbnail() const { return thumbnail_; }
  std::shared_ptr<platform::display::DisplayObject> deleteButton() const { return deleteButton_; }

  // Called while the row shrinks away, so the list can lay itself out again.
  std::function<void()> onShrinkStep;
  // Called when the list should close (an experiment is being opened).
  std::function<void()> onOpened;

 private:
  void touched(platform::display::TouchEvent& event);
  void open();
  void remove();

  std::shared_ptr<platform::display::Image> thumbnail_;
  std::shared_ptr<platform::display::DisplayObject> deleteButton_;
  QPointF touchStart_;
  bool touchStarted_ = false;
  bool deleting_ = false;
};

}  // namespace physics::view::popup_view
