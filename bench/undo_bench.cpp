// Times undo on benches of 50 and 800 parts (cells and lamps in loops, two wires each), and the
// save and the open of such a bench with its thumbnail and its undo history.

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "BenchKit.h"
#include "experimentalApparatus/BASEElectricity.h"
#include "experimentalApparatus/Electricity/ElecLampAndHolder.h"
#include "experimentalApparatus/_BindingPoster.h"
#include "physics/AppStr.h"
#include "physics/PhysicsFacade.h"
#include "physics/data/BenchSnapshot.h"
#include "physics/data/ExperimentData.h"
#include "physics/manager/RManager.h"
#include "physics/manager/RManagerImpl.h"
#include "physics/mediator/BodyMediator.h"
#include "physics/model/PhysicsDataProxy.h"
#include "physics/utils/StageBitmapData.h"
#include "physics/view/BodyView.h"
#include "physics/view/EquipmentShell.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/io/AppPaths.h"
#include "simulation/Elect_Update.h"
#include "simulation/ICircuitRoot.h"

namespace {

using benchkit::median;

using Clock = std::chrono::steady_clock;
using physics::AppStr;
using physics::data::ExperimentData;

const QString kPackage = QStringLiteral("experimentalApparatus.Electricity::");

// Display root that also hands out the circuit engine. The engine stays reachable through the
// concrete type, so run() can read its pass counter around an undo.
class CircuitRoot : public platform::display::Sprite, public simulation::ICircuitRoot {
 public:
  std::shared_ptr<simulation::ICircuitService> VDR_elec() const override { return engine; }
  std::shared_ptr<simulation::Elect_Update> engine = std::make_shared<simulation::Elect_Update>();
};

double ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// The objects that pattern() and run() share. One scene serves both bench sizes, so run() has to
// reset the history and the bench contents itself.
struct Scene {
  std::shared_ptr<platform::display::Stage> stage;
  std::shared_ptr<CircuitRoot> root;
  std::shared_ptr<physics::view::BodyView> bench;
  std::shared_ptr<physics::model::PhysicsDataProxy> proxy;
};

// Builds the stage, root and bench without the full application. The proxy and the mediator are
// registered with the facade here because run() drives undo, restore and open purely through
// facade notifications. The bench hangs below the root that supplies the circuit engine.
Scene makeScene() {
  Scene s;
  auto& facade = physics::PhysicsFacade::getInstance();
  s.proxy = std::make_shared<physics::model::PhysicsDataProxy>();
  facade.registerProxy(s.proxy);
  s.stage = std::make_shared<platform::display::Stage>(2048, 1536);
  AppStr::sceneStage = s.stage;
  s.root = std::make_shared<CircuitRoot>();
  s.stage->addChild(s.root);
  s.bench = std::make_shared<physics::view::BodyView>();
  facade.registerMediator(std::make_shared<physics::mediator::BodyMediator>(s.bench));
  s.root->addChild(s.bench);
  return s;
}

// One loop (a cell, a lamp, two wires from post to post), as records, moved by (dx, dy).
QVariantList loop(const QVariantList& pattern, double dx, double dy, int n) {
  QVariantList out;
  for (const QVariant& entry : pattern) {
    QVariantMap r = entry.toMap();
    // Only x and y move. A wire record starts at 0, 0 with its head coordinates in separate
    // fields, and those stay as they are, so the offset reaches a wire through its own position
    // alone.
    r[QStringLiteral("x")] = r.value(QStringLiteral("x")).toDouble() + dx;
    r[QStringLiteral("y")] = r.value(QStringLiteral("y")).toDouble() + dy;
    // The loop number keeps the copies of one record apart: the wire "w0-" becomes "w0-3" in loop
    // 3.
    r[QStringLiteral("uid")] = r.value(QStringLiteral("uid")).toString() + QString::number(n);
    out << r;
  }
  return out;
}

// Places one real cell and one real lamp to learn their records and where their posts lie on the
// stage, then writes the two wire records by hand from those positions. The result is four
// records: cell, lamp and two wires.
QVariantList pattern(Scene& s) {
  auto cell = s.bench->addEquipmentShell(kPackage + QStringLiteral("DryBattery"));
  auto lamp = s.bench->addEquipmentShell(kPackage + QStringLiteral("ElecLampAndHolder"));
  cell->setPosition(20, 200);
  lamp->setPosition(200, 20);
  const auto post = [](const std::shared_ptr<physics::view::EquipmentShell>& shell,
                       const char* name) {
    const auto a =
        std::dynamic_pointer_cast<experimentalApparatus::BASEElectricity>(shell->apparatus());
    // Relies on the shell holding an electrical apparatus that has the named post, and on the post
    // having a stage position, so the shells must already be on the bench.
    return *a->terminalOf(QLatin1String(name))->stagePosition();
  };
  QVariantList out{cell->getData(), lamp->getData()};
  for (int i = 0; i < 2; ++i) {
    const QPointF a = post(cell, i == 0 ? "bposter0" : "bposter1");
    const QPointF b = post(lamp, i == 0 ? "bposter0" : "bposter1");
    out << QVariantMap{{"classType", kPackage + QStringLiteral("ElecWire")},
                       {"uid", QStringLiteral("w%1-").arg(i)},
                       {"isDamage", false},
                       {"x", 0.0},
                       {"y", 0.0},
                       {"h1_x", a.x()},
                       {"h1_y", a.y()},
                       {"h2_x", b.x()},
                       {"h2_y", b.y()},
                       {"h1IsNearToBinding", true},
                       {"h2IsNearToBinding", true},
                       {"firstDrag", true}};
  }
  // The two shells are templates, finished with once their records and post positions have been
  // read.
  s.bench->equipmentRemoveChildren();
  return out;
}

void run(Scene& s, const QVariantList& unit, int parts) {
  QVariantList bench;
  // Wires count as parts, and whole loops of four records are added until the target is reached:
  // 50 gives 13 loops and 52 records, 800 gives 200 loops. Loops fill rows of eight, so n = 12
  // lands at x + 960, y + 260.
  for (int n = 0; bench.size() < parts; ++n) {
    bench << loop(unit, (n % 8) * 240.0, (n / 8) * 260.0, n);
  }
  auto& facade = physics::PhysicsFacade::getInstance();
  // Drops the history left by the previous bench size, so that the undo below steps between this
  // bench's own snapshots.
  s.proxy->disposeRestoreArrayAndUndoArray();
  s.bench->updateEquipmentContainer(bench);
  // Two snapshots are saved, the generated records and then the bench's own account of itself, so
  // that undo has an earlier state to go back to.
  facade.sendNotification(AppStr::UNDO_RESTORE_COMMAND, QVariant(bench), AppStr::SAVE_RESTORE_UNDO);
  facade.sendNotification(AppStr::UNDO_RESTORE_COMMAND,
                          QVariant(s.bench->getEquipmentShellDataArray()),
                          AppStr::SAVE_RESTORE_UNDO);
  std::vector<double> undo;
  const int runs = parts > 100 ? 5 : 15;
  for (int i = 0; i < runs; ++i) {
    const auto t0 = Clock::now();
    facade.sendNotification(AppStr::UNDO_RESTORE_COMMAND, {}, AppStr::UNDO);
    undo.push_back(ms(Clock::now() - t0));
    // Restore lies outside the timed span and brings the undone step back, so each round starts
    // from the same place in the history.
    facade.sendNotification(AppStr::UNDO_RESTORE_COMMAND, {}, AppStr::RESTORE);
  }
  // The passes are counted over one extra, untimed undo. The second reading comes before the
  // restore, which keeps the restore's own passes out of the figure.
  const auto passes = s.root->engine->fullPassCount();
  facade.sendNotification(AppStr::UNDO_RESTORE_COMMAND, {}, AppStr::UNDO);
  const auto passesPerUndo = s.root->engine->fullPassCount() - passes;
  facade.sendNotification(AppStr::UNDO_RESTORE_COMMAND, {}, AppStr::RESTORE);

  // Save and open with a thumbnail of the stage and the two-snapshot history.
  const QImage thumb = physics::utils::StageBitmapData::getStageBitmapData(0.15);
  ExperimentData record;
  record.setName(QStringLiteral("1767000000000"));
  record.setTitle(QStringLiteral("bench"));
  record.setBitmapDataByteArray(ExperimentData::pixelsOf(thumb));
  record.setBitmapWidth(thumb.width());
  record.setBitmapHeight(thumb.height());
  // Both arrays are taken after the last restore, so the saved record carries the history with its
  // undo step available again.
  record.setUndoArray(s.proxy->undoArray);
  record.setRestoreArray(s.proxy->restoreArray);
  std::vector<double> save, read, open;
  for (int i = 0; i < runs; ++i) {
    const auto t0 = Clock::now();
    // The save time covers collecting the shells' data and converting it as well as writing the
    // file.
    record.setEquipmentShellDataArray(
        physics::data::BenchSnapshot::store(s.bench->getEquipmentShellDataArray()));
    const bool ok = bool(physics::model::PhysicsDataProxy::writeExperimentData(record, 1));
    save.push_back(ms(Clock::now() - t0));
    if (!ok) std::printf("save failed\n");
    const auto t1 = Clock::now();
    const auto back = s.proxy->getExperimentData(1, record.name());
    read.push_back(ms(Clock::now() - t1));
    const auto t2 = Clock::now();
    facade.sendNotification(
        platform::mvc::Notification::withObject(AppStr::OPEN_EXPERIMENT_COMMAND, back));
    // The open command receives a record that is already read, so this round's read time is added:
    // a 3 ms read and a 20 ms command count as 23 ms.
    open.push_back(ms(Clock::now() - t2) + read.back());
  }
  const auto file = physics::model::PhysicsDataProxy::experimentFile(1, record.name());
  // The rebuilt bench is wired: every head joined, every lamp lit.
  int joined = 0, heads = 0, lit = 0, lamps = 0;
  for (const auto& shell : s.bench->getEquipmentShellArray()) {
    const auto a =
        std::dynamic_pointer_cast<experimentalApparatus::BASEElectricity>(shell->apparatus());
    if (!a) continue;
    // Wires are counted by their heads and lamps by their brightness; a cell matches neither
    // branch and is left out of both totals.
    if (a->isWrie()) {
      for (const auto& t : a->bPsArr) {
        ++heads;
        joined += t->hasFriends() ? 1 : 0;
      }
    } else if (const auto lamp =
                   std::dynamic_pointer_cast<experimentalApparatus::Electricity::ElecLampAndHolder>(
                       a)) {
      ++lamps;
      lit += lamp->brightnessFrame() > 0 ? 1 : 0;
    }
  }
  std::printf("%4d parts: %d of %d heads joined, %d of %d lamps lit after open\n", parts, joined,
              heads, lit, lamps);
  std::printf(
      "%4d parts: undo median %7.2f ms (%lld full pass per undo); save median %6.2f ms; "
      "read median %6.2f ms; open (read and rebuild) median %7.2f ms; file %lld KB\n",
      parts, median(undo), static_cast<long long>(passesPerUndo), median(save), median(read),
      median(open), static_cast<long long>(QFileInfo(*file).size() / 1024));
}

}  // namespace

int main(int argc, char** argv) {
  // Must come before the QApplication, which picks its platform plugin while being constructed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // Saved experiments go into a directory that is deleted when main returns, so a run leaves no
  // files behind in the normal storage.
  QTemporaryDir storage;
  platform::io::AppPaths::setAppDir(QStringLiteral(LAB_APP_DIR));
  platform::io::AppPaths::setStorageDir(storage.path());
  auto resources = physics::manager::RManagerImpl::create();
  resources->loadNowForTests();
  // The loaded resources are installed before makeScene() and pattern() create any views or
  // apparatus.
  physics::manager::RManager::setInstanceForTests(resources);
  // Same height as the stage built in makeScene(); change the two together.
  AppStr::H = 1536;
  Scene scene = makeScene();
  const QVariantList unit = pattern(scene);
  for (int parts : {50, 800}) run(scene, unit, parts);
  // Takes the bench off the stage while the application and the scene still exist, ahead of the
  // destructors that run as main returns.
  scene.root->removeChildren();
  return 0;
}
