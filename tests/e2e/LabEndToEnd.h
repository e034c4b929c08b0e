#pragma once

// The whole application on an offscreen 2048 x 1536 stage with a manual clock, started as the
// program starts, driven by touches as a pupil's finger would.

#include <gtest/gtest.h>

#include <QLineF>
#include <QPointF>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <vector>

#include "experimentalApparatus/BASEElectricity.h"
#include "experimentalApparatus/Electricity/ElecWire.h"
#include "experimentalApparatus/_BindingPoster.h"
#include "experimentalApparatus/utils/DynamicFrameClip.h"
#include "physics/PhysicsFacade.h"
#include "physics/PhysicsMain.h"
#include "physics/SceneMain.h"
#include "physics/mediator/SceneMainMediator.h"
#include "physics/startup/StartUpFixture.h"
#include "physics/view/BodyView.h"
#include "physics/view/EquipmentShell.h"
#include "physics/view/EquipmentToolView.h"
#include "physics/view/SettingToolView.h"
#include "physics/view/equipment_tool/EquipmentIcon.h"
#include "physics/view/equipment_tool/EquipmentToolNavigationAssist.h"
#include "physics/view/equipment_tool/EquipmentToolNavigationBasic.h"
#include "physics/view/equipment_tool/EquipmentToolNavigationSenior.h"
#include "platform/anim/Clock.h"
#include "platform/anim/ManualClock.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/display/Stage.h"
#include "support/PicturePath.h"
#include "support/WaitUntil.h"

namespace e2e {

using physics::view::equipment_tool::EquipmentToolNavigationAbstract;

inline const QString kPackage = QStringLiteral("experimentalApparatus.Electricity::");
inline const QString kToolPackage = QStringLiteral("experimentalApparatus.ElecMagnetTool::");

class LabEndToEndTest : public startuptest::StartUpTest {
 protected:
  void SetUp() override {
    startuptest::StartUpTest::SetUp();
    beforeStart();
    startApp();
  }
  void TearDown() override {
    stopApp();
    startuptest::StartUpTest::TearDown();
  }

