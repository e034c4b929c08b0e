/*
 * Builds the header bar, lays it out and turns its controls' events into notifications. The
 * constructor makes the parts and create() then attaches the listeners, so a view made without
 * create() sends nothing. Account changes enter through changeState(), which sets the label and
 * either starts an avatar download or goes straight to updateIcon(). Icon changes meet in
 * setAccountIcons(), which reruns layout(). avatarRequest_ ties a download to the state that
 * started it, so that a late answer can't change a newer one.
 */
#include "physics/view/HeaderView.h"

#include <algorithm>

#include "physics/AppStr.h"
#include "physics/Locale.h"
#include "physics/TextureStr.h"
#include "physics/base/BaseButton.h"
#include "physics/base/BaseScale9Image.h"
#include "physics/base/BaseToggleButton.h"
#include "physics/data/UserData.h"
#include "physics/media/SoundConst.h"
#include "physics/mediator/PopupViewMediator.h"
#include "platform/display/Event.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/io/XmlNode.h"
#include "platform/mvc/Facade.h"
#include "platform/net/HttpClient.h"

namespace physics::view {

using base::BaseButton;
using base::BaseScale9Image;
using base::BaseToggleButton;
using data::UserData;
using platform::display::DisplayObject;
using platform::display::Event;
using platform::display::Image;
using platform::display::TextField;

namespace {

void send(const QString& name, const QVariant& body = {}, const QString& type = {}) {
  platform::mvc::Facade::getInstance().sendNotification(name, body, type);
}

// The y that centres an item in the bar: a bar 100 high and an item 40 high give 30.
double centredY(double headerHeight, double height) {
  return headerHeight / 2 - height / 2;
}

}  // namespace

// listen() needs weak pointers to the view, which exist once a shared_ptr owns it, so it can't be
// part of the constructor.
std::shared_ptr<HeaderView> HeaderView::create() {
  auto view = std::make_shared<HeaderView>();
  view->listen();
  return view;
}

std::shared_ptr<Image> HeaderView::atlasImage(const QString& region) const {
  // A missing region gives an empty picture rather than a bar that cannot be built.
  return std::make_shared<Image>(getTexture(TextureStr::TEXTURE_ATLAS1, region));
}

HeaderView::HeaderView() {
  // 1. The background; its picture's height is the header's.
  const auto titleBg = getTexture(TextureStr::TEXTURE_ATLAS1, QStringLiteral("title_bg"));
  background_ = std::make_shared<BaseScale9Image>(titleBg);
  // Without the picture the height already in AppStr stays in force.
  if (titleBg) AppStr::HEADER_VIEW_HEIGHT = titleBg->height();
  const double h = AppStr::HEADER_VIEW_HEIGHT;
  background_->setSize(AppStr::W, h);

  // 2. The logo toggle, its skin made 30 lower than the bar; the logo background behind it.
  auto logo = atlasImage(getLocaleString(QStringLiteral("title_logo")));
  // Clamped, since a bar lower than 30 would give the logo a negative height.
  logo->setHeight(std::max(0.0, h - LOGO_MARGIN));
  logoToggle_ = std::make_shared<BaseToggleButton>();
  logoToggle_->setDefaultSkin(logo);
  logoBg_ = std::make_shared<BaseScale9Image>(
      getTexture(TextureStr::TEXTURE_ATLAS1, QStringLiteral("title_logo_bg")));
  logoBg_->setSize(logo->width() + LOGO_MARGIN, h);

  // 3. The title: the toolbox's name in the language of the texts.
  const platform::io::XmlNode document = UserData::EXPERIMENT_XML();
  const platform::io::XmlNode* menu = document.child(u"menu");
  const bool english = Locale::TYPE == QLatin1String("en_US");
  // zh_CN takes the "name" attribute and every other language "ename". The font size is chosen
  // separately: 30 for en_US, 45 for the rest. A document without a menu gives an empty title.
  const QString titleText =
      menu ? menu->attribute(Locale::TYPE == QLatin1String("zh_CN") ? u"name" : u"ename")
           : QString();
  title_ = std::make_shared<TextField>(0, 0, titleText, QStringLiteral("Verdana"),
                                       english ? 30.0 : 45.0, QColor(Qt::white), true);
  title_->setAutoSize(platform::display::AutoSize::BothDirections);
  title_->setWordWrap(false);
  title_->setTouchable(false);

  // 4. The account button: its label right of the icon, 10 further right.
  headButton = std::make_shared<BaseButton>();
  headButton->textFormat->font = QStringLiteral("Verdana");
  headButton->textFormat->size = 30;
  headButton->textFormat->color = QColor(Qt::white);
  headButton->setLabelOffsetX(10);
  headButton->setLabel(getLocaleString(QStringLiteral("not_logged")));

  // 5. Skins and icons.
  headUp_ = atlasImage(QStringLiteral("head_button_up"));
  headDown_ = atlasImage(QStringLiteral("head_button_down"));
  // Reaches layout() through setAccountIcons(), but built_ is still false, so layout() returns
  // before it touches parts that don't exist yet, such as divider_.
  signedOutIcons();
  muteToggle_ = std::make_shared<BaseToggleButton>();
  muteToggle_->setDefaultSkin(atlasImage(QStringLiteral("mute_toggle_button_on_up")));
  muteToggle_->setDownSkin(atlasImage(QStringLiteral("mute_toggle_button_on_down")));
  muteToggle_->setDefaultSelectedSkin(atlasImage(QStringLiteral("mute_toggle_button_off_up")));
  muteToggle_->setSelectedDownSkin(atlasImage(QStringLiteral("mute_toggle_button_off_down")));
  setButton_ = std::make_shared<BaseButton>();
  setButton_->setDefaultSkin(atlasImage(QStringLiteral("set_button_up")));
  setButton_->setDownSkin(atlasImage(QStringLiteral("set_button_down")));
  divider_ = atlasImage(QStringLiteral("title_shugang"));
  divider_->setTouchable(false);
  man_ = atlasImage(QStringLiteral("header_man"));
  lady_ = atlasImage(QStringLiteral("header_lady"));
  // Both default avatars take three quarters of the signed-out icon's size, so an 80 by 80 icon
  // gives 60 by 60.
  for (const auto& picture : {man_, lady_}) {
    picture->setWidth(headUp_->width() * AVATAR_SHARE);
    picture->setHeight(headUp_->height() * AVATAR_SHARE);
  }

  // 6. Children in their order; the layout once they are all there.
  addChild(background_);
  addChild(logoBg_);
  addChild(logoToggle_);
  addChild(title_);
  addChild(muteToggle_);
  addChild(setButton_);
  addChild(divider_);
  addChild(headButton);
  // Set once every part layout() reads has been made; from here on layout() does its work.
  built_ = true;
  layout();
}

HeaderView::~HeaderView() = default;

void HeaderView::listen() {
  // The listeners sit on controls the view owns, so strong pointers in them would keep the view
  // alive for good.
  const std::weak_ptr<HeaderView> weak = sharedAs<HeaderView>();
  logoToggle_->addEventListener(Event::TRIGGERED, [weak](Event&) {
    // Reported before the toggle flips: false on the first tap.
    if (const auto self = weak.lock())
      send(AppStr::LOGO_BUTTON_TRIGGERED, self->logoToggle_->isSelected());
  });
  headButton->addEventListener(Event::TRIGGERED,
                               [](Event&) { send(AppStr::SHOW_LOGIN_PANEL_NOTIFICATION); });
  // The body is 1 for a selected toggle and 0 otherwise; the notification's type tells the sound
  // command that this is about muting.
  muteToggle_->addEventListener(Event::CHANGE, [weak](Event&) {
    if (const auto self = weak.lock()) {
      send(AppStr::DO_SOUND_CHANNEL_COMMAND, self->muteToggle_->isSelected() ? 1 : 0,
           media::SoundConst::SET_MUTE);
    }
  });
  setButton_->addEventListener(Event::TRIGGERED,
                               [](Event&) { send(mediator::PopupViewMediator::SET_BUTTON); });
  // The account button is placed by its right edge, so a longer name or another icon has to move
  // its x.
  headButton->addEventListener(Event::RESIZE, [weak](Event&) {
    if (const auto self = weak.lock()) self->layout();
  });
}

void HeaderView::layout() {
  // Placing the parts may itself bring on a RESIZE that calls back in here; layingOut_ stops that
  // nested run.
  if (layingOut_ || !built_) return;
  layingOut_ = true;
  const double h = AppStr::HEADER_VIEW_HEIGHT;
  divider_->setPosition(DIVIDER_X, centredY(h, divider_->height()));
  logoToggle_->setPosition(LOGO_X, centredY(h, logoToggle_->height()));
  title_->setPosition(logoToggle_->x() + logoToggle_->width() + TITLE_GAP,
                      centredY(h, title_->height()));

  const double dividerRight = divider_->x() + divider_->width();
  const double space = AppStr::W - dividerRight;
  const double group = muteToggle_->width() + setButton_->width() + BUTTON_GAP;
  // Centres the mute and settings buttons as one group between the divider and the right edge.
  // With W 2048, a divider ending at 1578 and two buttons 60 wide, the group is 180 wide, so they
  // stand at 1578 + 235 - 90 = 1723 and 1843.
  muteToggle_->setPosition(dividerRight + space / 2 - group / 2,
                           centredY(h, muteToggle_->height()));
  setButton_->setPosition(muteToggle_->x() + muteToggle_->width() + BUTTON_GAP,
                          centredY(h, setButton_->height()));

  const auto& icon = headButton->defaultIcon();
  // The right edge stays 30 left of the divider: at 1574, a button 200 wide gets x 1344. The y
  // follows the icon's height where there is one, so the label's height doesn't shift it.
  headButton->setPosition(divider_->x() - headButton->width() - ACCOUNT_GAP,
                          centredY(h, icon ? icon->height() : headButton->height()));
  layingOut_ = false;
}

void HeaderView::setAccountIcons(std::shared_ptr<DisplayObject> up,
                                 std::shared_ptr<DisplayObject> down) {
  headButton->setDefaultIcon(std::move(up));
  headButton->setDownIcon(std::move(down));
  // The button's y depends on the icon's height, so a swap needs a layout even if no RESIZE
  // follows.
  layout();
}

void HeaderView::signedOutIcons() {
  setAccountIcons(headUp_, headDown_);
}

void HeaderView::changeHeader(int gender) {
  const auto& picture = gender == 1 ? man_ : lady_;
  // One picture serves as both the normal and the pressed icon.
  setAccountIcons(picture, picture);
}

void HeaderView::changeState(const std::shared_ptr<UserData>& record, bool isLogin) {
  // Whatever download runs was started for an earlier state.
  ++avatarRequest_;
  // Cleared here because the callback of an outdated download returns before it reaches its own
  // reset.
  loadingAvatar_ = false;
  if (!isLogin || !record) {
    headButton->setLabel(getLocaleString(QStringLiteral("not_logged")));
    signedOutIcons();
    return;
  }
  // The username stands in for an empty nickname.
  headButton->setLabel(!record->nickname().isEmpty() ? record->nickname() : record->username());
  layout();
  const QString address = record->usericon();
  if (!address.isEmpty()) {
    loadAvatar(record, address);
  } else {
    // Without an address there is nothing to fetch, and updateIcon() falls back to the gender
    // picture.
    updateIcon(record);
  }
}

void HeaderView::loadAvatar(const std::shared_ptr<UserData>& record, const QString& address) {
  const QUrl url(address);
  const QString scheme = url.scheme().toLower();
  // Only a picture from the web; a file or any other kind of address is not fetched.
  if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
    return;
  }
  loadingAvatar_ = true;
  // The callback compares this copy with the current number: if request 4 is running and
  // changeState() raises the number to 5, the answer to 4 is dropped.
  const quint64 request = avatarRequest_;
  const std::weak_ptr<HeaderView> weak = sharedAs<HeaderView>();
  // Held weakly, so a download doesn't keep a signed-out user's record alive.
  const std::weak_ptr<UserData> forRecord = record;
  platform::net::HttpOptions options;
  options.timeoutMs = AVATAR_WAIT_MS;
  options.totalTimeoutMs = AVATAR_TOTAL_MS;
  options.maxBytes = AVATAR_MAX_BYTES;
  platform::net::HttpClient::instance().getPicture(
      url, owner(),
      [weak, forRecord, address, request](const platform::net::HttpResult& result,
                                          const QImage& picture) {
        const auto self = weak.lock();
        // Checked before loadingAvatar_ is cleared, since the flag may by now belong to a newer
        // download.
        if (!self || request != self->avatarRequest_) return;
        self->loadingAvatar_ = false;
        const auto user = forRecord.lock();
        // Dropped unless the same user is still signed in with the same avatar address.
        if (!UserData::isLogin || !user || user != UserData::getInstance() ||
            user->usericon() != address) {
          return;
        }
        if (!result.ok || picture.isNull()) return;
        // Stored before updateIcon(), which takes the picture from the record and would show the
        // gender picture if it were null.
        user->userIconBitmapData = picture;
        self->updateIcon(user);
      },
      options);
}

