/*
 * Gives each toolbox test its own temporary application directory, a stage with the scene layers,
 * and a clean set of process-wide singletons. SetUp prepares all of this but builds no toolbox, so
 * a test can first replace files with writeFile() and then call buildToolbox(), which registers
 * the configuration proxy and the mediator. Touches sent to stage_ travel through the real view,
 * and add requests end up in the recorder. Time moves only when a test advances frames, mostly
 * through settle().
 */
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QVariantMap>
#include <memory>
#include <vector>

#include "physics/AppStr.h"
#include "physics/Locale.h"
#include "physics/PhysicsFacade.h"
#include "physics/SceneMain.h"
#include "physics/VersionData.h"
#include "physics/control/EquipmentToolViewDragDropControl.h"
#include "physics/manager/RManager.h"
#include "physics/manager/RManagerImpl.h"
#include "physics/mediator/EquipmentToolMediator.h"
#include "physics/model/ConfigProxy.h"
#include "physics/model/ToolboxDocument.h"
#include "physics/view/EquipmentToolView.h"
#include "physics/view/TopLevelContainer.h"
#include "physics/view/UnderLevelContainer.h"
#include "physics/view/equipment_tool/EquipmentToolNavigationAssist.h"
#include "physics/view/equipment_tool/EquipmentToolNavigationBasic.h"
#include "physics/view/equipment_tool/EquipmentToolNavigationSenior.h"
#include "platform/anim/Juggler.h"
#include "platform/controls/TextRendererFactory.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/io/AppPaths.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Mediator.h"
#include "platform/mvc/Notification.h"

namespace toolboxtest {

// Keeps every "ADD_EQUIPMENT_TO_EQUIPMENT_SHELL" body it hears.
class AddRecorder : public platform::mvc::Mediator {
 public:
  AddRecorder() : Mediator(QStringLiteral("AddRecorder")) {}
  QStringList listNotificationInterests() const override {
    return {physics::AppStr::ADD_EQUIPMENT_TO_EQUIPMENT_SHELL};
  }
  void handleNotification(const platform::mvc::Notification& note) override {
    // A body that is not a map is stored as an empty map, so bodies.size() still counts each
    // notification heard.
    bodies.push_back(note.body().toMap());
  }
  std::vector<QVariantMap> bodies;
};

// A 2048 x 1536 stage with a display root holding its two layers, a bench-like clipped
// container (full-stage catcher below the toolbox at x 1574, y 112) and the toolbox mediator
// registered over the shipped configuration (or the one a test writes first).
class ToolboxTest : public ::testing::Test {
 protected:
  static constexpr double kStageH = 1536.0;
  static constexpr double kHeader = 112.0;

  void SetUp() override {
    ASSERT_TRUE(appDir_.isValid());
    // Also done before the test, so that singletons left by another test in the same process
    // cannot leak in.
    resetProcess();
    const QDir build(QStringLiteral(LAB_APP_DIR));
    const QDir dir(appDir_.path());
    // The assets are only read, so a link is enough. The configuration files below are copied
    // because writeFile() truncates its target, and through a link that would overwrite the
    // shipped file.
    ASSERT_TRUE(QFile::link(build.filePath(QStringLiteral("assets")),
                            dir.filePath(QStringLiteral("assets"))));
    ASSERT_TRUE(dir.mkpath(QStringLiteral("conf")));
    for (const char* file : {"ChineseLanguage.xml", "EnglishLanguage.xml", "conf-elec.xml"}) {
      const QString rel = QStringLiteral("conf/") + QString::fromLatin1(file);
      ASSERT_TRUE(QFile::copy(build.filePath(rel), dir.filePath(rel)));
    }
    // Category 6 is the one in which the third tab opens the Assist grid; a test that needs
    // another category overwrites this file before buildToolbox().
    writeFile(QStringLiteral("conf/version.xml"),
              QByteArrayLiteral("<root><cateid>6</cateid></root>"));
    platform::io::AppPaths::setAppDir(appDir_.path());

    physics::AppStr::H = int(kStageH);
    physics::AppStr::HEADER_VIEW_HEIGHT = kHeader;
    resources_ = physics::manager::RManagerImpl::create();
    resources_->loadNowForTests();
    physics::manager::RManager::setInstanceForTests(resources_);

    stage_ = std::make_shared<platform::display::Stage>(2048, kStageH);
    physics::AppStr::sceneStage = stage_;
    scene_ = std::make_shared<physics::SceneMain>();
    stage_->addChild(scene_);
    // The under layer goes in first, so the top layer is drawn over it.
    scene_->addChild(scene_->underLevelContainer);
    scene_->addChild(scene_->topLevelContainer);

    physics::PhysicsFacade& facade = physics::PhysicsFacade::getInstance();
    facade.sceneMain = scene_;
    // The bench's add command is not under test here; the recorder hears the requests.
    facade.removeCommand(physics::AppStr::ADD_EQUIPMENT_TO_EQUIPMENT_SHELL);
    recorder_ = std::make_shared<AddRecorder>();
    facade.registerMediator(recorder_);
  }

