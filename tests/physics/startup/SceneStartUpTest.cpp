/*
 * Runs the application's start-up against a stage in memory and checks the order of the steps,
 * what they leave behind and the layers they build. Most tests set their platform or category
 * first and then call buildScene, which loads resources, puts the root on a stage and calls init.
 * The steps are seen in two ways: through captured log lines and through what the facade, the root
 * and the navigator hold afterwards. Parameterised suites repeat this for the platforms and
 * categories that switch optional steps on or off. The tile arithmetic is checked separately, with
 * no scene.
 */
#include <QStringList>
#include <memory>

#include "StartUpFixture.h"
#include "physics/AppStr.h"
#include "physics/OS.h"
#include "physics/PhysicsFacade.h"
#include "physics/SceneMain.h"
#include "physics/SoundStr.h"
#include "physics/TextureStr.h"
#include "physics/core/MagCore.h"
#include "physics/data/ExperimentData.h"
#include "physics/data/UserData.h"
#include "physics/mediator/BodyMediator.h"
#include "physics/mediator/SceneMainMediator.h"
#include "physics/utils/ClassRegister.h"
#include "physics/view/BodyView.h"
#include "physics/view/HeaderView.h"
#include "physics/view/TopLevelContainer.h"
#include "physics/view/UnderLevelContainer.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/controls/TextRendererFactory.h"
#include "platform/data/ClassAliasRegistry.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"

namespace {

using physics::AppStr;
using physics::PhysicsFacade;
using physics::SceneMain;
using physics::mediator::SceneMainMediator;
using startuptest::MessageCapture;

// Each expected entry is the start of one line; they must appear in this order (other lines may
// come between them).
void expectInOrder(const QStringList& lines, const QStringList& expected) {
  // Index of the first line not yet used. Each match moves it just past the line found: with lines
  // A, x, B and expected A, B it goes from 0 to 1 to 3. One line therefore cannot serve two
  // entries, and an entry that turns up too early counts as missing.
  qsizetype from = 0;
  for (const QString& want : expected) {
    qsizetype found = -1;
    for (qsizetype i = from; i < lines.size(); ++i) {
      if (lines[i].startsWith(want)) {
        found = i;
        break;
      }
    }
    // A failed assertion leaves this helper but not the test that called it, so the caller's later
    // checks still run.
    ASSERT_GE(found, 0) << "missing, or out of order: \"" << want.toStdString() << "\"\nin:\n"
                        << lines.join('\n').toStdString();
    from = found + 1;
  }
}

class SceneStartUpTest : public startuptest::StartUpTest {
 protected:
  // The scene building that follows the atlases' completion: the root on the stage, H known.
  std::shared_ptr<SceneMain> buildScene() {
    // The resources and the height must be in place before init runs, since it builds the scene
    // from them.
    loadedResources();
    AppStr::H = 1536;
    stage_ = std::make_shared<platform::display::Stage>(2048, 1536);
    auto root = std::make_shared<SceneMain>();
    // The root joins the stage before init, so that the stage can be reached while the layers are
    // built. It is also the stage's first child, which the category test relies on.
    stage_->addChild(root);
    root->init();
    return root;
  }

  // Goes through the facade, as the application's own code would, so it shows what start-up
  // registered.
  std::shared_ptr<SceneMainMediator> rootMediator() const {
    return PhysicsFacade::getInstance().retrieveMediatorAs<SceneMainMediator>(
        SceneMainMediator::NAME);
  }

