#pragma once

// A display root with its two layers on a 2048 x 1536 stage, the frame atlases and language
// texts of the build folder, a manual clock driving the main juggler and a grey "bench" quad in
// the under layer that counts the touches reaching it. For tests of what stands on the top
// layer. Include only from test sources (it reads LAB_APP_DIR).

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <memory>

#include "physics/AppStr.h"
#include "physics/Locale.h"
#include "physics/PhysicsFacade.h"
#include "physics/SceneMain.h"
#include "physics/command/AlertViewCommand.h"
#include "physics/data/UserData.h"
#include "physics/manager/RManager.h"
#include "physics/manager/RManagerImpl.h"
#include "physics/model/UrlPathStr.h"
#include "physics/view/TopLevelContainer.h"
#include "physics/view/UnderLevelContainer.h"
#include "physics/view/alert/AlertIconAssets.h"
#include "platform/anim/Clock.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/ManualClock.h"
#include "platform/controls/TextRendererFactory.h"
#include "platform/device/CredentialStore.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/UncaughtErrors.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"
#include "platform/io/AppPaths.h"
#include "platform/io/AppSettings.h"
#include "platform/mvc/Facade.h"
#include "support/PicturePath.h"

namespace testsupport {

class LayeredSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetShared();
    platform::io::AppPaths::setAppDir(QStringLiteral(LAB_APP_DIR));
    // The stored login and saved experiments of a test stay in its own folder.
    platform::io::AppPaths::setStorageDir(storageDir_.path());
    clock = std::make_shared<platform::anim::ManualClock>(0);
    platform::anim::Clock::setCurrent(clock);
    platform::anim::Juggler::main().advanceByClock(*clock);  // takes the first reading
    resources = physics::manager::RManagerImpl::create();
    resources->loadNowForTests();
    physics::manager::RManager::setInstanceForTests(resources);
    physics::AppStr::H = 1536;
    platform::device::UncaughtErrors::setHandler(
        [](const QString& text) { ADD_FAILURE() << "uncaught: " << text.toStdString(); });

    stage = std::make_shared<platform::display::Stage>(2048, 1536);
    scene = std::make_shared<physics::SceneMain>();
    physics::PhysicsFacade::getInstance().sceneMain = scene;
    stage->addChild(scene);
    bench = std::make_shared<platform::display::Quad>(2048, 1536, QColor(0x6d, 0x7a, 0x86));
    bench->addTouchListener([this](platform::display::TouchEvent& event) {
      if (event.getTouch(bench.get(), platform::display::TouchPhase::Began)) ++benchTouches;
    });
    scene->contentContainer->addChild(bench);
    scene->underLevelContainer->addChild(scene->contentContainer);
    scene->addChild(scene->underLevelContainer);
    scene->addChild(scene->topLevelContainer);
  }

  void TearDown() override {
    stage->cancelTouches();
    scene.reset();
    stage.reset();
    resetShared();
    platform::device::UncaughtErrors::setHandler({});
    platform::anim::Clock::setCurrent(nullptr);
    platform::io::AppPaths::resetOverrides();
  }

  static void resetShared() {
    physics::command::AlertViewCommand::resetForTests();
    physics::view::alert::AlertIconAssets::resetForTests();
    platform::mvc::Facade::reset();
    platform::anim::Juggler::main().purge();
    physics::manager::RManager::setInstanceForTests(nullptr);
    physics::Locale::resetForTests();
    platform::controls::TextRendererFactory::setDefault({});
    platform::display::BitmapFont::unregisterFont(QStringLiteral("SYSTEM_FONT"));
    platform::device::DeviceInfo::setOsTypeOverride(QString());
    physics::AppStr::H = 0;
    physics::AppStr::HEADER_VIEW_HEIGHT = 112;
    physics::AppStr::IS_LOGIN_BY_OTHER = false;
    physics::data::UserData::isLogin = false;
    physics::data::UserData::setInstance(nullptr);
    physics::model::UrlPathStr::resetForTests();
    platform::io::AppSettings::clearOverrides();
    platform::device::CredentialStore::instance().setForceMemory(true);
    platform::device::CredentialStore::instance().resetMemory();
  }

  // Moves the manual clock and the main juggler on together.
  void advance(qint64 ms) {
    clock->advance(ms);
    platform::anim::Juggler::main().advanceByClock(*clock);
  }
  // Time and displayed frames together (spinners, fades).
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock->advance(16);
      stage->advanceFrame(0.016);
    }
  }
  void tap(QPointF p, int id = 1) {
    stage->touchBegan(id, p.x(), p.y());
    stage->touchEnded(id, p.x(), p.y());
  }
  void tapCentreOf(const platform::display::DisplayObject& object) {
    tap(object.getBounds(nullptr).center());
  }
  // True when a tap at a point of the bench reaches it.
  bool benchTakesTouches(QPointF at = {60, 1500}) {
    const int before = benchTouches;
    tap(at, 9);
    return benchTouches > before;
  }
  bool underLayerTouchable() const { return scene->underLevelContainer->touchable(); }

  // Writes the stage picture under the build folder; answers where.
  QString savePicture(const QString& name, double scale = 0.5) {
    const QString file = testsupport::picturePath(name + QStringLiteral(".png"));
    EXPECT_TRUE(stage->drawToImage(scale).save(file)) << file.toStdString();
    return file;
  }

  std::shared_ptr<platform::anim::ManualClock> clock;
  std::shared_ptr<physics::manager::RManagerImpl> resources;
  std::shared_ptr<platform::display::Stage> stage;
  std::shared_ptr<physics::SceneMain> scene;
  std::shared_ptr<platform::display::Quad> bench;
  int benchTouches = 0;

 private:
  QTemporaryDir storageDir_;
};

}  // namespace testsupport
