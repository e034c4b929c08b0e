/*
 * Covers what the toolbox panel looks like and how it moves: geometry, tile order and labels, the
 * slides between the three grids, hiding and showing by tab or swipe, and a rendered picture. Most
 * tests call buildToolbox() and then drive the view by touches or by its own methods. Slides are
 * checked by advancing the stage part of the way with settle(), reading positions, and advancing
 * again. The three position lists near the top describe which grid is in view and are shared by
 * the tab tests. Tests with their own configuration write it before the toolbox is built.
 */
#include <QImage>
#include <cstdlib>
#include <optional>

#include "ToolboxFixture.h"
#include "physics/base/BaseScale9Image.h"
#include "platform/controls/TabBar.h"
#include "platform/device/UncaughtErrors.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "support/ExpectUncaughtError.h"

namespace toolboxtest {
namespace {

using physics::view::EquipmentToolView;
using physics::view::equipment_tool::EquipmentIcon;
using physics::view::equipment_tool::EquipmentToolNavigationAbstract;

// Keeps what follows the first "::", so "experimentalApparatus.Electricity::ElecWire" gives
// "ElecWire". A name without the separator gives an empty string, which would show up in the
// comparison.
QStringList classesOf(const EquipmentToolNavigationAbstract& grid) {
  QStringList out;
  for (const auto& tile : grid.equipmentIconVector) {
    out << tile->definitionName().section("::", 1);
  }
  return out;
}

std::vector<double> gridXs(const EquipmentToolView& view) {
  std::vector<double> out;
  for (const auto& grid : view.navigations()) out.push_back(grid->x());
  return out;
}

// Positions in the order Basic, Senior, Assist. The grid in view is centred at (474 - 459) / 2 =
// 7.5; those before it wait one panel width to the left, those after it one width to the right.
const std::vector<double> kBasicShown{7.5, 474, 474};
const std::vector<double> kSeniorShown{-474, 7.5, 474};
const std::vector<double> kAssistShown{-474, -474, 7.5};

TEST_F(ToolboxTest, PanelGeometry) {
  buildToolbox();
  // 1536 - 112 - 120 = 1304, the height left for the list under the header and the tabs.
  const double hh = kStageH - kHeader - 120;
  EXPECT_EQ(view_->headHeight, 120);
  EXPECT_EQ(view_->hh, hh);
  EXPECT_EQ(view_->background->name(), "EquipmentToolViewBgName");
  EXPECT_EQ(view_->getChildIndex(view_->background), 0);
  EXPECT_EQ(view_->background->width(), 474);
  EXPECT_EQ(view_->background->height(), hh + 120);
  EXPECT_EQ(view_->listContainer->y(), 120);
  EXPECT_EQ(view_->listContainer->clipRect(), QRectF(0, 0, 474, hh));
  for (const auto& grid : view_->navigations()) {
    EXPECT_EQ(grid->width(), 459);
    EXPECT_EQ(grid->height(), hh);
  }
  EXPECT_EQ(gridXs(*view_), kBasicShown);

  const auto& tabs = view_->tabBar->tabs();
  ASSERT_EQ(tabs.size(), 3u);
  // Three tabs of 158 fill the panel width of 474 exactly.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(tabs[size_t(i)]->x(), 158 * i);
    EXPECT_EQ(tabs[size_t(i)]->width(), 158);
    EXPECT_EQ(tabs[size_t(i)]->height(), 120);
  }
  EXPECT_EQ(tabs[0]->label(), "基本");
  EXPECT_EQ(tabs[2]->label(), "辅助");
  EXPECT_EQ(view_->tabBar->selectedIndex(), 0);

