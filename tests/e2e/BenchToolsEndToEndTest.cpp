// A pupil works the bench's own tools on the whole application: the lamp's panel (its rating
// edited, burnt out and repaired, then deleted), the small panel of a wire, every tool-bar
// button, the display options and the circuit blackboard.
//
// LAB_E2E_PICTURES names a folder to receive pictures of the steps (unset: the build tree's
// e2e-pictures folder).

#include <QDir>

#include "LabEndToEnd.h"
#include "experimentalApparatus/Electricity/DryBattery.h"
#include "experimentalApparatus/Electricity/ElecLampAndHolder.h"
#include "experimentalApparatus/Electricity/ElecWire.h"
#include "experimentalApparatus/utils/DynamicFrameClip.h"
#include "physics/core/MagCore.h"
#include "physics/base/BaseButton.h"
#include "physics/mediator/PopupViewMediator.h"
#include "physics/view/popup_view/MyExperimentCreatePopup.h"
#include "physics/view/popup_view/MyExperimentPopup.h"
#include "physics/base/KvLabel.h"
#include "physics/command/AlertViewCommand.h"
#include "physics/model/PhysicsDataProxy.h"
#include "physics/view/CircuitDiagramView.h"
#include "physics/view/EyeAlertView.h"
#include "physics/view/SettingToolView.h"
#include "physics/view/alert/AlertViewAbstract.h"
#include "physics/view/alert/PromptsAlertView.h"
#include "physics/view/component/KVLabelToggleSwitch.h"
#include "platform/display/Quad.h"
#include "physics/view/property/MinPropertySet.h"
#include "physics/view/property/PropertySet.h"
#include "physics/view/property/StringicStepper.h"
#include "platform/controls/TextInput.h"
#include "support/NotificationRecorder.h"

namespace {

using namespace experimentalApparatus::Electricity;
using physics::AppStr;
using physics::view::property::PropertySet;
using testsupport::NotificationRecorder;

class BenchToolsEndToEndTest : public e2e::LabEndToEndTest {
 protected:
  void SetUp() override {
    e2e::LabEndToEndTest::SetUp();
    folder_ = qEnvironmentVariableIsSet("LAB_E2E_PICTURES")
                  ? qEnvironmentVariable("LAB_E2E_PICTURES")
                  : QStringLiteral(LAB_APP_DIR) + "/e2e-pictures";
    QDir().mkpath(folder_);
    ear_ = std::make_shared<NotificationRecorder>(
        QStringList{AppStr::UNDO_RESTORE_COMMAND, AppStr::NEW_PROJECT_NOTIFICATION,
                    AppStr::CLEAR_PROJECT_NOTIFICATION, "NOTES_BUTTON",
                    "LOCAL_EXPERIMENT_FILE_BUTTON", "mag.showElecLine"},
        QStringLiteral("BenchToolsEar"));
    physics::PhysicsFacade::getInstance().registerMediator(ear_);
  }
  void TearDown() override {
    physics::PhysicsFacade::getInstance().removeMediator(QStringLiteral("BenchToolsEar"));
    e2e::LabEndToEndTest::TearDown();
  }
  void picture(const QString& name) {
    EXPECT_TRUE(stage_->drawToImage(0.5).save(QDir(folder_).filePath(name + ".png")));
  }
  void tapOn(const platform::display::DisplayObject& object) {
    tap(object.localToGlobal(object.bounds().center() - QPointF(object.x(), object.y())));
    wait(0.1);
  }
  std::shared_ptr<PropertySet> optionPanel() const {
    auto panel = std::dynamic_pointer_cast<PropertySet>(bench_->minSet);
    return panel && panel->parentObject() ? panel : nullptr;
  }
  QStringList heard() const {
    QStringList out;
    for (const auto& n : ear_->notes) {
      if (n.type != AppStr::SAVE_RESTORE_UNDO) out << n.name + (n.type.isEmpty() ? "" : "/" + n.type);
    }
    return out;
  }

