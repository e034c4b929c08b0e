/*
 * Hosts a stage in a widget, feeding it time and input and painting it. The timer drives frame(),
 * which advances the stage and requests a paint only if needed. Painting, input and the overlay
 * host share one mapping, stageToWidget(), computed afresh from the current widget size and stage
 * height, so a click lands on what is drawn there. Input reaches the stage whether or not the
 * frame loop has been started.
 */
#include "platform/window/StageWindow.h"

#include "platform/controls/OverlayHost.h"
#include "platform/controls/Scroller.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QRegion>
#include <QTouchEvent>
#include <QWheelEvent>
#include <algorithm>

namespace platform::window {

namespace {
constexpr int kMouseTouchId = 0;
// Starting at 1 keeps fingers apart from the mouse: point id 0 becomes touch 1.
constexpr int kFingerIdBase = 1;

// Recognises mouse events that stem from a touch screen. The mouse handlers skip them because
// event() already delivers the fingers, and one finger would otherwise count twice.
bool fromTouchScreen(const QMouseEvent* event) {
  const QPointingDevice* device = event->pointingDevice();
  return device != nullptr && device->type() == QInputDevice::DeviceType::TouchScreen;
}
}  // namespace

StageWindow::StageWindow(std::shared_ptr<display::Stage> stage, QWidget* parent)
    : QWidget(parent), stage_(std::move(stage)) {
  setAttribute(Qt::WA_AcceptTouchEvents, true);
  // Qt no longer erases the widget before painting, so paintEvent() has to cover margins and stage
  // itself.
  setAttribute(Qt::WA_OpaquePaintEvent, true);
  setAttribute(Qt::WA_NoSystemBackground, true);
  // Without tracking, moves arrive only while a button is held and hovering would not work.
  setMouseTracking(true);
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.setInterval(16);
  connect(&timer_, &QTimer::timeout, this, [this] { frame(); });
  // Native text inputs sit over the stage as children of this widget.
  controls::OverlayHost::setHostWidget(this);
  controls::OverlayHost::setStageToWidgetTransform([this] { return stageToWidget(); });
  marginBrush_ = QBrush(stage_->color());
}

StageWindow::~StageWindow() {
  // The host holds this widget and a lambda that captures it; both are replaced so that neither
  // outlives the window.
  controls::OverlayHost::setHostWidget(nullptr);
  controls::OverlayHost::setStageToWidgetTransform(QTransform());
}

void StageWindow::wheelEvent(QWheelEvent* event) {
  // One notch of a common mouse wheel is 120 eighths of a degree.
  const double notches = event->angleDelta().y() / 120.0;
  // A purely sideways scroll has no vertical delta and stops here. Fine-grained wheels give
  // fractions: a delta of 30 is 0.25 notches.
  if (notches == 0.0) return;
  controls::Scroller::dispatchMouseWheel(*stage_, toStage(event->position()), notches);
  event->accept();
}

void StageWindow::start() {
  // Restarting the clock keeps time spent stopped out of the first frame.
  clock_.start();
  timer_.start();
}

void StageWindow::stop() {
  timer_.stop();
}

void StageWindow::frame() {
  const double elapsed = static_cast<double>(clock_.nsecsElapsed()) / 1e9;
  clock_.restart();
  // After a stall of 3 s the stage advances by maxFrameTime, 0.1 s by default, instead of jumping.
  stage_->advanceFrame(std::clamp(elapsed, 0.0, maxFrameTime));
  // A still stage costs no drawing.
  if (stage_->needsRepaint()) update();
}

// The smaller ratio wins so that the whole stage fits. A 1024 by 800 widget and a stage height of
// 1536 give min(0.5, 0.52) = 0.5; the stage covers 1024 by 768 and is shifted down by (800 - 768)
// / 2 = 16. The negated tests also catch NaN, and unusable sizes give the identity.
QTransform StageWindow::stageToWidget(const QSizeF& widget, double stageHeight) {
  constexpr double w = display::Stage::LOGICAL_WIDTH;
  if (!(widget.width() > 0) || !(widget.height() > 0) || !(stageHeight > 0)) return {};
  const double s = std::min(widget.width() / w, widget.height() / stageHeight);
  return QTransform(s, 0, 0, s, (widget.width() - w * s) / 2, (widget.height() - stageHeight * s) / 2);
}

QTransform StageWindow::stageToWidget() const {
  return stageToWidget(QSizeF(size()), stage_->stageHeight());
}

double StageWindow::stageScale() const {
  const double s = stageToWidget().m11();
  return s > 0 ? s : 1.0;
}

// Points in the margins are not clamped: in a widget with scale 0.5 and a 16 pixel top margin, y =
// 0 maps to -32.
QPointF StageWindow::toStage(const QPointF& widgetPoint) const {
  return stageToWidget().inverted().map(widgetPoint);
}

QPointF StageWindow::toWidget(const QPointF& stagePoint) const {
  return stageToWidget().map(stagePoint);
}

void StageWindow::setMarginBrush(const QBrush& brush) {
  marginBrush_ = brush;
  update();
}

void StageWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QTransform base = stageToWidget();
  const QRectF shown = base.mapRect(QRectF(0, 0, display::Stage::LOGICAL_WIDTH,
                                           stage_->stageHeight()));
  if (!shown.contains(QRectF(rect()))) {
    // The margins: everything outside the stage's rectangle.
    QBrush brush = marginBrush_;
    // The brush's own transform applies first, in stage units, then the stage's mapping to the
    // widget.
    brush.setTransform(brush.transform() * base);
    QRegion margins(rect());
    // The hole is one pixel smaller than the aligned stage rectangle, so edge pixels the stage
    // covers only partly have the brush beneath them. With a top edge at 16.4, row 16 is still
    // filled.
    margins -= QRegion(shown.toAlignedRect().adjusted(1, 1, -1, -1));
    painter.setClipRegion(margins);
    painter.fillRect(rect(), brush);
    // Nothing of the scene shows beyond the stage (a toolbox slid out past its right edge).
    painter.setClipRect(shown);
  }
  // Render scale counts physical pixels: a scale of 0.5 on a display with ratio 2 gives 1.0.
  stage_->setRenderScale(base.m11() * devicePixelRatioF());
  stage_->paint(painter, base, devicePixelRatioF());
  ++paintedFrames_;
}

void StageWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The size goes in first because stageScale() reads the stage's height.
  stage_->setWindowSize(width(), height());
  stage_->setRenderScale(stageScale() * devicePixelRatioF());
  update();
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
  // A drag takes precedence over hovering. Moves with only another button held do neither.
  if (mouseDown_) {
    stage_->touchMoved(kMouseTouchId, p.x(), p.y());
  } else if (event->buttons() == Qt::NoButton) {
    stage_->hover(kMouseTouchId, p.x(), p.y());
  }
}

void StageWindow::mouseReleaseEvent(QMouseEvent* event) {
  // A release without a recorded press is dropped, so the stage gets no end for a touch that never
  // began.
  if (fromTouchScreen(event) || event->button() != Qt::LeftButton || !mouseDown_) return;
  const QPointF p = toStage(event->position());
  mouseDown_ = false;
  stage_->touchEnded(kMouseTouchId, p.x(), p.y());
  // The pointer is still there after the release, so hovering resumes without waiting for a move.
  stage_->hover(kMouseTouchId, p.x(), p.y());
}

void StageWindow::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  // A drag that leaves the window stays a touch, so no hover is ended for it.
  if (!mouseDown_) stage_->hoverLeft(kMouseTouchId);
}

bool StageWindow::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
      auto* touch = static_cast<QTouchEvent*>(event);
      // One event carries several fingers, each with its own state; stationary ones need no call.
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
      // Qt sends the later updates of a touch only to a widget that accepted its beginning.
      event->accept();
      return true;
    }
    case QEvent::TouchCancel: {
      // Only fingers are cancelled; a pressed mouse carries on.
      std::vector<std::pair<int, QPointF>> fingers;
      // Collected first, since ending a touch may change the list being walked. Each finger then
      // ends at its last known position.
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
