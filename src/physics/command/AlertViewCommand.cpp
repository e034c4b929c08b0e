/*
 * Keeps the shown alert, its overlay, the reusable prompt box and the timed hide in one
 * function-local state that the static methods share. Each show replaces what the overlay held,
 * and a prompt is an ordinary show followed by a delayed hide. Showing and hiding both cancel the
 * running timer and then recompute whether the under layer takes touches. That last step reads the
 * shown alert, so the field must be updated before it.
 */
#include "physics/command/AlertViewCommand.h"

#include <QCoreApplication>

#include "physics/AppStr.h"
#include "physics/Locale.h"
#include "physics/OS.h"
#include "physics/SceneMain.h"
#include "physics/utils/AndroidTool.h"
#include "physics/view/TopLevelContainer.h"
#include "physics/view/UnderLevelContainer.h"
#include "physics/view/alert/AlertViewAbstract.h"
#include "physics/view/alert/PromptsAlertView.h"
#include "platform/anim/IAnimatable.h"
#include "platform/anim/Juggler.h"
#include "platform/display/Sprite.h"
#include "platform/mvc/Facade.h"

namespace physics::command {

using view::alert::AlertViewAbstract;
using view::alert::PromptsAlertView;

namespace {

// Everything a reset has to drop lives here; assigning a fresh State releases it all and also
// makes a new timer owner.
struct State {
  AlertViewCommand::AlertPtr shown;
  std::shared_ptr<platform::display::Sprite> overlay;
  std::shared_ptr<PromptsAlertView> promptBox;
  std::shared_ptr<platform::anim::IAnimatable> promptTimer;
  // Owner of the prompt timer: replaced on reset, so a timer of an earlier run never fires.
  std::shared_ptr<const int> timerOwner = std::make_shared<const int>(0);
};

void releaseState();

// The first call also registers the clean-up, once per process, because the flag is a static of
// its own that a reset leaves alone. Without an application object at that first call nothing is
// registered.
State& state() {
  static State held;
  static const bool registered = [] {
    // Alerts hold fonts and pictures: let them go while the application object still exists.
    if (QCoreApplication::instance()) qAddPostRoutine(&releaseState);
    return true;
  }();
  (void)registered;
  return held;
}

void releaseState() {
  AlertViewCommand::resetForTests();
}

// Removes the timer from the juggler as well as from the state; dropping only the pointer here
// would not take it off the juggler's list.
void cancelPromptTimer() {
  State& st = state();
  if (st.promptTimer) {
    platform::anim::Juggler::main().remove(st.promptTimer.get());
    st.promptTimer.reset();
  }
}

}  // namespace

void AlertViewCommand::show(AlertPtr alert, const QString& titleText, const QString& bodyText,
                            Callback okButtonCallback) {
  State& st = state();
  // The pending timed hide belonged to what was shown before.
  cancelPromptTimer();
  if (!alert) alert = AlertViewAbstract::create(titleText);
  // Comes before the text updates and the reading of bgW and bgH below, which work on the built
  // alert.
  alert->build();
  st.shown = alert;

  alert->updateBodyTextField(QString());
  alert->updateBodyTextField(bodyText);

  if (!st.overlay) {
    st.overlay = std::make_shared<platform::display::Sprite>();
    st.overlay->setName(QStringLiteral("alertOverlay"));
  }
  // Empties the overlay first, so at most one alert hangs in it.
  st.overlay->removeChildren();
  st.overlay->setPosition(AppStr::W / 2.0, AppStr::H / 2.0);
  if (const auto scene = SceneMain::current()) scene->topLevelContainer->addChild(st.overlay);

  alert->setAlpha(1.0);
  alert->setScale(1.0);
  alert->setRotation(0.0);
  // With the pivot at half its size and position 0, 0 the alert is centred on the overlay's
  // origin, which lies at the stage centre. A 400 by 200 alert gets the pivot 200, 100.
  alert->setPivot(alert->bgW / 2, alert->bgH / 2);
  alert->setPosition(0, 0);
  st.overlay->addChild(alert);
  refreshModality();

  // The alert stores this callback, so capturing it by shared pointer would make it own itself and
  // never be freed.
  const std::weak_ptr<AlertViewAbstract> weak = alert;
  alert->okButtonCallback = [weak, okButtonCallback] {
    if (const auto shownAlert = weak.lock()) {
      platform::mvc::Facade::getInstance().sendNotification(
          AppStr::ALERT_TOOL_OK_HANDLE, shownAlert->sendNotificationData, shownAlert->type);
    }
    if (okButtonCallback) okButtonCallback();
  };
  // Replaced at each show like the OK callback, so the reused prompt box carries nothing over from
  // its last use.
  alert->cancelButtonCallback = [] {
    if (state().shown) hide();
  };
}

// Also works when nothing is shown: the overlay is detached if there is one, and the touch state
// is recomputed either way.
void AlertViewCommand::hide() {
  State& st = state();
  cancelPromptTimer();
  if (st.overlay) {
    st.overlay->removeChildren();
    st.overlay->removeFromParent();
  }
  st.shown.reset();
  refreshModality();
}

void AlertViewCommand::popUpPrompts(const QString& bodyText, int showTime,
                                    std::shared_ptr<platform::display::DisplayObject> icon,
                                    Callback setTimeoutComplete,
                                    AlertPtr hideCompleteIsShowAnotherAlert) {
  State& st = state();
  if (st.shown) hide();
  const auto box = promptsAlertView();
  show(box, QString(), bodyText);
  // Follows show, which has already built the box and set its text.
  if (icon) box->updateBodyDisplayObject(std::move(icon));
  if (showTime <= 0) return;

  cancelPromptTimer();
  // The timer starts only after show, since show cancels whatever timer is pending. Milliseconds
  // become seconds by a floating division, so 1500 waits 1.5 s.
  st.promptTimer = platform::anim::Juggler::main().delayCall(
      st.timerOwner, showTime / 1000.0,
      [callback = std::move(setTimeoutComplete),
       follow = std::move(hideCompleteIsShowAnotherAlert)] {
        // This timer is done; hide() must not cancel the next one the callback may start.
        state().promptTimer.reset();
        // The prompt goes before the callback runs, so an alert opened by the callback stays up.
        // When a follow-up alert is given too, it comes last and replaces that one.
        hide();
        if (callback) callback();
        if (follow) show(follow);
      });
}

// Asks for the connection only on Android; on other systems the test short-circuits to true.
bool AlertViewCommand::checklinkNetAndAlert() {
  if (OS::osType() == OS::ANDROID && !utils::AndroidTool::getInstance().isConnected()) {
    popUpPrompts(Locale::getInstance().getProperty(QStringLiteral("android_not_link_net_tip")));
    return false;
  }
  return true;
}

std::shared_ptr<PromptsAlertView> AlertViewCommand::promptsAlertView() {
  State& st = state();
  if (!st.promptBox) st.promptBox = AlertViewAbstract::create<PromptsAlertView>();
  return st.promptBox;
}

AlertViewCommand::AlertPtr AlertViewCommand::alertViewAbstract() {
  return state().shown;
}

std::shared_ptr<platform::display::Sprite> AlertViewCommand::overlay() {
  return state().overlay;
}

// A timer that has finished but is still held does not count as pending.
bool AlertViewCommand::hasPendingPromptTimer() {
  const State& st = state();
  return st.promptTimer && !st.promptTimer->isFinished();
}

// Computes the state afresh from the alert and the popup list instead of counting, so it can be
// called repeatedly and in any order. Without a scene it does nothing.
void AlertViewCommand::refreshModality() {
  const auto scene = SceneMain::current();
  if (!scene) return;
  const bool modal =
      state().shown != nullptr || !scene->topLevelContainer->getPopupViewAbstractArray().empty();
  scene->underLevelContainer->setTouchable(!modal);
}

void AlertViewCommand::resetForTests() {
  State& st = state();
  // Must precede the assignment below, which drops the pointer needed to find the timer in the
  // juggler.
  cancelPromptTimer();
  if (st.overlay) {
    st.overlay->removeChildren();
    st.overlay->removeFromParent();
  }
  st = State();
}

}  // namespace physics::command
