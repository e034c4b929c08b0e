/*
 * Builds a row of buttons, lays out the visible ones and turns their taps into facade
 * notifications. The constructor wires each button to an action; new and clear first put up a
 * confirmation button, while share opens a fan of targets or, without one, saves a picture. On a
 * stage, entered() listens there for touches and resizes, and left() undoes that. The fan needs
 * set_ShareSettingVO before init_shareView. Callbacks that use a bare this are guarded by
 * lifeToken_, since listeners and tweens can outlast the view.
 */
#include "physics/view/SettingToolView.h"

#include <QDateTime>
#include <QDir>
#include <QStandardPaths>
#include <cmath>

#include "physics/AppStr.h"
#include "physics/OS.h"
#include "physics/SoundStr.h"
#include "physics/TextureStr.h"
#include "physics/model/vo/UMengEventVO.h"
#include "physics/base/BaseButton.h"
#include "physics/base/BaseTouchMethods.h"
#include "physics/command/AlertViewCommand.h"
#include "physics/model/vo/ShareSettingVO.h"
#include "physics/utils/PictureFile.h"
#include "physics/utils/StageBitmapData.h"
#include "physics/view/BodyView.h"
#include "physics/view/EyeAlertView.h"
#include "physics/view/ViewPicture.h"
#include "physics/view/popup_view/SharePopup.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Transitions.h"
#include "platform/anim/Tween.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"
#include "platform/mvc/Facade.h"