  static int facadeUndoDepth() {
    const auto proxy = physics::PhysicsFacade::getInstance().retrieveProxyAs<physics::model::PhysicsDataProxy>(
        physics::model::PhysicsDataProxy::NAME);
    return proxy ? int(proxy->undoArray.size()) : -1;
  }

  QString folder_;
  std::shared_ptr<NotificationRecorder> ear_;
};

TEST_F(BenchToolsEndToEndTest, APupilUsesThePanelsTheToolBarAndTheBlackboard) {
  const auto& bar = bench_->settingToolView;
  const auto& board = bench_->circuitDiagramView;
  ASSERT_TRUE(board->isBuilt());
  EXPECT_GE(board->thumbnailCount(), 12);
  EXPECT_TRUE(bar->eyeButton->visible());
  EXPECT_FALSE(bar->undoEnabled());

  // A cell and a lamp in a loop of two silver wires.
  const auto cell = dragOut<DryBattery>(QStringLiteral("DryBattery"), {600, 1100});
  const auto lamp = dragOut<ElecLampAndHolder>(QStringLiteral("ElecLampAndHolder"), {1150, 650});
  ASSERT_TRUE(cell && lamp);
  std::shared_ptr<ElecWire> wires[2];
  const QPointF parks[2] = {{700, 500}, {1200, 1150}};
  for (int i = 0; i < 2; ++i) {
    wires[i] = dragOut<ElecWire>(QStringLiteral("ElecWire"), parks[i]);
    ASSERT_NE(wires[i], nullptr);
  }
  connect(*wires[0], terminal(*cell, "bposter0"), terminal(*lamp, "bposter0"));
  connect(*wires[1], terminal(*lamp, "bposter1"), terminal(*cell, "bposter1"));
  wait(0.5);
  const int dim = lamp->brightnessFrame();
  picture("00-circuit");

  // The lamp's panel: its carousel starts on the lamp's own rating.
  // The middle of the lamp's base, between its terminals.
  const auto glass = [&] {
    const auto& base = *lamp->lampholder0;
    return base.parentObject()->localToGlobal(base.bounds().center());
  };
  tap(glass());
  wait(0.3);
  auto panel = optionPanel();
  ASSERT_NE(panel, nullptr) << (bench_->minSet ? "a panel off the bench" : "no panel") << " glass " << glass().x() << "," << glass().y();
  EXPECT_EQ(panel->stepper()->itemKvLabel->text(), "0.75W,2.5V");
  picture("01-lamp-panel");

  // A rating that the cell drives to the full: the lamp brightens.
  tapOn(*panel->editBtn());
  wait(0.6);
  EXPECT_EQ(panel->propertyOverlay->x(), PropertySet::EDIT_PAGE_X);
  EXPECT_EQ(panel->textInput1->text(), "0.75");
  EXPECT_EQ(panel->textInput2->text(), "2.5");
  panel->textInput1->setText("0.2");
  panel->textInput2->setText("1.5");
  picture("02-lamp-editor");
  tapOn(*panel->okBtn());
  wait(0.6);
  EXPECT_EQ(panel->stepper()->itemKvLabel->text(), "0.2W,1.5V");
  EXPECT_EQ(lamp->numerical->items[0].label, "0.2W,1.5V");
  EXPECT_GT(lamp->brightnessFrame(), dim) << "the brightness did not follow the rating";
  EXPECT_FALSE(lamp->isDamage);
  picture("03-lamp-brighter");

  // A refused value leaves the lamp alone and says why.
  tapOn(*panel->editBtn());
  wait(0.6);
  panel->textInput1->setText(".");
  tapOn(*panel->okBtn());
  wait(0.2);
  EXPECT_EQ(physics::command::AlertViewCommand::alertViewAbstract(),
            physics::command::AlertViewCommand::promptsAlertView());
  EXPECT_EQ(lamp->numerical->items[0].label, "0.2W,1.5V");
  picture("04-refused-value");
  wait(1.5);

  // Far too low a rating: the lamp burns out; the repair label appears.
  panel = optionPanel();
  if (!panel) {
    tap(glass());
    wait(0.3);
    panel = optionPanel();
  }
  ASSERT_NE(panel, nullptr);
  if (panel->propertyOverlay->x() != PropertySet::EDIT_PAGE_X) {
    tapOn(*panel->editBtn());
    wait(0.6);
  }
  panel->textInput1->setText("0.1");
  panel->textInput2->setText("0.5");
  tapOn(*panel->okBtn());
  wait(2.0);
  EXPECT_TRUE(lamp->isDamage);
  panel = optionPanel();
  if (!panel) {
    tap(glass());
    wait(0.5);
    panel = optionPanel();
  }
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->repairBtn()->visible());
  picture("05-lamp-burnt");