  // Keeps the stage alive after buildScene returns; the tests go on reading it and the scene on
  // it.
  std::shared_ptr<platform::display::Stage> stage_;
};

TEST_F(SceneStartUpTest, StartUpStepsRunInTheirOrder) {
  // The capture has to exist before the scene is built, because the lines are logged during init.
  MessageCapture capture;
  const auto root = buildScene();
  // Both categories are fetched in one call, so the check can follow the order across them.
  const QStringList lines =
      capture.texts(QStringList{QStringLiteral("lab.startup"), QStringLiteral("lab.placeholder")});

  QStringList expected = {"root services ready", "class aliases registered", "logger installed"};
  for (const char* proxy :
       {"AdvertisingProxy", "physicsDataProxy", "UserDataProxy", "URLRequestProxy",
        "thridPartyProxy", "configProxy", "soundChannelProxy"}) {
    // The spellings are the names the proxies are registered under and are compared letter by
    // letter, so correcting one here alone would make the test fail.
    expected << QStringLiteral("proxy registered: ") + QString::fromLatin1(proxy);
  }
  // Sounds must be stored in the order of the list itself, so a new effect is covered without a
  // change here.
  for (const QString& sound : physics::SoundStr::all()) expected << "sound stored: " + sound;
  expected << "control skin ready"
           // The bench exists before the header's mediator resumes the login.
           << "BodyMediator registered"
           << "mediator registered: SceneMainMediator"
           << "mediator registered: PopupViewMediator"
           << "mediator registered: HeaderMediator"
           << "uncaught-error logger installed"
           << "ShowAdvertisingCommand START_UP"
           << "class registry ready"
           << "start-up done";
  expectInOrder(lines, expected);

  // What the steps left behind.
  PhysicsFacade& facade = PhysicsFacade::getInstance();
  // A log line only tells that a step was reached; this asks the facade whether the proxies are
  // really there.
  for (const char* proxy :
       {"AdvertisingProxy", "physicsDataProxy", "UserDataProxy", "URLRequestProxy",
        "thridPartyProxy", "configProxy", "soundChannelProxy"}) {
    EXPECT_TRUE(facade.hasProxy(QString::fromLatin1(proxy))) << proxy;
  }
  for (const char* mediator :
       {"SceneMainMediator", "PopupViewMediator", "HeaderMediator", "BodyMediator"}) {
    EXPECT_TRUE(facade.hasMediator(QString::fromLatin1(mediator))) << mediator;
  }
  // These two mediators belong to the mobile platforms, which the platform table further down
  // covers.
  EXPECT_FALSE(facade.hasMediator(QStringLiteral("ShareMediator")));
  EXPECT_FALSE(facade.hasMediator(QStringLiteral("UMengMediator")));
  const auto& aliases = platform::data::ClassAliasRegistry::global();
  EXPECT_TRUE(aliases.contains(QStringLiteral("cn.com.kivrel.physics.data::ExperimentData")));
  EXPECT_TRUE(aliases.contains(QStringLiteral("cn.com.kivrel.physics.data::UserData")));
  // Creating an object by its alias and casting it shows that the alias leads to the right class,
  // not just that the name is known.
  EXPECT_NE(std::dynamic_pointer_cast<physics::data::UserData>(
                aliases.create(physics::data::UserData::ALIAS)),
            nullptr);
  // The facade holds the root weakly, so the pointer has to be locked before it can be compared.
  EXPECT_EQ(facade.sceneMain.lock(), root);
}

TEST_F(SceneStartUpTest, ControlSkinInstallsTheFontsAndTheDefaultRenderer) {
  buildScene();
  EXPECT_EQ(AppStr::NOTE_FONT_NAME, QStringLiteral("WenQuanYi Micro Hei"));
  const auto font =
      physics::manager::RManager::getInstance()->getBitmapFont(physics::TextureStr::SYSTEM_FONT);
  ASSERT_NE(font, nullptr);
  // The manager and the global font table must share one font object, not hold two with the same
  // name.
  EXPECT_EQ(platform::display::BitmapFont::get(physics::TextureStr::SYSTEM_FONT), font);
  ASSERT_TRUE(platform::controls::TextRendererFactory::hasCustomDefault());
  // Made with no arguments, so the font it carries can come only from the default that the control
  // skin installed.
  const auto renderer = platform::controls::TextRendererFactory::create();
  EXPECT_EQ(renderer->textFormat()->font, physics::TextureStr::SYSTEM_FONT);
}

// Which optional steps run on each platform.
struct PlatformCase {
  const char* osType;
  // One flag for both ShareMediator and UMengMediator, which come or stay away together.
  bool mobileMediators;
  bool advert;
  bool updateCheck;
};

// Inherits the scene helpers and takes one row of the platform table per run.
class PlatformBranchTest : public SceneStartUpTest,
                           public ::testing::WithParamInterface<PlatformCase> {};

TEST_P(PlatformBranchTest, OptionalStepsFollowThePlatform) {
  const PlatformCase c = GetParam();
  // Must come before buildScene, since the optional steps are chosen while init runs. The
  // assertion below makes sure the override took hold; otherwise the row would be judged against
  // another platform.
  platform::device::DeviceInfo::setOsTypeOverride(QString::fromLatin1(c.osType));
  ASSERT_EQ(physics::OS::osType(), QString::fromLatin1(c.osType));
  MessageCapture capture;
  buildScene();
  PhysicsFacade& facade = PhysicsFacade::getInstance();
  EXPECT_EQ(facade.hasMediator(QStringLiteral("ShareMediator")), c.mobileMediators);
  EXPECT_EQ(facade.hasMediator(QStringLiteral("UMengMediator")), c.mobileMediators);
  const QString steps = QStringLiteral("lab.startup");
  // Here the log is the evidence: the step counts as run if a line of this category mentions the
  // command.
  EXPECT_EQ(capture.contains(steps, QStringLiteral("ShowAdvertisingCommand")), c.advert);
  EXPECT_EQ(capture.contains(steps, QStringLiteral("CheckUpdateCommand")), c.updateCheck);
  // On the other platforms the first two lines never appear, so an order check would fail for the
  // wrong reason.
  if (c.mobileMediators) {
    // Sharing and analytics come before every other mediator.
    expectInOrder(capture.texts(QStringLiteral("lab.startup")),
                  {"mediator registered: ShareMediator", "mediator registered: UMengMediator",
                   "control skin ready", "mediator registered: SceneMainMediator"});
  }
}

// The rows differ in ways that are easy to blur. Only windows checks for updates, and windows8
// does not, so the type must be compared as a whole and not by its beginning. Both mobile rows get
// the extra mediators, but ISO runs no advertising step.
INSTANTIATE_TEST_SUITE_P(Platforms, PlatformBranchTest,
                         ::testing::Values(PlatformCase{"linux", false, true, false},
                                           PlatformCase{"android", true, true, false},
                                           PlatformCase{"ISO", true, false, false},
                                           PlatformCase{"windows", false, true, true},
                                           PlatformCase{"windows8", false, true, false},
                                           PlatformCase{"mac", false, true, false}));

// Services and MagCore by the edition's category.
struct CategoryCase {
  const char* cateid;
  // Covers the static-electricity and magnetic-field services together; the circuit service is
  // expected in all categories and needs no flag.
  bool fieldEngines;
  bool magCore;
};

class CategoryTest : public SceneStartUpTest, public ::testing::WithParamInterface<CategoryCase> {};

TEST_P(CategoryTest, ServicesFollowTheCategory) {
  const CategoryCase c = GetParam();
  // The category is read during init, so it is set first and then read back to prove that it
  // arrived.
  useCategory(QString::fromLatin1(c.cateid));
  ASSERT_EQ(physics::VersionData::getInstance().cateid(), QString::fromLatin1(c.cateid));
  const auto root = buildScene();
  EXPECT_NE(root->VDR_elec(), nullptr);
  EXPECT_EQ(root->VDR_static_elec() != nullptr, c.fieldEngines);
  EXPECT_EQ(root->VDR_mag_field() != nullptr, c.fieldEngines);
  if (c.fieldEngines) {
    // The two services must be separate objects. Casting to a plain address allows the comparison
    // whatever types the accessors return.
    EXPECT_NE(static_cast<const void*>(root->VDR_static_elec().get()),
              static_cast<const void*>(root->VDR_mag_field().get()));
  }
  // The instance and its two commands have to agree: a core without commands, or commands without
  // a core, would be a half-finished start-up.
  EXPECT_EQ(physics::core::MagCore::hasInstance(), c.magCore);
  PhysicsFacade& facade = PhysicsFacade::getInstance();
  EXPECT_EQ(facade.hasCommand(QStringLiteral("mag.showElecLine")), c.magCore);
  EXPECT_EQ(facade.hasCommand(QStringLiteral("mag.onBatteryChanged")), c.magCore);
  // Apparatus find the engine through the stage's first child.
  const auto host = std::dynamic_pointer_cast<simulation::ICircuitRoot>(stage_->getChildAt(0));
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->VDR_elec(), root->VDR_elec());
}

