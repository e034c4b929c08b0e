/*
 * Tests the start-up splash: the picture, progress bar and text that the entry object shows while
 * the atlases load, and its handling of window sizes and the back key. start() sets up a resource
 * manager, a stage and the entry object; report() and complete() then dispatch loading events on
 * that manager, and the entry object reacts to them. Layout runs on frame(), while the fades and
 * the back key's time limit run on the process-wide juggler, which the tests advance by hand.
 * start() has to come before the other helpers, because they use the objects it makes.
 */
#include <QFile>
#include <QImage>
#include <QSize>
#include <cmath>
#include <memory>

#include "StartUpFixture.h"
#include "physics/AppStr.h"
#include "physics/PhysicsFacade.h"
#include "physics/PhysicsMain.h"
#include "physics/SceneMain.h"
#include "physics/TextureStr.h"
#include "physics/manager/PreLoadEvent.h"
#include "physics/mediator/SceneMainMediator.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/device/AppLifecycle.h"
#include "platform/device/BackKey.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace {

using physics::AppStr;
using physics::PhysicsMain;
using physics::manager::PreLoadEvent;
using platform::anim::Juggler;

// The embedded folder is tried first, so its copy wins when both folders hold the file. With
// neither there, the result is an empty string.
QString readAtlasDescription(const QString& baseName) {
  for (const char* folder : {"/assets/embedded/", "/assets/"}) {
    QFile file(QStringLiteral(LAB_APP_DIR) + QLatin1String(folder) + baseName +
               QStringLiteral(".xml"));
    if (file.open(QIODevice::ReadOnly)) return QString::fromUtf8(file.readAll());
  }
  return {};
}

// The entry object on a stage, with a resource manager whose reports the test sends itself.
class SplashTest : public startuptest::StartUpTest {
 protected:
  // The manager becomes the instance before the entry object exists, since report() and complete()
  // reach the entry object only through events dispatched on this very manager. The default height
  // gives a stage exactly as large as the picture.
  void start(double stageHeight = 1536) {
    resources_ = physics::manager::RManagerImpl::create();
    ASSERT_TRUE(resources_->addTextureAtlas(
        physics::TextureStr::TEXTURE_ATLAS1,
        QImage(QStringLiteral(LAB_APP_DIR "/assets/texture_atlas1.png")),
        readAtlasDescription(QStringLiteral("texture_atlas1"))));
    physics::manager::RManager::setInstanceForTests(resources_);
    stage_ = std::make_shared<platform::display::Stage>(2048, stageHeight);
    main_ = std::make_shared<PhysicsMain>();
    stage_->addChild(main_);
  }
  // The progress is a fraction from 0 to 1, not a percentage: 0.42 becomes the text loading:42.
  void report(double progress) {
    PreLoadEvent event(PreLoadEvent::PROGRESS, progress);
    resources_->dispatchEvent(event);
  }
  void complete() {
    PreLoadEvent event(PreLoadEvent::LOAD_COMPLETE);
    resources_->dispatchEvent(event);
  }
  void frame() { stage_->advanceFrame(0.0); }

  std::shared_ptr<physics::manager::RManagerImpl> resources_;
  std::shared_ptr<platform::display::Stage> stage_;
  std::shared_ptr<PhysicsMain> main_;
};

TEST_F(SplashTest, BeforeTheFirstLayoutOnlyThePictureShows) {
  start();
  ASSERT_NE(main_->startImg(), nullptr);
  EXPECT_TRUE(main_->startImg()->visible());
  EXPECT_FALSE(main_->loadingBg()->visible());
  EXPECT_FALSE(main_->loadingBar()->visible());
  EXPECT_FALSE(main_->loadTextField()->visible());
  // The first text carries a percent sign; the texts set by later reports have none.
  EXPECT_EQ(main_->loadTextField()->text(), QStringLiteral("loading:99%"));
  EXPECT_DOUBLE_EQ(main_->loadTextField()->fontSize(), 100.0);
  EXPECT_EQ(main_->loadTextField()->color(), QColor(Qt::black));
  // The entry stands above the display root, which is the stage's first child.
  ASSERT_EQ(stage_->numChildren(), 2);
  EXPECT_EQ(stage_->getChildAt(0), main_->sceneMain());
  EXPECT_EQ(stage_->getChildAt(1), main_);
  // Both globals hold weak pointers, so neither keeps the stage or the entry object alive; the
  // fixture's members do.
  EXPECT_EQ(AppStr::sceneStage.lock(), stage_);
  EXPECT_EQ(physics::PhysicsFacade::getInstance().main.lock(), main_);
}