  // A sound rating again, then repair: lit, and the repair is an undo state of its own.
  tapOn(*panel->leftBtn());
  wait(0.5);
  EXPECT_EQ(panel->stepper()->itemKvLabel->text(), "2.5W,3V");
  const auto undos = facadeUndoDepth();
  tapOn(*panel->repairBtn());
  wait(0.5);
  EXPECT_FALSE(lamp->isDamage);
  EXPECT_FALSE(panel->repairBtn()->visible());
  EXPECT_GT(lamp->brightnessFrame(), 0);
  EXPECT_EQ(facadeUndoDepth(), undos + 1);
  picture("06-lamp-repaired");

  // Delete through the panel: gone, and the bench without it is the newest undo state.
  tapOn(*panel->delBtn());
  wait(0.3);
  EXPECT_EQ(lamp->parent(), nullptr);
  EXPECT_EQ(facadeUndoDepth(), undos + 2);
  EXPECT_EQ(optionPanel(), nullptr);

  // Undo brings the deleted lamp back as it was, repaired; redo deletes it again. Each rebuilds
  // the bench, so the apparatus are found afresh.
  ASSERT_TRUE(bar->undoEnabled());
  tapOn(*bar->undoButton);
  wait(0.5);
  auto back = find<ElecLampAndHolder>();
  ASSERT_NE(back, nullptr) << "undo did not bring the deleted lamp back";
  EXPECT_FALSE(back->isDamage);
  picture("07-delete-undone");
  ASSERT_TRUE(bar->redoEnabled());
  tapOn(*bar->restoreButton);
  wait(0.5);
  EXPECT_EQ(find<ElecLampAndHolder>(), nullptr);
  const auto cell2 = find<DryBattery>();
  ASSERT_NE(cell2, nullptr);

  // The cell's small panel; a touch elsewhere closes it.
  tap(cell2->localToGlobal(cell2->getBounds(cell2.get()).center()));
  wait(0.3);
  const auto small =
      std::dynamic_pointer_cast<physics::view::property::MinPropertySet>(bench_->minSet);
  ASSERT_NE(small, nullptr);
  EXPECT_EQ(small->parentObject(), bench_.get());
  EXPECT_EQ(small->currentEquipmentShell()->apparatus(), cell2);
  picture("07b-small-panel");
  tap({900, 800});
  wait(0.2);
  EXPECT_EQ(small->parentObject(), nullptr);

