// The whole application at 1920 x 1080, started as the end-to-end tests start it, with 0, 10, 25
// and 50 apparatus from the toolbox wired into closed loops (one wire per apparatus), lamps lit
// and current dots running. Prints the median and 95th percentile of a frame's update (the
// stage's frame: tweens, clips, enter-frame handlers) and paint over 300 frames of 1/60 s.
//
// "paint" is what the window draws: nothing when the stage asks for no frame. "forced" paints
// every frame regardless, the cost of one full frame.
//
// LAB_BENCH_PICTURE names a file to receive the 50-apparatus bench (unset: nothing is written).

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "experimentalApparatus/BASEElectricity.h"
#include "experimentalApparatus/Electricity/ElecLampAndHolder.h"
#include "experimentalApparatus/Electricity/ElecWire.h"
#include "experimentalApparatus/_BindingPoster.h"
#include "experimentalApparatus/utils/DynamicFrameClip.h"
#include "physics/AppStr.h"
#include "physics/PhysicsFacade.h"
#include "physics/PhysicsMain.h"
#include "physics/SceneMain.h"
#include "physics/mediator/SceneMainMediator.h"
#include "physics/view/BodyView.h"
#include "physics/view/EquipmentShell.h"
#include "platform/anim/Clock.h"
#include "platform/anim/ManualClock.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/display/Stage.h"
#include "platform/io/AppPaths.h"
#include "platform/mvc/Facade.h"

