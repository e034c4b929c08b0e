/*
 * Lays out one saved experiment from top to bottom in the constructor, where the picture's height
 * decides the position of everything below it. A single touch listener then serves the whole row:
 * touched() tells taps from drags and passes a tap to open() or remove(). Both do nothing without
 * a record or once deletion has begun. remove() deletes the stored data at once and only then
 * animates the row away, and leaving the stage ends the row's use, since its touch handlers and
 * picture are dropped.
 */
#include "physics/view/popup_view/ExperimentView.h"

#include <QColor>
#include <QLineF>

#include "physics/AppStr.h"
#include "physics/SoundStr.h"
#include "physics/TextureStr.h"
#include "physics/data/ExperimentData.h"
#include "physics/data/UserData.h"
#include "physics/media/KVSound.h"
#include "physics/model/PhysicsDataProxy.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/device/UncaughtErrors.h"
#include "platform/display/Event.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"

namespace physics::view::popup_view {

using platform::display::Event;
using platform::display::TextField;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {

constexpr double kInset = 20.0;
constexpr double kTitleHeight = 60.0;
constexpr double kBackdropMargin = 10.0;
constexpr double kNoPictureHeight = 150.0;

// True when `object` is `target` or lies inside it.
bool within(const platform::display::DisplayObject* object,
            const platform::display::DisplayObject* target) {
  // Climbs the parent chain, so a touch on a nested child counts as well. A null object gives
  // false.
  for (; object; object = object->parentObject()) {
    if (object == target) return true;
  }
  return false;
}

}  // namespace

ExperimentView::ExperimentView(std::shared_ptr<data::ExperimentData> record)
    : experimentData(std::move(record)) {
  // A row without a record is still built, with empty texts and no picture.
  const QString title = experimentData ? experimentData->title() : QString();
  const QString date = experimentData ? experimentData->date() : QString();
  const QString content = experimentData ? experimentData->content() : QString();

  nameTextField = std::make_shared<TextField>(WIDTH * 0.62, kTitleHeight, title,
                                              QStringLiteral("Verdana"), 38.0, QColor(0xFFFFFF));
  nameTextField->setBold(true);
  nameTextField->setPosition(kInset, kInset);
  nameTextField->setTouchable(false);
  addChild(nameTextField);
  auto dateField = std::make_shared<TextField>(WIDTH * 0.3, kTitleHeight, date,
                                               QStringLiteral("Verdana"), 28.0, QColor(0xAAB2BD));
  dateField->setHAlign(platform::display::HAlign::Right);
  // The date box is 288 wide and ends at x 940; the title box ends at about 615, so the two cannot
  // overlap.
  dateField->setPosition(WIDTH - kInset - WIDTH * 0.3, kInset);
  dateField->setTouchable(false);
  addChild(dateField);

  const double pictureTop = kInset * 2 + kTitleHeight;
  double pictureH = kNoPictureHeight;
  // Only a picture whose pixels agree with its size is rebuilt.
  const QImage picture = experimentData
                             ? data::ExperimentData::imageOf(experimentData->bitmapDataByteArray(),
                                                             experimentData->bitmapWidth(),
                                                             experimentData->bitmapHeight())
                             : QImage();
  if (!picture.isNull()) {
    // Keeps the picture's proportions at the fixed width: 400 by 200 pixels give 300 * 200 / 400 =
    // 150. The constant is a double, so the division is not cut to a whole number. The null test
    // before it also keeps an empty picture from dividing by zero.
    pictureH = THUMBNAIL_WIDTH * picture.height() / picture.width();
  }
  // Reaches 10 units beyond the picture on each side, and is drawn at the default height when
  // there is no picture. It is added before the thumbnail so that it lies behind it.
  auto backdrop = std::make_shared<platform::display::Quad>(THUMBNAIL_WIDTH + 2 * kBackdropMargin,
                                                            pictureH + 2 * kBackdropMargin,
                                                            QColor(255, 255, 255, 128));
  backdrop->setPosition(kInset, pictureTop);
  addChild(backdrop);
  if (!picture.isNull()) {
    thumbnail_ =
        std::make_shared<platform::display::Image>(platform::display::Texture::fromImage(picture));
    thumbnail_->setName(QStringLiteral("tesmarolimage"));
    thumbnail_->setWidth(THUMBNAIL_WIDTH);
    thumbnail_->setHeight(pictureH);
    thumbnail_->setPosition(kInset + kBackdropMargin, pictureTop + kBackdropMargin);
    addChild(thumbnail_);
  }

  // Comes to 20 + 300 + 20 + 40 = 380, which leaves the description 560 units up to the right
  // inset.
  const double textX = kInset + THUMBNAIL_WIDTH + 2 * kBackdropMargin + kInset * 2;
  contentTextField = std::make_shared<TextField>(WIDTH - textX - kInset, pictureH, content,
                                                 QStringLiteral("Verdana"), 30.0, QColor(0xD5DAE0));
  contentTextField->setWordWrap(true);
  contentTextField->setPosition(textX, pictureTop + kBackdropMargin);
  contentTextField->setTouchable(false);
  addChild(contentTextField);

  // With the default picture height of 150 the line lies at 100 + 150 + 20 + 40 = 310, and the
  // touch area made below ends at 330.
  const double lineY = pictureTop + pictureH + 2 * kBackdropMargin + kInset * 2;
  auto line = std::make_shared<platform::display::Image>(
      getTexture(TextureStr::TEXTURE_ATLAS1, QStringLiteral("line")));
  line->setWidth(WIDTH - 2 * kInset);
  line->setHeight(2.0);
  line->setPosition(kInset, lineY);
  line->setTouchable(false);
  addChild(line);
  auto button = std::make_shared<platform::display::Image>(
      getTexture(TextureStr::TEXTURE_ATLAS1, QStringLiteral("delete_button_up")));
  button->setName(QStringLiteral("deleteButton"));
  // The button's lower edge stays 8 units above the line whatever the height of its texture.
  button->setPosition(WIDTH - kInset - button->width(), lineY - button->height() - 8.0);
  deleteButton_ = button;
  addChild(button);
  // The whole row takes touches, so a drag on it scrolls the list.
  addChildAt(std::make_shared<platform::display::Quad>(WIDTH, lineY + kInset, QColor(0, 0, 0, 0)),
             0);

  addTouchListener([this](TouchEvent& event) { touched(event); });
  addEventListener(Event::REMOVED_FROM_STAGE, [this](Event& event) {
    // The event can arrive with another object as its target; only the row's own removal may clear
    // it.
    if (event.target() != this) return;
    // Rows are made anew at each showing: this one releases its picture and its handlers.
    removeTouchListeners();
    if (thumbnail_) thumbnail_->removeFromParent();
    thumbnail_.reset();
  });
}

ExperimentView::~ExperimentView() = default;

void ExperimentView::touched(TouchEvent& event) {
  const auto touch = event.getTouch(this);
  if (!touch) return;
  if (touch->phase() == TouchPhase::Began) {
    // Stage coordinates are used because the row itself moves under the finger while the list
    // scrolls; a drag measured inside the row could look like no movement.
    touchStart_ = touch->globalPosition();
    touchStarted_ = true;
    return;
  }
  // An end counts only after a beginning seen by this row, and each beginning is used up by one
  // end.
  if (touch->phase() != TouchPhase::Ended || !touchStarted_) return;
  touchStarted_ = false;
  // The limit itself is no longer a tap: a shift of (9, 12) is exactly 15 and is ignored, while
  // (8, 12) is about 14.4 and passes. Only the start and end points are compared, not the path
  // between them.
  if (QLineF(touchStart_, touch->globalPosition()).length() >= TAP_DISTANCE) return;
  const auto target = touch->target();
  if (thumbnail_ && within(target.get(), thumbnail_.get())) {
    open();
  } else if (deleteButton_ && within(target.get(), deleteButton_.get())) {
    remove();
  }
}

void ExperimentView::open() {
  if (!experimentData || deleting_) return;
  auto& facade = platform::mvc::Facade::getInstance();
  // The record travels as the notification's object. The command goes out before onOpened, so
  // opening has been requested by the time the list is told to close.
  facade.sendNotification(
      platform::mvc::Notification::withObject(AppStr::OPEN_EXPERIMENT_COMMAND, experimentData));
  if (onOpened) onOpened();
  facade.sendNotification(
      AppStr::SEND_UMENG,
      QVariantMap{{QStringLiteral("command"), QStringLiteral("btnclick_elec2")},
                  {QStringLiteral("label"), QStringLiteral("我的实验_list_click")}});
}

void ExperimentView::remove() {
  if (deleting_ || !experimentData) return;
  // Set before anything else, so that further taps during the animation neither delete twice nor
  // open a record that is gone.
  deleting_ = true;
  if (const auto sound = getSound(SoundStr::DELETE_SOUND)) {
    platform::device::UncaughtErrors::guard([&] { sound->play(); });
  }
  // The file goes at the tap: closing the list during the animation cannot keep it.
  const auto proxy = platform::mvc::Facade::getInstance().retrieveProxyAs<model::PhysicsDataProxy>(
      model::PhysicsDataProxy::NAME);
  // Without a registered proxy nothing is deleted from storage, but the row still shrinks away.
  if (proxy)
    proxy->deleteExperimentData(experimentData->name(), data::UserData::getInstance()->userid());
  // Shrink about the lower right corner and fade out.
  const double w = width();
  const double h = height();
  const double x0 = x();
  const double y0 = y();
  // The animation holds the row only weakly, so it does not keep a row alive that the list has let
  // go.
  const std::weak_ptr<ExperimentView> weak = sharedAs<ExperimentView>();
  auto tween = platform::anim::Juggler::main().tween(
      owner(), DELETE_SECONDS,
      [weak] {
        const auto self = weak.lock();
        return self ? self->alpha() : 0.0;
      },
      [weak, w, h, x0, y0](double a) {
        const auto self = weak.lock();
        if (!self) return;
        // One value drives opacity, scale and position. For a row 960 by 400, a = 0.5 halves the
        // size and moves it by (480, 200), so the lower right corner stays at (x0 + 960, y0 +
        // 400).
        self->setAlpha(a);
        self->setScale(a);
        self->setPosition(x0 + w * (1 - a), y0 + h * (1 - a));
        // Called after the new scale and position are set, so the list lays itself out from the
        // current values.
        if (self->onShrinkStep) self->onShrinkStep();
      },
      0.0);
  tween->onComplete([weak] {
    // Taking the row off the stage also runs the removal handler from the constructor, which frees
    // the picture.
    if (const auto self = weak.lock()) self->removeFromParent();
  });
}

}  // namespace physics::view::popup_view
