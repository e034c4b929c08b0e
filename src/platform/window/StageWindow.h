#pragma once

#include <QBrush>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "platform/display/Stage.h"

namespace platform::window {

// A window that shows the whole stage, scaled to fit both its width and its height and
// centred, with the margins filled by a brush; turns mouse and touch input into stage touches
// and runs the frame loop, drawing a frame only when the stage shows something new.
//
// Input: the left mouse button is touch 0, mouse moves without a button hover as touch 0, and
// each finger of a touch screen is touch 1 + its point id. Painting is raster QPainter into the
// widget's backing store, HiDPI aware through the device pixel ratio.
class StageWindow : public QWidget {
 public:
  explicit StageWindow(std::shared_ptr<display::Stage> stage, QWidget* parent = nullptr);
  ~StageWindow() override;

  const std::shared_ptr<display::Stage>& stage() const { return stage_; }

  // Starts or stops the 60 Hz frame loop: advance the stage (with the elapsed time, clamped to
  // maxFrameTime), then repaint when the stage changed.
  void start();
  void stop();
  bool isRunning() const { return timer_.isActive(); }
  double maxFrameTime = 0.1;

  // Widget coordinates to stage units and back.
  QPointF toStage(const QPointF& widgetPoint) const;
  QPointF toWidget(const QPointF& stagePoint) const;
  double stageScale() const;
  // Stage units to widget coordinates: the whole stage (2048 by stageHeight) scaled to fit a
  // widget of that size, centred.
  static QTransform stageToWidget(const QSizeF& widget, double stageHeight);
  QTransform stageToWidget() const;

  // What shows beside the stage when the window's aspect differs from the stage's. The brush's
  // own transformation is in stage units (a texture lines up with the stage's origin).
  void setMarginBrush(const QBrush& brush);

  // Frames drawn since the window was made (for the idle check).
  int paintedFrames() const { return paintedFrames_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void frame();

  std::shared_ptr<display::Stage> stage_;
  QTimer timer_;
  QElapsedTimer clock_;
  bool mouseDown_ = false;
  QBrush marginBrush_;
  int paintedFrames_ = 0;
};

}  // namespace platform::window
