/*
 * Gives the control tests a clean world for each test: real texture atlases, an empty facade and a
 * stage that takes simulated touches. SetUp publishes the resources as the shared RManager
 * instance, and TearDown undoes each piece of shared state, because singletons would otherwise
 * carry over into the next test. Derived fixtures must call this SetUp before they use stage_ or
 * resources_.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "physics/TextureStr.h"
#include "physics/manager/RManager.h"
#include "physics/manager/RManagerImpl.h"
#include "platform/anim/Juggler.h"
#include "platform/controls/TextRendererFactory.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
#include "platform/io/AppPaths.h"
#include "platform/mvc/Facade.h"

namespace basetest {

// The frame atlases registered, a fresh facade and a stage of 2048 x 1536.
class BaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::mvc::Facade::reset();
    platform::io::AppPaths::setAppDir(QStringLiteral(LAB_APP_DIR));
    resources_ = physics::manager::RManagerImpl::create();
    // Loads at once, before the instance is published, so a test can ask for textures straight
    // away.
    resources_->loadNowForTests();
    physics::manager::RManager::setInstanceForTests(resources_);
    stage_ = std::make_shared<platform::display::Stage>(2048, 1536);
  }
  void TearDown() override {
    // The stage goes first, while the juggler, the fonts and the resources its objects may use are
    // still there.
    stage_.reset();
    platform::anim::Juggler::main().purge();
    platform::controls::TextRendererFactory::setDefault({});
    platform::display::BitmapFont::unregisterFont(physics::TextureStr::SYSTEM_FONT);
    physics::manager::RManager::setInstanceForTests(nullptr);
    platform::mvc::Facade::reset();
    platform::io::AppPaths::resetOverrides();
  }

  std::shared_ptr<platform::display::Texture> texture(const QString& name) const {
    // Looks only in the first atlas; a name kept elsewhere is not found here.
    return resources_->getTexture(physics::TextureStr::TEXTURE_ATLAS1, name);
  }
  // A tap (began, then ended) at a stage point.
  void tap(double x, double y, int id = 0) {
    stage_->touchBegan(id, x, y);
    stage_->touchEnded(id, x, y);
  }

  std::shared_ptr<physics::manager::RManagerImpl> resources_;
  std::shared_ptr<platform::display::Stage> stage_;
};

}  // namespace basetest
