// A pupil's first circuit on the whole application: a dry cell, a knife switch, a slide rheostat
// and a lamp dragged out of the toolbox, four silver wires dragged from terminal to terminal,
// the switch thrown, the slider pulled. Every step is a touch on the stage.
//
// LAB_E2E_PICTURE names a file to receive the lit bench (unset: nothing is written).

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <algorithm>
#include <memory>

#include "experimentalApparatus/Electricity/DryBattery.h"
#include "experimentalApparatus/Electricity/ElecLampAndHolder.h"
#include "experimentalApparatus/Electricity/ElecSinglePloeSingleThrowSwitch.h"
#include "experimentalApparatus/Electricity/ElecSlideRheostat.h"
#include "experimentalApparatus/Electricity/ElecWire.h"
#include "experimentalApparatus/_BindingPoster.h"
#include "experimentalApparatus/utils/DynamicFrameClip.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "physics/PhysicsFacade.h"
#include "physics/PhysicsMain.h"
#include "physics/SceneMain.h"
#include "physics/core/MagCore.h"
#include "physics/mediator/SceneMainMediator.h"
#include "physics/startup/StartUpFixture.h"
#include "physics/view/BodyView.h"
#include "physics/view/EquipmentShell.h"
#include "physics/view/EquipmentToolView.h"
#include "physics/view/equipment_tool/EquipmentToolNavigationAssist.h"
#include "physics/view/equipment_tool/EquipmentToolNavigationBasic.h"
#include "physics/view/equipment_tool/EquipmentToolNavigationSenior.h"
#include "platform/anim/Clock.h"
#include "platform/anim/ManualClock.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/display/Stage.h"
#include "support/WaitUntil.h"

