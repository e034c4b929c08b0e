/*
 * Gives bench tests a fixture that clears process-wide state around each test and then works the
 * bench through notifications and touches. SetUp puts a root with the circuit engine on the stage
 * and hangs the bench view under it; the helpers act on that bench and read the results back from
 * its shells. Time moves only through the manual clock: wait() advances it together with the
 * frames, drag() advances it alone, so delayed work needs a wait(). Errors that reach the uncaught
 * handler are collected, and TearDown fails if any are left.
 */
#pragma once

// The bench of the application on an offscreen stage under a display root with the real circuit
// engine, the real apparatus and atlases of the build, the real undo, save and open commands
// and a storage folder of the test's own.

#include <gtest/gtest.h>

#include <QDir>
#include <QLineF>
#include <QPointF>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "experimentalApparatus/BASEElectricity.h"
#include "experimentalApparatus/Electricity/DryBattery.h"
#include "experimentalApparatus/Electricity/ElecLampAndHolder.h"
#include "experimentalApparatus/Electricity/ElecResistance.h"
#include "experimentalApparatus/Electricity/ElecWire.h"
#include "experimentalApparatus/_BindingPoster.h"
#include "experimentalApparatus/utils/DynamicFrameClip.h"
#include "physics/AppStr.h"
#include "physics/Locale.h"
#include "physics/PhysicsFacade.h"
#include "physics/command/AddEquipmentToShellCommand.h"
#include "physics/command/AlertViewCommand.h"
#include "physics/command/OpenExperimentCommand.h"
#include "physics/command/SaveExperimentCommand.h"
#include "physics/command/UndoRestoreCommand.h"
#include "physics/core/MagCore.h"
#include "physics/data/BenchSnapshot.h"
#include "physics/data/ExperimentData.h"
#include "physics/data/UserData.h"
#include "physics/manager/RManager.h"
#include "physics/manager/RManagerImpl.h"
#include "physics/mediator/BodyMediator.h"
#include "physics/model/PhysicsDataProxy.h"
#include "physics/view/BodyView.h"
#include "physics/view/EquipmentShell.h"
#include "platform/anim/Clock.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/ManualClock.h"
#include "platform/data/ClassAliasRegistry.h"
#include "platform/device/UncaughtErrors.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/io/AppPaths.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"
#include "simulation/Elect_Update.h"
#include "simulation/ICircuitRoot.h"

// GoogleTest finds these overloads by argument-dependent lookup, so they must stay in the global
// namespace, where the Qt types live. They make a failed comparison print readable text.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* os) {
  *os << '[' << list.join(", ").toStdString() << ']';
}

