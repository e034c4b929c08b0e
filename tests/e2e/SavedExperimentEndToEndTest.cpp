// A pupil wires a lamp to a cell on the whole application, undoes and redoes the wiring, saves
// the bench from the save popup, closes the lab, starts it again and opens the experiment from
// the list of saved experiments. The list is drawn to test-pictures/saved-experiments.png under
// the build folder.

#include <QDir>
#include <QLineF>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>

#include "experimentalApparatus/Electricity/DryBattery.h"
#include "experimentalApparatus/Electricity/ElecLampAndHolder.h"
#include "experimentalApparatus/Electricity/ElecWire.h"
#include "experimentalApparatus/_BindingPoster.h"
#include "experimentalApparatus/utils/DynamicFrameClip.h"
#include "physics/PhysicsFacade.h"
#include "physics/PhysicsMain.h"
#include "physics/SceneMain.h"
#include "physics/base/BaseButton.h"
#include "physics/data/ExperimentData.h"
#include "physics/mediator/PopupViewMediator.h"
#include "physics/mediator/SceneMainMediator.h"
#include "physics/model/PhysicsDataProxy.h"
#include "physics/model/UserDataProxy.h"
#include "physics/startup/StartUpFixture.h"
#include "physics/view/BodyView.h"
#include "physics/view/EquipmentShell.h"
#include "physics/view/popup_view/ExperimentView.h"
#include "physics/view/popup_view/MyExperimentCreatePopup.h"
#include "physics/view/popup_view/MyExperimentPopup.h"
#include "platform/anim/Clock.h"
#include "platform/anim/ManualClock.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "support/WaitUntil.h"

namespace {

using namespace experimentalApparatus::Electricity;
using physics::view::popup_view::MyExperimentCreatePopup;
using physics::view::popup_view::MyExperimentPopup;
using physics::view::popup_view::PopupViewAbstract;

const QString kPackage = QStringLiteral("experimentalApparatus.Electricity::");

class SavedExperimentEndToEndTest : public startuptest::StartUpTest {
 protected:
  void SetUp() override {
    startuptest::StartUpTest::SetUp();
    ASSERT_TRUE(storage_.isValid());
    start();
  }
  void TearDown() override {
    stop();
    startuptest::StartUpTest::TearDown();
  }

