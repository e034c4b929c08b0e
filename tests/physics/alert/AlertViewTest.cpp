// Alerts and prompts on the top layer: layout, buttons, the prompt timer and modality.

#include <QLineF>
#include <functional>
#include <vector>

#include "physics/AppStr.h"
#include "physics/base/BaseButton.h"
#include "physics/command/AlertViewCommand.h"
#include "physics/view/alert/AlertIconAssets.h"
#include "physics/view/alert/AlertViewAbstract.h"
#include "physics/view/alert/PromptsAlertView.h"
#include "physics/view/popup_view/PopupViewAbstract.h"
#include "platform/device/DeviceInfo.h"
#include "platform/display/TextField.h"
#include "support/LayeredScene.h"
#include "support/NotificationRecorder.h"

namespace {

using physics::AppStr;
using physics::command::AlertViewCommand;
using physics::view::alert::AlertIconAssets;
using physics::view::alert::AlertViewAbstract;
using physics::view::alert::PromptsAlertView;
using physics::view::popup_view::PopupViewAbstract;

class AlertViewTest : public testsupport::LayeredSceneTest {
 protected:
  // The text the shown alert shows, or "-" when no alert is shown and "" when it shows none.
  static QString shownText() {
    const auto alert = AlertViewCommand::alertViewAbstract();
    if (!alert) return QStringLiteral("-");
    const auto& field = alert->bodyTextField();
    return field->parentObject() == alert.get() ? field->text() : QString();
  }
  static bool inView(const std::shared_ptr<platform::display::DisplayObject>& object,
                     const std::shared_ptr<AlertViewAbstract>& alert) {
    return object && object->parentObject() == alert.get();
  }
  // Stage rectangle of an object.
  static QRectF onStage(const platform::display::DisplayObject& object) {
    return object.getBounds(nullptr);
  }
};

TEST_F(AlertViewTest, GenericAlertHasTitleBarAndTwoCentredButtons) {
  AlertViewCommand::show();
  const auto alert = AlertViewCommand::alertViewAbstract();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->type, "AlertViewAbstract");
  EXPECT_DOUBLE_EQ(alert->bgW, 550);
  EXPECT_DOUBLE_EQ(alert->bgH, 461);
  EXPECT_DOUBLE_EQ(alert->titleBgHeight(), 111);
  EXPECT_EQ(alert->titleTextField(), nullptr);  // no title given
  EXPECT_FALSE(inView(alert->bodyTextField(), alert));

  // Centred on the stage, on the top layer, over a bench that no longer takes touches.
  const QRectF box = onStage(*alert);
  EXPECT_NEAR(box.center().x(), 1024, 0.5);
  EXPECT_NEAR(box.center().y(), 768, 0.5);
  EXPECT_EQ(scene->topLevelContainer->getChildAt(-1), AlertViewCommand::overlay());
  EXPECT_FALSE(underLayerTouchable());
  EXPECT_FALSE(benchTakesTouches());

  const auto& ok = alert->okButtonView();
  const auto& cancel = alert->cancelButtonView();
  ASSERT_TRUE(ok && cancel);
  EXPECT_EQ(ok->label(), "确定");
  EXPECT_EQ(cancel->label(), "取消");
  EXPECT_DOUBLE_EQ(ok->y(), 461 - 150);
  EXPECT_DOUBLE_EQ(cancel->y(), 461 - 150);
  EXPECT_NEAR(cancel->x() - (ok->x() + ok->width()), 100, 1e-9);
  EXPECT_NEAR((ok->x() + cancel->x() + cancel->width()) / 2, 275, 1e-9);
  // Both buttons lie inside the alert's body.
  EXPECT_TRUE(box.contains(onStage(*ok)));
  EXPECT_TRUE(box.contains(onStage(*cancel)));
}

