// A pupil wires a lamp to a cell on the whole application, undoes and redoes the wiring, saves
// the bench from the save popup, closes the lab, starts it again and opens the experiment from
// the list of saved experiments. The list is drawn to test-pictures/saved-experiments.png under
// the build folder.

#include <QDir>
#include <QLineF>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>

#include "LabEndToEnd.h"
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

// Runs the whole lab on files kept in a temporary directory, so that a test can close the lab and
// start it again as a pupil would. The bench and mediators are looked up afresh by the helpers at
// each call, because restart() replaces the running lab while a test still holds pointers into the
// old one.
class SavedExperimentEndToEndTest : public e2e::LabEndToEndTest {
 protected:
  // Runs at the start of the test and again from restart(), so both runs of the lab are pointed at
  // the same directory.
  void SetUp() override {
    ASSERT_TRUE(storage_.isValid());
    e2e::LabEndToEndTest::SetUp();
    platform::io::AppPaths::setStorageDir(storage_.path());
  }
  // Closes the lab and starts it again; only the files stay.
  void restart() {
    // Ends touches still in progress before the stage they belong to is torn down.
    stage_->cancelTouches();
    // The base class is named here, so only the lab closes; the fixture and its storage_ live on
    // for the SetUp() below.
    e2e::LabEndToEndTest::TearDown();
    SetUp();
  }

  void send(const QString& name, const QVariant& body = {}, const QString& type = {}) {
    physics::PhysicsFacade::getInstance().sendNotification(name, body, type);
  }
  // `first` and `second` are stage points for heads h1 and h2. Each head's position is read just
  // before its own drag, since the first drag may have moved the wire. The h2 drop comes last, so
  // it is the step that an undo takes back.
  void connect(ElecWire& wire, QPointF first, QPointF second) {
    drag(stagePos(*wire.h1_mc), first);
    wait(0.3);
    drag(stagePos(*wire.h2_mc), second);
    wait(0.6);
  }
  // Counts over the wires now on the bench, at most two heads a wire, so the result holds after an
  // undo or a restart too.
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

  // QTemporaryDir deletes its directory when destroyed; as a member it outlasts restart() and goes
  // with the fixture.
  QTemporaryDir storage_;
};

TEST_F(SavedExperimentEndToEndTest, APupilSavesALitCircuitAndOpensItAfterARestart) {
  const auto cell = dragOut<DryBattery>("DryBattery", {450, 1000});
  const auto lamp = dragOut<ElecLampAndHolder>("ElecLampAndHolder", {1100, 600});
  const auto w1 = dragOut<ElecWire>("ElecWire", {500, 600});
  const auto w2 = dragOut<ElecWire>("ElecWire", {900, 1150});
  ASSERT_TRUE(cell && lamp && w1 && w2);
  connect(*w1, terminal(*cell, "bposter0"), terminal(*lamp, "bposter0"));
  connect(*w2, terminal(*cell, "bposter1"), terminal(*lamp, "bposter1"));
  ASSERT_EQ(joinedHeads(), 4);
  // Kept as the reference for the glow after the redo and after the reopening.
  const int lit = lamp->brightnessFrame();
  ASSERT_GT(lit, 0);

  // Undo the last head's drop and redo it: the lamp goes dark and lights again.
  send(physics::AppStr::UNDO_RESTORE_COMMAND, {}, physics::AppStr::UNDO);
  wait(0.5);
  // Only w2's second head comes off, 4 - 1 = 3, which opens the circuit.
  EXPECT_EQ(joinedHeads(), 3);
  // The lamp is fetched from the bench instead of through `lamp`, so the check holds even if
  // undoing rebuilds the apparatus.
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
  // Read straight after saving: it names the file below and must come back as NAME() once the
  // experiment is opened.
  const QString id = physics::data::ExperimentData::NAME();
  const auto user = QString::number(physics::model::UserDataProxy::LOCAL_GUEST_USERID);
  EXPECT_TRUE(QFile::exists(storage_.path() + "/" + user + "/" + id + ".noteVO"));
  saver.reset();

  // A second, empty experiment so the list has two rows.
  send(physics::AppStr::NEW_PROJECT_NOTIFICATION);
  // This bench has no lamp or wire, so a lamp found after the reopening can only come from the
  // first experiment.
  dragOut<DryBattery>("DryBattery", {700, 800});
  send(physics::mediator::PopupViewMediator::NOTES_BUTTON);
  wait(0.6);
  saver = router()->myExperimentCreatePopup();
  EXPECT_TRUE(saver->titleInputText()->text().isEmpty());  // a new experiment
  tap(saver->leftButton()->getBounds(nullptr).center());
  wait(0.5);
  saver.reset();

  restart();
  // An empty bench here means that whatever is found later was loaded from the file.
  EXPECT_TRUE(bench_->getEquipmentShellArray().empty());

  // The tool bar's files button.
  send(physics::mediator::PopupViewMediator::LOCAL_EXPERIMENT_FILE_BUTTON);
  wait(0.6);
  const auto list = router()->myExperimentPopup();
  ASSERT_NE(list, nullptr);
  const auto rows = list->rows();
  // Must stop the test on failure, as both rows are indexed below.
  ASSERT_EQ(rows.size(), 2u);
  // The newest first.
  EXPECT_EQ(rows[1]->experimentData->title(), QStringLiteral("小灯泡亮了"));
  // Saved with its title left blank, it is listed under the "unnamed" text; only the beginning is
  // compared.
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
  // The redo had left w2's second head as the last step, so one undo again gives 4 - 1 = 3.
  EXPECT_EQ(joinedHeads(), 3);
}

}  // namespace