  // Starts the lab as the window does; the storage folder outlives each run.
  void start() {
    platform::io::AppPaths::setStorageDir(storage_.path());
    clock_ = std::make_shared<platform::anim::ManualClock>(100000);
    platform::anim::Clock::setCurrent(clock_);
    stage_ = std::make_shared<platform::display::Stage>(2048, 1536);
    entry_ = std::make_shared<physics::PhysicsMain>();
    stage_->addChild(entry_);
    frames(1);
    const auto root = entry_->sceneMain();
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] {
      frames(1);
      return root->isInitialized();
    }));
    wait(1.0);
    const auto mediator = physics::PhysicsFacade::getInstance()
                              .retrieveMediatorAs<physics::mediator::SceneMainMediator>(
                                  physics::mediator::SceneMainMediator::NAME);
    ASSERT_NE(mediator, nullptr);
    bench_ = std::dynamic_pointer_cast<physics::view::BodyView>(
        mediator->screenNavigator->activeScreen());
    ASSERT_NE(bench_, nullptr);
  }
  // Closes the lab: everything of the run goes but the files.
  void stop() {
    if (stage_) stage_->cancelTouches();
    bench_.reset();
    entry_.reset();
    stage_.reset();
    resetProcess();
    platform::io::AppPaths::setAppDir(QStringLiteral(LAB_APP_DIR));
    platform::anim::Clock::setCurrent(nullptr);
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) stage_->advanceFrame(1.0 / 60);
  }
  void wait(double seconds) {
    const int n = std::max(1, int(seconds * 60 + 0.5));
    for (int i = 0; i < n; ++i) {
      clock_->advance(qint64(1000.0 / 60));
      stage_->advanceFrame(1.0 / 60);
    }
  }
  void tap(QPointF p) {
    stage_->touchBegan(1, p.x(), p.y());
    clock_->advance(50);
    stage_->touchEnded(1, p.x(), p.y());
  }
  void drag(QPointF from, QPointF to) {
    stage_->touchBegan(1, from.x(), from.y());
    for (int i = 1; i <= 4; ++i) {
      clock_->advance(16);
      stage_->touchMoved(1, from.x() + (to.x() - from.x()) * i / 4,
                         from.y() + (to.y() - from.y()) * i / 4);
      frames(1);
    }
    stage_->touchEnded(1, to.x(), to.y());
  }
  void send(const QString& name, const QVariant& body = {}, const QString& type = {}) {
    physics::PhysicsFacade::getInstance().sendNotification(name, body, type);
  }
  // What the toolbox sends for a tile dropped on the bench.
  template <class T>
  std::shared_ptr<T> drop(const QString& className, QPointF at) {
    send(physics::AppStr::ADD_EQUIPMENT_TO_EQUIPMENT_SHELL,
         QVariantMap{{"definitionName", kPackage + className},
                     {"footholdGlobalPoint", at},
                     {"dragDistance", 300.0}});
    wait(0.3);
    const auto shells = bench_->getEquipmentShellArray();
    return shells.empty() ? nullptr : std::dynamic_pointer_cast<T>(shells.back()->apparatus());
  }
  template <class T>
  std::vector<std::shared_ptr<T>> all() const {
    std::vector<std::shared_ptr<T>> out;
    for (const auto& shell : bench_->getEquipmentShellArray()) {
      if (auto a = std::dynamic_pointer_cast<T>(shell->apparatus())) out.push_back(a);
    }
    return out;
  }
  static QPointF stagePos(const platform::display::DisplayObject& o) {
    return o.parentObject()->localToGlobal(QPointF(o.x(), o.y()));
  }
  static QPointF post(const experimentalApparatus::BASEElectricity& a, const char* name) {
    return a.terminalOf(QLatin1String(name))->stagePosition().value_or(QPointF());
  }
  void connect(ElecWire& wire, QPointF first, QPointF second) {
    drag(stagePos(*wire.h1_mc), first);
    wait(0.3);
    drag(stagePos(*wire.h2_mc), second);
    wait(0.6);
  }
  int joinedHeads() const {
    int n = 0;
    for (const auto& w : all<ElecWire>()) {
      for (const auto& h : {w->h1_mc, w->h2_mc}) n += h->bindinger->hasFriends() ? 1 : 0;
    }
    return n;
  }
  static std::shared_ptr<physics::mediator::PopupViewMediator> router() {
    return physics::PhysicsFacade::getInstance()
        .retrieveMediatorAs<physics::mediator::PopupViewMediator>(
            physics::mediator::PopupViewMediator::NAME);
  }
  QString savePicture(const QString& name) {
    const QString dir = QStringLiteral(LAB_APP_DIR) + QStringLiteral("/test-pictures");
    QDir().mkpath(dir);
    const QString file = dir + QLatin1Char('/') + name + QStringLiteral(".png");
    EXPECT_TRUE(stage_->drawToImage(0.5).save(file));
    return file;
  }

  QTemporaryDir storage_;
  std::shared_ptr<platform::anim::ManualClock> clock_;
  std::shared_ptr<platform::display::Stage> stage_;
  std::shared_ptr<physics::PhysicsMain> entry_;
  std::shared_ptr<physics::view::BodyView> bench_;
};