// Category 6 gets the field services and MagCore, category 1 gets MagCore without them, and the
// other two rows get neither, so the two flags have to be decided separately.
INSTANTIATE_TEST_SUITE_P(Categories, CategoryTest,
                         ::testing::Values(CategoryCase{"6", true, true},
                                           CategoryCase{"1", false, true},
                                           CategoryCase{"2", false, false},
                                           CategoryCase{"", false, false}));

TEST_F(SceneStartUpTest, TheRootsChildrenAreTilesThenUnderThenTopLayer) {
  const auto root = buildScene();
  const auto& tiles = root->backgroundTiles();
  ASSERT_FALSE(tiles.empty());
  // With n tiles, they take indices 0 to n - 1, the under layer sits at n and the top layer at n +
  // 1. Later children are drawn above earlier ones, so these indices are the drawing order.
  const int n = int(tiles.size());
  ASSERT_EQ(root->numChildren(), n + 2);
  for (int i = 0; i < n; ++i) {
    EXPECT_EQ(root->getChildAt(i), tiles[std::size_t(i)]);
    // The tiles are decoration, so they must not take touches themselves.
    EXPECT_FALSE(tiles[std::size_t(i)]->touchable());
  }
  EXPECT_EQ(root->getChildAt(n), root->underLevelContainer);
  EXPECT_EQ(root->getChildAt(n + 1), root->topLevelContainer);
  ASSERT_EQ(root->underLevelContainer->numChildren(), 2);
  // Content comes before the header in this container, so the header is drawn over the bench.
  EXPECT_EQ(root->underLevelContainer->getChildAt(0), root->contentContainer);
  EXPECT_EQ(root->underLevelContainer->getChildAt(1), root->headerViewContainer);
  EXPECT_EQ(root->headerViewContainer->getChildAt(0), root->headerView);
  // The header's background sets the header height.
  EXPECT_DOUBLE_EQ(AppStr::HEADER_VIEW_HEIGHT, root->headerView->background()->height());
  EXPECT_DOUBLE_EQ(root->headerView->width(), AppStr::W);
  // The navigator stands in the content container, clipped to the stage of the moment.
  const auto mediator = rootMediator();
  ASSERT_NE(mediator, nullptr);
  EXPECT_EQ(mediator->view(), root);
  EXPECT_EQ(root->contentContainer->getChildAt(0), mediator->screenNavigator);
  // The rectangle matches the 2048 by 1536 stage made in buildScene; a stage of another size needs
  // other numbers here.
  EXPECT_EQ(mediator->screenNavigator->clipRectangle(), QRectF(0, 0, 2048, 1536));
  EXPECT_DOUBLE_EQ(mediator->screenNavigator->transitionDuration, 0.4);
}

