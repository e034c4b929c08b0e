/*
 * Fills the settings popup with its rows, the follow-us strip and the log-out button, and slides
 * sub-views in and out beside them. make() builds the frame and then calls fill(), which creates
 * the buttons the other methods rely on. A pressed row goes through rowTriggered() to
 * openSubView(), which moves the body out to the left, the sub-view in from the right, and
 * installs the back action that reverses both. knockDoor() undoes all this at once, without
 * animation, so that the next showing starts on the main page.
 */
#include "physics/view/popup_view/SettingPopup.h"

#include "physics/AppStr.h"
#include "physics/Locale.h"
#include "physics/TextureStr.h"
#include "physics/Version.h"
#include "physics/base/BaseButton.h"
#include "physics/base/BasePanelScreen.h"
#include "physics/base/BaseScale9Image.h"
#include "physics/data/UserData.h"
#include "physics/view/popup_view/AboutUsView.h"
#include "physics/view/popup_view/ChangePasswordView.h"
#include "physics/view/popup_view/UserFeedbackView.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Transitions.h"
#include "platform/anim/Tween.h"
#include "platform/display/Event.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/mvc/Facade.h"

namespace physics::view::popup_view {

using platform::display::Event;
using platform::display::TextField;

namespace {

constexpr double kArrowAlpha = 0.5;
constexpr double ROW_ICON_RIGHT = 30.0;
constexpr double kCodeAfterCaption = 80.0;
constexpr double kCodeGap = 100.0;
constexpr double kCodeCaptionDrop = 15.0;
constexpr double kFeedbackTop = 50.0;
constexpr double kFormTop = 40.0;

// The 10 x 10 size is only a start: auto-sizing grows the field to its text, and callers read its
// width and height to place it.
std::shared_ptr<TextField> label(const QString& text, double size) {
  auto field = std::make_shared<TextField>(10, 10, text, QStringLiteral("Verdana"), size,
                                           QColor(Qt::white));
  field->setAutoSize(platform::display::AutoSize::BothDirections);
  field->setTouchable(false);
  return field;
}

// The same picture without colour, alpha kept.
std::shared_ptr<platform::display::Texture> greyed(const platform::display::Texture& texture) {
  // Converted so that each pixel is one QRgb with colour not multiplied by alpha, which the cast
  // of the scan line below relies on.
  QImage image = texture.regionImage().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      // qGray weighs the channels 11, 16 and 5 out of 32, so pure red (255, 0, 0) becomes 2805 /
      // 32 = 87 in all three.
      const int g = qGray(line[x]);
      line[x] = qRgba(g, g, g, qAlpha(line[x]));
    }
  }
  return platform::display::Texture::fromImage(image);
}

// The labels are sent as written at the call sites and not looked up in the locale, so editing one
// changes the value that is reported.
void sendUmeng(const QString& label) {
  platform::mvc::Facade::getInstance().sendNotification(
      AppStr::SEND_UMENG, QVariantMap{{QStringLiteral("command"), QStringLiteral("btnclick_elec_set")},
                                      {QStringLiteral("label"), label}});
}

}  // namespace

SettingPopup::SettingPopup() = default;
SettingPopup::~SettingPopup() = default;

// fill() cannot move into the constructor: it adds to the body that build() makes, and its
// listeners need a popup that is already owned. A popup made through create() alone lacks the
// buttons that knockDoor() uses.
std::shared_ptr<SettingPopup> SettingPopup::make() {
  auto popup = PopupViewAbstract::create<SettingPopup>();
  popup->fill();
  return popup;
}

// For the default 1080-wide popup with its 1040-wide body this is 540 - 520 = 20, the x that
// build() gave the body, so sliding back ends exactly where it began.
double SettingPopup::centredBodyX() const { return bgW / 2 - bodyScrollContainer()->width() / 2; }

