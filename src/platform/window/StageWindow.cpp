#include "platform/window/StageWindow.h"

#include "platform/controls/OverlayHost.h"
#include "platform/controls/Scroller.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QTouchEvent>
#include <QWheelEvent>
#include <algorithm>

namespace platform::window {

namespace {
constexpr int kMouseTouchId = 0;
constexpr int kFingerIdBase = 1;

bool fromTouchScreen(const QMouseEvent* event) {
  const QPointingDevice* device = event->pointingDevice();
  return device != nullptr && device->type() == QInputDevice::DeviceType::TouchScreen;
}
}  // namespace

StageWindow::StageWindow(std::shared_ptr<display::Stage> stage, QWidget* parent)
    : QWidget(parent), stage_(std::move(stage)) {
  setAttribute(Qt::WA_AcceptTouchEvents, true);
  setAttribute(Qt::WA_OpaquePaintEvent, true);
  setAttribute(Qt::WA_NoSystemBackground, true);
  setMouseTracking(true);
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.setInterval(16);
  connect(&timer_, &QTimer::timeout, this, [this] { frame(); });
  // Native text inputs sit over the stage as children of this widget.
  controls::OverlayHost::setHostWidget(this);
  controls::OverlayHost::setStageToWidgetTransform([this] {
    const double s = stageScale();
    return QTransform::fromScale(s, s);
  });
}

StageWindow::~StageWindow() {
  controls::OverlayHost::setHostWidget(nullptr);
  controls::OverlayHost::setStageToWidgetTransform(QTransform());
}

void StageWindow::wheelEvent(QWheelEvent* event) {
  // One notch of a common mouse wheel is 120 eighths of a degree.
  const double notches = event->angleDelta().y() / 120.0;
  if (notches == 0.0) return;
  controls::Scroller::dispatchMouseWheel(*stage_, toStage(event->position()), notches);
  event->accept();
}

void StageWindow::start() {
  clock_.start();
  timer_.start();
}

void StageWindow::stop() {
  timer_.stop();
}

void StageWindow::frame() {
  const double elapsed = static_cast<double>(clock_.nsecsElapsed()) / 1e9;
  clock_.restart();
  stage_->advanceFrame(std::clamp(elapsed, 0.0, maxFrameTime));
  update();
}

double StageWindow::stageScale() const {
  return width() > 0 ? width() / display::Stage::LOGICAL_WIDTH : 1.0;
}

QPointF StageWindow::toStage(const QPointF& widgetPoint) const {
  return widgetPoint / stageScale();
}

void StageWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const double s = stageScale();
  stage_->paint(painter, QTransform::fromScale(s, s), devicePixelRatioF());
}

void StageWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  stage_->setWindowSize(width(), height());
}

void StageWindow::mousePressEvent(QMouseEvent* event) {
  if (fromTouchScreen(event) || event->button() != Qt::LeftButton) return;
  const QPointF p = toStage(event->position());
  mouseDown_ = true;
  stage_->touchBegan(kMouseTouchId, p.x(), p.y());
}

void StageWindow::mouseMoveEvent(QMouseEvent* event) {
  if (fromTouchScreen(event)) return;
  const QPointF p = toStage(event->position());
  if (mouseDown_) {
    stage_->touchMoved(kMouseTouchId, p.x(), p.y());
  } else if (event->buttons() == Qt::NoButton) {
    stage_->hover(kMouseTouchId, p.x(), p.y());
  }
}

void StageWindow::mouseReleaseEvent(QMouseEvent* event) {
  if (fromTouchScreen(event) || event->button() != Qt::LeftButton || !mouseDown_) return;
  const QPointF p = toStage(event->position());
  mouseDown_ = false;
  stage_->touchEnded(kMouseTouchId, p.x(), p.y());
  stage_->hover(kMouseTouchId, p.x(), p.y());
}

void StageWindow::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  if (!mouseDown_) stage_->hoverLeft(kMouseTouchId);
}

bool StageWindow::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
      auto* touch = static_cast<QTouchEvent*>(event);
      for (const QEventPoint& point : touch->points()) {
        const QPointF p = toStage(point.position());
        const int id = kFingerIdBase + point.id();
        switch (point.state()) {
          case QEventPoint::Pressed:
            stage_->touchBegan(id, p.x(), p.y());
            break;
          case QEventPoint::Updated:
            stage_->touchMoved(id, p.x(), p.y());
            break;
          case QEventPoint::Released:
            stage_->touchEnded(id, p.x(), p.y());
            break;
          default:
            break;
        }
      }
      event->accept();
      return true;
    }
    case QEvent::TouchCancel: {
      // Only fingers are cancelled; a pressed mouse carries on.
      std::vector<std::pair<int, QPointF>> fingers;
      for (const auto& t : stage_->touches()) {
        if (t->id() >= kFingerIdBase) fingers.emplace_back(t->id(), t->globalPosition());
      }
      for (const auto& [id, p] : fingers) stage_->touchEnded(id, p.x(), p.y());
      event->accept();
      return true;
    }
    default:
      return QWidget::event(event);
  }
}

}  // namespace platform::window