  // Starts the program as it starts, on a manual clock, and waits for the bench.
  void startApp() {
    clock_ = std::make_shared<platform::anim::ManualClock>(100000);
    platform::anim::Clock::setCurrent(clock_);
    stage_ = std::make_shared<platform::display::Stage>(2048, 1536);
    entry_ = std::make_shared<physics::PhysicsMain>();
    stage_->addChild(entry_);
    frames(1);
    root_ = entry_->sceneMain();
    ASSERT_NE(root_, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] {
      frames(1);
      return root_->isInitialized();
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
    // Pictures of the bench (the tool bar's share on a desktop) stay out of the user's folder.
    ASSERT_NE(bench_->settingToolView, nullptr);
    bench_->settingToolView->pictureFolder = pictures_.path();
  }
  // Quits: the bench, the display root and the stage go; the clock is given back.
  void stopApp() {
    bench_.reset();
    root_.reset();
    entry_.reset();
    stage_.reset();
    platform::anim::Clock::setCurrent(nullptr);
  }

  // Settings a test needs at start (server addresses, platform), on the clean process state.
  virtual void beforeStart() {}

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
        // from the grid's top to the foot of the stage. The finger rests before it lifts, so
        // the list does not fling on past the tile.
        for (int attempt = 0; attempt < 8; ++attempt) {
          const double top = tile->localToGlobal(QPointF(0, 0)).y();
          const double bottom = tile->localToGlobal(QPointF(0, 206)).y();
          const double gridTop = g.grid->localToGlobal(QPointF(0, 0)).y();
          if (top >= gridTop - 0.5 && bottom <= stage_->stageHeight()) break;
          const double by = top < gridTop ? std::min(gridTop - top + 20, 500.0)
                                           : -std::min(bottom - stage_->stageHeight() + 20, 500.0);
          const QPointF start(g.grid->localToGlobal(QPointF(236, 650)));
          down(start);
          for (int i = 1; i <= 8; ++i) {
            clock_->advance(16);
            move(start + QPointF(0, by * i / 8.0));
            frames(1);
          }
          wait(0.3);
          up(start + QPointF(0, by));
          wait(1.0);
        }
        return tile;
      }
    }
    return nullptr;
  }

  // A finger drags the tile out to the stage point `drop`; then half a second passes.
  void dragTileTo(const platform::display::DisplayObject& tile, QPointF drop) {
    const QPointF start = tile.localToGlobal(QPointF(103, 103));
    down(start);
    clock_->advance(16);
    move(start - QPointF(20, 0));
    frames(1);
    move((start + drop) / 2);
    frames(1);
    move(drop);
    up(drop);
    wait(0.5);
  }

  // Drags `name` from its toolbox tile to the stage point `drop`; answers the new apparatus.
  template <class T>
  std::shared_ptr<T> dragOut(const QString& className, QPointF drop) {
    return dragOutQualified<T>(kPackage + className, drop);
  }
  // An apparatus of the electromagnetism package, dragged out and past its arrival pass.
  template <class T>
  std::shared_ptr<T> takeMagnetic(const char* className, QPointF drop) {
    auto body = take<T>(className, drop);
    wait(0.3);
    return body;
  }
  // The same by the qualified class name the tile carries.
  template <class T>
  std::shared_ptr<T> dragOutQualified(const QString& qualifiedName, QPointF drop) {
    const QString& className = qualifiedName;
    const auto tile = revealTile(qualifiedName);
    EXPECT_NE(tile, nullptr) << className.toStdString();
    if (!tile) return nullptr;
    const auto shelf = bench_->equipmentContainer();
    const int before = shelf->numChildren();
    dragTileTo(*tile, drop);
    EXPECT_EQ(shelf->numChildren(), before + 1) << className.toStdString();
    if (shelf->numChildren() != before + 1) return nullptr;
    const auto shell =
        std::dynamic_pointer_cast<physics::view::EquipmentShell>(shelf->getChildAt(-1));
    if (!shell) return nullptr;
    return std::dynamic_pointer_cast<T>(shell->apparatus());
  }

  // The apparatus of class T on the bench, bottom to top.
  template <class T>
  std::vector<std::shared_ptr<T>> all() const {
    std::vector<std::shared_ptr<T>> out;
    for (const auto& shell : bench_->getEquipmentShellArray()) {
      if (auto a = std::dynamic_pointer_cast<T>(shell->apparatus())) out.push_back(a);
    }
    return out;
  }

  // The stage at half size for a look: <build>/test-pictures/e2e_<name>.png.
  void picture(const QString& name) {
    EXPECT_TRUE(stage_->drawToImage(0.5).save(
        testsupport::picturePath(QStringLiteral("e2e_") + name + QStringLiteral(".png"))));
  }
  // The first apparatus of that class on the bench, or none.
  template <class T>
  std::shared_ptr<T> find() const {
    for (const auto& shell : bench_->getEquipmentShellArray()) {
      if (auto a = std::dynamic_pointer_cast<T>(shell->apparatus())) return a;
    }
    return nullptr;
  }

  // An apparatus of the electromagnetism package dragged out to `drop`.
  template <class T>
  std::shared_ptr<T> take(const char* className, QPointF drop) {
    return dragOutQualified<T>(kToolPackage + QLatin1String(className), drop);
  }
  static QPointF origin(const platform::display::DisplayObject& o) {
    return o.localToGlobal(QPointF(0, 0));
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
  void connect(experimentalApparatus::Electricity::ElecWire& wire, QPointF first,
               QPointF second) {
    drag(stagePos(*wire.h1_mc), first);
    wait(0.3);
    drag(stagePos(*wire.h2_mc), second);
    wait(0.6);
    EXPECT_LT(QLineF(stagePos(*wire.h1_mc), first).length(), 2.0);
    EXPECT_LT(QLineF(stagePos(*wire.h2_mc), second).length(), 2.0);
  }

  std::shared_ptr<platform::anim::ManualClock> clock_;
  std::shared_ptr<platform::display::Stage> stage_;
  std::shared_ptr<physics::PhysicsMain> entry_;
  std::shared_ptr<physics::SceneMain> root_;
  std::shared_ptr<physics::view::BodyView> bench_;
  QTemporaryDir pictures_;
};

}  // namespace e2e