namespace physics::view {

using base::BaseButton;
using platform::display::Event;

namespace {

// Drawn size of a tool-bar picture the atlas does not hold.
constexpr double kButtonSize = 86.0;

// An empty name means no picture at all, not a placeholder, so makeButton can leave that state
// unset. A name the atlas lacks gives a clear 86 by 86 rectangle.
std::shared_ptr<platform::display::DisplayObject> picture(const QString& name) {
  if (name.isEmpty()) return nullptr;
  return pictureOrPlaceholder(name, kButtonSize, kButtonSize);
}

// Asks for the up skin whatever state the button is in, so a press does not shift a layout.
// Confirmation buttons are given just a default skin, hence the second choice; the button's own
// width is the last resort.
double skinWidth(const BaseButton& button) {
  auto skin = button.skinForState(platform::controls::ButtonState::Up);
  if (!skin) skin = button.defaultSkin();
  return skin ? skin->width() : button.width();
}

double skinHeight(const BaseButton& button) {
  auto skin = button.skinForState(platform::controls::ButtonState::Up);
  if (!skin) skin = button.defaultSkin();
  return skin ? skin->height() : button.height();
}

}  // namespace

// makeButton runs here while members are still being initialised, so it must work from its
// arguments alone and read no field.
SettingToolView::SettingToolView()
    : pictureFolder(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)),
      undoButton(makeButton(QStringLiteral("undo_button_up"), QStringLiteral("undo_button_down"),
                            QStringLiteral("undo_button_disabled"))),
      restoreButton(makeButton(QStringLiteral("restore_button_up"),
                               QStringLiteral("restore_button_down"),
                               QStringLiteral("restore_button_disabled"))),
      newButton(makeButton(QStringLiteral("new_button_up"), QStringLiteral("new_button_down"))),
      saveNotesButton(makeButton(QStringLiteral("save_notes_button_up"),
                                 QStringLiteral("save_notes_button_down"))),
      deleteButton(
          makeButton(QStringLiteral("delete_button_up"), QStringLiteral("delete_button_down"))),
      localExperimentFileButton(makeButton(QStringLiteral("local_experiment_file_button_up"),
                                           QStringLiteral("local_experiment_file_button_down"))),
      shareButton(
          makeButton(QStringLiteral("share_button_up"), QStringLiteral("share_button_down"))),
      eyeButton(makeButton(QString(), QStringLiteral("eye_up"), QString(),
                           QStringLiteral("eye_down"))),
      eyeAlertView(std::make_shared<EyeAlertView>()) {
  // A weak copy of the token tells a listener that the view is gone before it touches this.
  // lifeToken_ is the last member declared, so it is destroyed first and the copies expire before
  // the buttons go.
  const std::weak_ptr<const int> alive = lifeToken_;
  const auto on = [this, alive](const std::shared_ptr<BaseButton>& button,
                                std::function<void()> action) {
    button->addEventListener(Event::TRIGGERED, [alive, action = std::move(action)](Event&) {
      if (!alive.expired()) action();
    });
  };
  on(undoButton, [this] {
    send(AppStr::UNDO_RESTORE_COMMAND, AppStr::UNDO);
    sendUmeng(QStringLiteral("后退"));
  });
  on(restoreButton, [this] {
    send(AppStr::UNDO_RESTORE_COMMAND, AppStr::RESTORE);
    sendUmeng(QStringLiteral("撤销"));
  });
  // The first tap only places the confirmation button, made once and kept; the project
  // notification goes out when that second button is triggered.
  on(newButton, [this] {
    if (!newConfirm_) {
      newConfirm_ = makeConfirmButton(QStringLiteral("new"));
      const std::weak_ptr<const int> token = lifeToken_;
      newConfirm_->addEventListener(Event::TRIGGERED, [this, token](Event&) {
        if (token.expired()) return;
        send(AppStr::NEW_PROJECT_NOTIFICATION);
        sendUmeng(QStringLiteral("新建"));
        newConfirm_->removeFromParent();
      });
    }
    placeConfirm(newConfirm_, newButton);
  });
  on(saveNotesButton, [this] { send(NOTES_BUTTON); });
  on(deleteButton, [this] {
    if (!clearConfirm_) {
      clearConfirm_ = makeConfirmButton(QStringLiteral("clear_bench"));
      const std::weak_ptr<const int> token = lifeToken_;
      clearConfirm_->addEventListener(Event::TRIGGERED, [this, token](Event&) {
        if (token.expired()) return;
        BodyView::playEffect(getSound(SoundStr::DELETE_SOUND));
        send(AppStr::CLEAR_PROJECT_NOTIFICATION);
        sendUmeng(QStringLiteral("清空"));
        clearConfirm_->removeFromParent();
      });
    }
    placeConfirm(clearConfirm_, deleteButton);
  });
  on(localExperimentFileButton, [this] { send(LOCAL_EXPERIMENT_FILE_BUTTON); });
  on(shareButton, [this] { shareTriggered(); });
  on(eyeButton, [this] {
    eyeAlertView->show(std::static_pointer_cast<platform::display::DisplayObjectContainer>(self()),
                       eyeButton->x() + eyeButton->width() / 2, eyeButton->y());
  });

  for (const auto& button : buttons()) addChild(button);
  layoutButtons();
  // Hiding lays the row out again, so the remaining seven buttons close up around the centre.
  if (OS::osType() == OS::IOS || OS::osType() == OS::MAC) hideShareButton();

  addEventListener(Event::ADDED_TO_STAGE, [this, alive](Event&) {
    if (!alive.expired()) entered();
  });
  addEventListener(Event::REMOVED_FROM_STAGE, [this, alive](Event&) {
    if (!alive.expired()) left();
  });
}

SettingToolView::~SettingToolView() {
  // The token is still alive in this body, so the stage listeners are taken off and the fan tweens
  // stopped explicitly before the members go.
  left();
  for (const auto& tween : fanTweens_) tween->stop();
}

std::vector<std::shared_ptr<BaseButton>> SettingToolView::buttons() const {
  return {undoButton,      restoreButton,
          newButton,       saveNotesButton,
          deleteButton,    localExperimentFileButton,
          shareButton,     eyeButton};
}

std::shared_ptr<BaseButton> SettingToolView::makeButton(const QString& up, const QString& down,
                                                        const QString& disabled,
                                                        const QString& icon) {
  auto button = std::make_shared<BaseButton>();
  if (const auto skin = picture(up)) {
    button->setUpSkin(skin);
    // A mouse resting on a button keeps its picture (and so its touch area) in place.
    button->setHoverSkin(skin);
  }
  if (const auto skin = picture(down)) button->setDownSkin(skin);
  if (const auto skin = picture(disabled)) button->setDisabledSkin(skin);
  if (const auto picture_ = picture(icon)) button->setDefaultIcon(picture_);
  return button;
}