// The 256-unit tile overlaps its neighbours by 2; the grid covers the whole stage.
TEST(BackgroundTiles, GridCoversTheStageWithTwoUnitOverlaps) {
  struct Case {
    double tile;
    double stageHeight;
    int columns;
    int rows;
  };
  // A tile covers its own size minus the 2 shared units, and the count is rounded up. For 256 the
  // step is 254: eight columns reach 7 * 254 + 256 = 2034, short of 2048, so nine are needed. For
  // 1024 two columns reach 2046, two units short, so a third is added. A tile of 2050 fills the
  // width alone.
  for (const Case c : {Case{256, 1536, 9, 7}, Case{256, 1152, 9, 5}, Case{1024, 1536, 3, 2},
                       Case{2050, 100, 1, 1}}) {
    const int columns = SceneMain::tileColumns(c.tile);
    const int rows = SceneMain::tileRows(c.tile, c.stageHeight);
    EXPECT_EQ(columns, c.columns) << c.tile;
    EXPECT_EQ(rows, c.rows) << c.tile << " " << c.stageHeight;
    // The last tile has index count - 1. Its far edge, position plus tile size, must reach the
    // stage's edge; the exact counts above rule out needless extra tiles.
    const QPointF last = SceneMain::tilePosition(columns - 1, rows - 1, c.tile, c.tile);
    EXPECT_GE(last.x() + c.tile, 2048);
    EXPECT_GE(last.y() + c.tile, c.stageHeight);
  }
  // Column 2 starts at 2 * (256 - 2) = 508 and row 3 at 3 * (100 - 2) = 294, so width and height
  // each use their own step.
  EXPECT_EQ(SceneMain::tilePosition(2, 3, 256, 100), QPointF(508, 294));
  // A picture no larger than the overlap makes no tiles rather than endless ones.
  EXPECT_EQ(SceneMain::tileColumns(2), 0);
  // A size of 0 would give a step of -2, which moves away from the edge instead of towards it, so
  // the answer must be 0 rows.
  EXPECT_EQ(SceneMain::tileRows(0, 1536), 0);
}

