// The tool bar of the bench: the row, disabled undo and redo, the confirmation buttons, the
// dismissal at every touch end, the share fan and the desktop picture, and the display options.

#include <QDir>
#include <QFileInfo>
#include <QImage>

#include "BenchKit.h"
#include "physics/Locale.h"
#include "platform/device/DeviceInfo.h"
#include "physics/base/BaseButton.h"
#include "physics/mediator/SettingToolMediator.h"
#include "physics/model/ConfigProxy.h"
#include "physics/model/vo/EyeDataVO.h"
#include "physics/model/vo/ShareSettingVO.h"
#include "physics/view/EquipmentToolView.h"
#include "physics/view/EyeAlertView.h"
#include "physics/view/equipment_tool/EquipmentToolNavigationBasic.h"
#include "physics/base/BaseScale9Image.h"
#include "physics/view/SettingToolView.h"
#include "physics/view/component/KVLabelToggleSwitch.h"
#include "platform/controls/ListCollection.h"
#include "platform/mvc/Mediator.h"

namespace {

using namespace benchkit;
using physics::AppStr;
using physics::base::BaseButton;
using physics::view::SettingToolView;

// Every notification of the tool bar's vocabulary, in order, as "name/type" or "name:label".
class Ear : public platform::mvc::Mediator {
 public:
  Ear() : Mediator(QStringLiteral("Ear")) {}
  // A mediator is told only of the names it lists, so a notification missing here could not be
  // noticed by the tests.
  QStringList listNotificationInterests() const override {
    return {AppStr::UNDO_RESTORE_COMMAND, AppStr::NEW_PROJECT_NOTIFICATION,
            AppStr::CLEAR_PROJECT_NOTIFICATION, SettingToolView::NOTES_BUTTON,
            SettingToolView::LOCAL_EXPERIMENT_FILE_BUTTON, AppStr::SEND_UMENG,
            QStringLiteral("mag.showElecLine")};
  }
  // Statistics are written down with their label only, as "send_umeng:新建"; the others with a type
  // and a body where they have one, as "UNDO_RESTORE_COMMAND/UNDO".
  void handleNotification(const platform::mvc::Notification& note) override {
    if (note.name() == AppStr::SEND_UMENG) {
      heard << note.name() + ":" + note.body().toMap().value("label").toString();
    } else if (note.name() == AppStr::UNDO_RESTORE_COMMAND &&
               note.type() == AppStr::SAVE_RESTORE_UNDO) {
      // Saving an undo state uses the same name as undo and redo, told apart by type. It is left
      // out so that the lists hold only what the buttons asked for.
      return;
    } else {
      heard << note.name() + (note.type().isEmpty() ? QString() : "/" + note.type()) +
                   (note.body().isValid() ? "=" + note.body().toString() : QString());
    }
  }
  QStringList heard;
};

class ToolBarTest : public BenchTest {
 protected:
  // The ear is registered last, so what the bench sends while it is being set up is not in the
  // list.
  void SetUp() override {
    BenchTest::SetUp();
    bar = bench->settingToolView;
    ear = std::make_shared<Ear>();
    platform::mvc::Facade::getInstance().registerMediator(ear);
  }
  void press(const std::shared_ptr<BaseButton>& button) {
    // The middle is worked out at each press, because the row moves whenever a button is shown or
    // hidden.
    const QPointF p = button->localToGlobal(QPointF(button->width() / 2, button->height() / 2));
    tap(p.x(), p.y());
  }
  void frames(double seconds) {
    for (int i = 0; i < int(seconds * 60) + 1; ++i) {
      platform::anim::Juggler::main().advanceTime(1.0 / 60);
    }
  }
  // The three lists run side by side, one entry of each for every target, and so must have the
  // same length.
  std::shared_ptr<physics::model::vo::ShareSettingVO> targets(int n) {
    auto vo = std::make_shared<physics::model::vo::ShareSettingVO>();
    for (int i = 0; i < n; ++i) {
      vo->shareType << QStringLiteral("target%1").arg(i);
      vo->shareDefaultSkinArray << QStringLiteral("qq_icon_up(share)");
      vo->shareDownSkinArray << QStringLiteral("qq_icon_down(share)");
    }
    return vo;
  }

