// A teacher tries the whole toolbox on the whole application: every tile of every tab is pulled
// out onto the bench, which then runs a while, is undone and redone, saved, cleared by New and
// opened again from the list of saved experiments. Each tile must add its apparatus, or say on
// screen why it cannot. The full bench is drawn to test-pictures/every-tile.png.

#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <map>

#include "LabEndToEnd.h"
#include "physics/AppStr.h"
#include "physics/Locale.h"
#include "physics/base/BaseButton.h"
#include "physics/command/AlertViewCommand.h"
#include "physics/mediator/PopupViewMediator.h"
#include "physics/utils/ClassRegister.h"
#include "physics/view/alert/AlertViewAbstract.h"
#include "physics/view/alert/PromptsAlertView.h"
#include "physics/view/popup_view/ExperimentView.h"
#include "physics/view/popup_view/MyExperimentCreatePopup.h"
#include "physics/view/popup_view/MyExperimentPopup.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/io/AppPaths.h"
#include "support/ExpectUncaughtError.h"
#include "support/PicturePath.h"

namespace {

using physics::AppStr;
using physics::command::AlertViewCommand;

class EveryTileEndToEndTest : public e2e::LabEndToEndTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(storage_.isValid());
    e2e::LabEndToEndTest::SetUp();
    platform::io::AppPaths::setStorageDir(storage_.path());
  }
  void send(const QString& name, const QVariant& body = {}, const QString& type = {}) {
    physics::PhysicsFacade::getInstance().sendNotification(name, body, type);
    wait(0.5);
  }
  static std::shared_ptr<physics::mediator::PopupViewMediator> router() {
    return physics::PhysicsFacade::getInstance()
        .retrieveMediatorAs<physics::mediator::PopupViewMediator>(
            physics::mediator::PopupViewMediator::NAME);
  }
  // The bench's apparatus by class, counted.
  std::map<QString, int> onBench() const {
    std::map<QString, int> out;
    for (const auto& shell : bench_->getEquipmentShellArray()) {
      if (const auto a = shell->apparatus()) ++out[a->className()];
    }
    return out;
  }
  static QString prompt() {
    const auto shown = AlertViewCommand::alertViewAbstract();
    const auto box = AlertViewCommand::promptsAlertView();
    return shown && shown == box ? box->bodyTextField()->text() : QString();
  }

  QTemporaryDir storage_;
};

TEST_F(EveryTileEndToEndTest, EveryTileAddsItsApparatusOrSaysWhyAndTheFullBenchSavesAndOpens) {
  // Tiles of apparatus this edition lacks are refused with this report and a prompt.
  testsupport::ExpectUncaughtError unbuilt(
      QRegularExpression(QStringLiteral("^bench: no apparatus can be made of ")), 0);
  const QString unknown =
      physics::Locale::getInstance().getProperty(physics::view::BodyView::UNKNOWN_EQUIPMENT_KEY);

  QStringList names;
  for (const auto& grid : bench_->equipmentToolView->navigations()) {
    if (!grid) continue;
    for (const auto& tile : grid->equipmentIconVector) names << tile->definitionName();
  }
  ASSERT_GT(names.size(), 20);

  const auto shelf = bench_->equipmentContainer();
  const QRectF stageBox(0, 0, stage_->stageWidth(), stage_->stageHeight());
  int added = 0;
  for (qsizetype i = 0; i < names.size(); ++i) {
    const QString& name = names[i];
    SCOPED_TRACE(name.toStdString());
    const auto tile = revealTile(name);
    ASSERT_NE(tile, nullptr);
    const QPointF drop(200 + (i % 6) * 220, 300 + (i / 6 % 5) * 230);
    const int before = shelf->numChildren();
    dragTileTo(*tile, drop);
    // Some apparatus bring their own parts along (a board with its needles and wires).
    if (shelf->numChildren() > before) {
      ++added;
      for (int k = before; k < shelf->numChildren(); ++k) {
        const auto shell =
            std::dynamic_pointer_cast<physics::view::EquipmentShell>(shelf->getChildAt(k));
        ASSERT_NE(shell, nullptr);
        ASSERT_NE(shell->apparatus(), nullptr);
        EXPECT_TRUE(shell->getBounds(stage_.get()).intersects(stageBox))
            << "placed off the stage at " << shell->getBounds(stage_.get()).x() << ","
            << shell->getBounds(stage_.get()).y();
      }
    } else {
      EXPECT_EQ(shelf->numChildren(), before);
      EXPECT_EQ(physics::utils::ClassRegister::instance().createApparatus(name), nullptr)
          << "a buildable apparatus was not added";
      EXPECT_EQ(prompt(), unknown) << "a refused tile says why on screen";
      wait(1.5);  // the prompt goes
    }
  }
  ASSERT_GT(added, 20);
  const auto full = onBench();

  // The bench runs a while with everything on it, and is drawn.
  wait(3.0);
  EXPECT_EQ(onBench(), full);
  EXPECT_TRUE(stage_->drawToImage(0.5).save(testsupport::picturePath("every-tile.png")));

  // Undo the last five additions and redo them.
  const int shells = int(bench_->getEquipmentShellArray().size());
  for (int i = 0; i < 5; ++i) send(AppStr::UNDO_RESTORE_COMMAND, {}, AppStr::UNDO);
  EXPECT_LE(int(bench_->getEquipmentShellArray().size()), shells - 5);
  for (int i = 0; i < 5; ++i) send(AppStr::UNDO_RESTORE_COMMAND, {}, AppStr::RESTORE);
  EXPECT_EQ(onBench(), full);

  // Saved from the save popup, cleared by New, opened from the list.
  send(physics::mediator::PopupViewMediator::NOTES_BUTTON);
  const auto saver = router()->myExperimentCreatePopup();
  ASSERT_TRUE(saver && saver->stage());
  tap(saver->leftButton()->getBounds(nullptr).center());
  wait(0.5);
  EXPECT_FALSE(saver->stage());
  send(AppStr::NEW_PROJECT_NOTIFICATION);
  EXPECT_TRUE(bench_->getEquipmentShellArray().empty());

  send(physics::mediator::PopupViewMediator::LOCAL_EXPERIMENT_FILE_BUTTON);
  const auto list = router()->myExperimentPopup();
  ASSERT_TRUE(list && list->stage());
  const auto rows = list->rows();
  ASSERT_EQ(rows.size(), 1u);
  ASSERT_NE(rows[0]->thumbnail(), nullptr);
  tap(rows[0]->thumbnail()->getBounds(nullptr).center());
  wait(1.0);
  EXPECT_EQ(onBench(), full);
  wait(2.0);
  EXPECT_EQ(onBench(), full);

  // Clear empties it.
  send(AppStr::CLEAR_PROJECT_NOTIFICATION);
  EXPECT_TRUE(bench_->getEquipmentShellArray().empty());
  wait(1.0);
}

}  // namespace