TEST_F(SceneStartUpTest, RepeatedBenchScreenRequestMakesNoSecondBench) {
  buildScene();
  const auto mediator = rootMediator();
  auto& navigator = *mediator->screenNavigator;
  // Start-up has already opened the bench, so the requests below ask for a screen that is active.
  ASSERT_EQ(navigator.activeScreenID(), SceneMainMediator::COME_BODY_SCREEN);
  // Holding the old bench keeps its address in use, so the later comparison cannot be fooled by a
  // new bench created in the same place.
  const auto bench = navigator.activeScreen();
  ASSERT_NE(std::dynamic_pointer_cast<physics::view::BodyView>(bench), nullptr);
  PhysicsFacade& facade = PhysicsFacade::getInstance();
  const auto benchMediator = facade.retrieveMediator(QStringLiteral("BodyMediator"));
  ASSERT_NE(benchMediator, nullptr);
  EXPECT_EQ(benchMediator->viewComponentAs<physics::view::BodyView>(), bench);

  // Sent twice, so that a guard that works just once would be noticed.
  for (int i = 0; i < 2; ++i) facade.sendNotification(SceneMainMediator::COME_BODY_SCREEN);
  EXPECT_EQ(navigator.activeScreen(), bench);
  EXPECT_EQ(facade.retrieveMediator(QStringLiteral("BodyMediator")), benchMediator);
  // One child means that no second bench was added behind the active one.
  EXPECT_EQ(navigator.numChildren(), 1);
}

TEST_F(SceneStartUpTest, FacadeCreationRegistersTheCommandTableAndTheClassRegistry) {
  // No scene is built in this test: creating the facade alone has to register everything checked
  // below.
  PhysicsFacade& facade = PhysicsFacade::getInstance();
  // The names are written out rather than taken from constants, so a changed constant shows up
  // here. Their odd mix of styles and spellings is part of the names, and notifications find their
  // command by exactly this text.
  for (const char* name : {"START_UP",
                           "OPEN_EXPERIMENT_COMMAND",
                           "SAVE_EXPERIMENT_COMMAND",
                           "UNDO_RESTORE_COMMAND",
                           "LOGIN_URLREQUEST_COMMAND",
                           "appLoginCommand",
                           "REGISTER_URLREQUEST_COMMAND",
                           "AUTO_LOGIN_URLREQUEST_COMMAND",
                           "userDataMergeCommand",
                           "GET_USER_DATA_URLREQUEST_COMMAND",
                           "SYNCHRONOUS_URLREQUEST_DATA_COMMAND",
                           "CHANGE_PASSWORD_URLREQUEST_COMMAND",
                           "CHANGE_EDITUSER_COMMAND",
                           "ADD_EQUIPMENT_TO_EQUIPMENT_SHELL",
                           "experiment_create_popup_added_to_stage",
                           "equipment_tool_tab_bar_change",
                           "changePhysicsCommand",
                           "doSoundChanelCommand",
                           "showAdCommand",
                           "quickLoginCommand"}) {
    EXPECT_TRUE(facade.hasCommand(QString::fromLatin1(name))) << name;
  }
  // MagCore's own commands come only with MagCore.
  EXPECT_FALSE(facade.hasCommand(QStringLiteral("mag.showElecLine")));
  // The registry is complete before the root's init looks MagCore up.
  EXPECT_EQ(
      physics::utils::ClassRegister::instance().kindOf(physics::core::MagCore::QUALIFIED_NAME),
      physics::utils::ClassRegister::Kind::MagCore);
  // The framework's facade is this one, so every notifier reaches it.
  EXPECT_EQ(&platform::mvc::Facade::getInstance(), &facade);
}

}  // namespace