// Makes one full-width row and adds it to the body without placing it; positionCoordinates() does
// that later. With arrow the right end shows a picture that has a pressed version, otherwise the
// version text.
std::shared_ptr<base::BaseButton> SettingPopup::row(const QString& key, bool arrow) {
  auto button = std::make_shared<base::BaseButton>();
  button->setDefaultSkin(std::make_shared<base::BaseScale9Image>(
      getTexture(TextureStr::TEXTURE_ATLAS1, QStringLiteral("have_a_border_button_up"))));
  button->setDownSkin(std::make_shared<base::BaseScale9Image>(
      getTexture(TextureStr::TEXTURE_ATLAS1, QStringLiteral("have_a_border_button_down"))));
  button->textFormat->size = ROW_LABEL_SIZE;
  button->setLabel(getLocaleString(key));
  button->setHorizontalAlign(platform::display::HAlign::Left);
  button->setPaddingLeft(ROW_LABEL_LEFT);
  // The version text or the arrow stands at the row's right end, clear of any label.
  std::shared_ptr<platform::display::DisplayObject> icon;
  if (arrow) {
    auto up = std::make_shared<platform::display::Image>(
        getTexture(TextureStr::TEXTURE_ATLAS1, QStringLiteral("button_icon_up")));
    up->setAlpha(kArrowAlpha);
    auto down = std::make_shared<platform::display::Image>(
        getTexture(TextureStr::TEXTURE_ATLAS1, QStringLiteral("button_icon_down")));
    down->setAlpha(kArrowAlpha);
    button->setDownIcon(down);
    icon = up;
  } else {
    icon = label(Version::getVersion(), ROW_LABEL_SIZE);
  }
  const double rowH = BUTTON_HEIGHT * AppStr::H / AppStr::HH;
  button->setDefaultIcon(icon);
  button->setIconPosition(platform::controls::IconPosition::Manual);
  // Offsets are worked out from the row's constants and the icon's own size. A 40-wide icon in an
  // 850-wide row starts at 850 - 30 - 40 = 780, which leaves 30 free on the right.
  button->setIconOffsetX(BUTTON_WIDTH - ROW_ICON_RIGHT - icon->width());
  button->setIconOffsetY(rowH / 2 - icon->height() / 2);
  button->setSize(BUTTON_WIDTH, BUTTON_HEIGHT * AppStr::H / AppStr::HH);
  const std::weak_ptr<SettingPopup> weak = sharedAs<SettingPopup>();
  // Weak as well, since a button whose own listener held it by a shared pointer would never be
  // released.
  const std::weak_ptr<base::BaseButton> weakButton = button;
  button->addEventListener(Event::TRIGGERED, [weak, weakButton](Event&) {
    const auto self = weak.lock();
    const auto pressed = weakButton.lock();
    if (self && pressed) self->rowTriggered(pressed);
  });
  bodyScrollContainer()->addContent(button);
  return button;
}

