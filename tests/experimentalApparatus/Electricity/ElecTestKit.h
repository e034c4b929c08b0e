#pragma once

// The circuit apparatus on a bench with the real atlases of the build and a recording engine.

#include <gtest/gtest.h>

#include <QPointF>
#include <memory>

#include "experimentalApparatus/base/ApparatusTestKit.h"
#include "physics/manager/RManager.h"
#include "physics/manager/RManagerImpl.h"
#include "platform/anim/Clock.h"
#include "platform/anim/ManualClock.h"
#include "platform/display/ClassName.h"
#include "platform/io/AppPaths.h"

namespace electest {

// A wire whose heads have the ten frames of the real wire heads, so the frame an apparatus
// picks for a head shows. Its name contains "ElecWire", which is how released terminals
// recognise a wire.
class FramedElecWire : public kit::MiniElecWire {
  LAB_CLASS_NAME("electest", FramedElecWire)
 public:
  FramedElecWire() {
    for (const auto& head : {h1_mc, h2_mc}) {
      while (head->numFrames() < 10) head->addFrame(kit::pixel());
    }
  }
};

// The bench of ApparatusTestKit with an empty real resource manager: every apparatus registers
// its own atlas from the build folder, as in the application.
class ElecBench : public kit::BenchFixture {
 protected:
  void SetUp() override {
    kit::BenchFixture::SetUp();
    clock = std::make_shared<platform::anim::ManualClock>(100000);
    platform::anim::Clock::setCurrent(clock);
    platform::io::AppPaths::setAppDir(QStringLiteral(LAB_APP_DIR));
    manager = physics::manager::RManagerImpl::create();
    physics::manager::RManager::setInstanceForTests(manager);
  }
  void TearDown() override {
    bench->equipment->removeChildren();
    bench->hardware->removeChildren();
    kit::BenchFixture::TearDown();
    platform::io::AppPaths::resetOverrides();
    platform::anim::Clock::setCurrent(nullptr);
  }

  // Moves time and frames together: the clock, the main juggler and the stage.
  void wait(double seconds) {
    clock->advance(qint64(seconds * 1000.0));
    advance(seconds);
  }
  // Touches in stage coordinates.
  void down(QPointF p) { stage->touchBegan(1, p.x(), p.y()); }
  void move(QPointF p) { stage->touchMoved(1, p.x(), p.y()); }
  void up(QPointF p) { stage->touchEnded(1, p.x(), p.y()); }
  void tap(QPointF p) {
    down(p);
    up(p);
  }
  // Full re-solves the engine was asked for by `who`.
  int solves(const kit::BASEElectricity* who) const {
    return engine->count(QStringLiteral("checkAllChanged"), who);
  }

  std::shared_ptr<platform::anim::ManualClock> clock;
  std::shared_ptr<physics::manager::RManagerImpl> manager;
};

// A terminal's marker position on the stage.
inline QPointF stagePointOf(const kit::BASEElectricity& apparatus, const QString& terminal) {
  return *apparatus.terminalOf(terminal)->stagePosition();
}

}  // namespace electest