  std::shared_ptr<SettingToolView> bar;
  std::shared_ptr<Ear> ear;
};

TEST_F(ToolBarTest, RowIsCentredOnTheVisibleButtons) {
  const double y = AppStr::H - bar->undoButton->height() - 50;
  // The bench has no display options here, so its mediator hid the eye: show it again.
  bar->eyeButton->setVisible(true);
  struct Case {
    bool hideShare;
    bool hideEye;
    double first;
  };
  // Each button takes 100, so the row starts at 1024 less 50 for every visible one: eight start at
  // 624, seven at 674 and six at 724. The cases build on each other, and the eye stays hidden once
  // the third has hidden it.
  for (const Case& c : {Case{false, false, 624}, Case{true, false, 674}, Case{true, true, 724}}) {
    c.hideShare ? bar->hideShareButton() : bar->showShareButton();
    if (c.hideEye) bar->hideEyeButton();
    std::vector<double> xs;
    for (const auto& b : bar->buttons()) {
      // A hidden button must not leave a gap, so only the visible ones are measured.
      if (!b->visible()) continue;
      xs.push_back(b->x());
      EXPECT_EQ(b->y(), y);
    }
    // front() and back() on an empty vector are undefined, so the test stops here if nothing is
    // visible.
    ASSERT_FALSE(xs.empty());
    EXPECT_EQ(xs.front(), c.first);
    for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_EQ(xs[i] - xs[i - 1], 100);
    if (!c.hideShare && !c.hideEye) {
      EXPECT_EQ(xs.back(), 1324);
    }
  }
}

TEST_F(ToolBarTest, RowAndToolboxFollowTheFootOfAResizedStage) {
  const auto& toolbox = bench->equipmentToolView;
  ASSERT_TRUE(toolbox->isInitialized());
  // The list height before any resize; the heights below are worked out from it and not from the
  // previous pass.
  const double list = toolbox->hh;
  for (const int h : {1200, 1600}) {
    AppStr::H = h;
    stage->setWindowSize(2048, h);
    EXPECT_EQ(bar->undoButton->y(), h - bar->undoButton->height() - 50) << h;
    // The list takes up the whole change in height: at 1200 it is 336 shorter than at the start,
    // at 1600 it is 64 longer.
    EXPECT_EQ(toolbox->hh, list + (h - 1536)) << h;
    ASSERT_NE(toolbox->equipmentToolNavigationBasic, nullptr);
    // Without tabs the grid leaves the strip's height free, as at start.
    const double strip = toolbox->headHeight > 0 ? 0 : physics::view::EquipmentToolView::HEAD_HEIGHT;
    EXPECT_EQ(toolbox->equipmentToolNavigationBasic->height(), toolbox->hh - strip);
    EXPECT_EQ(toolbox->background->height(), toolbox->hh + toolbox->headHeight);
  }
}

TEST_F(ToolBarTest, DisabledUndoAndRedoSendNothing) {
  // Both buttons are pressed again once enabled, which shows that the silence came from disabling
  // them and not from taps that missed.
  bar->undoButtonAndRestoreButtonEnabled(false, false);
  press(bar->undoButton);
  press(bar->restoreButton);
  EXPECT_TRUE(ear->heard.isEmpty()) << ear->heard.join(", ").toStdString();
  bar->undoButtonAndRestoreButtonEnabled(true, true);
  press(bar->undoButton);
  press(bar->restoreButton);
  // Every press sends two notifications, the command first and its statistic after it, so the
  // order is compared too.
  EXPECT_EQ(ear->heard, (QStringList{"UNDO_RESTORE_COMMAND/UNDO", "send_umeng:后退",
                                     "UNDO_RESTORE_COMMAND/RESTORE", "send_umeng:撤销"}));
}

TEST_F(ToolBarTest, SaveAndMyExperimentsAskThePopupRouter) {
  press(bar->saveNotesButton);
  press(bar->localExperimentFileButton);
  EXPECT_EQ(ear->heard, (QStringList{"NOTES_BUTTON", "LOCAL_EXPERIMENT_FILE_BUTTON"}));
}

TEST_F(ToolBarTest, NewAndClearWaitForTheirConfirmation) {
  struct Case {
    std::shared_ptr<BaseButton> button;
    // A function, because the confirmation is to be fetched after the press and not when this
    // table is built.
    std::function<std::shared_ptr<BaseButton>()> confirm;
    QStringList heard;
    QStringList sounds;
  };
  const Case cases[] = {
      {bar->newButton, [this] { return bar->newConfirmButton(); },
       {"NEW_PROJECT_NOTIFICATION", "send_umeng:新建"}, {}},
      {bar->deleteButton, [this] { return bar->clearConfirmButton(); },
       {"CLEAR_PROJECT_NOTIFICATION", "send_umeng:清空"}, {"delete_sound"}},
  };
  for (const Case& c : cases) {
    ear->heard.clear();
    uncaught.clear();
    press(c.button);
    press(c.button);  // the one confirmation, placed again
    const auto confirm = c.confirm();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->parentObject(), bar.get());
    int shown = 0;
    // The bar's children are counted to show that a second press has not added the confirmation
    // twice.
    for (const auto& child : bar->children()) shown += child == confirm ? 1 : 0;
    EXPECT_EQ(shown, 1);
    // The confirmation stands 10 above its button and is centred on it, whatever the widths of the
    // two.
    EXPECT_EQ(confirm->y(), c.button->y() - confirm->height() - 10);
    EXPECT_DOUBLE_EQ(confirm->x() + confirm->width() / 2, c.button->x() + c.button->width() / 2);
    // A tap anywhere else takes it away unsent.
    tap(100, 900);
    EXPECT_EQ(confirm->parentObject(), nullptr);
    EXPECT_TRUE(ear->heard.isEmpty());
    // Confirmed: sent once, then gone.
    press(c.button);
    // The same touch both triggers the confirmation and, at its end, dismisses it. The order
    // matters: dismissed first, it would send nothing.
    press(confirm);
    EXPECT_EQ(ear->heard, c.heard);
    EXPECT_EQ(soundsPlayed(), c.sounds);
    EXPECT_EQ(confirm->parentObject(), nullptr);
  }
}

