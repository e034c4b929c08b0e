#pragma once

#include <QPointF>
#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "platform/controls/Control.h"
#include "platform/controls/SimpleScrollBar.h"
#include "platform/display/ClassName.h"

namespace platform::anim {
class Tween;
}
namespace platform::display {
class Stage;
class TouchEvent;
}  // namespace platform::display

namespace platform::controls {

enum class ScrollPolicy { Auto, On, Off };
enum class ScrollInteractionMode { Touch, Mouse, TouchAndScrollBars };
enum class ScrollBarDisplayMode { Float, Fixed, None };
enum class VerticalScrollBarPosition { Right, Left };

// A clipped view port onto content that may be larger than the scroller. The content scrolls by
// dragging it (interaction "touch" or "touchAndScrollBars"; a released drag is thrown and slows
// down, and with elastic edges a drag may pull past an end and springs back), by the scroll
// bars (interaction "mouse" or "touchAndScrollBars"), by the mouse wheel (onMouseWheel: a
// notch moves mouseWheelScrollStep units, animated over mouseWheelScrollDuration seconds), and
// by code (scroll positions, scrollToPosition).
//
// Positions run from 0 to the maximum (content size less visible size, never below 0) and are
// kept within that range except while an elastic drag pulls past an end. Policies per axis:
// "auto" scrolls (and shows a bar) only when the content is larger, "on" always allows it,
// "off" never. Floating scroll bars lie over the content, appear while it scrolls and fade out
// over hideScrollBarAnimationDuration seconds once scrolling stops. Events: "scroll" on every
// change of a position, "scrollStart" when a drag or an animation starts, "scrollComplete"
// when scrolling has stopped. Starting a drag claims the touch (ExclusiveTouch), so buttons in
// the content do not trigger.
class Scroller : public Control {
  LAB_CLASS_NAME("platform.controls", Scroller)
 public:
  static inline const QString SCROLL = QStringLiteral("scroll");
  static inline const QString SCROLL_START = QStringLiteral("scrollStart");
  static inline const QString SCROLL_COMPLETE = QStringLiteral("scrollComplete");
  using ScrollBarFactory = std::function<std::shared_ptr<SimpleScrollBar>()>;

  // "auto", "on", "off"; "touch", "mouse", "touchAndScrollBars"; "float", "fixed", "none".
  static std::optional<ScrollPolicy> scrollPolicyFromName(const QString& name);
  static std::optional<ScrollInteractionMode> interactionModeFromName(const QString& name);
  static std::optional<ScrollBarDisplayMode> scrollBarDisplayModeFromName(const QString& name);

  Scroller();
  ~Scroller() override;

  ScrollPolicy horizontalScrollPolicy() const { return hPolicy_; }
  ScrollPolicy verticalScrollPolicy() const { return vPolicy_; }
  void setHorizontalScrollPolicy(ScrollPolicy value);
  void setVerticalScrollPolicy(ScrollPolicy value);
  ScrollInteractionMode interactionMode() const { return interaction_; }
  void setInteractionMode(ScrollInteractionMode value);
  ScrollBarDisplayMode scrollBarDisplayMode() const { return barMode_; }
  void setScrollBarDisplayMode(ScrollBarDisplayMode value);
  VerticalScrollBarPosition verticalScrollBarPosition() const { return vBarPosition_; }
  void setVerticalScrollBarPosition(VerticalScrollBarPosition value);
  bool clipContent() const { return clipContent_; }
  void setClipContent(bool value);

  bool hasElasticEdges() const { return elastic_; }
  void setHasElasticEdges(bool value) { elastic_ = value; }
  // Share of the finger's movement past an end that the content follows.
  double elasticity = 0.33;
  double elasticSnapDuration = 0.5;
  // Units the finger moves before a touch becomes a drag.
  double minimumDragDistance = 12.0;
  // Share of the throw speed kept per millisecond.
  double decelerationRate = 0.998;
  double hideScrollBarAnimationDuration = 1.0;
  double hideScrollBarAnimationDelay = 0.0;
  double mouseWheelScrollStep = 88.0;
  double mouseWheelScrollDuration = 0.5;

  double horizontalScrollPosition() const { return hPos_; }
  double verticalScrollPosition() const { return vPos_; }
  // Stop any animation and move at once, clamped to the range.
  void setHorizontalScrollPosition(double value);
  void setVerticalScrollPosition(double value);
  double minHorizontalScrollPosition() const { return 0.0; }
  double minVerticalScrollPosition() const { return 0.0; }
  double maxHorizontalScrollPosition() const;
  double maxVerticalScrollPosition() const;
  // Animates to the position (NaN keeps that axis) over `duration` seconds (0: at once).
  void scrollToPosition(double horizontal, double vertical, double duration = 0.5);
  void stopScrolling();
  bool isDragging() const { return dragging_; }
  // Dragging, thrown or animating.
  bool isScrolling() const;