std::shared_ptr<BaseButton> SettingToolView::makeConfirmButton(const QString& key) {
  auto button = std::make_shared<BaseButton>();
  // One picture for every state: the button keeps its look (and its touch area) while pressed.
  button->setDefaultSkin(picture(QStringLiteral("toolset_pop_small")));
  button->textFormat->size = 30;
  button->setLabel(getLocaleString(key));
  button->setLabelOffsetY(-10);
  return button;
}

void SettingToolView::placeConfirm(const std::shared_ptr<BaseButton>& confirm,
                                   const std::shared_ptr<BaseButton>& under) {
  // Centres the confirmation by skin width and leaves 10 between the two. Over a button at x 300,
  // y 600 and 86 wide, a confirmation of 126 by 80 lands at 300 + 43 - 63 = 280 and 600 - 80 - 10
  // = 510. Worked out on every tap, since the row may have moved.
  confirm->setPosition(under->x() + skinWidth(*under) / 2 - skinWidth(*confirm) / 2,
                       under->y() - skinHeight(*confirm) - 10);
  addChild(confirm);
}

void SettingToolView::layoutButtons() {
  int k = 0;
  for (const auto& button : buttons()) k += button->visible() ? 1 : 0;
  // Only visible buttons are counted, so hidden ones leave no gap. With eight, the left edges run
  // from 400 left of the middle to 300 right of it, 100 apart; with seven, the row starts 350
  // left.
  const double start = AppStr::W / 2.0 - STEP * k / 2;
  const double y = AppStr::H - skinHeight(*undoButton) - FOOT_GAP;
  int place = 0;
  for (const auto& button : buttons()) {
    if (!button->visible()) continue;
    button->setPosition(start + STEP * place++, y);
  }
}

void SettingToolView::undoButtonAndRestoreButtonEnabled(bool undoEnabled, bool redoEnabled) {
  undoButton->setIsEnabled(undoEnabled);
  restoreButton->setIsEnabled(redoEnabled);
}

// The button's own flag is the state; the view keeps no second copy that could differ.
bool SettingToolView::undoEnabled() const {
  return undoButton->isEnabled();
}

bool SettingToolView::redoEnabled() const {
  return restoreButton->isEnabled();
}

void SettingToolView::showShareButton() {
  shareButton->setVisible(true);
  layoutButtons();
}

void SettingToolView::hideShareButton() {
  shareButton->setVisible(false);
  layoutButtons();
}

void SettingToolView::hideEyeButton() {
  eyeButton->setVisible(false);
  layoutButtons();
}

void SettingToolView::setEyeDataProvider(
    const std::shared_ptr<platform::controls::ListCollection>& list) {
  eyeAlertView->setData(list);
}

void SettingToolView::set_ShareSettingVO(std::shared_ptr<model::vo::ShareSettingVO> setting) {
  shareSetting_ = std::move(setting);
}

void SettingToolView::init_shareView() {
  // The sprite doubles as the mark that the fan was built. It is made before the targets are
  // looked at, so a call without targets counts too and later calls do nothing: set the targets
  // first.
  if (shareView_) return;
  shareView_ = std::make_shared<platform::display::Sprite>();
  if (!shareSetting_) return;
  const QStringList& types = shareSetting_->shareType;
  const int n = int(types.size());
  if (n == 0) return;
  const double a = n <= 3 ? 20 : -100;
  const double d = n <= 3 ? 40 : 440;
  fanWidth_ = 0;
  for (int i = 0; i < n; ++i) {
    // value(i) answers an empty name when a skin list is shorter than the list of types, and
    // makeButton then sets no skin for that state.
    auto button = makeButton(shareSetting_->shareDefaultSkinArray.value(i),
                             shareSetting_->shareDownSkinArray.value(i));
    button->setName(types[i]);
    const double w = skinWidth(*button);
    // With skins 86 wide and three targets, the open places are 20, 126 and 232. Each uses the
    // button's own width, so even spacing needs skins of equal width.
    const double x = (w + 20) * i + a;
    button->setPosition(x, 0);
    shareView_->addChild(button);
    fanWidth_ += w + 20;
    // The folded x stored here is provisional: it serves to find the common folding point c below,
    // which then replaces it.
    fan_.push_back({button, Place{x + d, 100, 0}, Place{x, -100, 1}});
  }
  // For an even count, c lies halfway between the two middle places: two buttons 86 wide have
  // provisional places 60 and 166, giving 113.
  const double c = n % 2 == 0 ? (fan_[n / 2 - 1].folded.x + fan_[n / 2].folded.x) / 2
                              : fan_[n / 2].folded.x / 2;
  for (FanButton& entry : fan_) {
    entry.folded = Place{c, 100, 0};
    entry.button->setPosition(c, 100);
    entry.button->setScale(0);
    const QString target = entry.button->name();
    const std::weak_ptr<const int> alive = lifeToken_;
    entry.button->addEventListener(Event::TRIGGERED, [this, alive, target](Event&) {
      if (alive.expired()) return;
      // The choice is acted on once the fold has ended, which is a later moment, so the token is
      // tested again.
      showShareView(false, [this, alive, target] {
        if (alive.expired()) return;
        if (shareTargetChosen) {
          shareTargetChosen(target);
        } else {
          showSharePopup(target);
        }
      });
    });
  }
  // Each button added its width plus 20, so the gap after the last is taken off: three of 86 give
  // 318 - 20 = 298.
  fanWidth_ -= 20;
  shareView_->setVisible(false);
  // Button places are relative to this sprite, which stands 50 above the share button's top:
  // folded at y 100 they are 50 below that top, open at y -100 they are 150 above it.
  shareView_->setPosition(shareButton->x() + skinWidth(*shareButton) / 2 - fanWidth_ / 2,
                          shareButton->y() - 50);
  addChild(shareView_);
}