void SettingPopup::fill() {
  setTitleTextFieldText(getLocaleString(QStringLiteral("settings")));
  setRightButtonLabel(getLocaleString(QStringLiteral("close")));

  checkUpdateButton = row(QStringLiteral("current_version"), false);
  userFeedbackButton = row(QStringLiteral("feedback"), true);
  changePasswordButton = row(QStringLiteral("modify_password"), true);
  aboutUsButton = row(QStringLiteral("about_us"), true);

  attentionUsSprite = std::make_shared<platform::display::Sprite>();
  // The transparent quad gives the strip its full width and height, whatever the caption and
  // pictures take up.
  attentionUsSprite->addChild(
      std::make_shared<platform::display::Quad>(BUTTON_WIDTH, FOLLOW_US_HEIGHT, QColor(0, 0, 0, 0)));
  auto caption = label(getLocaleString(QStringLiteral("follow_us")), ROW_LABEL_SIZE);
  caption->setPosition(ROW_LABEL_LEFT, FOLLOW_US_HEIGHT / 2 - caption->height() / 2);
  attentionUsSprite->addChild(caption);
  double x = caption->x() + caption->width() + kCodeAfterCaption;
  for (const auto& [picture, key] :
       {std::pair{QStringLiteral("weixinerweima"), QStringLiteral("wechat")},
        std::pair{QStringLiteral("weiboerweima"), QStringLiteral("blog")}}) {
    const auto texture = getTexture(TextureStr::TEXTURE_ATLAS1, picture);
    // A missing picture is skipped before x moves on, so the next one takes its place and no hole
    // is left.
    if (!texture) continue;
    auto code = std::make_shared<platform::display::Image>(texture);
    code->setPosition(x, FOLLOW_US_HEIGHT / 2 - code->height() / 2);
    attentionUsSprite->addChild(code);
    auto under = label(getLocaleString(key), 20);
    // The caption is centred under its picture: for a 140-wide picture and a 60-wide text it
    // starts 70 - 30 = 40 to the right of the picture's edge.
    under->setPosition(x + code->width() / 2 - under->width() / 2,
                       code->y() + code->height() + kCodeCaptionDrop);
    attentionUsSprite->addChild(under);
    x += code->width() + kCodeGap;
  }
  attentionUsSprite->setTouchable(false);
  bodyScrollContainer()->addContent(attentionUsSprite);

  logOutButton = std::make_shared<base::BaseButton>();
  logOutButton->setDefaultSkin(std::make_shared<base::BaseScale9Image>(
      getTexture(TextureStr::TEXTURE_ATLAS1, QStringLiteral("alert_button_up"))));
  logOutButton->setDownSkin(std::make_shared<base::BaseScale9Image>(
      getTexture(TextureStr::TEXTURE_ATLAS1, QStringLiteral("alert_button_down"))));
  // The grey skin is made from the normal one at run time and shows while knockDoor() has the
  // button disabled. Without the texture there is nothing to dereference, so no disabled skin is
  // set.
  if (const auto up = getTexture(TextureStr::TEXTURE_ATLAS1, QStringLiteral("alert_button_up"))) {
    logOutButton->setDisabledSkin(std::make_shared<base::BaseScale9Image>(greyed(*up)));
  }
  logOutButton->textFormat->size = ROW_LABEL_SIZE;
  logOutButton->setLabel(getLocaleString(QStringLiteral("exit_the_current_account")));
  logOutButton->setSize(BUTTON_WIDTH, BUTTON_HEIGHT * AppStr::H / AppStr::HH);
  const std::weak_ptr<SettingPopup> weak = sharedAs<SettingPopup>();
  logOutButton->addEventListener(Event::TRIGGERED, [weak](Event&) {
    const auto self = weak.lock();
    if (!self) return;
    sendUmeng(QStringLiteral("退出按钮"));
    // The popup leaves the top layer before the login panel is asked for, so it is not in the way
    // when the panel comes up. The login state itself is not changed here.
    self->removeFromDisplayList();
    platform::mvc::Facade::getInstance().sendNotification(AppStr::SHOW_LOGIN_PANEL_NOTIFICATION,
                                                          true);
  });
  bodyScrollContainer()->addContent(logOutButton);
  positionCoordinates();
}

// Stacks the visible rows, then the strip, then the log-out button. On a 1536-high stage a row is
// 90 and a gap 38.4, so rows follow each other every 128.4. Call it again after changing a row's
// visibility.
void SettingPopup::positionCoordinates() {
  const double rowH = BUTTON_HEIGHT * AppStr::H / AppStr::HH;
  const double gap = AppStr::H / 40.0;
  const double total = 5 * gap + 5 * rowH + FOLLOW_US_HEIGHT;
  const double bodyW = bodyScrollContainer()->width();
  const double start = (bodyScrollContainer()->height() - total) / 2;
  const double rowX = bodyW / 2 - BUTTON_WIDTH / 2;
  double y = start + gap;
  bool first = true;
  for (const auto& button : {checkUpdateButton, userFeedbackButton, changePasswordButton,
                             aboutUsButton}) {
    // A hidden row takes no space: y moves on only for a visible row after the first, so it ends
    // at the last visible one, below which the strip is placed.
    if (!button->visible()) continue;
    if (!first) y += rowH + gap;
    first = false;
    button->setPosition(rowX, y);
  }
  attentionUsSprite->setPosition(rowX, y + rowH + gap);
  logOutButton->setPosition(rowX, attentionUsSprite->y() + FOLLOW_US_HEIGHT + gap);
}

// Finds the row by comparing pointers. Each sub-view is made on its first opening and kept, so
// later openings show the same object again.
void SettingPopup::rowTriggered(const std::shared_ptr<base::BaseButton>& button) {
  if (button == userFeedbackButton) {
    sendUmeng(QStringLiteral("一键反馈"));
    if (!userFeedbackView) userFeedbackView = std::make_shared<UserFeedbackView>();
    openSubView(userFeedbackView, QStringLiteral("feedback"), kFeedbackTop);
  } else if (button == changePasswordButton) {
    sendUmeng(QStringLiteral("设置密码"));
    // Checked at the press, after the click has been reported, so presses by users who are not
    // logged in are counted too.
    if (!data::UserData::isLogin) {
      platform::mvc::Facade::getInstance().sendNotification(AppStr::NOT_LOGIN_NOTIFICATION);
      return;
    }
    if (!changePasswordView) changePasswordView = std::make_shared<ChangePasswordView>();
    openSubView(changePasswordView, QStringLiteral("modify_password"), kFormTop);
  } else if (button == aboutUsButton) {
    sendUmeng(QStringLiteral("关于我们"));
    // Takes the height of the body without the title bar, 1266 - 111 = 1155 with the default skins
    // on a 1536-high stage.
    if (!aboutUsView) aboutUsView = std::make_shared<AboutUsView>(bgH - titleBgHeight());
    openSubView(aboutUsView, QStringLiteral("about_us"), kFormTop);
  }
  // The version row does nothing.
}