  // One turn of the mouse wheel over `globalPoint` (stage units); `notches` as Qt reports it
  // (angleDelta().y() / 120: positive when turned away from the user, which scrolls towards the
  // start). Answers false, doing nothing, when the point is outside or nothing can scroll.
  bool onMouseWheel(double notches, const QPointF& globalPoint);
  // Gives a wheel turn to the innermost scroller under the point that takes it.
  static bool dispatchMouseWheel(display::Stage& stage, const QPointF& globalPoint, double notches);

  void setHorizontalScrollBarFactory(ScrollBarFactory factory);
  void setVerticalScrollBarFactory(ScrollBarFactory factory);
  std::shared_ptr<SimpleScrollBar> horizontalScrollBar();
  std::shared_ptr<SimpleScrollBar> verticalScrollBar();

  void setBackgroundSkin(std::shared_ptr<display::DisplayObject> skin);
  void setPadding(double value);
  void setPaddingTop(double value);
  void setPaddingRight(double value);
  void setPaddingBottom(double value);
  void setPaddingLeft(double value);
  // The visible area of the content.
  double viewPortWidth() const { return visibleW_; }
  double viewPortHeight() const { return visibleH_; }

  std::shared_ptr<display::DisplayObject> hitTest(const QPointF& localPoint,
                                                  bool forTouch = false) override;

 protected:
  void initialize() override;
  void draw() override;

  // The container the content lives in; it moves as the content scrolls.
  const std::shared_ptr<display::Sprite>& viewPort() const { return viewPort_; }
  // The content's size for a visible area (NaN where the scroller measures itself). The
  // default is the extent of the view port's children from its origin.
  virtual QSizeF measureContent(double visibleWidth, double visibleHeight);
  // After every validation, with the positions and the visible area up to date.
  virtual void layoutContent() {}
  // Room above the view port kept for chrome (a panel's header).
  void setChromeTop(double value);
  double chromeTop() const { return chromeTop_; }
  // Measured size of the chrome above the view port, asked before measuring (panels).
  virtual double measureChromeTop(double /*width*/) { return chromeTop_; }
  // Places the chrome once the size is known.
  virtual void layoutChrome(double /*width*/, double /*height*/) {}

 private:
  struct Sample {
    double timeMs;
    QPointF point;
  };
  void createScrollBars();
  void applyScroll(double h, double v);
  void handleTouch(display::TouchEvent& event);
  void beginScrolling();
  void finishScrolling();
  void throwOrSnap(double vx, double vy);
  void animateTo(double h, double v, double duration, bool cubic);
  void stopAnimation();
  void showScrollBars();
  void scheduleHideScrollBars();
  bool canScrollH() const;
  bool canScrollV() const;
  void barChanged(bool vertical);
  void updateScrollBars();

  ScrollPolicy hPolicy_ = ScrollPolicy::Auto;
  ScrollPolicy vPolicy_ = ScrollPolicy::Auto;
  ScrollInteractionMode interaction_ = ScrollInteractionMode::Touch;
  ScrollBarDisplayMode barMode_ = ScrollBarDisplayMode::Float;
  VerticalScrollBarPosition vBarPosition_ = VerticalScrollBarPosition::Right;
  bool clipContent_ = true;
  bool elastic_ = true;
  double hPos_ = 0.0;
  double vPos_ = 0.0;
  double maxH_ = 0.0;
  double maxV_ = 0.0;
  double visibleW_ = 0.0;
  double visibleH_ = 0.0;
  double chromeTop_ = 0.0;
  double padTop_ = 0.0;
  double padRight_ = 0.0;
  double padBottom_ = 0.0;
  double padLeft_ = 0.0;
  std::shared_ptr<display::DisplayObject> background_;
  std::shared_ptr<display::Sprite> clipper_;
  std::shared_ptr<display::Sprite> viewPort_;
  ScrollBarFactory hBarFactory_;
  ScrollBarFactory vBarFactory_;
  bool barsInvalid_ = true;
  std::shared_ptr<SimpleScrollBar> hBar_;
  std::shared_ptr<SimpleScrollBar> vBar_;
  bool barInteracting_ = false;
  bool updatingBars_ = false;
  std::shared_ptr<anim::Tween> scrollTween_;
  std::shared_ptr<anim::Tween> hideTween_;
  bool wheelAnimating_ = false;
  double wheelTargetH_ = 0.0;
  double wheelTargetV_ = 0.0;
  bool scrolling_ = false;
  int touchId_ = -1;
  bool dragging_ = false;
  QPointF touchStart_;
  double startH_ = 0.0;
  double startV_ = 0.0;
  std::deque<Sample> samples_;
};

}  // namespace platform::controls
