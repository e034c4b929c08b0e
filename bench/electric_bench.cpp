// Times the electric pass on a bench of 30 charged bodies (rods, pith balls and conductor pairs
// in contact groups, 42 carriers) and a 1920 x 1080 frame of that bench with its particle
// clouds and labels, drawn with the built art.

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "BenchKit.h"
#include "experimentalApparatus/ElecMagnetTool/Ball.h"
#include "experimentalApparatus/ElecMagnetTool/ConductorWithInsulatingPillarAndMetalFoil.h"
#include "experimentalApparatus/ElecMagnetTool/GlassRob.h"
#include "experimentalApparatus/ElecMagnetTool/RubberRod.h"
#include "experimentalApparatus/IBenchView.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "physics/base/BaseSprite.h"
#include "physics/manager/RManager.h"
#include "platform/anim/Juggler.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/io/AppPaths.h"
#include "simulation/ElectricField_Update.h"
#include "simulation/IElectricFieldRoot.h"

namespace {

using benchkit::median;

using namespace experimentalApparatus::ElecMagnetTool;
using experimentalApparatus::utils::DynamicSprite;
using platform::display::Stage;

// The field is created with the root, so VDR_static_elec() gives a valid pointer from the moment a
// body is placed; main() times the same object.
class Root : public platform::display::Sprite, public simulation::IElectricFieldRoot {
 public:
  std::shared_ptr<simulation::ElectricField_Update> VDR_static_elec() const override {
    return field;
  }
  std::shared_ptr<simulation::ElectricField_Update> field =
      std::make_shared<simulation::ElectricField_Update>();
};

// This bench has no hardware layer, so hardwareContainer() answers null. The equipment layer is
// created here but attached by main(), once the view is held by a shared_ptr.
class BodyView : public physics::base::BaseSprite, public experimentalApparatus::IBenchView {
 public:
  BodyView() : equipment(std::make_shared<platform::display::Sprite>()) {}
  std::shared_ptr<platform::display::DisplayObjectContainer> hardwareContainer() const override {
    return nullptr;
  }
  std::shared_ptr<platform::display::DisplayObjectContainer> equipmentContainer() const override {
    return equipment;
  }
  std::shared_ptr<platform::display::Sprite> equipment;
};

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  platform::io::AppPaths::setAppDir(QStringLiteral(LAB_APP_DIR));
  physics::manager::RManager::getInstance();

  // The logical height keeps the 16:9 shape of the frame, so the one scale factor 1920 /
  // LOGICAL_WIDTH fills both its width and its 1080 rows.
  const double logicalHeight = Stage::LOGICAL_WIDTH * 1080.0 / 1920.0;
  auto stage = std::make_shared<Stage>(Stage::LOGICAL_WIDTH, logicalHeight);
  auto root = std::make_shared<Root>();
  stage->addChild(root);
  auto bench = std::make_shared<BodyView>();
  bench->addChild(bench->equipment);
  root->addChild(bench);

  std::vector<std::shared_ptr<StaticElectriBC>> bodies;
  // The links between shell, body and container are made before the shell is added. The last step
  // moves body into the list, so nothing may use it after that.
  const auto place = [&](std::shared_ptr<StaticElectriBC> body, double x, double y) {
    auto shell = std::make_shared<DynamicSprite>();
    shell->component = body;
    body->realer = shell;
    body->container = bench->equipment;
    shell->addChild(body);
    shell->setPosition(x, y);
    bench->equipment->addChild(shell);
    bodies.push_back(std::move(body));
  };
  // Six groups: a rod lying across three pith balls' bobs, next to a conductor pair that a
  // second rod's charge is held over.
  for (int g = 0; g < 6; ++g) {
    // Three columns and two rows: group 4 sits at x = 230 + 560 = 790 and y = 200 + 540 = 740.
    const double x = 230 + (g % 3) * 560;
    const double y = 200 + (g / 3) * 540;
    // The casts give both branches one type, which the conditional needs. Even groups hold a glass
    // rod with 80, odd ones a rubber rod with -80, so both signs are on the bench.
    auto rod = g % 2 ? std::static_pointer_cast<ChargedRod>(std::make_shared<RubberRod>())
                     : std::static_pointer_cast<ChargedRod>(std::make_shared<GlassRob>());
    rod->setElecNum(g % 2 ? -80 : 80);
    for (int b = 0; b < 3; ++b) place(std::make_shared<Ball>(), x - 100 + 110 * b, y - 240);
    place(rod, x, y);
    place(std::make_shared<ConductorWithInsulatingPillarAndMetalFoil>(), x + 10, y + 60);
  }
  // Lets work that placing put on the main juggler run now, outside the timed passes.
  platform::anim::Juggler::main().advanceTime(0.1);
  std::printf("bench: %zu charged bodies\n", bodies.size());

  auto& field = *root->field;
  std::vector<double> passMs;
  for (int i = 0; i < 300; ++i) {
    QElapsedTimer t;
    t.start();
    // The asking body changes each time: 300 passes over 30 bodies start from each one ten times,
    // so the median does not depend on a single starting group.
    field.checkAllChanged(bodies[static_cast<size_t>(i) % bodies.size()]);
    passMs.push_back(double(t.nsecsElapsed()) / 1e6);
  }
  std::printf("  electric pass:           median %.3f ms (target < 1 ms), %zu contact groups\n",
              median(passMs), field.huiArr().size());

  // Let the particle clouds fill, then time frames: one frame of particle time and a paint.
  for (int i = 0; i < 120; ++i) stage->advanceFrame(1.0 / 60);
  QImage frame(1920, 1080, QImage::Format_ARGB32_Premultiplied);
  const double scale = 1920.0 / Stage::LOGICAL_WIDTH;
  std::vector<double> frameMs;
  for (int i = 0; i < 200; ++i) {
    QElapsedTimer t;
    t.start();
    stage->advanceFrame(1.0 / 60);
    frame.fill(QColor(0xd8, 0xdf, 0xe4));
    QPainter qp(&frame);
    stage->paint(qp, QTransform::fromScale(scale, scale));
    // Ending the painter inside the timed stretch counts any drawing it still holds back and frees
    // the image for the next fill().
    qp.end();
    frameMs.push_back(double(t.nsecsElapsed()) / 1e6);
  }
  std::printf("  frame 1920x1080:         median %.2f ms (target < 6 ms)\n", median(frameMs));
  if (argc > 1) frame.save(QString::fromLocal8Bit(argv[1]));
  // The targets are printed for reading; a miss does not change the exit code.
  return 0;
}
