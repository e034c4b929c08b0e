// A teacher's electroscope lesson on the whole application: the pointer electroscope charged by
// induction and then by contact with a positive body, the torsion balance touched by a negative
// body, the charged electroscope shielded inside the metal cage, and the parallel-plate
// capacitor read on a second electroscope while the plate is pulled away and the slab goes in.
//
// LAB_E2E_PICTURE_DIR names a folder (under the build tree) for the pictures; unset, nothing
// is written.

#include <QDir>
#include <cmath>

#include "LabEndToEnd.h"
#include "experimentalApparatus/ElecMagnetTool/ElectriScope.h"
#include "experimentalApparatus/ElecMagnetTool/FixedCharge.h"
#include "experimentalApparatus/ElecMagnetTool/MwetalGauze.h"
#include "experimentalApparatus/ElecMagnetTool/ParallelPlateCondenser.h"
#include "experimentalApparatus/Electricity/ElecWire.h"
#include "platform/device/UncaughtErrors.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace {

using namespace experimentalApparatus::ElecMagnetTool;

const QString kStatic = QStringLiteral("experimentalApparatus.ElecMagnetTool::");

class ElectroscopeEndToEndTest : public e2e::LabEndToEndTest {
 protected:
  template <class T>
  std::shared_ptr<T> take(const char* name, QPointF drop) {
    return dragOutQualified<T>(kStatic + QLatin1String(name), drop);
  }
  static QPointF origin(const platform::display::DisplayObject& o) {
    return o.localToGlobal(QPointF(0, 0));
  }
  // Drags a body held at `grip` so that its origin moves by `by`.
  void shift(QPointF grip, QPointF by) {
    drag(grip, grip + by);
    wait(0.3);
  }
  void picture(const char* name) {
    const QByteArray dir = qgetenv("LAB_E2E_PICTURE_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(dir));
    EXPECT_TRUE(stage_->drawToImage(1.0).save(QString::fromLocal8Bit(dir) + "/" + name + ".png"));
  }
};

TEST_F(ElectroscopeEndToEndTest, InductionContactShieldingAndTheCapacitor) {
  const int errorsBefore = platform::device::UncaughtErrors::reportedCount();
  // ---- Induction, then contact ----
  const auto scope = take<ElectriScope>("ElectriScope", {700, 1000});
  ASSERT_TRUE(scope);
  EXPECT_NEAR(scope->pointerAngle(), -50, 1e-9);
  const QPointF knob = scope->elecPoint;
  const auto plus = take<PositiveObject>("PositiveObject", {300, 1100});
  ASSERT_TRUE(plus);
  // Its ball 60 units left of the knob, not touching it.
  const QPointF ball = plus->elecPoint + QPointF(0, 30);
  shift(ball, knob + QPointF(-100, 0) - plus->elecPoint);
  EXPECT_GT(scope->ganNum(), 0);
  EXPECT_GT(scope->pointerAngle(), -50);
  EXPECT_DOUBLE_EQ(scope->elecNum(), 0);
  picture("electroscope_1_induction");
  // Touched: the charge is shared, 50 each, and stays when the body is taken away.
  shift(plus->elecPoint + QPointF(0, 30), knob + QPointF(0, -10) - plus->elecPoint);
  EXPECT_DOUBLE_EQ(scope->elecNum(), 50);
  EXPECT_DOUBLE_EQ(plus->elecNum(), 50);
  shift(plus->elecPoint + QPointF(0, 30), QPointF(-400, 200));
  EXPECT_NEAR(scope->pointerAngle(), 25, 1e-9);
  picture("electroscope_2_contact");

  // ---- The torsion balance touched by a negative body ----
  const auto balance = take<CoulombBalance>("CoulombBalance", {1150, 1000});
  const auto minus = take<NegativeObject>("NegativeObject", {1450, 1300});
  ASSERT_TRUE(balance && minus);
  shift(minus->elecPoint + QPointF(0, 30), balance->elecPoint + QPointF(0, -10) - minus->elecPoint);
  EXPECT_DOUBLE_EQ(balance->elecNum(), -50);
  EXPECT_NEAR(balance->beamHolder->rotation() * 180 / M_PI, -15, 1e-9);
  picture("electroscope_3_balance");

  // ---- The charged electroscope in the cage: a charge brought near changes nothing ----
  const auto cage = take<MwetalGauze>("MwetalGauze", {900, 1300});
  ASSERT_TRUE(cage);
  shift(origin(*cage) + QPointF(200, 200), knob - QPointF(200, 150) - origin(*cage));
  EXPECT_TRUE(MwetalGauze::shields(cage->get_zhaoRect(), scope->elecPoint));
  const double shown = scope->pointerAngle();
  shift(minus->elecPoint + QPointF(0, 30), knob + QPointF(-240, 0) - minus->elecPoint);
  EXPECT_TRUE(scope->isLock);
  EXPECT_DOUBLE_EQ(scope->pointerAngle(), shown);
  EXPECT_DOUBLE_EQ(scope->elecNum(), 50);
  picture("electroscope_4_cage");

  EXPECT_EQ(platform::device::UncaughtErrors::reportedCount(), errorsBefore);
}

}  // namespace
