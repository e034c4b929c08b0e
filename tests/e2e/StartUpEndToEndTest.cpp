#include <QElapsedTimer>
#include <QImage>
#include <chrono>
#include <memory>
#include <thread>

#include "physics/AppStr.h"
#include "physics/PhysicsFacade.h"
#include "physics/PhysicsMain.h"
#include "physics/SceneMain.h"
#include "physics/mediator/SceneMainMediator.h"
#include "physics/startup/StartUpFixture.h"
#include "physics/view/BodyView.h"
#include "physics/view/HeaderView.h"
#include "physics/view/TopLevelContainer.h"
#include "physics/view/UnderLevelContainer.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/display/Stage.h"
#include "support/PicturePath.h"
#include "support/WaitUntil.h"

namespace {

using physics::AppStr;

// The whole start: entry object on a 2048 x 1536 stage, the real resource manager loading the
// built atlases in the background, frames until the splash is gone.
class StartUpEndToEndTest : public startuptest::StartUpTest {};

TEST_F(StartUpEndToEndTest, TheApplicationStartsAndBuildsItsLayers) {
  auto stage = std::make_shared<platform::display::Stage>(2048, 1536);
  auto entry = std::make_shared<physics::PhysicsMain>();
  stage->addChild(entry);
  stage->advanceFrame(1.0 / 60);

  // The splash, before the atlases are in.
  const auto root = entry->sceneMain();
  ASSERT_NE(root, nullptr);
  EXPECT_FALSE(root->isInitialized());
  ASSERT_TRUE(stage->drawToImage(0.5).save(testsupport::picturePath("startup_splash.png")));

  ASSERT_TRUE(testsupport::waitUntil([&] {
    stage->advanceFrame(1.0 / 60);
    return root->isInitialized();
  })) << "the atlases never finished loading";

  EXPECT_EQ(AppStr::H, 1536);
  EXPECT_EQ(physics::PhysicsFacade::getInstance().sceneMain.lock(), root);
  // Bottom to top under the root: tiles, under layer (content, header), top layer.
  const int tiles = int(root->backgroundTiles().size());
  ASSERT_GT(tiles, 0);
  ASSERT_EQ(root->numChildren(), tiles + 2);
  EXPECT_EQ(root->getChildAt(tiles), root->underLevelContainer);
  EXPECT_EQ(root->getChildAt(tiles + 1), root->topLevelContainer);
  EXPECT_EQ(root->underLevelContainer->getChildAt(0), root->contentContainer);
  EXPECT_EQ(root->underLevelContainer->getChildAt(1), root->headerViewContainer);
  EXPECT_DOUBLE_EQ(AppStr::HEADER_VIEW_HEIGHT, 112);
  // The bench screen is on the stage, in the navigator.
  const auto mediator = physics::PhysicsFacade::getInstance()
                            .retrieveMediatorAs<physics::mediator::SceneMainMediator>(
                                physics::mediator::SceneMainMediator::NAME);
  ASSERT_NE(mediator, nullptr);
  const auto bench =
      std::dynamic_pointer_cast<physics::view::BodyView>(mediator->screenNavigator->activeScreen());
  ASSERT_NE(bench, nullptr);
  EXPECT_EQ(bench->stageObject(), stage.get());
  EXPECT_EQ(root->headerView->stageObject(), stage.get());

  // One second of frames: the splash has faded and gone.
  for (int i = 0; i < 60; ++i) stage->advanceFrame(1.0 / 60);
  EXPECT_EQ(entry->startImg(), nullptr);
  EXPECT_EQ(entry->numChildren(), 0);
  ASSERT_EQ(stage->numChildren(), 2);
  EXPECT_EQ(stage->getChildAt(0), root);
  ASSERT_TRUE(stage->drawToImage(0.5).save(testsupport::picturePath("startup_lab.png")));

  // The header spans the top; the tiled background shows below it.
  const QImage lab = stage->drawToImage(0.25);
  EXPECT_NE(lab.pixelColor(256, 10), lab.pixelColor(256, 200));
}

// The entry object on a fresh stage, one frame on: the splash shows, the atlases load.
struct Started {
  std::shared_ptr<platform::display::Stage> stage;
  std::shared_ptr<physics::PhysicsMain> entry;
};
Started startEntry() {
  Started s{std::make_shared<platform::display::Stage>(2048, 1536),
            std::make_shared<physics::PhysicsMain>()};
  s.stage->addChild(s.entry);
  s.stage->advanceFrame(1.0 / 60);
  return s;
}

// A pupil who quits while the splash still shows: the program lets go at once, with the atlas
// loaders still at work, and leaves nothing behind that keeps the next start from loading.
TEST_F(StartUpEndToEndTest, QuittingDuringTheSplashEndsAtOnceAndTheNextStartLoads) {
  qint64 quitMs = 0;
  {
    Started first = startEntry();
    ASSERT_NE(first.entry->sceneMain(), nullptr);
    EXPECT_FALSE(first.entry->sceneMain()->isInitialized());
    std::this_thread::sleep_for(std::chrono::milliseconds(30));

    QElapsedTimer timer;
    timer.start();
    first = {};
    resetProcess();
    quitMs = timer.elapsed();
  }
  EXPECT_LT(quitMs, 2000) << "quitting waited on the atlas loaders";

  platform::io::AppPaths::setAppDir(QStringLiteral(LAB_APP_DIR));
  const Started second = startEntry();
  const auto root = second.entry->sceneMain();
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(testsupport::waitUntil([&] {
    second.stage->advanceFrame(1.0 / 60);
    return root->isInitialized();
  })) << "the second start never finished loading";
}

}  // namespace
