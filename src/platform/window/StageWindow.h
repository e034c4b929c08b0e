#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "platform/display/Stage.h"

namespace platform::window {

// A window that shows a stage scaled to fill it (the stage's height follows the window's
// aspect), turns mouse and touch input into stage touches and runs the frame loop.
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
  // maxFrameTime), then repaint.
  void start();
  void stop();
  bool isRunning() const { return timer_.isActive(); }
  double maxFrameTime = 0.1;

  // Widget coordinates to stage units and back.
  QPointF toStage(const QPointF& widgetPoint) const;
  double stageScale() const;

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
};

}  // namespace platform::window
