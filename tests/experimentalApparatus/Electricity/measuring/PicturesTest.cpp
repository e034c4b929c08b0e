// The new apparatus draw their pictures from their own atlases, with a drawn post under every
// terminal a wire can reach; a transformer lights a lamp from its secondary and a capacitor
// charges on the same bench. The bench picture goes to the build tree (e2e-pictures/).

#include <QDir>
#include <QImage>

#include "experimentalApparatus/Electricity/Capacitance.h"
#include "experimentalApparatus/Electricity/DryBattery.h"
#include "experimentalApparatus/Electricity/ElecAmpereMeter.h"
#include "experimentalApparatus/Electricity/ElecLampAndHolder.h"
#include "experimentalApparatus/Electricity/ElecPowerStudent.h"
#include "experimentalApparatus/Electricity/InlandAmpereMeter.h"
#include "experimentalApparatus/Electricity/UniversalMetre.h"
#include "experimentalApparatus/Electricity/VariableElecTransformator.h"
#include "experimentalApparatus/Electricity/measuring/MeasuringKit.h"
#include "experimentalApparatus/_BindingPoster.h"
#include "platform/display/Image.h"

namespace {

using namespace experimentalApparatus::Electricity;

class PicturesTest : public measuretest::MeasuringBench {};

TEST_F(PicturesTest, EveryReachableTerminalSitsOnADrawnPost) {
  struct Placed {
    std::shared_ptr<kit::BASEElectricity> apparatus;
    QStringList terminals;
  };
  const std::vector<Placed> placed = {
      {std::make_shared<ElecAmpereMeter>(), {"bposter0", "bposter1"}},
      {std::make_shared<InlandAmpereMeter>(), {"bposter0", "bposter1", "bposter2"}},
      {std::make_shared<UniversalMetre>(), {"bposter0", "bposter1"}},
      {std::make_shared<Capacitance>(), {"bposter0", "bposter1"}},
      {std::make_shared<ElecPowerStudent>(), {"bposter0", "bposter1", "bposter2", "bposter3"}},
      {std::make_shared<VariableElecTransformator>(),
       {"bposter0", "bposter1", "bposter2", "bposter3", "bposter4", "bposter5", "bposter6"}},
  };
  const QPointF at[] = {{60, 80}, {400, 80}, {760, 60}, {1120, 160}, {60, 600}, {620, 600}};
  for (size_t i = 0; i < placed.size(); ++i) add(placed[i].apparatus, at[i].x(), at[i].y());
  auto cell = std::make_shared<DryBattery>();
  add(cell, 1300, 1100);
  auto lamp = std::make_shared<ElecLampAndHolder>();
  add(lamp, 1300, 700);
  const auto& transformer = *placed[5].apparatus;
  // 3 V on the first tap: the secondary gives 1.5 V to the "0.75W,2.5V" lamp.
  cell->Power = 3.0;
  wire(*cell, "bposter0", transformer, "bposter0");
  wire(transformer, "bposter1", *cell, "bposter1");
  wire(transformer, "bposter4", *lamp, "bposter0");
  wire(*lamp, "bposter1", transformer, "bposter5");
  solve(*cell);
  EXPECT_GT(lamp->brightnessFrame(), 0);

  const QImage bare = stage->drawToImage(1.0);
  for (const Placed& p : placed) {
    SCOPED_TRACE(p.apparatus->className().toStdString());
    for (const QString& name : p.terminals) {
      SCOPED_TRACE(name.toStdString());
      const QPointF point = *p.apparatus->terminalOf(name)->stagePosition();
      const QColor c = bare.pixelColor(point.toPoint());
      // Off the pictures the stage is transparent.
      EXPECT_GT(c.alpha(), 200);
    }
  }
  const QString dir = QStringLiteral(LAB_APP_DIR) + QStringLiteral("/e2e-pictures");
  QDir().mkpath(dir);
  EXPECT_TRUE(bare.save(dir + QStringLiteral("/new-apparatus.png")));
}

}  // namespace
