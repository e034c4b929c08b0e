/*
 * Runs the root of the display tree: it derives the logical height from the window, advances time
 * and starts painting and hit tests. A frame moves the main juggler first, so enterFrame listeners
 * see the values animations have already reached. Painting lays down the stage colour and then
 * draws the tree.
 */
#include "platform/display/Stage.h"

#include <QSizeF>

#include "platform/anim/Juggler.h"
#include "platform/display/EnterFrameEvent.h"
#include "platform/display/Painter.h"

namespace platform::display {

Stage::Stage(double windowWidth, double windowHeight)
    : height_(LOGICAL_WIDTH * 0.75), touches_(*this) {
  // A window of 1280 x 720 gives 2048 * 720 / 1280 = 1152. Without a usable size the height stays
  // at 1536.
  if (windowWidth > 0 && windowHeight > 0) height_ = LOGICAL_WIDTH * windowHeight / windowWidth;
}

Stage::~Stage() = default;

void Stage::setWindowSize(double windowWidth, double windowHeight) {
  if (windowWidth <= 0 || windowHeight <= 0 || keepsHeight_) return;
  const double h = LOGICAL_WIDTH * windowHeight / windowWidth;
  // A window that grows in proportion, as from 1280 x 720 to 2560 x 1440, gives the same height
  // and sends no event.
  if (h == height_) return;
  height_ = h;
  markRenderDirty();
  dispatchEventWith(Event::RESIZE, false, QSizeF(LOGICAL_WIDTH, height_));
}

void Stage::advanceFrame(double seconds) {
  // Keeps a shared stage alive until the end of the frame, even if a handler drops the last other
  // reference to it.
  auto keep = weak_from_this().lock();
  anim::Juggler::main().advanceTime(seconds);

  // Reuse the list between frames; a nested frame (a handler running one) gets its own.
  std::vector<std::shared_ptr<DisplayObject>> receivers;
  receivers.swap(frameListeners_);
  receivers.clear();
  collectListeners(Event::ENTER_FRAME, receivers);
  EnterFrameEvent event(seconds);
  for (const auto& object : receivers) {
    // Objects taken off the stage by an earlier handler of this frame are skipped.
    if (object->stageObject() == this) object->dispatchEvent(event);
  }
  receivers.clear();
  // A nested frame may have left its own buffer here, so the larger one is kept.
  if (frameListeners_.capacity() < receivers.capacity()) frameListeners_.swap(receivers);
}

QImage Stage::drawToImage(double scale, std::optional<QColor> background) {
  return Painter::renderArea(*this, QRectF(0, 0, LOGICAL_WIDTH, height_), scale,
                             background ? background : color_);
}

void Stage::paint(QPainter& painter, const QTransform& base, double pixelRatio) {
  clearRenderDirty();
  // Read before Painter is built on the same QPainter, so these are the hints the caller had set.
  const QPainter::RenderHints hints = painter.renderHints();
  Painter p(painter, base, pixelRatio);
  // The stage colour under everything; left out where an opaque background hides it.
  p.fillFirst(localBounds(), color_, hints);
  p.drawRoot(*this);
}

std::shared_ptr<DisplayObject> Stage::hitTest(const QPointF& localPoint, bool forTouch) {
  // Children come first; the stage itself is the answer only when none of them is hit.
  if (auto hit = DisplayObjectContainer::hitTest(localPoint, forTouch)) return hit;
  if (forTouch && (!visible() || !touchable())) return {};
  if (localBoundsContain(localPoint)) return self();
  return {};
}

// The bounds are the stage area alone, whatever its children cover.
QRectF Stage::boundsWith(const QTransform& localToTarget) const {
  return localToTarget.mapRect(localBounds());
}

}  // namespace platform::display