namespace {

using namespace experimentalApparatus::Electricity;
using physics::view::equipment_tool::EquipmentToolNavigationAbstract;

const QString kPackage = QStringLiteral("experimentalApparatus.Electricity::");

class LitCircuitEndToEndTest : public startuptest::StartUpTest {
 protected:
  void SetUp() override {
    startuptest::StartUpTest::SetUp();
    clock_ = std::make_shared<platform::anim::ManualClock>(100000);
    platform::anim::Clock::setCurrent(clock_);
    stage_ = std::make_shared<platform::display::Stage>(2048, 1536);
    entry_ = std::make_shared<physics::PhysicsMain>();
    stage_->addChild(entry_);
    frames(1);
    const auto root = entry_->sceneMain();
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] {
      frames(1);
      return root->isInitialized();
    })) << "the atlases never finished loading";
    wait(1.0);  // the splash fades
    const auto mediator = physics::PhysicsFacade::getInstance()
                              .retrieveMediatorAs<physics::mediator::SceneMainMediator>(
                                  physics::mediator::SceneMainMediator::NAME);
    ASSERT_NE(mediator, nullptr);
    bench_ = std::dynamic_pointer_cast<physics::view::BodyView>(
        mediator->screenNavigator->activeScreen());
    ASSERT_NE(bench_, nullptr);
    ASSERT_NE(bench_->equipmentToolView, nullptr);
  }
  void TearDown() override {
    bench_.reset();
    entry_.reset();
    stage_.reset();
    startuptest::StartUpTest::TearDown();
    platform::anim::Clock::setCurrent(nullptr);
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) stage_->advanceFrame(1.0 / 60);
  }
  // Time and frames together.
  void wait(double seconds) {
    const int n = std::max(1, int(seconds * 60 + 0.5));
    for (int i = 0; i < n; ++i) {
      clock_->advance(qint64(1000.0 / 60));
      stage_->advanceFrame(1.0 / 60);
    }
  }
  void down(QPointF p) { stage_->touchBegan(1, p.x(), p.y()); }
  void move(QPointF p) { stage_->touchMoved(1, p.x(), p.y()); }
  void up(QPointF p) { stage_->touchEnded(1, p.x(), p.y()); }
  void tap(QPointF p) {
    down(p);
    clock_->advance(50);
    up(p);
  }
  // A finger drag in a few steps, a frame between them.
  void drag(QPointF from, QPointF to) {
    down(from);
    for (int i = 1; i <= 4; ++i) {
      clock_->advance(16);
      move(from + (to - from) * (i / 4.0));
      frames(1);
    }
    up(to);
  }

  // The grid holding the tile of `definitionName`, shown and scrolled so the tile is in view.
  std::shared_ptr<physics::view::equipment_tool::EquipmentIcon> revealTile(const QString& name) {
    const auto& tools = bench_->equipmentToolView;
    struct Grid {
      std::shared_ptr<EquipmentToolNavigationAbstract> grid;
      void (physics::view::EquipmentToolView::*show)();
    } grids[] = {
        {tools->equipmentToolNavigationBasic, &physics::view::EquipmentToolView::showBasicNavi},
        {tools->equipmentToolNavigationSenior, &physics::view::EquipmentToolView::showSeniorNavi},
        {tools->equipmentToolNavigationAssist, &physics::view::EquipmentToolView::showAssistNavi},
    };
    for (const Grid& g : grids) {
      if (!g.grid) continue;
      for (size_t i = 0; i < g.grid->equipmentIconVector.size(); ++i) {
        const auto& tile = g.grid->equipmentIconVector[i];
        if (tile->definitionName() != name) continue;
        ((*tools).*g.show)();
        wait(0.6);
        // Scroll by finger until the whole tile is inside the grid's visible part, which runs
        // from the grid's top to the foot of the stage.
        for (int attempt = 0; attempt < 8; ++attempt) {
          const double top = tile->localToGlobal(QPointF(0, 0)).y();
          const double bottom = tile->localToGlobal(QPointF(0, 206)).y();
          const double gridTop = g.grid->localToGlobal(QPointF(0, 0)).y();
          if (top >= gridTop - 0.5 && bottom <= stage_->stageHeight()) break;
          const QPointF start(g.grid->localToGlobal(QPointF(236, 600)));
          drag(start, start + QPointF(0, top < gridTop ? 400 : -400));
          wait(1.0);
        }
        return tile;
      }
    }
    return nullptr;
  }

  // Drags `name` from its toolbox tile to the stage point `drop`; answers the new apparatus.
  template <class T>
  std::shared_ptr<T> dragOut(const QString& className, QPointF drop) {
    const auto tile = revealTile(kPackage + className);
    EXPECT_NE(tile, nullptr) << className.toStdString();
    if (!tile) return nullptr;
    const auto shelf = bench_->equipmentContainer();
    const int before = shelf->numChildren();
    const QPointF start = tile->localToGlobal(QPointF(103, 103));
    down(start);
    clock_->advance(16);
    move(start - QPointF(20, 0));
    frames(1);
    move((start + drop) / 2);
    frames(1);
    move(drop);
    up(drop);
    wait(0.5);
    EXPECT_EQ(shelf->numChildren(), before + 1) << className.toStdString();
    if (shelf->numChildren() != before + 1) return nullptr;
    const auto shell =
        std::dynamic_pointer_cast<physics::view::EquipmentShell>(shelf->getChildAt(-1));
    if (!shell) return nullptr;
    return std::dynamic_pointer_cast<T>(shell->apparatus());
  }

  static QPointF terminal(const experimentalApparatus::BASEElectricity& a, const QString& name) {
    const auto post = a.terminalOf(name);
    EXPECT_TRUE(post) << name.toStdString();
    if (!post) return {};
    return post->stagePosition().value_or(QPointF());
  }
  static QPointF stagePos(const platform::display::DisplayObject& o) {
    return o.parentObject()->localToGlobal(QPointF(o.x(), o.y()));
  }
  // Drags both heads of `wire` onto their terminals.
  void connect(ElecWire& wire, QPointF first, QPointF second) {
    drag(stagePos(*wire.h1_mc), first);
    wait(0.3);
    drag(stagePos(*wire.h2_mc), second);
    wait(0.6);
    EXPECT_LT(QLineF(stagePos(*wire.h1_mc), first).length(), 2.0);
    EXPECT_LT(QLineF(stagePos(*wire.h2_mc), second).length(), 2.0);
  }

  // Mean warmth (how far red and green stand above blue: the lamp's glow is yellow on a grey-blue
  // bench) of a stage square around `p` in a picture drawn at `scale`.
  static double glow(const QImage& picture, QPointF p, double scale, int half = 6) {
    double sum = 0;
    int n = 0;
    for (int dy = -half; dy <= half; ++dy)
      for (int dx = -half; dx <= half; ++dx) {
        const QPoint q(int(p.x() * scale) + dx, int(p.y() * scale) + dy);
        if (!picture.rect().contains(q)) continue;
        const QColor c = picture.pixelColor(q);
        sum += (c.redF() + c.greenF()) / 2 - c.blueF();
        ++n;
      }
    return n ? sum / n : 0;
  }

  std::shared_ptr<platform::anim::ManualClock> clock_;
  std::shared_ptr<platform::display::Stage> stage_;
  std::shared_ptr<physics::PhysicsMain> entry_;
  std::shared_ptr<physics::view::BodyView> bench_;
};