namespace {

using experimentalApparatus::BASEElectricity;
using experimentalApparatus::Electricity::ElecLampAndHolder;
using experimentalApparatus::Electricity::ElecWire;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kFrames = 300;
const QString kPackage = QStringLiteral("experimentalApparatus.Electricity::");

struct Figures {
  double median = 0;
  double p95 = 0;
};

Figures figures(std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  const auto at = [&](double q) {
    return ms[std::min(ms.size() - 1, static_cast<size_t>(q * static_cast<double>(ms.size())))];
  };
  return {at(0.5), at(0.95)};
}

class Lab {
 public:
  Lab() {
    platform::io::AppPaths::setAppDir(QStringLiteral(LAB_APP_DIR));
    clock_ = std::make_shared<platform::anim::ManualClock>(100000);
    platform::anim::Clock::setCurrent(clock_);
    stage_ = std::make_shared<platform::display::Stage>(kWidth, kHeight);
    entry_ = std::make_shared<physics::PhysicsMain>();
    stage_->addChild(entry_);
    QElapsedTimer t;
    t.start();
    while (!(entry_->sceneMain() && entry_->sceneMain()->isInitialized()) && t.elapsed() < 20000) {
      frames(1);
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    wait(1.5);  // the splash fades
    const auto mediator = physics::PhysicsFacade::getInstance()
                              .retrieveMediatorAs<physics::mediator::SceneMainMediator>(
                                  physics::mediator::SceneMainMediator::NAME);
    if (mediator) {
      bench_ = std::dynamic_pointer_cast<physics::view::BodyView>(
          mediator->screenNavigator->activeScreen());
    }
  }

  bool ready() const { return bench_ != nullptr; }
  const std::shared_ptr<platform::display::Stage>& stage() const { return stage_; }

  void frames(int n) {
    for (int i = 0; i < n; ++i) stage_->advanceFrame(1.0 / 60);
  }
  void wait(double seconds) {
    for (int i = 0; i < int(seconds * 60 + 0.5); ++i) {
      clock_->advance(16);
      stage_->advanceFrame(1.0 / 60);
    }
  }

  // What the toolbox sends when a tile is dropped on the bench.
  template <class T = BASEElectricity>
  std::shared_ptr<T> add(const QString& className, QPointF drop) {
    const auto shelf = bench_->equipmentContainer();
    const int before = shelf->numChildren();
    platform::mvc::Facade::getInstance().sendNotification(
        physics::AppStr::ADD_EQUIPMENT_TO_EQUIPMENT_SHELL,
        QVariantMap{{QStringLiteral("definitionName"), kPackage + className},
                    {QStringLiteral("footholdGlobalPoint"), drop},
                    {QStringLiteral("dragDistance"), 120.0}});
    wait(0.1);
    if (shelf->numChildren() != before + 1) return nullptr;
    const auto shell =
        std::dynamic_pointer_cast<physics::view::EquipmentShell>(shelf->getChildAt(-1));
    return shell ? std::dynamic_pointer_cast<T>(shell->apparatus()) : nullptr;
  }

  // A finger drag, a frame between the samples.
  void drag(QPointF from, QPointF to) {
    stage_->touchBegan(1, from.x(), from.y());
    for (int i = 1; i <= 3; ++i) {
      clock_->advance(16);
      const QPointF p = from + (to - from) * (i / 3.0);
      stage_->touchMoved(1, p.x(), p.y());
      frames(1);
    }
    stage_->touchEnded(1, to.x(), to.y());
  }

  static QPointF terminal(const BASEElectricity& a, const QString& name) {
    const auto post = a.terminalOf(name);
    return post ? post->stagePosition().value_or(QPointF()) : QPointF();
  }
  static QPointF stagePos(const platform::display::DisplayObject& o) {
    return o.parentObject()->localToGlobal(QPointF(o.x(), o.y()));
  }

  // A wire from the toolbox, both heads dragged onto their terminals.
  std::shared_ptr<ElecWire> wire(QPointF park, QPointF first, QPointF second) {
    const auto w = add<ElecWire>(QStringLiteral("ElecWire"), park);
    if (!w) return nullptr;
    drag(stagePos(*w->h1_mc), first);
    drag(stagePos(*w->h2_mc), second);
    wires_.push_back(w);
    return w;
  }

  // A closed loop in the grid cell at `origin` (290 x 195 units): a cell and a lamp, and a
  // resistor when `three`. Answers the number of apparatus placed.
  int loop(QPointF origin, bool three) {
    const auto cell = add(QStringLiteral("DryBattery"), origin + QPointF(90, 150));
    const auto lamp = add<ElecLampAndHolder>(QStringLiteral("ElecLampAndHolder"),
                                             origin + QPointF(190, 60));
    std::shared_ptr<BASEElectricity> resistor;
    if (three) resistor = add(QStringLiteral("ElecResistance"), origin + QPointF(250, 150));
    if (!cell || !lamp || (three && !resistor)) return 0;
    lamps_.push_back(lamp);
    const QPointF park = origin + QPointF(200, 110);
    wire(park, terminal(*cell, "bposter0"), terminal(*lamp, "bposter0"));
    if (three) {
      wire(park, terminal(*lamp, "bposter1"), terminal(*resistor, "bposter1"));
      wire(park, terminal(*resistor, "bposter0"), terminal(*cell, "bposter1"));
    } else {
      wire(park, terminal(*lamp, "bposter1"), terminal(*cell, "bposter1"));
    }
    return three ? 3 : 2;
  }

  int apparatusCount() const {
    return bench_->equipmentContainer()->numChildren() - static_cast<int>(wires_.size());
  }
  int litLamps() const {
    int n = 0;
    for (const auto& lamp : lamps_) n += lamp->brightnessFrame() > 0 ? 1 : 0;
    return n;
  }
  int wiresWithDots() const {
    int n = 0;
    for (const auto& w : wires_) n += w->dotsShown() ? 1 : 0;
    return n;
  }
  int wireCount() const { return static_cast<int>(wires_.size()); }

  void measure(int apparatus) {
    QImage frame(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    const double scale = kWidth / platform::display::Stage::LOGICAL_WIDTH;
    const auto paint = [&] {
      QPainter qp(&frame);
      stage_->paint(qp, QTransform::fromScale(scale, scale));
    };
    paint();
    std::vector<double> update, painted, forced;
    int drawn = 0;
    for (int i = 0; i < kFrames; ++i) {
      clock_->advance(16);
      QElapsedTimer t;
      t.start();
      stage_->advanceFrame(1.0 / 60);
      update.push_back(double(t.nsecsElapsed()) / 1e6);
      t.restart();
      if (stage_->needsRepaint()) {
        paint();
        ++drawn;
      }
      painted.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    for (int i = 0; i < kFrames; ++i) {
      QElapsedTimer t;
      t.start();
      paint();
      forced.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    const Figures u = figures(update);
    const Figures p = figures(painted);
    const Figures f = figures(forced);
    std::printf(
        "%3d apparatus, %2d wires (%2d with dots), %2d/%2zu lamps lit: update %.2f / %.2f ms, "
        "paint %.2f / %.2f ms (%d of %d frames drawn), forced paint %.2f / %.2f ms\n",
        apparatus, wireCount(), wiresWithDots(), litLamps(), lamps_.size(), u.median, u.p95,
        p.median, p.p95, drawn, kFrames, f.median, f.p95);
    std::fflush(stdout);
  }

 private:
  std::shared_ptr<platform::anim::ManualClock> clock_;
  std::shared_ptr<platform::display::Stage> stage_;
  std::shared_ptr<physics::PhysicsMain> entry_;
  std::shared_ptr<physics::view::BodyView> bench_;
  std::vector<std::shared_ptr<ElecWire>> wires_;
  std::vector<std::shared_ptr<ElecLampAndHolder>> lamps_;
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  Lab lab;
  if (!lab.ready()) {
    std::fprintf(stderr, "scene_bench: the bench did not start\n");
    return 1;
  }
  std::printf("scene_bench: the lab at %dx%d, %d frames of 1/60 s; median / p95\n", kWidth,
              kHeight, kFrames);
  // Loops on a grid of 5 x 5 cells over the bench (left of the toolbox, below the header).
  int cellIndex = 0;
  const auto nextCell = [&] {
    const int i = cellIndex++;
    return QPointF(110 + (i % 5) * 290, 150 + (i / 5) * 195);
  };
  int placed = 0;
  lab.wait(0.5);
  lab.measure(placed);
  for (const int target : {10, 25, 50}) {
    // Pairs, and one loop of three where the count is odd.
    while (target - placed >= 2 && !(target - placed == 3)) placed += lab.loop(nextCell(), false);
    if (target - placed == 3) placed += lab.loop(nextCell(), true);
    lab.wait(1.0);  // the ropes settle
    lab.measure(lab.apparatusCount());
  }
  if (const QByteArray file = qgetenv("LAB_BENCH_PICTURE"); !file.isEmpty()) {
    lab.stage()->drawToImage(kWidth / platform::display::Stage::LOGICAL_WIDTH)
        .save(QString::fromLocal8Bit(file));
  }
  return 0;
}