// The layout of one frame for a few stage shapes (the pictures are 2048 x 1536 and 1200 x 40).
TEST_F(SplashTest, LayoutCentresPictureBarAndText) {
  struct Case {
    double stageHeight;
    double pictureY;
  };
  // pictureY is (stageHeight - 1536) / 2, which turns negative on a lower stage: 1152 gives -192,
  // so 192 units are cut off above and below.
  for (const Case c : {Case{1536, 0}, Case{1152, -192}, Case{1280, -128}}) {
    SCOPED_TRACE(c.stageHeight);
    // Three start-ups run in one test, so the globals left by the previous stage have to go before
    // the next entry object is built.
    resetProcess();
    platform::io::AppPaths::setAppDir(QStringLiteral(LAB_APP_DIR));
    start(c.stageHeight);
    frame();
    const auto& picture = *main_->startImg();
    const auto& bg = *main_->loadingBg();
    const auto& bar = *main_->loadingBar();
    const auto& text = *main_->loadTextField();
    EXPECT_DOUBLE_EQ(picture.width(), 2048);
    EXPECT_DOUBLE_EQ(picture.height(), 1536);
    EXPECT_DOUBLE_EQ(picture.y(), c.pictureY);
    EXPECT_DOUBLE_EQ(bg.x(), (2048 - 1200) / 2.0);
    // The terms add up to the middle of the stage: with height 1152, -192 + 748 + 20 = 576. The
    // top edge of the bar background, not its centre, lies on that line.
    EXPECT_DOUBLE_EQ(bg.y(), c.pictureY + (1536 - 40) / 2.0 + 20);
    EXPECT_DOUBLE_EQ(bar.x(), bg.x() + 1);
    EXPECT_DOUBLE_EQ(bar.y(), bg.y());
    // Before any report the bar shows its full width.
    EXPECT_DOUBLE_EQ(bar.scaleX(), 1.0);
    EXPECT_NEAR(text.x() + text.width() / 2, bg.x() + bg.width() / 2, 1e-9);
    EXPECT_DOUBLE_EQ(text.y(), bg.y() + bg.height() + 5);
    EXPECT_TRUE(bg.visible() && bar.visible() && text.visible());
  }
}

TEST_F(SplashTest, ProgressMovesTheBarAndTheWholePercentage) {
  start();
  frame();
  struct Case {
    double progress;
    const char* text;
    double barWidth;
  };
  // Widths are 1200 times the fraction, and the percentage is cut, not rounded: 0.999 gives 99 and
  // 1198.8. The 0.0 after 0.999 shows that the bar may also shrink.
  for (const Case c : {Case{0.42, "loading:42", 504}, Case{0.999, "loading:99", 1198.8},
                       Case{0.0, "loading:0", 0}, Case{0.5, "loading:50", 600}}) {
    report(c.progress);
    EXPECT_EQ(main_->loadTextField()->text(), QString::fromLatin1(c.text));
    EXPECT_NEAR(main_->loadingBar()->width(), c.barWidth, 1e-9);
    // The next frame's layout keeps the reported width.
    frame();
    EXPECT_NEAR(main_->loadingBar()->width(), c.barWidth, 1e-9);
    EXPECT_DOUBLE_EQ(main_->loadingBar()->scaleY(), 1.0);
  }
}