TEST_F(AlertViewTest, OkSendsItsNotificationAndStaysCancelHides) {
  auto recorder = std::make_shared<testsupport::NotificationRecorder>(
      QStringList{AppStr::ALERT_TOOL_OK_HANDLE});
  platform::mvc::Facade::getInstance().registerMediator(recorder);
  int oks = 0;
  AlertViewCommand::show(nullptr, QStringLiteral("软件更新"),
                         QStringLiteral("检测到最新版本，是否更新？"), [&] { ++oks; });
  const auto alert = AlertViewCommand::alertViewAbstract();
  ASSERT_NE(alert, nullptr);
  ASSERT_NE(alert->titleTextField(), nullptr);
  EXPECT_EQ(alert->titleTextField()->text(), "软件更新");
  EXPECT_NEAR(alert->titleTextField()->getBounds(alert.get()).center().x(), 275, 0.5);
  EXPECT_EQ(shownText(), "检测到最新版本，是否更新？");

  tapCentreOf(*alert->okButtonView());
  EXPECT_EQ(oks, 1);
  ASSERT_EQ(recorder->notes.size(), 1u);
  EXPECT_EQ(recorder->notes[0].body.toMap(), QVariantMap());
  EXPECT_EQ(recorder->notes[0].type, "AlertViewAbstract");
  EXPECT_EQ(AlertViewCommand::alertViewAbstract(), alert);  // OK leaves it shown
  EXPECT_FALSE(underLayerTouchable());

  tapCentreOf(*alert->cancelButtonView());
  EXPECT_EQ(oks, 1);
  EXPECT_EQ(AlertViewCommand::alertViewAbstract(), nullptr);
  EXPECT_EQ(alert->parentObject(), nullptr);
  EXPECT_EQ(AlertViewCommand::overlay()->parentObject(), nullptr);
  EXPECT_TRUE(benchTakesTouches());
}

TEST_F(AlertViewTest, OneAlertAtATime) {
  const auto first = AlertViewAbstract::create(QStringLiteral("one"));
  const auto second = AlertViewAbstract::create(QStringLiteral("two"));
  AlertViewCommand::show(first);
  AlertViewCommand::show(second, QStringLiteral("ignored: an alert keeps its own title"));
  EXPECT_EQ(first->parentObject(), nullptr);
  EXPECT_EQ(AlertViewCommand::overlay()->numChildren(), 1);
  EXPECT_EQ(AlertViewCommand::alertViewAbstract(), second);
  EXPECT_EQ(second->titleTextField()->text(), "two");
  AlertViewCommand::hide();
  EXPECT_EQ(AlertViewCommand::alertViewAbstract(), nullptr);
  EXPECT_TRUE(benchTakesTouches());
}

// The prompt timer on the manual clock. Each case is a list of steps at given times; after
// every step the text on show is checked ("-" = nothing shown).
struct TimerStep {
  qint64 at;
  std::function<void()> act;  // may be empty: only a check
  const char* expectShown;
};
struct TimerCase {
  const char* name;
  std::vector<TimerStep> steps;
};

TEST_F(AlertViewTest, PromptTimerTable) {
  const auto prompt = [](const char* text, int ms) {
    return [=] { AlertViewCommand::popUpPrompts(QString::fromUtf8(text), ms); };
  };
  const auto alert = [](const char* text) {
    return [=] { AlertViewCommand::show(nullptr, QString(), QString::fromUtf8(text)); };
  };
  const std::vector<TimerCase> cases = {
      {"default 1000 ms",
       {{0, [] { AlertViewCommand::popUpPrompts(QStringLiteral("a")); }, "a"},
        {990, {}, "a"},
        {1010, {}, "-"}}},
      {"a longer prompt", {{0, prompt("long", 2000), "long"}, {1990, {}, "long"}, {2010, {}, "-"}}},
      {"the next timed prompt replaces the timer",
       {{0, prompt("a", 1000), "a"},
        {500, prompt("b", 1000), "b"},
        {1010, {}, "b"},  // the first timer never fires
        {1490, {}, "b"},
        {1510, {}, "-"}}},
      {"an untimed prompt stays until hidden",
       {{0, prompt("wait", -1), "wait"},
        {60000, {}, "wait"},
        {60001, [] { AlertViewCommand::hide(); }, "-"}}},
      {"an older timer never closes a newer untimed prompt",
       {{0, prompt("a", 1000), "a"},
        {400, prompt("wait", -1), "wait"},
        {1010, {}, "wait"},
        {5000, {}, "wait"}}},
      {"nor a newer alert",
       {{0, prompt("a", 1000), "a"}, {300, alert("question"), "question"}, {2000, {}, "question"}}},
      {"a zero time keeps the prompt", {{0, prompt("zero", 0), "zero"}, {3000, {}, "zero"}}},
      {"hide ends a timed prompt early",
       {{0, prompt("a", 1000), "a"}, {200, [] { AlertViewCommand::hide(); }, "-"}}},
  };
  for (const TimerCase& c : cases) {
    SCOPED_TRACE(c.name);
    AlertViewCommand::resetForTests();
    qint64 now = 0;
    for (const TimerStep& step : c.steps) {
      advance(step.at - now);
      now = step.at;
      if (step.act) step.act();
      EXPECT_EQ(shownText(), QString::fromUtf8(step.expectShown)) << "at " << step.at << " ms";
    }
    // Whatever is left shown, the bench takes touches exactly when nothing is.
    EXPECT_EQ(underLayerTouchable(), AlertViewCommand::alertViewAbstract() == nullptr);
  }
}

