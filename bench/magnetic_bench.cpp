// Times the magnetic pass on a bench of 10 magnets (bar and horseshoe), 10 compasses and 40
// paper clips, most of them held by the poles, built with the real art.

#include <QElapsedTimer>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "BenchKit.h"
#include "experimentalApparatus/ElecMagnetTool/MagnetBar.h"
#include "experimentalApparatus/ElecMagnetTool/MagnetHorseShoe.h"
#include "experimentalApparatus/ElecMagnetTool/MagnetNeedle.h"
#include "experimentalApparatus/ElecMagnetTool/PaperClip.h"
#include "experimentalApparatus/ElecMagnetTool/base/BaseMagLR.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "physics/manager/RManager.h"
#include "physics/manager/RManagerImpl.h"
#include "platform/anim/Juggler.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/io/AppPaths.h"
#include "simulation/IMagneticFieldRoot.h"
#include "simulation/MagneticField_Update.h"

namespace {

using benchkit::median;

using namespace experimentalApparatus::ElecMagnetTool;
using experimentalApparatus::utils::DynamicSprite;
using platform::display::Stage;

// Creates the field together with the root, so a body placed under it has a field to ask from the
// start.
class Root : public platform::display::Sprite, public simulation::IMagneticFieldRoot {
 public:
  std::shared_ptr<simulation::MagneticField_Update> VDR_mag_field() const override { return field; }
  std::shared_ptr<simulation::MagneticField_Update> field =
      std::make_shared<simulation::MagneticField_Update>();
};

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  platform::io::AppPaths::setAppDir(QStringLiteral(LAB_APP_DIR));
  // Loaded before anything is timed, and done before the program ends.
  auto resources = physics::manager::RManagerImpl::create();
  resources->loadNowForTests();
  physics::manager::RManager::setInstanceForTests(resources);

  auto stage = std::make_shared<Stage>(Stage::LOGICAL_WIDTH, Stage::LOGICAL_WIDTH * 0.75);
  auto root = std::make_shared<Root>();
  stage->addChild(root);
  auto bench = std::make_shared<platform::display::Sprite>();
  root->addChild(bench);
  auto shelf = std::make_shared<platform::display::Sprite>();
  bench->addChild(shelf);

  std::vector<std::shared_ptr<StaticMagBC>> magnets;
  std::vector<std::shared_ptr<StaticMagBC>> bodies;
  // All bodies share the shelf as container. bodies collects the lot for the printed count, while
  // magnets, filled by the caller, lists those that the clips and the timed passes start from.
  const auto place = [&](std::shared_ptr<StaticMagBC> body, double x, double y) {
    auto shell = std::make_shared<DynamicSprite>();
    shell->component = body;
    body->realer = shell;
    body->container = shelf;
    shell->addChild(body);
    shell->setPosition(x, y);
    shelf->addChild(shell);
    bodies.push_back(body);
    return body;
  };
  // Two rows of five magnets 380 apart, a compass below each, and four clips about each
  // magnet's north pole: those a pole can reach are picked up by the arrival passes.
  for (int i = 0; i < 10; ++i) {
    // Column i % 5 and row i / 5: magnet 7 stands at x = 220 + 2 * 380 = 980, y = 300 + 600 = 900.
    const double x = 220 + (i % 5) * 380;
    const double y = 300 + (i / 5) * 600;
    // Both branches are converted to one pointer type, as the conditional needs; odd numbers are
    // horseshoes, even ones bars.
    const std::shared_ptr<MagnetBase> magnet =
        i % 2 ? std::shared_ptr<MagnetBase>(std::make_shared<MagnetHorseShoe>())
              : std::shared_ptr<MagnetBase>(std::make_shared<MagnetBar>());
    place(magnet, x, y);
    magnets.push_back(magnet);
    place(std::make_shared<MagnetNeedle>(), x + 60, y + 230);
  }
  // Runs what the first placings queued on the juggler before the pole positions are read below.
  platform::anim::Juggler::main().advanceTime(0.05);
  for (const auto& magnet : magnets) {
    // The downcast holds because the loop above puts nothing but MagnetBase objects into magnets.
    const auto& north = static_cast<MagnetBase&>(*magnet).right;
    // magPoint is a stored value, so it is refreshed before being read; the copy p then stays put
    // while the clips are placed around it.
    north->fresh_magPoint();
    const QPointF p = north->magPoint;
    for (const QPointF off :
         {QPointF(60, 20), QPointF(40, -60), QPointF(-90, 190), QPointF(120, 200)}) {
      place(std::make_shared<PaperClip>(), p.x() + off.x(), p.y() + off.y());
    }
  }
  // The arrival passes.
  platform::anim::Juggler::main().advanceTime(0.3);
  int held = 0;
  for (const auto& magnet : magnets) {
    // Counting at the poles shows how many clips the arrival passes really attached; the printed
    // figure tells whether two runs timed comparable benches.
    for (const auto& pole : magnet->zuheCompArrMag) held += int(pole->heldClips().size());
  }
  std::printf("bench: %zu magnetic bodies (10 magnets, 10 compasses, 40 clips, %d held)\n",
              bodies.size(), held);

  auto& field = *root->field;
  std::vector<double> passMs;
  for (int i = 0; i < 300; ++i) {
    QElapsedTimer t;
    t.start();
    // Each of the ten magnets asks for 30 of the 300 passes, so bars and horseshoes have an equal
    // share in the median.
    field.checkAllChanged(magnets[static_cast<size_t>(i) % magnets.size()]);
    passMs.push_back(double(t.nsecsElapsed()) / 1e6);
  }
  std::printf("  magnetic pass:           median %.3f ms (target < 1 ms), %zu pole entries\n",
              median(passMs), field.core().magArr().size());
  // Missing the target shows in the printed line alone; the exit code stays 0.
  return 0;
}
