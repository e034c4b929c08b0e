// The resistor and the slide rheostat: options, guards against values the solver cannot take,
// the slider and the star resistances, records.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <array>
#include <cmath>
#include <limits>
#include <set>

#include "experimentalApparatus/Electricity/ElecResistance.h"
#include "experimentalApparatus/Electricity/ElecSlideRheostat.h"
#include "experimentalApparatus/Electricity/ElecTestKit.h"
#include "physics/base/KvLabel.h"
#include "experimentalApparatus/Electricity/ElecPictures.h"
#include "platform/display/Image.h"
#include "platform/display/Painter.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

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

namespace {

// The standard four-band code: two digits and a multiplier (gold x0.1, silver x0.01).
TEST(ResistorBands, TheBandsSpellTheValue) {
  const QColor black = ElecResistance::colourBands(0)[0];
  const auto bands = [](double ohms) { return ElecResistance::colourBands(ohms); };
  // The digit colours, read off values whose first band is that digit.
  const QColor brown = bands(10)[0], red = bands(20)[0], yellow = bands(40)[0],
               green = bands(50)[0], blue = bands(60)[0], white = bands(90)[0];
  const QColor gold = bands(5)[2], silver = bands(0.6)[2];
  const std::set<QRgb> distinct = {black.rgb(), brown.rgb(),  red.rgb(),  yellow.rgb(), green.rgb(),
                                   blue.rgb(),  white.rgb(),  gold.rgb(), silver.rgb()};
  EXPECT_EQ(distinct.size(), 9u);
  struct Case {
    double ohms;
    std::array<QColor, 3> expected;
  };
  const Case cases[] = {
      {0.6, {blue, black, silver}},  {5, {green, black, gold}},    {9, {white, black, gold}},
      {10, {brown, black, black}},   {14, {brown, yellow, black}}, {20, {red, black, black}},
      {100, {brown, black, brown}},  {4700, {yellow, bands(70)[0], red}},
      {99.6, {brown, black, brown}},  // rounds to two digits: 100
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ohms);
    const auto got = bands(c.ohms);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(got[size_t(i)], c.expected[size_t(i)]) << "band " << i;
  }
  EXPECT_EQ(bands(kNaN), bands(0));
  EXPECT_EQ(bands(-5), bands(0));
}

TEST_F(ResistorTest, TheBodyShowsTheBandsOfTheChosenValue) {
  const auto resistor = std::make_shared<ElecResistance>();
  add(resistor, 200, 200);
  for (int i = 0; i < resistor->numerical->items.size(); ++i) {
    const double ohms = resistor->numerical->items.at(i).data.first();
    SCOPED_TRACE(ohms);
    resistor->deassignData(resistor->numerical->items.at(i).data);
    const auto expected = ElecResistance::colourBands(ohms);
    for (size_t b = 0; b < 3; ++b) {
      const auto& band = resistor->bands()[b];
      ASSERT_TRUE(band && band->texture());
      EXPECT_EQ(band->parentObject(), resistor.get());
      // The band's middle, under the shine, is the code colour darkened a little.
      const QImage& picture = band->texture()->regionImage();
      const QColor mid = picture.pixelColor(picture.width() / 2, picture.height() / 2);
      EXPECT_NEAR(mid.red(), expected[b].red(), 50) << "band " << b;
      EXPECT_NEAR(mid.green(), expected[b].green(), 50) << "band " << b;
      EXPECT_NEAR(mid.blue(), expected[b].blue(), 50) << "band " << b;
    }
  }
  // For a look: the resistor at its last value, under the build tree.
  QDir().mkpath(QStringLiteral(LAB_APP_DIR) + "/test-pictures");
  platform::display::Painter::renderToImage(*resistor, 3.0)
      .save(QStringLiteral(LAB_APP_DIR) + "/test-pictures/resistor.png");
  // The bands lie over the body, left of the gold band of the picture.
  EXPECT_LT(resistor->bands()[0]->x(), resistor->bands()[1]->x());
  EXPECT_LT(resistor->bands()[2]->x() + resistor->bands()[2]->width(), 132);
}

double luminance(QRgb c) {
  const auto lin = [](int v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lin(qRed(c)) + 0.7152 * lin(qGreen(c)) + 0.0722 * lin(qBlue(c));
}

// A value label is read against what surrounds its glyphs: every glyph pixel stands at least
// 4.5:1 against its darkest neighbour, on the light bench ground.
TEST_F(ResistorTest, ValueLabelsAreLegibleOnTheBench) {
  for (const char* text : {"1.5V", "0.75W,2.5V", "20Ω"}) {
    SCOPED_TRACE(text);
    auto ground = std::make_shared<platform::display::Sprite>();
    ground->addChild(std::make_shared<platform::display::Quad>(240, 60, QColor(0xd6, 0xde, 0xe3)));
    const auto label =
        experimentalApparatus::Electricity::ElecPictures::valueLabel(QString::fromUtf8(text), 240);
    ground->addChild(label);
    const QImage picture = platform::display::Painter::renderToImage(*ground, 1.0);
    const double groundLum = luminance(qRgb(0xd6, 0xde, 0xe3));
    int glyphs = 0;
    int legible = 0;
    for (int y = 2; y < picture.height() - 2; ++y)
      for (int x = 2; x < picture.width() - 2; ++x) {
        const double lum = luminance(picture.pixel(x, y));
        if (lum < 0.9 || lum < groundLum + 0.1) continue;  // not the white core of a glyph
        ++glyphs;
        double darkest = lum;
        for (int dy = -2; dy <= 2; ++dy)
          for (int dx = -2; dx <= 2; ++dx)
            darkest = std::min(darkest, luminance(picture.pixel(x + dx, y + dy)));
        legible += (lum + 0.05) / (darkest + 0.05) >= 4.5 ? 1 : 0;
      }
    ASSERT_GT(glyphs, 20);
    EXPECT_EQ(legible, glyphs);
  }
}

}  // namespace
