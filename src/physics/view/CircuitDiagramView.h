#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "physics/base/BaseSprite.h"
#include "platform/display/ClassName.h"
#include "platform/display/EventDispatcher.h"

namespace platform::anim {
class Tween;
}
namespace platform::display {
class Image;
class Sprite;
class Stage;
class TextField;
class TouchEvent;
}  // namespace platform::display

namespace physics::view {

// The circuit blackboard at the top left of the bench: a large reference circuit with its
// number, and a picker of numbered thumbnails that folds out to its right. It has no link to
// the apparatus on the bench. Without its first large picture it stays an empty container.
class CircuitDiagramView : public base::BaseSprite {
  LAB_CLASS_NAME("physics.view", CircuitDiagramView)
 public:
  static constexpr double CELL_WIDTH = 180.0;
  static constexpr double CELL_HEIGHT = 110.0;
  static constexpr double GAP = 20.0;
  static constexpr int PER_ROW = 6;
  static constexpr double OPEN_WIDTH = PER_ROW * CELL_WIDTH + (PER_ROW - 1) * GAP;
  static constexpr double FOLD_SECONDS = 0.5;
  inline static const QString UMENG_EVENT = QStringLiteral("btnclick_elec3");

  CircuitDiagramView();
  ~CircuitDiagramView() override;

  // Every touch of the stage comes here; the bench also hands over each touch that begins on
  // its apparatus, so the picker folds when work on the bench starts.
  void touch(platform::display::TouchEvent& event);

  // The number of a thumbnail's name ("circuit12" -> 12); none for any other name, a cell
  // frame's ("circuit12tesmarol") included.
  static std::optional<int> thumbnailNumber(const QString& name);

  // The touches handed to the blackboard so far, by the stage and by the bench.
  int touchCalls() const { return touchCalls_; }
  bool isBuilt() const { return picker_ != nullptr; }
  bool isOpen() const { return open_; }
  int thumbnailCount() const { return count_; }
  int shownNumber() const { return shown_; }
  double clipWidth() const;
  const std::shared_ptr<platform::display::Sprite>& picker() const { return picker_; }
  const std::shared_ptr<platform::display::DisplayObject>& highlight() const {
    return highlight_;
  }
  const std::shared_ptr<platform::display::Image>& bigPicture() const { return big_; }
  const std::shared_ptr<platform::display::TextField>& numberLabel() const { return label_; }

 private:
  void build();
  void fold();
  void unfold();
  void tweenClip(double width);
  void choose(int number, const QString& thumbnailName);
  void placeLabel();
  void sendUmeng(const QString& label) const;
  void entered();
  void left();

  std::shared_ptr<platform::display::DisplayObject> background_;
  std::shared_ptr<platform::display::Image> big_;
  std::shared_ptr<platform::display::Sprite> picker_;
  std::shared_ptr<platform::display::DisplayObject> highlight_;
  std::shared_ptr<platform::display::TextField> label_;
  std::shared_ptr<platform::anim::Tween> clipTween_;
  int touchCalls_ = 0;
  int count_ = 0;
  int shown_ = 1;
  bool open_ = false;
  std::weak_ptr<platform::display::Stage> stage_;
  platform::display::ListenerId stageListener_ = 0;
  const std::shared_ptr<const int> lifeToken_ = std::make_shared<const int>(0);
};

}  // namespace physics::view