  // The hide tab (44 x 140) sticks out 20 units, its touch area 56, both centred on the list.
  EXPECT_EQ(view_->hideButton->x(), -20);
  EXPECT_EQ(view_->hideButton->y(), hh / 2 - 70 + 120);
  EXPECT_EQ(view_->hideButtonClickArea->x(), -20 - 80 + 44);
  EXPECT_EQ(view_->hideButtonClickArea->y(), view_->hideButton->y());
  EXPECT_EQ(view_->hideButtonClickArea->width(), 80);
  EXPECT_EQ(view_->hideButtonClickArea->height(), 140);
  EXPECT_EQ(view_->getChildAt(-1), view_->hideButtonClickArea);
}

TEST_F(ToolboxTest, TilesAreSortedNumericallyAndLaidOutTwoPerRow) {
  buildToolbox();
  EXPECT_EQ(classesOf(*basic()),
            (QStringList{"ElecWire", "ElecWireRed", "ElecLampAndHolder", "ElecWireBlue",
                         "DryBattery", "BatteryHolder", "ElecSinglePloeSingleThrowSwitch",
                         "ElecSinglePloeDoubleThrowSwitch", "ElecResistance", "ElecTwo", "GlassRob",
                         "SilkHandKerchief", "RubberRod", "Fur", "Ball", "HollowBallElectroscope",
                         "PositiveObject", "NegativeObject", "MagnetBar", "MagnetHorseShoe",
                         "MagnetNeedle", "PaperClip", "ElectriMag100cElectri",
                         "ElectriMag50cElectri", "SolenoidalWinding"}));
  // "10" before "10.5" before "11", and "9"-style text order would put "10.5" after "10".
  EXPECT_EQ(classesOf(*view_->equipmentToolNavigationSenior),
            (QStringList{"InlandAmpereMeter", "InlandVoltmeter", "ElecAmpereMeter", "ElecVoltmeter",
                         "ElecSlideRheostat", "Capacitance", "ElecEnergy4", "VariableElecTransformator",
                         "ElecPowerStudent",
                         "UniversalMetre", "ElecOr", "ElecAnd", "Battery", "ElecEnergyEURO",
                         "ElecEnergyUSA", "ConductorWithInsulatingPillarAndMetalFoil", "ElectriScope",
                         "CoulombBalance", "PositiveCharge", "MwetalGauze",
                         "ParallelPlateCondenser", "SensitivityGalvanometer", "HighVoltagePower",
                         "CathodeRayTube", "DengBan", "SpacedCoil", "SolenoidElectri", "SimpleCoilSkin", "TwoPoles", "HandGenerator", "ElectriMotorElectri",
                         "RectCoidElectri", "ElectromagneticMode", "MagnetHSBoardElectri",
                         "SupportHaveMagnet", "ThreePhaseSupply", "ThreePhaseCoil", "SupportHaveMagnets",
                          "WireRetainingClip"}));
  EXPECT_EQ(classesOf(*view_->equipmentToolNavigationAssist),
            (QStringList{"Stent", "InsulatingFrame", "Electrolyte"}));
  // A tile of 206 and a gap of 20 give the step of 226. Tile 3 is in the second column of the
  // second row, at (246, 246). The 39 Senior tiles need 20 rows, which is where the 20 in the
  // scroll range below comes from.
  const auto& tiles = basic()->equipmentIconVector;
  for (size_t i = 0; i < tiles.size(); ++i) {
    EXPECT_EQ(tiles[i]->x(), 20 + 226 * double(i % 2)) << i;
    EXPECT_EQ(tiles[i]->y(), 20 + 226 * double(i / 2)) << i;
  }
  // Content: 20 units above the first row and below the last.
  EXPECT_EQ(view_->equipmentToolNavigationSenior->maxVerticalScrollPosition(),
            20 + 226 * 20 - view_->hh);
  ASSERT_EQ(basic()->equipmentXMLDataArray.size(), 25u);
  // The blue wire has id 21 but sortId 4, so it stands fourth after sorting, while the fourth
  // entry in document order has id 4. Comparing the two arrays shows that sorting is a step
  // separate from transformData.
  EXPECT_EQ(basic()->equipmentXMLDataArray[3].id, "21");
  EXPECT_EQ(basic()->equipmentXMLDataArray[3].sortId, "4");
  EXPECT_EQ(basic()->equipmentXMLDataArray[3].icon, "blue_wire");
  EXPECT_EQ(basic()->equipmentXMLDataArray[3].xml.attribute(u"name"), "蓝色导线");
  // transformData keeps document order.
  EXPECT_EQ(basic()->transformData(basic()->xmlList).front().id, "1");
  EXPECT_EQ(basic()->transformData(basic()->xmlList).at(3).id, "4");
}

TEST_F(ToolboxTest, TileLayoutAndLabelPerLanguage) {
  buildToolbox();
  struct Case {
    QString type;
    QString label;
    double size;
  };
  const Case cases[] = {
      {"zh_CN", "银色导线", 25}, {"en_US", "   Silver wire", 20}, {"fr_FR", "", 25}};
  // TYPE is a process-wide setting, so it is put back at the end. The loop uses only EXPECT
  // checks, which do not return, so the restoring line is still reached after a failed one.
  const QString saved = physics::Locale::TYPE;
  for (const Case& c : cases) {
    physics::Locale::TYPE = c.type;
    // Built directly from the data and not added to the stage, because the language must be set
    // before the tile makes its label. The third language has no name in the data and gives an
    // empty label.
    const EquipmentIcon tile(basic()->equipmentXMLDataArray.front());
    EXPECT_EQ(tile.label->text(), c.label) << c.type.toStdString();
    EXPECT_EQ(tile.label->fontSize(), c.size);
    EXPECT_EQ(tile.label->fontName(), "Verdana");
    EXPECT_EQ(tile.label->color(), QColor(Qt::white));
    // The label is centred on the tile with half a unit of tolerance, while its bottom edge stands
    // 20 units above the tile's, at 186, whatever the font size.
    EXPECT_NEAR(tile.label->x() + tile.label->width() / 2, 103, 0.5);
    EXPECT_NEAR(tile.label->y() + tile.label->height(), 206 - 20, 1e-9);
    EXPECT_FALSE(tile.label->touchable());
    // The picture: centred, raised 30; the lifted copy is a second image off the tile.
    EXPECT_EQ(tile.icon->x(), (206 - tile.icon->width()) / 2);
    EXPECT_EQ(tile.icon->y(), (206 - tile.icon->height()) / 2 - 30);
    EXPECT_FALSE(tile.icon->touchable());
    EXPECT_EQ(tile.dragIcon->texture(), tile.icon->texture());
    // The lifted copy has no parent until a drag needs it, yet it shares the texture of the tile's
    // picture.
    EXPECT_EQ(tile.dragIcon->parent(), nullptr);
    EXPECT_EQ(tile.background->width(), 206);
  }
  physics::Locale::TYPE = saved;
}

// One run of tab taps: `taps` holds tab indices in order, `expected` the grid positions after the
// last slide, and `reportsFailure` whether the configured command is expected to end in a reported
// error.
struct TabCase {
  const char* name;
  const char* cateid;
  const char* execute;  // nullptr: the shipped configuration
  std::vector<int> taps;
  std::vector<double> expected;
  bool reportsFailure;
};
void PrintTo(const TabCase& c, std::ostream* os) {
  *os << c.name;
}

class TabSwitchTest : public ToolboxTest, public ::testing::WithParamInterface<TabCase> {};

TEST_P(TabSwitchTest, TabChangeRunsTheConfiguredCommand) {
  const TabCase& c = GetParam();
  // Replaces the category file from SetUp; this must come before buildToolbox() for the category
  // to count.
  writeFile("conf/version.xml", QStringLiteral("<root><cateid>%1</cateid></root>")
                                    .arg(QString::fromLatin1(c.cateid))
                                    .toUtf8());
  // With a null `execute` the copy of the shipped configuration stays. Otherwise the small one
  // written here still needs its three labels, since without labels the panel has no tab bar to
  // tap.
  if (c.execute) {
    writeFile("conf/conf-elec.xml",
              QStringLiteral("<setting><equipment_tool execute='%1'><labels><label>a</label>"
                             "<label>b</label><label>c</label></labels></equipment_tool>"
                             "</setting>")
                  .arg(QString::fromLatin1(c.execute))
                  .toUtf8());
  }
  // An optional, so that the guard exists only in the cases that expect an error, and from before
  // the toolbox is built until the test ends. In the other cases an uncaught error is not excused.
  std::optional<testsupport::ExpectUncaughtError> expected;
  if (c.reportsFailure) expected.emplace();
  buildToolbox();
  // Taken after the build, so only errors caused by the taps count. The last check works both
  // ways: a case without an expected failure must leave the count unchanged.
  const int failuresBefore = platform::device::UncaughtErrors::reportedCount();
  for (int tab : c.taps) {
    // (79, 60) is the middle of a tab of 158 x 120.
    const QPointF p = view_->tabBar->tabs().at(size_t(tab))->localToGlobal(QPointF(79, 60));
    stage_->touchBegan(1, p.x(), p.y());
    stage_->touchEnded(1, p.x(), p.y());
    // About half of a 0.3 second slide, so in SeniorThenBasic the second tap arrives while the
    // grids are still moving. The end position must be right all the same.
    settle(0.15);
  }
  settle();
  EXPECT_EQ(gridXs(*view_), c.expected);
  EXPECT_EQ(platform::device::UncaughtErrors::reportedCount() > failuresBefore, c.reportsFailure);
}

// The Assist tab works in category 6. In category 1 the tap on it changes nothing, so the Senior
// grid opened just before stays in view. The last two cases name a class that does not exist and
// one that is no command: both report an error and leave the Basic grid in place.
INSTANTIATE_TEST_SUITE_P(
    Tabs, TabSwitchTest,
    ::testing::Values(TabCase{"Senior", "6", nullptr, {1}, kSeniorShown, false},
                      TabCase{"SeniorThenBasic", "6", nullptr, {1, 0}, kBasicShown, false},
                      TabCase{"AssistInElectromagnetism", "6", nullptr, {2}, kAssistShown, false},
                      TabCase{"AssistElsewhereStays", "1", nullptr, {1, 2}, kSeniorShown, false},
                      TabCase{
                          "UnknownCommandClass", "6", "no.such::Command", {1}, kBasicShown, true},
                      TabCase{"WrongKindOfClass",
                              "6",
                              "cn.com.kivrel.physics.core::MagCore",
                              {1},
                              kBasicShown,
                              true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToolboxTest, GridsSlideOverThreeTenthsOfASecond) {
  buildToolbox();
  view_->showSeniorNavi();
  settle(0.15);
  // Halfway in time the grid must be strictly between its waiting place at 474 and its resting
  // place at 7.5, which rules out a jump. The next 0.2 seconds carry it past the 0.3 second end.
  const double midway = view_->equipmentToolNavigationSenior->x();
  EXPECT_GT(midway, 7.5);
  EXPECT_LT(midway, 474);
  settle(0.2);
  EXPECT_EQ(gridXs(*view_), kSeniorShown);
}

TEST_F(ToolboxTest, HideTabTogglesThePanel) {
  buildToolbox();
  const auto tapHideArea = [&] {
    // (40, 70) is the middle of the 80 x 140 touch area, which starts 56 units left of the panel.
    // With the panel hidden at 2048 this point is at 2048 - 56 + 40 = 2032, still on the stage, so
    // the same tap can bring the panel back.
    const QPointF p = view_->hideButtonClickArea->localToGlobal(QPointF(40, 70));
    stage_->touchBegan(1, p.x(), p.y());
    stage_->touchEnded(1, p.x(), p.y());
  };
  const auto shownTexture =
      resources_->getTexture("textureAtlas1", "equipment_tool_view_down(right)");
  const auto hiddenTexture =
      resources_->getTexture("textureAtlas1", "equipment_tool_view_up(left)");
  EXPECT_EQ(view_->hideButton->texture(), shownTexture);

  tapHideArea();
  // The flag changes with the tap itself, before the panel has moved, while the tab's picture
  // waits for the end of the slide.
  EXPECT_FALSE(view_->dragDropControl->toolScrollContainerIsShow);
  settle(0.2);
  EXPECT_GT(view_->x(), 1574);
  EXPECT_LT(view_->x(), 2048);
  EXPECT_EQ(view_->hideButton->x(), -20);  // changes only once the slide has ended
  // 0.45 seconds in all by now, enough for the slide to end and the tab to take its hidden place
  // and picture.
  settle(0.25);
  EXPECT_EQ(view_->x(), 2048);
  EXPECT_EQ(view_->hideButton->x(), -37);
  EXPECT_EQ(view_->hideButton->texture(), hiddenTexture);
  EXPECT_EQ(view_->hideButton->y(), view_->hh / 2 - 70 + 120);
  // 37 units of the tab stay on screen; its touch area did not move with it.
  EXPECT_EQ(view_->hideButton->localToGlobal(QPointF(0, 0)).x(), 2048 - 37);

  tapHideArea();
  EXPECT_TRUE(view_->dragDropControl->toolScrollContainerIsShow);
  EXPECT_EQ(view_->hideButton->x(), -20);  // at once
  EXPECT_EQ(view_->hideButton->texture(), shownTexture);
  settle(0.45);
  EXPECT_EQ(view_->x(), 1574);
}

TEST_F(ToolboxTest, ShowingWhileTheHideSlideRunsLeavesThePanelShown) {
  buildToolbox();
  view_->toggleHideButton();
  // Stops inside the hide slide. If that slide ran on, or its final step still took place, the
  // panel would finish at 2048 or the tab at -37.
  settle(0.2);
  view_->toggleHideButton();
  settle(1.0);
  EXPECT_EQ(view_->x(), 1574);
  EXPECT_EQ(view_->hideButton->x(), -20);
}

TEST_F(ToolboxTest, TabChangeWhileHiddenPlacesGridsAtOnceAndSlidesIn) {
  buildToolbox();
  view_->toggleHideButton();
  settle();
  ASSERT_EQ(view_->x(), 2048);
  // While the panel is out of sight there is no point in sliding the grids, so they are in place
  // before a single frame runs. Only the panel itself needs the frames that follow.
  view_->tabBar->setSelectedIndex(1);
  EXPECT_EQ(gridXs(*view_), kSeniorShown);
  EXPECT_TRUE(view_->dragDropControl->toolScrollContainerIsShow);
  settle();
  EXPECT_EQ(view_->x(), 1574);
}

// A swipe by one finger: 1574 as the expected x means that the panel is shown, 2048 that it is
// hidden.
struct SwipeCase {
  const char* name;
  bool startHidden;
  QPointF start;
  std::vector<QPointF> moves;  // offsets from the start
  double expectedX;
};
void PrintTo(const SwipeCase& c, std::ostream* os) {
  *os << c.name;
}

// The panel covers x 1574 to 2048 and the shown grid starts at 1581.5, so a start at 1578 is on
// the bare background. The first tile begins at (1601.5, 252), which puts its centre at (1704.5,
// 355). With the panel hidden, a swipe to the left brings it back when it starts at 1800, inside
// the strip the panel would cover, but not when it starts at 1000.
class SwipeTest : public ToolboxTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(SwipeTest, HorizontalSwipeOnBenchOrBackgroundTogglesOnce) {
  const SwipeCase& c = GetParam();
  buildToolbox();
  if (c.startHidden) {
    view_->toggleHideButton();
    settle();
  }
  stage_->touchBegan(1, c.start.x(), c.start.y());
  // All moves belong to one touch, so going right and then left again must count as a single
  // toggle and not as two.
  for (const QPointF& m : c.moves) stage_->touchMoved(1, c.start.x() + m.x(), c.start.y() + m.y());
  // The touch ends where the last move left it, or at the start when there were no moves, since
  // back() on an empty vector is undefined.
  const QPointF end = c.start + (c.moves.empty() ? QPointF() : c.moves.back());
  stage_->touchEnded(1, end.x(), end.y());
  settle();
  EXPECT_EQ(view_->x(), c.expectedX);
}

// (1578, 400) lies on the panel's background, left of the grid; (1705, 355) on the first tile.
INSTANTIATE_TEST_SUITE_P(
    Swipes, SwipeTest,
    ::testing::Values(
        SwipeCase{"RightOnBackgroundHides", false, {1578, 400}, {{30, 2}}, 2048},
        SwipeCase{"RightThenLeftTogglesOnce", false, {1578, 400}, {{30, 2}, {-10, 2}}, 2048},
        SwipeCase{"SteepOnBackgroundNothing", false, {1578, 400}, {{8, 30}}, 1574},
        SwipeCase{"RightOnTileNothing", false, {1705, 355}, {{40, 0}}, 1574},
        SwipeCase{"LeftOnBenchStripShows", true, {1800, 900}, {{-30, 3}}, 1574},
        SwipeCase{"LeftOnBenchFarLeftNothing", true, {1000, 900}, {{-30, 3}}, 2048},
        SwipeCase{"LeftOnBenchIntoStripFromOutside", true, {1500, 900}, {{10, 0}, {30, 0}}, 2048}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToolboxTest, WithoutTabLabelsOnlyTheBasicGridShows) {
  // Valid configuration with an empty equipment_tool element, so there are no labels to make tabs
  // from. The head height drops to 0 and the list starts at the top of the panel.
  writeFile("conf/conf-elec.xml", QByteArray("<setting><equipment_tool/></setting>"));
  buildToolbox();
  EXPECT_EQ(view_->headHeight, 0);
  EXPECT_EQ(view_->hh, kStageH);
  EXPECT_EQ(view_->tabBar->parent(), nullptr);
  EXPECT_EQ(view_->listContainer->y(), 0);
  EXPECT_EQ(basic()->height(), kStageH - 120);
  // The other two grids still exist and wait at the right, outside the clipped list.
  EXPECT_EQ(gridXs(*view_), kBasicShown);
}

TEST_F(ToolboxTest, RendersThePanel) {
  buildToolbox();
  // Drawn at half size over a backdrop colour that the checks below use as the sign of an empty
  // spot.
  const QImage picture = stage_->drawToImage(0.5, QColor(40, 60, 80));
  // Tile backgrounds and pictures cover the grid; the bench to the left shows the backdrop.
  const QPointF tile = tileCentre(*basic(), 0) * 0.5;
  // Stage points are halved to match the picture. Pixel (200, 200) is stage point (400, 400), far
  // left of the panel, where only the transparent catcher lies, so the backdrop shows through.
  EXPECT_NE(picture.pixelColor(tile.toPoint()), QColor(40, 60, 80));
  EXPECT_EQ(picture.pixelColor(200, 200), QColor(40, 60, 80));
  // Saves the picture for a look by eye when the variable is set; the result of the test does not
  // depend on it.
  if (const char* path = std::getenv("TOOLBOX_PICTURE")) picture.save(QString::fromLocal8Bit(path));
}

}  // namespace
}  // namespace toolboxtest