TEST_F(LitCircuitEndToEndTest, APupilWiresASwitchedDimmableLamp) {
  // Bench layout: cell bottom left, switch top left, rheostat bottom right, lamp top right.
  const auto cell = dragOut<DryBattery>(QStringLiteral("DryBattery"), {330, 1150});
  const auto knife = dragOut<ElecSinglePloeSingleThrowSwitch>(
      QStringLiteral("ElecSinglePloeSingleThrowSwitch"), {330, 500});
  const auto rheostat =
      dragOut<ElecSlideRheostat>(QStringLiteral("ElecSlideRheostat"), {1100, 1150});
  const auto lamp = dragOut<ElecLampAndHolder>(QStringLiteral("ElecLampAndHolder"), {1150, 500});
  ASSERT_TRUE(cell && knife && rheostat && lamp);

  std::shared_ptr<ElecWire> wires[4];
  const QPointF parks[4] = {{250, 850}, {800, 400}, {1300, 850}, {800, 1300}};
  for (int i = 0; i < 4; ++i) {
    wires[i] = dragOut<ElecWire>(QStringLiteral("ElecWire"), parks[i]);
    ASSERT_NE(wires[i], nullptr) << i;
  }
  // cell -> switch -> rheostat (coil end, then bar end: the coil left of the slider is in
  // series) -> lamp -> cell.
  connect(*wires[0], terminal(*cell, "bposter0"), terminal(*knife, "bposter0"));
  connect(*wires[1], terminal(*knife, "bposter1"), terminal(*lamp, "bposter0"));
  connect(*wires[2], terminal(*lamp, "bposter1"), terminal(*rheostat, "slidPoster3"));
  connect(*wires[3], terminal(*rheostat, "slidPoster0"), terminal(*cell, "bposter1"));
  // Every head joined its terminal.
  for (int i = 0; i < 4; ++i) {
    EXPECT_FALSE(wires[i]->h1_mc->bindinger->friends().empty()) << i;
    EXPECT_FALSE(wires[i]->h2_mc->bindinger->friends().empty()) << i;
  }

  ASSERT_TRUE(physics::core::MagCore::getInstance()->showElecLine());
  // The upper half of the grip: shut, its lower half lies under the head on bposter1.
  const auto grip = [&] { return knife->button_btn->localToGlobal({40, 10}); };
  if (!knife->isBreak) {
    tap(grip());
    wait(0.5);
  }
  ASSERT_TRUE(knife->isBreak);
  EXPECT_EQ(lamp->brightnessFrame(), 0);
  for (const auto& w : wires) EXPECT_FALSE(w->dotsShown());

  const auto glass = [&] {
    const auto& bulb = *lamp->lamp;
    return bulb.parentObject()->localToGlobal(bulb.bounds().center());
  };
  constexpr double kScale = 0.5;
  const QImage dark = stage_->drawToImage(kScale);

  // Shut: the lamp lights and current runs in every wire.
  tap(grip());
  wait(0.5);
  ASSERT_FALSE(knife->isBreak);
  const int lit = lamp->brightnessFrame();
  EXPECT_GT(lit, 0);
  EXPECT_FALSE(lamp->isDamage);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(wires[i]->dotsShown()) << i;

  const QImage bright = stage_->drawToImage(kScale);
  // The glass turns yellow, and so does the halo beside it.
  EXPECT_GT(glow(bright, glass(), kScale, 15), glow(dark, glass(), kScale, 15) + 0.1);
  const QPointF halo = glass() - QPointF(50, 0);
  EXPECT_GT(glow(bright, halo, kScale), glow(dark, halo, kScale) + 0.05);
  if (const QByteArray file = qgetenv("LAB_E2E_PICTURE"); !file.isEmpty()) {
    EXPECT_TRUE(stage_->drawToImage(1.0).save(QString::fromLocal8Bit(file)));
  }

  // Open: dark, no current; shut again: lit as before.
  tap(grip());
  wait(0.5);
  EXPECT_TRUE(knife->isBreak);
  EXPECT_EQ(lamp->brightnessFrame(), 0);
  for (const auto& w : wires) EXPECT_FALSE(w->dotsShown());
  tap(grip());
  wait(0.5);
  EXPECT_FALSE(knife->isBreak);
  EXPECT_EQ(lamp->brightnessFrame(), lit);

  // Pull the slider a little way right: more coil in the loop, a dimmer lamp, still lit.
  EXPECT_DOUBLE_EQ(rheostat->per(), 0.0);
  const QPointF slider = rheostat->drager->localToGlobal({28, 38});
  drag(slider, slider + QPointF(40, 0));
  wait(0.5);
  EXPECT_GT(rheostat->per(), 0.05);
  EXPECT_LT(lamp->brightnessFrame(), lit);
  // To the far end: 20 ohms, too little left for a glow.
  drag(rheostat->drager->localToGlobal({28, 38}),
       rheostat->drager->localToGlobal({28, 38}) + QPointF(600, 0));
  wait(0.5);
  EXPECT_DOUBLE_EQ(rheostat->per(), 1.0);
  EXPECT_EQ(lamp->brightnessFrame(), 0);
}

}  // namespace