// Shows the downloaded avatar when the record has both an address and a picture, otherwise the
// gender picture. The mask, image and holder are made on first use and kept for later avatars.
void HeaderView::updateIcon(const std::shared_ptr<UserData>& record) {
  if (!record->usericon().isEmpty() && !record->userIconBitmapData.isNull()) {
    if (!mask_) mask_ = atlasImage(QStringLiteral("head_button_mask"));
    // The earlier picture goes with its texture.
    const auto texture = platform::display::Texture::fromImage(record->userIconBitmapData);
    if (!avatar_) {
      avatar_ = std::make_shared<Image>(texture);
    } else {
      avatar_->setTexture(texture);
      // A new picture may have other dimensions, and the scale and y below are worked out from its
      // own size.
      avatar_->readjustSize();
    }
    // Fits the picture's width to the mask and keeps its proportions: under an 80 by 80 mask, a
    // 200 by 300 picture is scaled by 0.4 to 80 by 120 and gets y 40 - 60 = -20, so the mask cuts
    // 20 off the top and bottom.
    const double scale = texture->width() > 0 ? mask_->width() / texture->width() : 1.0;
    avatar_->setScale(scale);
    avatar_->setPosition(0, mask_->height() / 2 - avatar_->height() / 2);
    // Needed once, because later avatars change the texture of the same avatar_ inside this
    // holder.
    if (!holder_) {
      holder_ = std::make_shared<platform::display::Sprite>();
      holder_->addChild(avatar_);
      holder_->setMask(mask_);
    }
    setAccountIcons(holder_, holder_);
    return;
  }
  // Drops a picture left from an address the record no longer has.
  record->userIconBitmapData = QImage();
  changeHeader(record->gender());
}

}  // namespace physics::view
