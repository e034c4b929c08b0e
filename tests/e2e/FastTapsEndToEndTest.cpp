// An impatient pupil taps every button of the header and the tool bar four times in quick
// succession, three rounds each, on a bench with a cell and a lamp. However fast the taps come,
// at most one popup or alert opens, and the bench only changes as far as the buttons say.

#include "LabEndToEnd.h"
#include "physics/base/BaseButton.h"
#include "physics/base/BaseToggleButton.h"
#include "physics/command/AlertViewCommand.h"
#include "physics/view/HeaderView.h"
#include "physics/view/SettingToolView.h"
#include "physics/view/TopLevelContainer.h"
#include "physics/view/popup_view/PopupViewAbstract.h"

namespace {

using physics::command::AlertViewCommand;

class FastTapsEndToEndTest : public e2e::LabEndToEndTest {};

TEST_F(FastTapsEndToEndTest, FourQuickTapsOnAnyButtonOpenAtMostOneThing) {
  ASSERT_TRUE(dragOut<experimentalApparatus::BASEElectricity>("DryBattery", {700, 700}));
  ASSERT_TRUE(dragOut<experimentalApparatus::BASEElectricity>("ElecLampAndHolder", {900, 700}));
  const auto scene = entry_->sceneMain();
  const auto& bar = bench_->settingToolView;
  const auto& header = scene->headerView;
  struct Row {
    const char* name;
    std::shared_ptr<platform::display::DisplayObject> button;
    int shellsAfter;  // -1: unchanged
  };
  // In this order: undo takes both additions back, redo brings them again; New and clear
  // want a confirmation tap that never comes.
  const Row rows[] = {
      {"undo", bar->undoButton, 0},
      {"redo", bar->restoreButton, 2},
      {"new", bar->newButton, -1},
      {"save", bar->saveNotesButton, -1},
      {"clear", bar->deleteButton, -1},
      {"files", bar->localExperimentFileButton, -1},
      {"share", bar->shareButton, -1},
      {"eye", bar->eyeButton, -1},
      {"account", header->headButton, -1},
      {"logo", header->logoToggle(), -1},
      {"mute", header->muteToggle(), -1},
      {"settings", header->setButton(), -1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_NE(row.button, nullptr);
    const int before = int(bench_->getEquipmentShellArray().size());
    for (int round = 0; round < 3; ++round) {
      ASSERT_TRUE(row.button->stage());
      const QPointF centre = row.button->getBounds(stage_.get()).center();
      for (int i = 0; i < 4; ++i) {
        tap(centre);
        clock_->advance(30);
        frames(1);
      }
      wait(0.6);
      const auto popups = scene->topLevelContainer->getPopupViewAbstractArray();
      const bool alert = AlertViewCommand::alertViewAbstract() != nullptr;
      EXPECT_LE(popups.size() + (alert ? 1 : 0), 1u) << "round " << round;
      EXPECT_LE(scene->topLevelContainer->numChildren(), 1) << "round " << round;
      EXPECT_EQ(int(bench_->getEquipmentShellArray().size()),
                row.shellsAfter < 0 ? before : row.shellsAfter)
          << "round " << round;
      for (const auto& popup : popups) popup->removeFromDisplayList();
      AlertViewCommand::hide();
      wait(0.6);
    }
  }
}

}  // namespace