TEST_F(SavedExperimentEndToEndTest, APupilSavesALitCircuitAndOpensItAfterARestart) {
  const auto cell = drop<DryBattery>("DryBattery", {450, 1000});
  const auto lamp = drop<ElecLampAndHolder>("ElecLampAndHolder", {1100, 600});
  const auto w1 = drop<ElecWire>("ElecWire", {500, 600});
  const auto w2 = drop<ElecWire>("ElecWire", {900, 1150});
  ASSERT_TRUE(cell && lamp && w1 && w2);
  connect(*w1, post(*cell, "bposter0"), post(*lamp, "bposter0"));
  connect(*w2, post(*cell, "bposter1"), post(*lamp, "bposter1"));
  ASSERT_EQ(joinedHeads(), 4);
  const int lit = lamp->brightnessFrame();
  ASSERT_GT(lit, 0);

  // Undo the last head's drop and redo it: the lamp goes dark and lights again.
  send(physics::AppStr::UNDO_RESTORE_COMMAND, {}, physics::AppStr::UNDO);
  wait(0.5);
  EXPECT_EQ(joinedHeads(), 3);
  EXPECT_EQ(all<ElecLampAndHolder>().front()->brightnessFrame(), 0);
  send(physics::AppStr::UNDO_RESTORE_COMMAND, {}, physics::AppStr::RESTORE);
  wait(0.5);
  EXPECT_EQ(joinedHeads(), 4);
  EXPECT_EQ(all<ElecLampAndHolder>().front()->brightnessFrame(), lit);

  // The tool bar's save button: the save popup with a picture of the bench; a title, save.
  send(physics::mediator::PopupViewMediator::NOTES_BUTTON);
  wait(0.6);
  auto saver = router()->myExperimentCreatePopup();
  ASSERT_NE(saver, nullptr);
  ASSERT_TRUE(saver->stage());
  EXPECT_FALSE(saver->thumbnail().isNull());
  saver->titleInputText()->setText(QStringLiteral("小灯泡亮了"));
  saver->contextInputText()->setText(QStringLiteral("一节干电池和一个小灯泡"));
  savePicture(QStringLiteral("save-experiment-popup"));
  tap(saver->leftButton()->getBounds(nullptr).center());
  wait(0.5);
  EXPECT_FALSE(saver->stage());
  const QString id = physics::data::ExperimentData::NAME();
  const auto user = QString::number(physics::model::UserDataProxy::LOCAL_GUEST_USERID);
  EXPECT_TRUE(QFile::exists(storage_.path() + "/" + user + "/" + id + ".noteVO"));
  saver.reset();

  // A second, empty experiment so the list has two rows.
  send(physics::AppStr::NEW_PROJECT_NOTIFICATION);
  drop<DryBattery>("DryBattery", {700, 800});
  send(physics::mediator::PopupViewMediator::NOTES_BUTTON);
  wait(0.6);
  saver = router()->myExperimentCreatePopup();
  EXPECT_TRUE(saver->titleInputText()->text().isEmpty());  // a new experiment
  tap(saver->leftButton()->getBounds(nullptr).center());
  wait(0.5);
  saver.reset();

  stop();
  start();
  EXPECT_TRUE(bench_->getEquipmentShellArray().empty());

  // The tool bar's files button.
  send(physics::mediator::PopupViewMediator::LOCAL_EXPERIMENT_FILE_BUTTON);
  wait(0.6);
  const auto list = router()->myExperimentPopup();
  ASSERT_NE(list, nullptr);
  const auto rows = list->rows();
  ASSERT_EQ(rows.size(), 2u);
  // The newest first.
  EXPECT_EQ(rows[1]->experimentData->title(), QStringLiteral("小灯泡亮了"));
  EXPECT_TRUE(rows[0]->experimentData->title().startsWith(
      physics::Locale::getInstance().getProperty("unnamed")));
  ASSERT_NE(rows[1]->thumbnail(), nullptr);
  savePicture(QStringLiteral("saved-experiments"));

  const auto picture = rows[1]->thumbnail();
  tap(picture->getBounds(nullptr).center());
  wait(1.0);
  EXPECT_FALSE(list->stage());
  EXPECT_EQ(physics::data::ExperimentData::NAME(), id);
  ASSERT_EQ(all<ElecLampAndHolder>().size(), 1u);
  EXPECT_EQ(joinedHeads(), 4);
  EXPECT_EQ(all<ElecLampAndHolder>().front()->brightnessFrame(), lit);
  savePicture(QStringLiteral("opened-experiment"));
  // The history came with it.
  send(physics::AppStr::UNDO_RESTORE_COMMAND, {}, physics::AppStr::UNDO);
  wait(0.5);
  EXPECT_EQ(joinedHeads(), 3);
}

}  // namespace
