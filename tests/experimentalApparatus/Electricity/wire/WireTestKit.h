#pragma once

// A bench with real wire pictures: the packed atlases of the build, a display root with a
// recording circuit engine, shells as the bench makes them, a manual clock and touch helpers.

#include <gtest/gtest.h>

#include <QStringList>
#include <memory>

#include "../../base/ApparatusTestKit.h"
#include "experimentalApparatus/Electricity/ElecWire.h"
#include "experimentalApparatus/Electricity/ElecWireRed.h"
#include "physics/AppStr.h"
#include "physics/manager/RManager.h"
#include "physics/manager/RManagerImpl.h"
#include "physics/media/KVSound.h"
#include "physics/view/EquipmentShell.h"
#include "platform/anim/Clock.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/ManualClock.h"
#include "platform/display/Stage.h"
#include "platform/io/AppPaths.h"

namespace wiretest {

using experimentalApparatus::Electricity::ElecWire;
using experimentalApparatus::Electricity::ElecWireRed;
using kit::MiniLamp;
using physics::view::EquipmentShell;

// The real resource manager, remembering which sounds were asked for.
class RecordingResources : public physics::manager::RManagerImpl {
 public:
  std::shared_ptr<physics::media::KVSound> getSound(const QString& name) const override {
    sounds << name;
    return physics::manager::RManagerImpl::getSound(name);
  }
  mutable QStringList sounds;
};

class WireBench : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::io::AppPaths::setAppDir(QStringLiteral(LAB_APP_DIR));
    resources = std::make_shared<RecordingResources>();
    physics::manager::RManager::setInstanceForTests(resources);
    clock = std::make_shared<platform::anim::ManualClock>(10000);
    platform::anim::Clock::setCurrent(clock);
    platform::anim::Juggler::main().purge();
    physics::AppStr::VOLUME = 1;
    physics::AppStr::H = 1536;
    physics::AppStr::HEADER_VIEW_HEIGHT = 112;
    ElecWire::setShowElecLine(false);
    stage = std::make_shared<platform::display::Stage>(2048, 1536);
    root = std::make_shared<kit::TestRoot>();
    engine = std::make_shared<kit::RecordingCircuit>();
    root->engine = engine;
    stage->addChild(root);
    bench = std::make_shared<benchtest::BodyView>();
    bench->build();
    root->addChild(bench);
  }

  void TearDown() override {
    stage.reset();
    platform::anim::Juggler::main().purge();
    ElecWire::setShowElecLine(false);
    platform::anim::Clock::setCurrent(nullptr);
    physics::manager::RManager::setInstanceForTests(nullptr);
    platform::io::AppPaths::resetOverrides();
    physics::AppStr::VOLUME = 1;
    physics::AppStr::H = 0;
  }

  // Puts an apparatus in a new shell on top of the bench, as the bench adds it.
  std::shared_ptr<EquipmentShell> add(const std::shared_ptr<experimentalApparatus::EABase>& a,
                                      double x = 0, double y = 0) {
    auto shell = std::make_shared<EquipmentShell>();
    a->container = bench->equipment;
    a->realer = shell;
    shell->component = a;
    shell->addChild(a);
    shell->setPosition(x, y);
    bench->equipment->addChild(shell);
    return shell;
  }

  template <class W = ElecWire>
  std::shared_ptr<W> addWire(double x = 0, double y = 0) {
    auto wire = std::make_shared<W>();
    add(wire, x, y);
    return wire;
  }

  // A lamp whose terminals stand at (x, y + 50) and (x + 100, y + 50) on the stage.
  std::shared_ptr<MiniLamp> addLamp(double x, double y) {
    auto lamp = std::make_shared<MiniLamp>();
    add(lamp, x, y);
    return lamp;
  }

  static QPointF stagePos(const platform::display::DisplayObject& o) {
    return o.parentObject()->localToGlobal(QPointF(o.x(), o.y()));
  }

  // Drags a wire head with one finger from where it stands to a stage point and lets go.
  void dragHead(const platform::display::DisplayObject& head, QPointF to, int finger = 1) {
    const QPointF from = stagePos(head);
    stage->touchBegan(finger, from.x(), from.y());
    stage->touchMoved(finger, (from.x() + to.x()) / 2, (from.y() + to.y()) / 2);
    stage->touchMoved(finger, to.x(), to.y());
    stage->touchEnded(finger, to.x(), to.y());
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) stage->advanceFrame(1.0 / 60.0);
  }

  int solves(const experimentalApparatus::BASEElectricity* who) const {
    return engine->count(QStringLiteral("checkAllChanged"), who);
  }

  std::shared_ptr<RecordingResources> resources;
  std::shared_ptr<platform::anim::ManualClock> clock;
  std::shared_ptr<platform::display::Stage> stage;
  std::shared_ptr<kit::TestRoot> root;
  std::shared_ptr<kit::RecordingCircuit> engine;
  std::shared_ptr<benchtest::BodyView> bench;
};

}  // namespace wiretest