namespace experimentkit {

using experimentalApparatus::_BindingPoster;
using experimentalApparatus::BASEElectricity;
using namespace experimentalApparatus::Electricity;
using physics::AppStr;
using physics::data::ExperimentData;
using physics::view::BodyView;
using physics::view::EquipmentShell;
using platform::mvc::Facade;

// Put before a simple name to form the full class name, as in
// experimentalApparatus.Electricity::DryBattery.
inline const QString kPackage = QStringLiteral("experimentalApparatus.Electricity::");

// The display root: carries the circuit engine as the application's root does.
class CircuitRoot : public platform::display::Sprite, public simulation::ICircuitRoot {
 public:
  // Hands out the same engine for the life of the root. SetUp makes a new root, so no circuit
  // carries over to the next test.
  std::shared_ptr<simulation::ICircuitService> VDR_elec() const override { return engine; }
  std::shared_ptr<simulation::Elect_Update> engine = std::make_shared<simulation::Elect_Update>();
};

// Base for tests on a working bench. Singletons and static fields are set in SetUp and put back in
// TearDown, so a new piece of global state used by a test belongs in both.
class LabBench : public ::testing::Test {
 protected:
  void SetUp() override {
    // The resets come first, because the facade, the core and the juggler outlive a test and could
    // still hold objects of the previous one.
    Facade::reset();
    physics::core::MagCore::resetForTests();
    platform::anim::Juggler::main().purge();
    // Stands still until a test advances it, so delays and animations run the same way on a slow
    // machine.
    clock = std::make_shared<platform::anim::ManualClock>(100000);
    platform::anim::Clock::setCurrent(clock);
    platform::io::AppPaths::setAppDir(QStringLiteral(LAB_APP_DIR));
    ASSERT_TRUE(storage.isValid());
    platform::io::AppPaths::setStorageDir(storage.path());
    manager = physics::manager::RManagerImpl::create();
    // Loads the resources on the spot, before the manager becomes the current one and the views
    // ask for them.
    manager->loadNowForTests();
    physics::manager::RManager::setInstanceForTests(manager);
    physics::Locale::resetForTests();
    AppStr::H = 1536;
    AppStr::HEADER_VIEW_HEIGHT = 112;
    ExperimentData::resetForTests();
    physics::data::UserData::setInstance(nullptr);
    physics::data::UserData::isLogin = true;
    physics::data::UserData::getInstance()->setUserid(7);
    physics::command::AlertViewCommand::resetForTests();
    // The handler captures this fixture, so TearDown has to replace it before the fixture is
    // destroyed.
    platform::device::UncaughtErrors::setHandler([this](const QString& text) { uncaught << text; });

    // The application's facade, with its whole command table.
    Facade& facade = physics::PhysicsFacade::getInstance();
    proxy = std::make_shared<physics::model::PhysicsDataProxy>();
    facade.registerProxy(proxy);

    stage = std::make_shared<platform::display::Stage>(2048, 1536);
    root = std::make_shared<CircuitRoot>();
    // The root joins the stage before the bench joins the root, so the bench enters a tree that
    // already has the engine. Its mediator is registered by then too.
    stage->addChild(root);
    bench = std::make_shared<BodyView>();
    mediator = std::make_shared<physics::mediator::BodyMediator>(bench);
    facade.registerMediator(mediator);
    root->addChild(bench);
  }
  void TearDown() override {
    // Touches are cancelled and the views removed while the facade still has its proxy and
    // mediator; only then is the facade reset.
    stage->cancelTouches();
    root->removeChildren();
    Facade::reset();
    physics::core::MagCore::resetForTests();
    platform::anim::Juggler::main().purge();
    physics::manager::RManager::setInstanceForTests(nullptr);
    platform::device::UncaughtErrors::setHandler({});
    platform::io::AppPaths::resetOverrides();
    platform::anim::Clock::setCurrent(nullptr);
    physics::data::UserData::isLogin = false;
    physics::data::UserData::setInstance(nullptr);
    ExperimentData::resetForTests();
    // Turns any error collected during the test into a failure. A test that provokes one has to
    // clear the list itself.
    EXPECT_EQ(uncaught, QStringList{});
  }

  // Time and frames together.
  void wait(double seconds) {
    // Rounds to whole frames, with at least one: 0.05 s gives int(3.5) = 3 frames, and 0 s still
    // gives 1.
    const int n = std::max(1, int(seconds * 60 + 0.5));
    for (int i = 0; i < n; ++i) {
      // The clock takes whole milliseconds, 1000 / 60 cut to 16, while the frame gets the full
      // 1/60 s. So wait(0.5) runs 30 frames and moves the clock by 480 ms.
      clock->advance(qint64(1000.0 / 60));
      stage->advanceFrame(1.0 / 60);
    }
  }

  // An apparatus from the toolbox, dropped at a stage point: one snapshot.
  template <class T>
  std::shared_ptr<T> add(const QString& className, QPointF at) {
    // The count before the drop shows whether exactly one shell was added; the new one is then the
    // last. The result is null if the count is off or the apparatus is not a T.
    const auto before = bench->getEquipmentShellArray().size();
    Facade::getInstance().sendNotification(
        AppStr::ADD_EQUIPMENT_TO_EQUIPMENT_SHELL,
        QVariantMap{{QStringLiteral("definitionName"), kPackage + className},
                    {QStringLiteral("footholdGlobalPoint"), at},
                    {QStringLiteral("dragDistance"), 200.0},
                    {QStringLiteral("playSound"), false}});
    const auto shells = bench->getEquipmentShellArray();
    EXPECT_EQ(shells.size(), before + 1) << className.toStdString();
    if (shells.size() != before + 1) return nullptr;
    return std::dynamic_pointer_cast<T>(shells.back()->apparatus());
  }

