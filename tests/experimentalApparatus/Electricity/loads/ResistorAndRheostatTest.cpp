// The resistor and the slide rheostat: options, guards against values the solver cannot take,
// the slider and the star resistances, records.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "experimentalApparatus/Electricity/ElecResistance.h"
#include "experimentalApparatus/Electricity/ElecSlideRheostat.h"
#include "experimentalApparatus/Electricity/ElecTestKit.h"
#include "physics/base/KvLabel.h"
#include "platform/display/Image.h"

namespace {

using experimentalApparatus::Electricity::ElecResistance;
using experimentalApparatus::Electricity::ElecSlideRheostat;

using ResistorTest = electest::ElecBench;
using RheostatTest = electest::ElecBench;

constexpr double kLink = 0.000001;
const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST_F(ResistorTest, OptionsSetTheValueLabelAndIndexAndRecordsRestoreThem) {
  const auto resistor = std::make_shared<ElecResistance>();
  add(resistor, 200, 200);
  EXPECT_EQ(resistor->category(), "conductor");
  EXPECT_FALSE(resistor->dragDropPoint());
  EXPECT_EQ(resistor->label->text(), "0.6Ω");
  EXPECT_EQ(resistor->Resistance, 0.6);
  EXPECT_EQ(resistor->label->y(), 84.0);
  EXPECT_EQ(electest::stagePointOf(*resistor, "bposter0"), QPointF(224, 246));
  EXPECT_EQ(electest::stagePointOf(*resistor, "bposter1"), QPointF(396, 246));
  const char* labels[] = {"0.6Ω", "5Ω", "9Ω", "10Ω", "14Ω", "20Ω"};
  const double values[] = {0.6, 5, 9, 10, 14, 20};
  ASSERT_EQ(resistor->numerical->items.size(), 6);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(labels[i]);
    const int before = solves(resistor.get());
    resistor->deassignData(resistor->numerical->items.at(i).data);
    EXPECT_EQ(resistor->numerical->items.at(i).label, labels[i]);
    EXPECT_EQ(resistor->label->text(), labels[i]);
    EXPECT_EQ(resistor->Resistance, values[i]);
    EXPECT_EQ(resistor->numIndex(), unsigned(i));
    EXPECT_EQ(solves(resistor.get()), before + 1);
  }
  resistor->deassignData(resistor->numerical->items.at(2).data);
  const QVariantMap record = resistor->getData();
  EXPECT_EQ(record.keys(), (QStringList{"classType", "isDamage", "numIndex", "uid"}));
  const auto rebuilt = std::make_shared<ElecResistance>();
  rebuilt->numerical = resistor->numerical;
  rebuilt->setData(record);
  EXPECT_EQ(rebuilt->Resistance, 9.0);
  EXPECT_EQ(rebuilt->label->text(), "9Ω");
  EXPECT_EQ(rebuilt->numIndex(), 2u);
  EXPECT_EQ(rebuilt->uid, resistor->uid);
  // A record whose index names no option keeps what the resistor has.
  QVariantMap odd = record;
  odd.insert("numIndex", 17);
  const auto other = std::make_shared<ElecResistance>();
  other->setData(odd);
  EXPECT_EQ(other->Resistance, 0.6);
}

TEST_F(ResistorTest, ValuesTheSolverCannotTakeAreNotApplied) {
  const auto resistor = std::make_shared<ElecResistance>();
  add(resistor);
  resistor->deassignData({10});
  for (const QList<double>& data : {QList<double>{0}, {-5}, {kInf}, {kNaN}, {}, {-0.0}}) {
    SCOPED_TRACE(data.isEmpty() ? -1 : data.first());
    const int before = solves(resistor.get());
    resistor->deassignData(data);
    EXPECT_EQ(resistor->Resistance, 10.0);
    EXPECT_EQ(resistor->label->text(), "10Ω");
    EXPECT_EQ(resistor->numIndex(), 3u);
    EXPECT_EQ(solves(resistor.get()), before);
  }
}

// The six resistances between terminal pairs for a maximum and a slider place.
std::vector<double> expectedLinks(double res, double per) {
  const auto link = [](double ohms) { return ohms == 0.0 ? kLink : ohms; };
  return {link(res * per),       kLink,          link(res), link(res * (1 - per)),
          link(res * (1 - per)), link(res * per)};
}

std::vector<double> linksOf(const ElecSlideRheostat& rheostat) {
  const auto list = rheostat.link_resistanceArr();
  return {list.begin(), list.end()};
}