  // Lets go of the view and the scene before the singletons are reset. AppStr::sceneStage still
  // shares the stage after stage_.reset(), and resetProcess() drops that share too.
  void TearDown() override {
    view_.reset();
    scene_.reset();
    stage_.reset();
    resetProcess();
    platform::io::AppPaths::resetOverrides();
  }

  // Static, as it touches only process-wide state and nothing of the fixture. The toolbox document
  // is among the things dropped, so the next read looks at toolBox.xml again.
  static void resetProcess() {
    platform::mvc::Facade::reset();
    platform::anim::Juggler::main().purge();
    physics::manager::RManager::setInstanceForTests(nullptr);
    physics::VersionData::resetForTests();
    physics::Locale::resetForTests();
    physics::model::ToolboxDocument::resetForTests();
    platform::controls::TextRendererFactory::setDefault({});
    physics::AppStr::H = 0;
    physics::AppStr::HEADER_VIEW_HEIGHT = 112;
    physics::AppStr::sceneStage.reset();
  }

  // The path is relative to the temporary application directory and its folder must exist already;
  // SetUp makes conf. A failed ASSERT returns from this helper only, not from the test that called
  // it. The file is flushed and closed when `file` goes out of scope.
  void writeFile(const QString& relative, const QByteArray& bytes) {
    QFile file(QDir(appDir_.path()).filePath(relative));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
  }

  // Registers the configuration proxy and the toolbox mediator on a new toolbox in the bench.
  void buildToolbox() {
    auto& facade = physics::PhysicsFacade::getInstance();
    // The configuration comes before the mediator, which builds the toolbox from it. Files written
    // after this call come too late for a test that wants to change the setup.
    facade.registerProxy(std::make_shared<physics::model::ConfigProxy>());
    bench_ = std::make_shared<platform::display::Sprite>();
    bench_->setClipRect(QRectF(0, 0, 2048, kStageH));
    // Fully transparent and added before the view, so it lies beneath the toolbox and gives
    // touches on the empty bench something to hit.
    catcher_ = std::make_shared<platform::display::Quad>(2048, kStageH, QColor(0, 0, 0, 0));
    bench_->addChild(catcher_);
    view_ = std::make_shared<physics::view::EquipmentToolView>();
    // The panel is 474 wide, so it starts at 2048 - 474 = 1574 and ends at the right edge of the
    // stage.
    view_->setPosition(2048 - physics::view::EquipmentToolView::WIDTH, kHeader);
    bench_->addChild(view_);
    scene_->underLevelContainer->addChild(bench_);
    facade.registerMediator(std::make_shared<physics::mediator::EquipmentToolMediator>(view_));
    settle();
  }

  // Runs the tweens to their end.
  void settle(double seconds = 1.0) {
    // Sixty frames to the second. The sum of the steps is rounded, so a call may run one frame
    // more than seconds * 60; tests leave a margin around the end of a tween.
    for (double t = 0; t < seconds; t += 1.0 / 60) stage_->advanceFrame(1.0 / 60);
  }

  std::shared_ptr<physics::view::equipment_tool::EquipmentToolNavigationAbstract> basic() const {
    return view_->equipmentToolNavigationBasic;
  }
  // The stage point of the centre of tile `index` of a grid.
  QPointF tileCentre(const physics::view::equipment_tool::EquipmentToolNavigationAbstract& grid,
                     int index) const {
    const auto& tile = grid.equipmentIconVector.at(size_t(index));
    // A tile is 206 units square, so its centre is at 103. The point includes the scroll position
    // and any slide in progress, so it must be taken just before the touch.
    return tile->localToGlobal(QPointF(103, 103));
  }

  QTemporaryDir appDir_;
  std::shared_ptr<physics::manager::RManagerImpl> resources_;
  std::shared_ptr<platform::display::Stage> stage_;
  std::shared_ptr<physics::SceneMain> scene_;
  std::shared_ptr<platform::display::Sprite> bench_;
  std::shared_ptr<platform::display::Quad> catcher_;
  std::shared_ptr<physics::view::EquipmentToolView> view_;
  std::shared_ptr<AddRecorder> recorder_;
};

}  // namespace toolboxtest