TEST_F(AlertViewTest, TimedPromptRunsItsCallbackThenItsFollowUp) {
  const auto followUp = AlertViewAbstract::create(QStringLiteral("next"));
  std::vector<QString> seen;
  AlertViewCommand::popUpPrompts(
      QStringLiteral("saved"), 1000, AlertIconAssets::successfulFace(),
      [&] { seen.push_back(AlertViewCommand::alertViewAbstract() ? "shown" : "hidden"); },
      followUp);
  advance(990);
  EXPECT_TRUE(seen.empty());
  advance(20);
  EXPECT_EQ(seen, std::vector<QString>{"hidden"});  // the callback runs after the hide
  EXPECT_EQ(AlertViewCommand::alertViewAbstract(), followUp);
  EXPECT_FALSE(underLayerTouchable());
  EXPECT_FALSE(AlertViewCommand::hasPendingPromptTimer());
}

TEST_F(AlertViewTest, HidingBeforeTheTimeDropsTheFollowUp) {
  int calls = 0;
  const auto followUp = AlertViewAbstract::create(QStringLiteral("stale"));
  AlertViewCommand::popUpPrompts(
      QStringLiteral("a"), 1000, nullptr, [&] { ++calls; }, followUp);
  advance(500);
  AlertViewCommand::hide();
  advance(600);
  advance(5000);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(AlertViewCommand::alertViewAbstract(), nullptr);
  EXPECT_TRUE(benchTakesTouches());
}

TEST_F(AlertViewTest, PromptBoxStacksIconAboveText) {
  AlertViewCommand::popUpPrompts(QStringLiteral("登录成功"), 1000,
                                 AlertIconAssets::successfulFace());
  const auto box = AlertViewCommand::promptsAlertView();
  ASSERT_EQ(AlertViewCommand::alertViewAbstract(), box);
  EXPECT_EQ(box->type, "PromptsAlertView");
  EXPECT_DOUBLE_EQ(box->bgW, 350);
  EXPECT_DOUBLE_EQ(box->bgH, 350);
  EXPECT_EQ(box->titleSkin(), nullptr);
  EXPECT_EQ(box->okButtonView(), nullptr);
  EXPECT_EQ(box->cancelButtonView(), nullptr);

  const auto face = AlertIconAssets::successfulFace();
  const auto& text = box->bodyTextField();
  ASSERT_TRUE(inView(face, box));
  ASSERT_TRUE(inView(text, box));
  // The pair is centred on the box's middle, 25 apart, the icon centred across.
  const double top = face->y();
  const double bottom = text->y() + text->height();
  EXPECT_NEAR(text->y() - (face->y() + face->height()), 25, 1e-9);
  EXPECT_NEAR((top + bottom) / 2, 175, 1e-9);
  EXPECT_NEAR(face->x() + face->width() / 2, 175, 1e-9);
  EXPECT_NEAR(text->x() + text->textBounds().center().x(), 175, 0.5);  // one line, centred
  const QRectF boxOnStage = box->bodySkin()->getBounds(nullptr);
  EXPECT_NEAR(boxOnStage.center().x(), 1024, 0.5);
  EXPECT_NEAR(boxOnStage.center().y(), 768, 0.5);
  savePicture(QStringLiteral("prompt_with_icon"));

  // Text alone: no icon.
  AlertViewCommand::popUpPrompts(QStringLiteral("plain"));
  EXPECT_FALSE(inView(face, box));
  EXPECT_EQ(shownText(), "plain");

  // An icon with an empty text sits where it would above the previous text.
  AlertViewCommand::popUpPrompts(QString(), 1000, AlertIconAssets::failureFace());
  const auto failure = AlertIconAssets::failureFace();
  EXPECT_FALSE(inView(text, box));
  EXPECT_NEAR(failure->y(), 175 - (failure->height() + text->height() + 25) / 2, 1e-9);

  // Neither text nor icon: the icon of the prompt before stays, no text.
  AlertViewCommand::popUpPrompts();
  EXPECT_TRUE(inView(failure, box));
  EXPECT_EQ(shownText(), "");
}