TEST_F(ToolBarTest, ClearEmptiesTheBenchOnlyOnceConfirmed) {
  put(std::make_shared<Box>(), 600, 600);
  // The first press must leave the box where it is; only the confirmation empties the bench.
  press(bar->deleteButton);
  EXPECT_EQ(bench->getEquipmentShellArray().size(), 1u);
  press(bar->clearConfirmButton());
  EXPECT_TRUE(bench->getEquipmentShellArray().empty());
}

TEST_F(ToolBarTest, DisplayOptionsStayOpenForTheirSwitchesAndCloseOnAnyOtherTouch) {
  auto list = platform::controls::ListCollection::create(
      {physics::model::vo::EyeDataVO("显示电流", "mag.showElecLine").toVariant()});
  bar->setEyeDataProvider(list);
  bar->eyeButton->setVisible(true);
  // The row is laid out again after the eye has been shown, since the pop-up is placed by the eye
  // button's position.
  bar->layoutButtons();
  const auto& popup = bar->eyeAlertView;
  EXPECT_EQ(popup->background()->width(), 320);
  EXPECT_EQ(popup->background()->height(), 160);
  press(bar->eyeButton);
  ASSERT_EQ(popup->parentObject(), bar.get());
  EXPECT_DOUBLE_EQ(popup->x() + popup->width() / 2, bar->eyeButton->x() + bar->eyeButton->width() / 2);
  // The foot of the background meets the top of the button. The background's height is used
  // because it is what the pupil sees as the pop-up.
  EXPECT_DOUBLE_EQ(popup->y() + popup->background()->height(), bar->eyeButton->y());
  ASSERT_EQ(popup->switches().size(), 1u);
  EXPECT_EQ(popup->switches().front()->broadCastString, "mag.showElecLine");
  // A touch on the pop-up leaves it open (its switches are tried on the real stage).
  const QPointF p = popup->localToGlobal(QPointF(20, 20));
  tap(p.x(), p.y());
  EXPECT_EQ(popup->parentObject(), bar.get());
  tap(100, 900);
  EXPECT_EQ(popup->parentObject(), nullptr);
}