  // Every tool-bar button.
  ear_->notes.clear();
  const auto press = [&](const std::shared_ptr<physics::base::BaseButton>& b) { tapOn(*b); };
  // Undo and redo send only while their stacks hold something.
  QStringList expected;
  if (bar->undoEnabled()) expected << "UNDO_RESTORE_COMMAND/UNDO";
  press(bar->undoButton);
  if (bar->redoEnabled()) expected << "UNDO_RESTORE_COMMAND/RESTORE";
  press(bar->restoreButton);
  expected << "NOTES_BUTTON" << "LOCAL_EXPERIMENT_FILE_BUTTON" << "CLEAR_PROJECT_NOTIFICATION"
           << "mag.showElecLine";
  // Save and my experiments open their popups over the bench; each closes again.
  const auto router = physics::PhysicsFacade::getInstance()
                          .retrieveMediatorAs<physics::mediator::PopupViewMediator>(
                              physics::mediator::PopupViewMediator::NAME);
  ASSERT_NE(router, nullptr);
  press(bar->saveNotesButton);
  ASSERT_NE(router->myExperimentCreatePopup(), nullptr);
  EXPECT_NE(router->myExperimentCreatePopup()->parentObject(), nullptr);
  router->myExperimentCreatePopup()->removeFromDisplayList();
  wait(0.6);
  press(bar->localExperimentFileButton);
  ASSERT_NE(router->myExperimentPopup(), nullptr);
  EXPECT_NE(router->myExperimentPopup()->parentObject(), nullptr);
  picture("08-my-experiments");
  router->myExperimentPopup()->removeFromDisplayList();
  wait(0.6);
  press(bar->newButton);
  ASSERT_NE(bar->newConfirmButton(), nullptr);
  EXPECT_EQ(bar->newConfirmButton()->parentObject(), bar.get());
  picture("09-new-confirmation");
  tap({900, 800});
  wait(0.2);
  EXPECT_EQ(bar->newConfirmButton()->parentObject(), nullptr);
  press(bar->deleteButton);
  ASSERT_NE(bar->clearConfirmButton(), nullptr);
  picture("10-clear-confirmation");
  press(bar->clearConfirmButton());
  EXPECT_TRUE(bench_->getEquipmentShellArray().empty());
  EXPECT_FALSE(bar->undoEnabled());

  // Display options: the show-current switch.
  press(bar->eyeButton);
  ASSERT_EQ(bar->eyeAlertView->parentObject(), bar.get());
  ASSERT_FALSE(bar->eyeAlertView->switches().empty());
  const auto toggle = bar->eyeAlertView->switches().front();
  EXPECT_EQ(toggle->broadCastString, "mag.showElecLine");
  picture("11-display-options");
  const bool before = physics::core::MagCore::getInstance()->showElecLine();
  tapOn(*toggle->touchArea());
  wait(0.3);
  EXPECT_NE(physics::core::MagCore::getInstance()->showElecLine(), before);
  EXPECT_EQ(bar->eyeAlertView->parentObject(), bar.get());
  tap({900, 800});
  wait(0.2);
  EXPECT_EQ(bar->eyeAlertView->parentObject(), nullptr);

  // Share on the desktop: the bench picture lands in the pictures folder.
  bar->pictureFolder = folder_ + "/shared";
  QDir(bar->pictureFolder).removeRecursively();
  press(bar->shareButton);
  EXPECT_EQ(QDir(bar->pictureFolder).entryList({"*.png"}, QDir::Files).size(), 1);
  picture("12-share-prompt");
  wait(3.5);

  EXPECT_EQ(heard().join(", ").toStdString(), expected.join(", ").toStdString());

  // The blackboard: unfold, pick circuit 5.
  tap(board->localToGlobal({40, 40}));
  wait(0.7);
  EXPECT_TRUE(board->isOpen());
  picture("13-blackboard-open");
  std::shared_ptr<platform::display::DisplayObject> thumb;
  for (const auto& c : board->picker()->children()) {
    if (c->name() == "circuit5") thumb = c;
  }
  ASSERT_NE(thumb, nullptr);
  tapOn(*thumb);
  wait(0.7);
  EXPECT_EQ(board->shownNumber(), 5);
  EXPECT_FALSE(board->isOpen());
  EXPECT_EQ(board->numberLabel()->text(), "5");
  picture("14-blackboard-circuit5");
}

}  // namespace
