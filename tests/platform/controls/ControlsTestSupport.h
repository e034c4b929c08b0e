#pragma once

#include <QColor>
#include <QImage>
#include <memory>

#include "platform/anim/Clock.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/ManualClock.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

namespace controlstest {

// A stage on a manual clock with an empty main juggler, and touch and time helpers.
class StageFixture {
 public:
  StageFixture()
      : clock(std::make_shared<platform::anim::ManualClock>(0)),
        stage(std::make_shared<platform::display::Stage>(2048, 1536)) {
    platform::anim::Clock::setCurrent(clock);
    platform::anim::Juggler::main().purge();
  }
  ~StageFixture() {
    stage->removeChildren();
    platform::anim::Juggler::main().purge();
    platform::anim::Clock::setCurrent(nullptr);
  }
  StageFixture(const StageFixture&) = delete;
  StageFixture& operator=(const StageFixture&) = delete;

  // Frames of 1/60 s (the clock moves along) until `seconds` have passed.
  void advance(double seconds) {
    const double frame = 1.0 / 60.0;
    double left = seconds;
    while (left > 1e-9) {
      const double step = std::min(frame, left);
      clock->advance(static_cast<qint64>(step * 1000.0 + 0.5));
      stage->advanceFrame(step);
      left -= step;
    }
  }
  // One frame of exactly `seconds`.
  void frame(double seconds) {
    clock->advance(static_cast<qint64>(seconds * 1000.0 + 0.5));
    stage->advanceFrame(seconds);
  }
  void tap(double x, double y, int id = 0) {
    stage->touchBegan(id, x, y);
    stage->touchEnded(id, x, y);
  }
  // A press at `from`, moves in `steps` steps of `msPerStep` each, release at `to`.
  void drag(QPointF from, QPointF to, int steps = 10, int msPerStep = 16, int id = 0) {
    stage->touchBegan(id, from.x(), from.y());
    for (int i = 1; i <= steps; ++i) {
      clock->advance(msPerStep);
      const QPointF p = from + (to - from) * (static_cast<double>(i) / steps);
      stage->touchMoved(id, p.x(), p.y());
    }
    stage->touchEnded(id, to.x(), to.y());
  }

  std::shared_ptr<platform::anim::ManualClock> clock;
  std::shared_ptr<platform::display::Stage> stage;
};

inline std::shared_ptr<platform::display::Quad> quad(double w, double h,
                                                     const QColor& c = Qt::gray) {
  return std::make_shared<platform::display::Quad>(w, h, c);
}

}  // namespace controlstest