TEST_F(ToolBarTest, MediatorHidesTheEyeWithoutOptionsAndBuildsTheFanLater) {
  // The bench registered the tool bar's mediator without a configuration proxy.
  EXPECT_FALSE(bar->eyeButton->visible());
  // Seven buttons remain without the eye, so the row starts seven times 50 left of the middle, at
  // 674.
  EXPECT_EQ(bar->undoButton->x(), 1024 - 350);
  EXPECT_EQ(bar->shareView(), nullptr);
  // The fan is built with a delay, so the time run here goes just past five seconds.
  frames(5.1);
  ASSERT_NE(bar->shareView(), nullptr);
  EXPECT_TRUE(bar->fanButtons().empty());
  EXPECT_EQ(bar->shareView()->parentObject(), nullptr) << "an empty fan joined the tool bar";
}

TEST_F(ToolBarTest, ShareFanOpensAndFoldsAboutItsCollapsePoint) {
  struct Case {
    int n;
    std::vector<double> open;
    double collapse;
  };
  // The width of one target, 86, and the gap of 20 after it: neighbours in the open fan stand 106
  // apart.
  const double w = 86 + 20;
  const Case cases[] = {
      {1, {20}, 30},
      {3, {20, w + 20, 2 * w + 20}, (w + 60) / 2},
      {5, {-100, w - 100, 2 * w - 100, 3 * w - 100, 4 * w - 100}, (2 * w + 340) / 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    // Each case needs a tool bar whose fan has not been built yet, so the fixture is taken down
    // and set up again by hand. This replaces bar and ear as well.
    TearDown();
    SetUp();
    bar->set_ShareSettingVO(targets(c.n));
    bar->init_shareView();
    const auto& fan = bar->fanButtons();
    ASSERT_EQ(int(fan.size()), c.n);
    // The gap after the last target is not counted: three targets give 3 * 106 - 20 = 298.
    EXPECT_EQ(bar->shareViewWidth(), w * c.n - 20);
    EXPECT_FALSE(bar->shareView()->visible());
    // The fan is centred by its calculated width, since the folded buttons do not yet take up the
    // open width.
    EXPECT_EQ(bar->shareView()->x(),
              bar->shareButton->x() + bar->shareButton->width() / 2 - bar->shareViewWidth() / 2);
    for (int i = 0; i < c.n; ++i) {
      EXPECT_DOUBLE_EQ(fan[i].open.x, c.open[i]) << i;
      EXPECT_EQ(fan[i].open.y, -100);
      // All the targets share one folded place, so the fan opens from a point. For three it is
      // (106 + 60) / 2 = 83, for five (212 + 340) / 2 = 276.
      EXPECT_DOUBLE_EQ(fan[i].folded.x, c.collapse) << i;
      EXPECT_EQ(fan[i].button->name(), QStringLiteral("target%1").arg(i));
    }
    press(bar->shareButton);
    frames(0.3);
    EXPECT_TRUE(bar->isShareViewShown());
    EXPECT_TRUE(bar->shareView()->visible());
    for (int i = 0; i < c.n; ++i) {
      // The places come from an animation, so they are compared with a small tolerance.
      EXPECT_NEAR(fan[i].button->x(), c.open[i], 1e-6);
      EXPECT_NEAR(fan[i].button->scaleX(), 1, 1e-6);
    }
    press(bar->shareButton);  // share, share: folded again
    frames(0.3);
    EXPECT_FALSE(bar->isShareViewShown());
    EXPECT_FALSE(bar->shareView()->visible());
    EXPECT_NEAR(fan[0].button->x(), c.collapse, 1e-6);
    // Folding the fan is a press of the same button and is counted in the statistics just like
    // opening it.
    EXPECT_EQ(ear->heard, (QStringList{"send_umeng:分享", "send_umeng:分享"}));
  }
}

TEST_F(ToolBarTest, ShareTargetIsChosenAfterTheFanFolded) {
  bar->set_ShareSettingVO(targets(3));
  bar->init_shareView();
  QStringList chosen;
  bool foldedFirst = false;
  bar->shareTargetChosen = [&](const QString& target) {
    chosen << target;
    // Noted inside the callback, because by the time the test looks again the fan is hidden in any
    // case.
    foldedFirst = !bar->shareView()->visible();
  };
  press(bar->shareButton);
  frames(0.3);
  press(bar->fanButtons()[1].button);
  // Right after the tap nothing has been chosen yet; the choice is reported only when the folding
  // is over.
  EXPECT_TRUE(chosen.isEmpty());
  frames(0.3);
  EXPECT_EQ(chosen, QStringList{"target1"});
  EXPECT_TRUE(foldedFirst);
  // A touch elsewhere folds an open fan without choosing.
  press(bar->shareButton);
  frames(0.3);
  tap(100, 900);
  frames(0.3);
  EXPECT_FALSE(bar->isShareViewShown());
  EXPECT_EQ(chosen, QStringList{"target1"});
}

TEST_F(ToolBarTest, ShareWithoutTargetsKeepsTheBenchPictureAndSaysWhere) {
  const QString folder = QStringLiteral(LAB_APP_DIR) + "/test-pictures/toolbar";
  // Pictures from an earlier run are removed first, or the count of exactly one file below would
  // fail.
  QDir(folder).removeRecursively();
  bar->pictureFolder = folder;
  press(bar->shareButton);
  const QStringList files = QDir(folder).entryList({"*.png"}, QDir::Files);
  ASSERT_EQ(files.size(), 1);
  // The file is read back, so an empty or broken picture would show as a wrong width.
  const QImage picture(QDir(folder).filePath(files.front()));
  EXPECT_EQ(picture.width(), 2048);
  const auto box = physics::command::AlertViewCommand::promptsAlertView();
  EXPECT_EQ(physics::command::AlertViewCommand::alertViewAbstract(), box);
  // The message has to name the file that was really written, so the pupil can find it.
  EXPECT_TRUE(box->bodyTextField()->text().contains(files.front()));

  // A folder that cannot be made: the pupil is told, nothing is claimed.
  bar->pictureFolder = QDir(folder).filePath(files.front()) + "/inside-a-file";
  EXPECT_TRUE(bar->saveBenchPicture().isEmpty());
  EXPECT_FALSE(QFileInfo::exists(bar->pictureFolder));
}

}  // namespace