// Moves an object from its present x to toX. The tween holds it weakly and does nothing once it is
// gone, and it runs under this popup's owner(), so that slides can be dropped together.
void SettingPopup::slide(const std::shared_ptr<platform::display::DisplayObject>& object,
                         double toX) {
  const std::weak_ptr<platform::display::DisplayObject> weak = object;
  auto tween = platform::anim::Juggler::main().tween(
      owner(), SLIDE_SECONDS,
      [weak] {
        const auto o = weak.lock();
        return o ? o->x() : 0.0;
      },
      [weak](double v) {
        if (const auto o = weak.lock()) o->setX(v);
      },
      toX);
  tween->setTransition(platform::anim::Transition::EaseOut);
}

void SettingPopup::openSubView(const std::shared_ptr<platform::display::DisplayObject>& view,
                               const QString& titleKey, double topOffset) {
  // Drops slides still running from an earlier opening or return; they would otherwise go on
  // writing the same x as the new ones.
  platform::anim::Juggler::main().removeByOwner(this);
  // The view starts at the popup's right edge, x 1080 by default and outside the clip, and comes
  // to rest at 540 - 425 = 115, while the body goes to -1040.
  view->setPosition(bgW, titleBgHeight() + topOffset);
  contentDisplayObjectContainer()->addChild(view);
  slide(view, bgW / 2 - BUTTON_WIDTH / 2);
  slide(bodyScrollContainer(), -bodyScrollContainer()->width());
  setTitleTextFieldText(getLocaleString(titleKey));
  showBackButton();
  const std::weak_ptr<SettingPopup> weak = sharedAs<SettingPopup>();
  const std::weak_ptr<platform::display::DisplayObject> weakView = view;
  // Replaced at each opening, so Back returns from the view opened last. The popup stores this
  // function itself, hence the weak pointers. The view stays a child of the content area, parked
  // beyond the right edge.
  backButtonTriggeredCallback = [weak, weakView] {
    const auto self = weak.lock();
    if (!self) return;
    self->hideBackButton();
    self->setTitleTextFieldText(self->getLocaleString(QStringLiteral("settings")));
    if (const auto v = weakView.lock()) self->slide(v, self->bgW);
    self->slide(self->bodyScrollContainer(), self->centredBodyX());
  };
}

void SettingPopup::knockDoor(const QVariant&) {
  ++refreshCount_;
  // Must come before the positions are set below, or a slide cut short by closing would move the
  // body or a view away again.
  platform::anim::Juggler::main().removeByOwner(this);
  for (const std::shared_ptr<platform::display::DisplayObject>& view :
       {std::static_pointer_cast<platform::display::DisplayObject>(userFeedbackView),
        std::static_pointer_cast<platform::display::DisplayObject>(changePasswordView),
        std::static_pointer_cast<platform::display::DisplayObject>(aboutUsView)}) {
    // Views that were never opened are null here, as casting an empty pointer gives an empty one.
    if (view) view->setX(bgW);
  }
  bodyScrollContainer()->setX(centredBodyX());
  // Switches at once instead of fading, which also stops any title-bar fade left from the last
  // showing.
  hideBackButton(false);
  rightButton()->setVisible(true);
  rightButton()->setAlpha(1.0);
  setRightButtonLabel(getLocaleString(QStringLiteral("close")));
  setTitleTextFieldText(getLocaleString(QStringLiteral("settings")));
  // The login state is read at this moment, so a login or logout shows on the button from the next
  // refresh on.
  logOutButton->setIsEnabled(data::UserData::isLogin);
  positionCoordinates();
}

}  // namespace physics::view::popup_view
