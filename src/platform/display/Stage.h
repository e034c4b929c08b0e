#pragma once

#include <QColor>
#include <QImage>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/ClassName.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchProcessor.h"

namespace platform::display {

// The root of the display tree: a logical surface 2048 units wide whose height follows the
// window's aspect (2048 x height / width). Its own transformation stays the identity, so stage
// and global coordinates agree. Touches come in as samples in stage units (from a window or a
// test) and go out as "touch" events; advanceFrame() runs one frame of time.
class Stage : public DisplayObjectContainer {
  LAB_CLASS_NAME("platform.display", Stage)
 public:
  static constexpr double LOGICAL_WIDTH = 2048.0;

  explicit Stage(double windowWidth = 2048.0, double windowHeight = 1536.0);
  ~Stage() override;

  double stageWidth() const { return LOGICAL_WIDTH; }
  double stageHeight() const { return height_; }
  // Recomputes the height from the window's aspect; fires "resize" (data: QSizeF of the stage)
  // when it changed. Sizes of zero or less are ignored, and so is every size while the height
  // is kept (the window then fits the whole stage into itself).
  void setWindowSize(double windowWidth, double windowHeight);
  // Once a scene has been laid out for the height, it keeps it through later window sizes.
  bool keepsHeight() const { return keepsHeight_; }
  void setKeepsHeight(bool value) { keepsHeight_ = value; }

  // Device pixels per stage unit where the stage is shown (a window sets it); 1 until then.
  double renderScale() const { return renderScale_; }
  void setRenderScale(double value) {
    if (value > 0) renderScale_ = value;
  }

  const QColor& color() const { return color_; }
  void setColor(const QColor& color) {
    if (color_ != color) {
      color_ = color;
      markRenderDirty();
    }
  }

  // Whether anything shown changed since the last paint(): a still stage draws no frame.
  bool needsRepaint() const { return isRenderDirty(); }

  // Touch samples in stage coordinates.
  void touchBegan(int id, double x, double y) { touches_.began(id, {x, y}); }
  void touchMoved(int id, double x, double y) { touches_.moved(id, {x, y}); }
  void touchEnded(int id, double x, double y) { touches_.ended(id, {x, y}); }
  void hover(int id, double x, double y) { touches_.hover(id, {x, y}); }
  void hoverLeft(int id) { touches_.hoverLeft(id); }
  void cancelTouches() { touches_.cancelAll(); }
  // Sends "stationary" for fingers that did not move since the last call (once per frame).
  void dispatchStationaryTouches() { touches_.dispatchStationary(); }
  const std::vector<std::shared_ptr<Touch>>& touches() const { return touches_.touches(); }
  TouchProcessor& touchProcessor() { return touches_; }

  // One frame: advances the main juggler, then sends "enterFrame" to every object on the stage
  // that listens (parent first).
  void advanceFrame(double seconds);

  // The whole stage at `scale` pixels per unit, floor(2048 x scale) by floor(height x scale),
  // over `background` (the stage colour when not given).
  QImage drawToImage(double scale = 1.0, std::optional<QColor> background = std::nullopt);
  // Paints the stage colour and the tree with a QPainter; `base` maps stage units into the
  // painter's coordinates. Clears needsRepaint() (changes made while painting set it again).
  void paint(QPainter& painter, const QTransform& base, double pixelRatio = 1.0);

  // Inside the stage area a touch that hits nothing lands on the stage itself.
  std::shared_ptr<DisplayObject> hitTest(const QPointF& localPoint, bool forTouch = false) override;
  QRectF localBounds() const override { return QRectF(0, 0, LOGICAL_WIDTH, height_); }
  QRectF boundsWith(const QTransform& localToTarget) const override;

 private:
  double height_;
  QColor color_ = Qt::white;
  double renderScale_ = 1.0;
  bool keepsHeight_ = false;
  TouchProcessor touches_;
  std::vector<std::shared_ptr<DisplayObject>> frameListeners_;
};

}  // namespace platform::display