void SettingToolView::showShareView(bool open, std::function<void()> after) {
  // Asking for the state already held does nothing and drops the callback, so the first fold
  // request of a tap decides what follows it.
  if (fan_.empty() || open == shareShown_) return;
  shareShown_ = open;
  // Old tweens must stop before new ones start, or both would move the same buttons when the fan
  // is reversed midway.
  for (const auto& tween : fanTweens_) tween->stop();
  fanTweens_.clear();
  if (open) shareView_->setVisible(true);
  const QEasingCurve curve = platform::anim::Transitions::back(
      open ? platform::anim::Transition::EaseOutBack : platform::anim::Transition::EaseInBack,
      3.0);
  const std::weak_ptr<const int> alive = lifeToken_;
  for (std::size_t i = 0; i < fan_.size(); ++i) {
    const FanButton& entry = fan_[i];
    const Place& to = open ? entry.open : entry.folded;
    // The juggler is handed the tween, so its accessors hold weak pointers: they neither keep a
    // button alive nor touch one that is gone.
    const std::weak_ptr<BaseButton> weak = entry.button;
    auto tween = std::make_shared<platform::anim::Tween>(entry.button->owner(), FAN_SECONDS);
    tween->setEasingCurve(curve);
    tween->animate([weak] { return weak.lock() ? weak.lock()->x() : 0.0; },
                   [weak](double v) {
                     if (const auto b = weak.lock()) b->setX(v);
                   },
                   to.x);
    tween->animate([weak] { return weak.lock() ? weak.lock()->y() : 0.0; },
                   [weak](double v) {
                     if (const auto b = weak.lock()) b->setY(v);
                   },
                   to.y);
    tween->animate([weak] { return weak.lock() ? weak.lock()->scaleX() : 0.0; },
                   [weak](double v) {
                     if (const auto b = weak.lock()) b->setScale(v);
                   },
                   to.scale);
    // Every tween lasts FAN_SECONDS, so the first one's end stands for all and the callback runs
    // once, not once per button.
    if (!open && i == 0) {
      tween->onComplete([this, alive, after] {
        if (alive.expired()) return;
        shareView_->setVisible(false);
        if (after) after();
      });
    }
    platform::anim::Juggler::main().addOwned(tween, entry.button->owner());
    fanTweens_.push_back(std::move(tween));
  }
}

// The analytics event goes out before the network check, so taps the check turns down are counted
// too. The check guards both the fan and the saved picture.
void SettingToolView::shareTriggered() {
  sendUmeng(QStringLiteral("分享"));
  if (!command::AlertViewCommand::checklinkNetAndAlert()) return;
  if (!fan_.empty()) {
    showShareView(!shareShown_);
    return;
  }
  // No share target here: the picture is kept on this computer instead.
  saveBenchPicture();
}