TEST_F(RheostatTest, TheSliderIsDraggedAlongTheCoilAndSetsTheStar) {
  const auto rheostat = std::make_shared<ElecSlideRheostat>();
  add(rheostat, 100, 300);
  EXPECT_EQ(rheostat->maxlimit(), 308.0);
  EXPECT_EQ(rheostat->drager->x(), 88.0);
  EXPECT_EQ(rheostat->per(), 0.0);
  EXPECT_EQ(rheostat->label->text(), "20Ω");
  EXPECT_EQ(linksOf(*rheostat), expectedLinks(20, 0));
  const QPointF posts[] = {{32, 118}, {452, 118}, {32, 44}, {452, 44}};
  for (int i = 0; i < 4; ++i) {
    const QString name = QStringLiteral("slidPoster%1").arg(i);
    EXPECT_EQ(electest::stagePointOf(*rheostat, name), QPointF(100, 300) + posts[i]) << i;
  }
  // The wiper is in no post list: no wire head reaches it.
  ASSERT_TRUE(rheostat->terminalOf("slidPoster4"));
  EXPECT_EQ(rheostat->bPsArr.size(), 4u);
  EXPECT_FALSE(rheostat->owenBindingers.contains("slidPoster4"));

  // Grab the slider and pull it; every step re-solves, and the bench leaves the rheostat alone.
  QPointF at = rheostat->drager->localToGlobal({28, 38});
  const int before = solves(rheostat.get());
  down(at);
  struct Step {
    double dx;
    double x;  // the slider's place in the rheostat afterwards
  } steps[] = {{10, 98}, {67, 165}, {-200, 88}, {154, 242}, {500, 396}, {-77, 319}};
  int asked = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.dx);
    at += QPointF(s.dx, 7);  // vertical movement is ignored
    move(at);
    EXPECT_TRUE(rheostat->cannotSystemDrag());
    EXPECT_DOUBLE_EQ(rheostat->drager->x(), s.x);
    EXPECT_DOUBLE_EQ(rheostat->drager->y(), 8.0);
    EXPECT_DOUBLE_EQ(rheostat->per(), (s.x - 88) / 308);
    const auto links = linksOf(*rheostat);
    const auto expected = expectedLinks(20, rheostat->per());
    for (size_t k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(links[k], expected[k]) << k;
    asked = solves(rheostat.get()) - before;
  }
  // One re-solve when the pan began, one per step.
  EXPECT_GE(asked, int(std::size(steps)));
  up(at);
  EXPECT_FALSE(rheostat->cannotSystemDrag());
  EXPECT_DOUBLE_EQ(rheostat->per(), 0.75);
  // Coil ends alone give the whole coil wherever the slider stands.
  const auto links = linksOf(*rheostat);
  EXPECT_DOUBLE_EQ(links[5] + links[4], 20.0);
}

TEST_F(RheostatTest, ChangingTheMaximumKeepsTheSliderAndScalesTheCoil) {
  const auto rheostat = std::make_shared<ElecSlideRheostat>();
  add(rheostat);
  rheostat->setPer(0.25);
  EXPECT_EQ(rheostat->drager->x(), 88 + 77.0);
  const auto before = linksOf(*rheostat);
  const int solvesBefore = solves(rheostat.get());
  rheostat->deassignData(rheostat->numerical->items.at(3).data);
  EXPECT_EQ(rheostat->label->text(), "200Ω");
  EXPECT_EQ(rheostat->res(), 200.0);
  EXPECT_EQ(rheostat->numIndex(), 3u);
  EXPECT_EQ(rheostat->per(), 0.25);
  EXPECT_EQ(solves(rheostat.get()), solvesBefore + 1);
  const auto after = linksOf(*rheostat);
  for (size_t k : {0u, 2u, 3u, 4u, 5u}) EXPECT_DOUBLE_EQ(after[k], 10 * before[k]) << k;
  EXPECT_EQ(after[1], kLink);

  // Ends of the travel: a short at one end, the whole coil plus a link at the other.
  rheostat->setPer(0);
  EXPECT_EQ(linksOf(*rheostat)[0], kLink);
  EXPECT_EQ(linksOf(*rheostat)[5], kLink);
  rheostat->setPer(1);
  EXPECT_EQ(linksOf(*rheostat)[3], kLink);
  EXPECT_EQ(linksOf(*rheostat)[5], 200.0);

  // Values that leave no coil to solve are not applied.
  for (const QList<double>& data : {QList<double>{0}, {-20}, {kInf}, {kNaN}, {}}) {
    const int n = solves(rheostat.get());
    rheostat->deassignData(data);
    EXPECT_EQ(rheostat->res(), 200.0);
    EXPECT_EQ(rheostat->label->text(), "200Ω");
    EXPECT_EQ(solves(rheostat.get()), n);
  }
}

TEST_F(RheostatTest, RecordsKeepTheSliderAndTheOption) {
  const auto rheostat = std::make_shared<ElecSlideRheostat>();
  add(rheostat);
  rheostat->deassignData(rheostat->numerical->items.at(1).data);
  rheostat->setPer(0.5);
  const QVariantMap record = rheostat->getData();
  EXPECT_EQ(record.keys(),
            (QStringList{"classType", "dragerX", "isDamage", "numIndex", "per", "uid"}));
  EXPECT_EQ(record.value("dragerX"), 88 + 154.0);

  const auto rebuilt = std::make_shared<ElecSlideRheostat>();
  rebuilt->numerical = rheostat->numerical;
  add(rebuilt);
  rebuilt->setData(record);
  EXPECT_EQ(rebuilt->per(), 0.5);
  EXPECT_EQ(rebuilt->drager->x(), 242.0);
  EXPECT_EQ(rebuilt->res(), 50.0);
  EXPECT_EQ(rebuilt->label->text(), "50Ω");
  EXPECT_EQ(linksOf(*rebuilt), expectedLinks(50, 0.5));

  // A damaged record never puts the slider off its track.
  QVariantMap odd = record;
  odd.insert("per", 7.0);
  odd.insert("dragerX", -1000.0);
  rebuilt->setData(odd);
  EXPECT_EQ(rebuilt->per(), 1.0);
  EXPECT_EQ(rebuilt->drager->x(), 88.0);
}

TEST_F(RheostatTest, RemovedItsSliderTakesNoMoreTouches) {
  const auto rheostat = std::make_shared<ElecSlideRheostat>();
  const auto shell = add(rheostat);
  const QPointF at = rheostat->drager->localToGlobal({28, 38});
  remove(shell);
  bench->equipment->addChild(shell);  // back on the stage, but its gestures are gone
  const double x = rheostat->drager->x();
  down(at);
  move(at + QPointF(60, 0));
  up(at + QPointF(60, 0));
  EXPECT_EQ(rheostat->drager->x(), x);
}

}  // namespace