TEST_F(AlertViewTest, IconsAreSingleObjectsThatMoveBetweenPrompts) {
  const auto spinner = AlertIconAssets::loading();
  EXPECT_EQ(AlertIconAssets::loading(), spinner);
  AlertViewCommand::popUpPrompts(QStringLiteral("正在登录……"), -1, spinner);
  frames(10);  // it turns while shown
  const auto custom = AlertViewAbstract::create(QStringLiteral("custom"));
  AlertViewCommand::show(custom);
  custom->updateBodyDisplayObject(spinner);
  EXPECT_EQ(spinner->parentObject(), custom.get());
  EXPECT_EQ(AlertViewCommand::promptsAlertView()->bodyDisplayObject(), spinner);
  // Unturned when measured: centred across by its own size.
  EXPECT_NEAR(spinner->x() + spinner->width() / 2, 275, 1e-9);
}

TEST_F(AlertViewTest, PromptOverAPopupKeepsTheBenchModal) {
  const auto popup = PopupViewAbstract::create();
  popup->addToDisplayList();
  EXPECT_FALSE(benchTakesTouches());
  AlertViewCommand::popUpPrompts(QStringLiteral("a"));
  advance(1010);  // hidden by its timer
  EXPECT_EQ(AlertViewCommand::alertViewAbstract(), nullptr);
  EXPECT_FALSE(underLayerTouchable()) << "the popup is still open";
  EXPECT_FALSE(benchTakesTouches());
  AlertViewCommand::show();
  AlertViewCommand::hide();
  EXPECT_FALSE(benchTakesTouches());

  // An alert over the popup: the popup still takes touches outside the alert's box.
  int lefts = 0;
  popup->setLeftButtonLabel(QStringLiteral("注册"));
  popup->leftButtonTriggeredCallback = [&] { ++lefts; };
  AlertViewCommand::show();
  tapCentreOf(*popup->leftButton());
  EXPECT_EQ(lefts, 1);
  AlertViewCommand::hide();

  popup->removeFromDisplayList();
  EXPECT_TRUE(benchTakesTouches());
}

TEST_F(AlertViewTest, NetworkTestPromptsOnlyOnAndroidWithoutNetwork) {
  struct Case {
    const char* os;
    bool expected;
  };
  for (const Case c :
       {Case{"linux", true}, Case{"ISO", true}, Case{"windows", true}, Case{"android", false}}) {
    SCOPED_TRACE(c.os);
    AlertViewCommand::resetForTests();
    platform::device::DeviceInfo::setOsTypeOverride(QString::fromLatin1(c.os));
    // No device-utility extension on this machine: Android reads it as no connection.
    EXPECT_EQ(AlertViewCommand::checklinkNetAndAlert(), c.expected);
    EXPECT_EQ(shownText(), c.expected ? QStringLiteral("-")
                                      : physics::Locale::getInstance().getProperty(
                                            QStringLiteral("android_not_link_net_tip")));
  }
}

TEST_F(AlertViewTest, AlertPictures) {
  // Nothing to check but that they draw; the pictures are for a look.
  AlertViewCommand::show(nullptr, QStringLiteral("软件更新"),
                         QStringLiteral("检测到最新版本，是否更新？"));
  savePicture(QStringLiteral("alert"));
  AlertViewCommand::popUpPrompts(QStringLiteral("正在登录……"), -1, AlertIconAssets::loading());
  frames(5);
  savePicture(QStringLiteral("prompt_waiting"));
  AlertViewCommand::popUpPrompts(QStringLiteral("请先登录"), 1000, AlertIconAssets::failureFace());
  savePicture(QStringLiteral("prompt_failure"));
}

}  // namespace