void SettingToolView::showSharePopup(const QString& target) {
  if (!sharePopup_) sharePopup_ = popup_view::SharePopup::make();
  // A popup already shown keeps its picture and target.
  if (sharePopup_->stage()) return;
  sharePopup_->cameraButtonTriggered(target);
  sharePopup_->addToDisplayList(true);
}

QString SettingToolView::saveBenchPicture() {
  const QImage image = utils::StageBitmapData::getStageBitmapData(1.0);
  // The name is the program's own: the time of the picture, never outside input.
  const QString stamp =
      QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  const QDir dir(pictureFolder);
  QString name = QStringLiteral("lab-%1.png").arg(stamp);
  // Pictures taken within the same second share a stamp, so a taken name gets -2, then -3, up to
  // -99.
  for (int n = 2; dir.exists(name) && n < 100; ++n) {
    name = QStringLiteral("lab-%1-%2.png").arg(stamp).arg(n);
  }
  const QString path = dir.filePath(name);
  // An empty folder must be caught here, as QDir would take it for the current directory and the
  // picture would land there.
  if (pictureFolder.isEmpty() || !utils::PictureFile::save(image, path, "PNG")) {
    command::AlertViewCommand::popUpPrompts(getLocaleString(QStringLiteral("bench_picture_failed")));
    return QString();
  }
  command::AlertViewCommand::popUpPrompts(
      getLocaleString(QStringLiteral("bench_picture_saved")) + QLatin1Char('\n') +
          QDir::toNativeSeparators(pictureFolder) + QLatin1Char('\n') + name,
      3000);
  return path;
}

void SettingToolView::sendUmeng(const QString& label) const {
  platform::mvc::Facade::getInstance().sendNotification(
      AppStr::SEND_UMENG, model::vo::UMengEventVO{UMENG_EVENT, label}.toMap());
}

void SettingToolView::send(const QString& name, const QString& type) const {
  platform::mvc::Facade::getInstance().sendNotification(name, QVariant(), type);
}

void SettingToolView::entered() {
  const auto stage = this->stage();
  if (!stage) return;
  // Drops the listeners of an earlier entry first, so entering twice does not leave two sets.
  left();
  stage_ = stage;
  stageTouches_ = std::make_shared<base::BaseTouchMethods>();
  const std::weak_ptr<const int> alive = lifeToken_;
  stageTouches_->touchEndedFunction = [this, alive](platform::display::TouchEvent& event) {
    if (!alive.expired()) touchEnded(event);
  };
  stageTouches_->addTouchEvent(stage);
  // A new window size moves the foot of the stage: the row follows it.
  resizeListener_ = stage->addEventListener(Event::RESIZE, [this, alive](Event&) {
    if (alive.expired()) return;
    layoutButtons();
  });
  // The stage may have changed size while the bar was off it, with no listener to tell.
  layoutButtons();
}

// Can be run repeatedly, which the destructor and entered() rely on: what is already cleared is
// skipped. The stage is held weakly, so it may be gone by now.
void SettingToolView::left() {
  if (stageTouches_) stageTouches_->removeTouchEvent();
  stageTouches_.reset();
  if (const auto stage = stage_.lock()) stage->removeEventListener(Event::RESIZE, resizeListener_);
  resizeListener_ = 0;
  stage_.reset();
}

void SettingToolView::touchEnded(platform::display::TouchEvent& event) {
  const auto touch = event.getTouch(static_cast<const platform::display::DisplayObject*>(nullptr),
                                    platform::display::TouchPhase::Ended);
  if (!touch) return;
  // Each opener is spared, because its own listener handles the same tap and closing here as well
  // would undo what that tap opened. A tap on new thus removes a clear confirmation but keeps its
  // own. The eye panel is spared too, so it can be used while open.
  if (!touch->isTouching(*shareButton)) showShareView(false);
  if (newConfirm_ && !touch->isTouching(*newButton)) newConfirm_->removeFromParent();
  if (clearConfirm_ && !touch->isTouching(*deleteButton)) clearConfirm_->removeFromParent();
  if (!touch->isTouching(*eyeAlertView) && !touch->isTouching(*eyeButton)) {
    eyeAlertView->removeFromParent();
  }
}

}  // namespace physics::view