  static QPointF stagePos(const platform::display::DisplayObject& o) {
    // x and y are relative to the parent, so the parent does the conversion. The object must have
    // one.
    return o.parentObject()->localToGlobal(QPointF(o.x(), o.y()));
  }
  static QPointF terminal(const BASEElectricity& a, const QString& name) {
    const auto post = a.terminalOf(name);
    EXPECT_TRUE(post) << name.toStdString();
    // A missing terminal fails the test but yields the point (0, 0), so the test runs on without a
    // null access.
    return post ? post->stagePosition().value_or(QPointF()) : QPointF();
  }
  // A finger drag in a few steps; its end pushes a snapshot.
  void drag(QPointF from, QPointF to) {
    stage->touchBegan(1, from.x(), from.y());
    for (int i = 1; i <= 4; ++i) {
      clock->advance(16);
      // Four equal steps, the last one at the target: from x = 0 to x = 400 the moves go to 100,
      // 200, 300 and 400. No frame runs in between, so a caller waits afterwards to let things
      // settle.
      const QPointF p = from + (to - from) * (i / 4.0);
      stage->touchMoved(1, p.x(), p.y());
    }
    stage->touchEnded(1, to.x(), to.y());
  }
  // A wire dropped at `park` whose heads are dragged onto two stage points.
  std::shared_ptr<ElecWire> wire(QPointF park, QPointF first, QPointF second) {
    const auto w = add<ElecWire>(QStringLiteral("ElecWire"), park);
    if (!w) return nullptr;
    wait(0.2);
    drag(stagePos(*w->h1_mc), first);
    wait(0.1);
    // The position of the second head is read only now, after the first drag, since that drag may
    // have moved it.
    drag(stagePos(*w->h2_mc), second);
    wait(0.1);
    return w;
  }

  void send(const QString& type) {
    // Undo and redo share one command; the notification's type tells them apart, and the body
    // stays empty.
    Facade::getInstance().sendNotification(AppStr::UNDO_RESTORE_COMMAND, {}, type);
  }
  void undo() { send(AppStr::UNDO); }
  void redo() { send(AppStr::RESTORE); }

  std::vector<std::shared_ptr<BASEElectricity>> parts() const {
    std::vector<std::shared_ptr<BASEElectricity>> out;
    for (const auto& shell : bench->getEquipmentShellArray()) {
      // Shells whose apparatus is not an electrical one are skipped; the others keep the order of
      // the bench.
      if (auto a = std::dynamic_pointer_cast<BASEElectricity>(shell->apparatus())) {
        out.push_back(std::move(a));
      }
    }
    return out;
  }
  template <class T>
  std::vector<std::shared_ptr<T>> all() const {
    std::vector<std::shared_ptr<T>> out;
    for (const auto& a : parts()) {
      // The cast accepts subclasses as well, so all<T>() also returns parts of types derived from
      // T.
      if (auto t = std::dynamic_pointer_cast<T>(a)) out.push_back(std::move(t));
    }
    return out;
  }
  // The bench's classes, bottom to top (simple names).
  QStringList classes() const {
    QStringList out;
    for (const auto& a : parts()) out << a->className();
    return out;
  }

  // Every junction of the bench: each as the sorted "uid:terminal" of its members.
  std::set<QStringList> junctions() const {
    // A junction is met once from each of its terminals. Sorting the members makes those lists
    // equal, so the set keeps one: terminals A:p and B:q give the list [A:p, B:q] from either
    // side.
    std::set<QStringList> out;
    for (const auto& a : parts()) {
      for (const auto& t : a->bPsArr) {
        const auto friends = t->friends();
        // A terminal with nothing joined to it forms no junction.
        if (friends.empty()) continue;
        QStringList members{a->uid + QLatin1Char(':') + t->name};
        for (const auto& f : friends) {
          const auto owner = f->body.lock();
          // The owner is held weakly; if it is gone, the member appears as "?" instead of being
          // dropped, so the difference shows in a comparison.
          members << (owner ? owner->uid : QStringLiteral("?")) + QLatin1Char(':') + f->name;
        }
        members.sort();
        out.insert(members);
      }
    }
    return out;
  }
  // The bench's records by apparatus id, without the wires' ropes (which settle on their own
  // after a restore).
  QVariantMap state() const {
    QVariantMap out;
    for (const QVariant& entry :
         physics::data::BenchSnapshot::records(QVariant(bench->getEquipmentShellDataArray()))) {
      QVariantMap record = entry.toMap();
      // The rope's shape would differ between two otherwise equal benches, so it is removed before
      // the records are compared.
      record.remove(QStringLiteral("lineShapeArray"));
      out.insert(record.value(QStringLiteral("uid")).toString(), record);
    }
    return out;
  }

  // The folder is deleted from disk together with the fixture.
  QTemporaryDir storage;
  std::shared_ptr<platform::anim::ManualClock> clock;
  std::shared_ptr<physics::manager::RManagerImpl> manager;
  std::shared_ptr<platform::display::Stage> stage;
  std::shared_ptr<CircuitRoot> root;
  std::shared_ptr<BodyView> bench;
  std::shared_ptr<physics::mediator::BodyMediator> mediator;
  std::shared_ptr<physics::model::PhysicsDataProxy> proxy;
  QStringList uncaught;
};

}  // namespace experimentkit