namespace {

TEST_F(ToolBarTest, AMouseRestingOnAButtonCanStillPressIt) {
  for (const auto& button : bar->buttons()) {
    // Hidden buttons cannot be hovered, and one without a picture for the normal state has none to
    // keep.
    if (!button->visible() || !button->skinForState(platform::controls::ButtonState::Up)) continue;
    const QPointF p = button->localToGlobal(QPointF(button->width() / 2, button->height() / 2));
    stage->hover(7, p.x(), p.y());
    EXPECT_TRUE(button->currentSkin()) << "a hovered button keeps its picture";
    EXPECT_GT(button->width(), 0);
    // The pointer is taken off again, so that only one button at a time is hovered.
    stage->hoverLeft(7);
  }
  const QString folder = QStringLiteral(LAB_APP_DIR) + "/test-pictures/toolbar-hover";
  QDir(folder).removeRecursively();
  bar->pictureFolder = folder;
  const QPointF p = bar->shareButton->localToGlobal(
      QPointF(bar->shareButton->width() / 2, bar->shareButton->height() / 2));
  // This time the pointer stays on the button during the press, and the saved picture proves that
  // the press got through.
  stage->hover(7, p.x(), p.y());
  press(bar->shareButton);
  EXPECT_EQ(QDir(folder).entryList({"*.png"}, QDir::Files).size(), 1);
}

TEST_F(ToolBarTest, ShareButtonHidesOnAppleSystemsUntilATargetIsAvailable) {
  struct Case {
    QString os;
    bool shown;
  };
  for (const Case& c : {Case{"ISO", false}, Case{"mac", false}, Case{"android", true},
                        Case{"linux", true}}) {
    platform::device::DeviceInfo::setOsTypeOverride(c.os);
    // A view of its own is built for each system, after the override is set, because the
    // constructor decides whether the button is shown.
    SettingToolView view;
    EXPECT_EQ(view.shareButton->visible(), c.shown) << c.os.toStdString();
  }
  // An empty name lifts the override, so later tests see the real system again.
  platform::device::DeviceInfo::setOsTypeOverride({});
  bar->hideShareButton();
  // The notification reaches the bar through its mediator and shows the button again, whatever had
  // hidden it.
  platform::mvc::Facade::getInstance().sendNotification(AppStr::CONTIANS_SHARE_INFO);
  EXPECT_TRUE(bar->shareButton->visible());
}

}  // namespace
