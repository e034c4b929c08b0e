#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "platform/controls/Button.h"
#include "platform/controls/Control.h"
#include "platform/display/ClassName.h"

namespace platform::display {
class TouchEvent;
}

namespace platform::controls {

enum class ScrollBarDirection { Vertical, Horizontal };

// A scroll bar that is only a thumb: its length shows the visible share (page) of the whole
// range and its place the value. Dragging the thumb changes the value ("change"); a tap on the
// bar beside the thumb moves one page towards the tap. "beginInteraction" and
// "endInteraction" frame every touch on it.
class SimpleScrollBar : public Control {
  LAB_CLASS_NAME("platform.controls", SimpleScrollBar)
 public:
  static inline const QString BEGIN_INTERACTION = QStringLiteral("beginInteraction");
  static inline const QString END_INTERACTION = QStringLiteral("endInteraction");
  using ThumbFactory = std::function<std::shared_ptr<Button>()>;

  SimpleScrollBar();
  ~SimpleScrollBar() override;

  ScrollBarDirection direction() const { return direction_; }
  void setDirection(ScrollBarDirection value);
  double minimum() const { return minimum_; }
  double maximum() const { return maximum_; }
  double value() const { return value_; }
  // The visible amount; the thumb's share of the bar is page / (range + page).
  double page() const { return page_; }
  void setMinimum(double value);
  void setMaximum(double value);
  // Clamped to [minimum, maximum]; "change" when it changes.
  void setValue(double value);
  void setPage(double value);
  void setThumbFactory(ThumbFactory factory);
  std::shared_ptr<Button> thumb();
  // The thumb never gets shorter than this (nor than its own skin along the bar, when that is
  // shorter than the bar).
  double minimumThumbLength() const { return minThumb_; }
  void setMinimumThumbLength(double value);
  void setPadding(double value);

  bool isInteracting() const { return touchId_ >= 0; }
  std::shared_ptr<display::DisplayObject> hitTest(const QPointF& localPoint,
                                                  bool forTouch = false) override;

 protected:
  void initialize() override;
  void draw() override;

 private:
  void createThumb();
  void handleTouch(display::TouchEvent& event);
  double trackLength() const;
  double thumbLength() const;

  ScrollBarDirection direction_ = ScrollBarDirection::Vertical;
  double minimum_ = 0.0;
  double maximum_ = 0.0;
  double value_ = 0.0;
  double page_ = 0.0;
  double minThumb_ = 20.0;
  double padding_ = 0.0;
  ThumbFactory thumbFactory_;
  bool thumbInvalid_ = true;
  std::shared_ptr<Button> thumb_;
  QSizeF thumbNatural_{0, 0};
  int touchId_ = -1;
  bool draggingThumb_ = false;
  double grabOffset_ = 0.0;
};

}  // namespace platform::controls