TEST_F(SplashTest, CompletionBuildsTheSceneAndFadesTheSplashOnTheJuggler) {
  start();
  frame();
  report(0.5);
  complete();
  const auto root = main_->sceneMain();
  ASSERT_NE(root, nullptr);
  ASSERT_TRUE(root->isInitialized());
  EXPECT_FALSE(main_->isSplashLayoutRunning());
  // The layout no longer runs once the atlases are in.
  main_->loadingBg()->setX(-5);
  // A layout still running would move the background back to x 424.
  frame();
  EXPECT_DOUBLE_EQ(main_->loadingBg()->x(), -5);

  // Picture, bar, bar background and text fade over 0.5 s each, 0.1 s apart.
  const auto picture = main_->startImg();
  // The entry object drops its own references once the fades are over, so these copies keep the
  // parts alive for the last checks.
  const auto bar = main_->loadingBar();
  const auto bg = main_->loadingBg();
  const auto text = main_->loadTextField();
  // Time to add, then the alpha expected for each part. A part whose fade starts at s has alpha 1
  // - (t - s) / 0.5, held between 0 and 1: at t = 0.25 the bar, started at 0.1, is at 0.7, and the
  // text, due at 0.3, is still at 1.
  struct Step {
    double advance;
    double picture, bar, bg, text;
  };
  double now = 0;
  for (const Step s : {Step{0.25, 0.5, 0.7, 0.9, 1.0}, Step{0.25, 0.0, 0.2, 0.4, 0.6},
                       Step{0.25, 0.0, 0.0, 0.0, 0.1}}) {
    Juggler::main().advanceTime(s.advance);
    now += s.advance;
    SCOPED_TRACE(now);
    EXPECT_NEAR(picture->alpha(), s.picture, 1e-9);
    EXPECT_NEAR(bar->alpha(), s.bar, 1e-9);
    EXPECT_NEAR(bg->alpha(), s.bg, 1e-9);
    EXPECT_NEAR(text->alpha(), s.text, 1e-9);
    EXPECT_NE(text->parentObject(), nullptr);
  }
  // The last fade ends at 0.8 s; then all four go.
  Juggler::main().advanceTime(0.06);
  // The clock now stands at 0.81 s. The casts bring the parts to one pointer type, which the
  // braced list needs.
  for (const auto* part : {static_cast<platform::display::DisplayObject*>(picture.get()),
                           static_cast<platform::display::DisplayObject*>(bar.get()),
                           static_cast<platform::display::DisplayObject*>(bg.get()),
                           static_cast<platform::display::DisplayObject*>(text.get())}) {
    EXPECT_EQ(part->parentObject(), nullptr);
  }
  EXPECT_EQ(main_->startImg(), nullptr);
  EXPECT_EQ(main_->numChildren(), 0);
  // The root stays the stage's first child.
  EXPECT_EQ(stage_->getChildAt(0), root);
}

// The scene is laid out once for H. A later window size keeps H and the stage (the window
// shows the whole stage scaled to fit), so nothing laid out is cut off or left short.
TEST_F(SplashTest, ResizeAfterTheSceneIsLaidOutKeepsTheStageItWasLaidOutFor) {
  start();
  stage_->setWindowSize(1920, 1080);  // before the scene: the stage still follows the window
  EXPECT_EQ(AppStr::H, 1152);
  stage_->setWindowSize(1024, 768);
  EXPECT_EQ(AppStr::H, 1536);
  complete();
  const auto root = main_->sceneMain();
  const auto mediator = physics::PhysicsFacade::getInstance()
                            .retrieveMediatorAs<physics::mediator::SceneMainMediator>(
                                physics::mediator::SceneMainMediator::NAME);
  ASSERT_NE(mediator, nullptr);
  const std::size_t tiles = root->backgroundTiles().size();
  // By the resize rule these sizes would give H 1152, 3276 and 2048, so a stage that still
  // followed the window would show up each time.
  for (const QSize size : {QSize(1920, 1080), QSize(800, 1280), QSize(1024, 1024)}) {
    stage_->setWindowSize(size.width(), size.height());
    EXPECT_EQ(AppStr::H, 1536);
    EXPECT_DOUBLE_EQ(stage_->stageHeight(), 1536);
  }
  EXPECT_EQ(mediator->screenNavigator->clipRectangle(), QRectF(0, 0, 2048, 1536));
  EXPECT_EQ(root->backgroundTiles().size(), tiles);
}

// H = floor(2048 x height / width), applied to the stage on every resize.
TEST_F(SplashTest, ResizeRuleMapsEveryWindowOntoTheLogicalStage) {
  start();
  EXPECT_EQ(AppStr::H, 1536);  // the first size is known at once
  struct Case {
    double width, height;
    int h;
  };
  // Each height is cut down to a whole number: 1366 x 768 gives 1151.44 and so 1151, and 800 x
  // 1280 gives 3276.8 and so 3276, where rounding would give 3277.
  for (const Case c :
       {Case{1024, 768, 1536}, Case{1920, 1080, 1152}, Case{1366, 768, 1151}, Case{1280, 800, 1280},
        Case{800, 1280, 3276}, Case{2732, 2048, 1535}, Case{1600, 1000, 1280}, Case{3, 2, 1365}}) {
    SCOPED_TRACE(QStringLiteral("%1 x %2").arg(c.width).arg(c.height).toStdString());
    EXPECT_EQ(PhysicsMain::logicalHeight(c.width, c.height), c.h);
    stage_->setWindowSize(c.width, c.height);
    EXPECT_EQ(AppStr::H, c.h);
    EXPECT_DOUBLE_EQ(stage_->stageHeight(), c.h);
    EXPECT_DOUBLE_EQ(stage_->stageWidth(), 2048);
  }
  // A width of zero has no ratio to work with; the answer is 0.
  EXPECT_EQ(PhysicsMain::logicalHeight(0, 768), 0);
}

TEST(WindowGeometry, DesktopsOfWindowsAndMacTakeTheScreenOthersAreCapped) {
  const QRect screen(0, 0, 1920, 1080);
  struct Case {
    const char* osType;
    QRect expected;
  };
  // The capped window is 1440 x 900 and centred: (1920 - 1440) / 2 = 240 and (1080 - 900) / 2 =
  // 90.
  for (const Case& c :
       {Case{"windows", screen}, Case{"windows8", screen}, Case{"mac", screen},
        Case{"linux", QRect(240, 90, 1440, 900)}, Case{"android", QRect(240, 90, 1440, 900)}}) {
    EXPECT_EQ(PhysicsMain::windowGeometryFor(QString::fromLatin1(c.osType), screen), c.expected)
        << c.osType;
  }
  EXPECT_EQ(PhysicsMain::windowGeometryFor(QStringLiteral("linux"), QRect(0, 0, 1024, 600)),
            QRect(0, 0, 1024, 600));
}

TEST_F(SplashTest, BackKeyExitsOnlyOnASecondPressWithinTwoSeconds) {
  // Set before start(), because the back key is claimed during start-up and only if the system is
  // Android at that moment; NoBackKeyOffAndroid shows that a later switch has no effect.
  platform::device::DeviceInfo::setOsTypeOverride(QStringLiteral("android"));
  int exits = 0;
  // Counts the exit instead of carrying it out. The handler refers to a local variable, so it must
  // not be called after the test; resetProcess() in TearDown() removes it.
  platform::device::AppLifecycle::setExitHandler([&](int) { ++exits; });
  start();
  using platform::device::BackKey;
  ASSERT_TRUE(BackKey::press());
  EXPECT_TRUE(main_->backKeyFlag());
  EXPECT_EQ(exits, 0);
  Juggler::main().advanceTime(2.1);
  EXPECT_FALSE(main_->backKeyFlag());
  // A press after the window only arms it again.
  BackKey::press();
  EXPECT_EQ(exits, 0);
  // Counted from the second press, 1.5 s is inside the limit; from the first it would be 3.6 s.
  Juggler::main().advanceTime(1.5);
  BackKey::press();
  EXPECT_EQ(exits, 1);
}

TEST_F(SplashTest, NoBackKeyOffAndroid) {
  int exits = 0;
  platform::device::AppLifecycle::setExitHandler([&](int) { ++exits; });
  start();
  EXPECT_FALSE(platform::device::BackKey::press());
  platform::device::DeviceInfo::setOsTypeOverride(QStringLiteral("android"));
  // The handler was never taken over on this desktop.
  EXPECT_FALSE(platform::device::BackKey::press());
  EXPECT_FALSE(main_->backKeyFlag());
  EXPECT_EQ(exits, 0);
}

}  // namespace
