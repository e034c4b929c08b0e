/*
 * Shows the login form and, in the same popup, a registration page that slides in from the right
 * while the form leaves to the left. make() creates the popup, fills it and records it, so that
 * hideLoginPopup() can close it from elsewhere. An OK on the form goes through validate(); a good
 * entry is sent as LOGIN_COMMAND and closes the popup, a bad one shows a prompt and leaves it
 * open. knockDoor() puts the popup back to its login state without animation.
 */
#include "physics/view/popup_view/LoginPopup.h"

#include <QDesktopServices>
#include <QRegularExpression>

#include "physics/AppStr.h"
#include "physics/Locale.h"
#include "physics/TextureStr.h"
#include "physics/base/BaseButton.h"
#include "physics/base/BasePanelScreen.h"
#include "physics/command/AlertViewCommand.h"
#include "physics/model/UrlPathStr.h"
#include "physics/view/alert/AlertIconAssets.h"
#include "physics/view/popup_view/RegisterView.h"
#include "physics/view/popup_view/TextInputPassWord.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/controls/ButtonGroup.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/mvc/Facade.h"

namespace physics::view::popup_view {

namespace {

constexpr double kFormTop = 40.0;
constexpr double kForgotGap = 20.0;
constexpr double kForgotSize = 25.0;
constexpr double kCaptionSize = 25.0;
constexpr double kGroupAboveBottom = 120.0;
constexpr double kLineAboveGroup = 50.0;
constexpr double kCaptionAboveLine = 50.0;
constexpr double kPlatformGap = 44.0;

void openWithSystem(const QUrl& url) { QDesktopServices::openUrl(url); }

}  // namespace

// Weak, so this static does not keep a closed popup alive. It refers to the popup made last.
std::weak_ptr<LoginPopup> LoginPopup::LOGIN_POPUP;
// Can be replaced to catch the address instead of opening it; with an empty function the link does
// nothing.
std::function<void(const QUrl&)> LoginPopup::openInBrowser = openWithSystem;

LoginPopup::LoginPopup() = default;
LoginPopup::~LoginPopup() = default;

std::shared_ptr<LoginPopup> LoginPopup::make() {
  auto popup = PopupViewAbstract::create<LoginPopup>();
  // Runs after creation and not in the constructor, because fill() needs sharedAs(), which
  // requires an object already held by a shared_ptr.
  popup->fill();
  LOGIN_POPUP = popup;
  return popup;
}

// Answers the text to show, or an empty string when both entries pass. Both are checked before
// returning, so a user with two mistakes sees both, the one about the password on a new line.
QString LoginPopup::validate(const QString& account, const QString& password) {
  const Locale& locale = Locale::getInstance();
  QString message;
  if (account.isEmpty()) {
    message += locale.getProperty(QStringLiteral("please_enter_your_email"));
  } else {
    static const QRegularExpression address(QStringLiteral(
        "^[A-Za-z0-9_-]+(\\.[A-Za-z0-9_-]+)*@[A-Za-z0-9_-]+(\\.[A-Za-z0-9_-]+)+$"));
    static const QRegularExpression firstOfName(QStringLiteral("^[A-Za-z0-9_-]"));
    // An account without an @ is taken as a user name, of which only the first character is
    // checked: "ann" passes, ".ann" fails.
    const bool ok = account.contains(QLatin1Char('@')) ? address.match(account).hasMatch()
                                                      : firstOfName.match(account).hasMatch();
    if (!ok) message += locale.getProperty(QStringLiteral("your_email_is_wrong"));
  }
  if (password.isEmpty()) {
    message += QLatin1Char('\n') + locale.getProperty(QStringLiteral("please_enter_your_password"));
  } else {
    // Not anchored, so six allowed characters in a row anywhere are enough: "ab-cdefgh" passes
    // through "cdefgh", while "abc-def" fails although it has seven characters.
    static const QRegularExpression run(QStringLiteral("[A-Za-z0-9_]{6}"));
    if (!run.match(password).hasMatch()) {
      message += QLatin1Char('\n') + locale.getProperty(QStringLiteral("your_password_is_wrong"));
    }
  }
  return message;
}

void LoginPopup::hideLoginPopup() {
  const auto popup = LOGIN_POPUP.lock();
  // Does nothing when the popup has been destroyed or is no longer in a parent, so it may be
  // called at any time.
  if (popup && popup->parentObject()) popup->removeFromDisplayList();
}

void LoginPopup::fill() {
  setTitleTextFieldText(getLocaleString(QStringLiteral("login")));
  setRightButtonLabel(getLocaleString(QStringLiteral("close")));
  setLeftButtonLabel(getLocaleString(QStringLiteral("register")));
  if (Locale::language == 2) {
    leftButton()->defaultSkin()->setWidth(ENGLISH_LEFT_BUTTON_WIDTH);
    leftButton()->setWidth(ENGLISH_LEFT_BUTTON_WIDTH);
  }
  // The popup stores these callbacks itself; a strong reference in them would form a cycle and it
  // would never be freed.
  const std::weak_ptr<LoginPopup> weak = sharedAs<LoginPopup>();
  leftButtonTriggeredCallback = [weak] {
    if (const auto self = weak.lock()) self->showRegister();
  };
  backButtonTriggeredCallback = [weak] {
    if (const auto self = weak.lock()) self->backToLogin();
  };
  rightButtonTriggeredCallback = [] {};

  const auto& body = bodyScrollContainer();
  const double bodyW = body->width();

  caption_ = std::make_shared<platform::display::TextField>(
      bodyW, 40, getLocaleString(QStringLiteral("other_login")), QStringLiteral("Verdana"),
      kCaptionSize, QColor(0xC8CED6));
  caption_->setHAlign(platform::display::HAlign::Center);
  caption_->setTouchable(false);
  // Caption and line stay hidden until showThridPartyLoginInfo(), so no heading stands over an
  // empty row.
  caption_->setVisible(false);
  line_ = std::make_shared<platform::display::Image>(
      getTexture(TextureStr::TEXTURE_ATLAS1, QStringLiteral("line")));
  line_->setWidth(BUTTON_WIDTH);
  line_->setTouchable(false);
  line_->setVisible(false);
  buttonGroup_ = std::make_shared<platform::controls::ButtonGroup>();
  buttonGroup_->setDirection(platform::controls::LayoutDirection::Horizontal);
  buttonGroup_->setGap(kPlatformGap);
  body->addContent(caption_);
  body->addContent(line_);
  body->addContent(buttonGroup_);
  placePlatformRow();

  form_ = std::make_shared<TextInputPassWord>(
      getLocaleString(QStringLiteral("please_enter_your_email")),
      getLocaleString(QStringLiteral("please_enter_your_password")),
      getLocaleString(QStringLiteral("ok")), false, true, false, true);
  form_->setPosition(bodyW / 2 - form_->ww / 2, kFormTop);
  form_->okButtonTriggered = [weak](const QString& a, const QString& p) {
    if (const auto self = weak.lock()) self->loginTriggered(a, p);
  };
  body->addContent(form_);

  forgot_ = std::make_shared<base::BaseButton>();
  forgot_->setDefaultSkin(std::make_shared<platform::display::Quad>(40, 40, QColor(0, 0, 0, 0)));
  forgot_->textFormat->size = kForgotSize;
  forgot_->setLabel(getLocaleString(QStringLiteral("forgot_password")));
  // The label decides the button's width, so it is laid out here, before width() is used to align
  // its right edge with that of the form.
  forgot_->validate();
  forgot_->setPosition(form_->x() + form_->ww - forgot_->width(),
                       form_->y() + form_->hh + kForgotGap);
  forgot_->addEventListener(platform::display::Event::TRIGGERED, [](platform::display::Event&) {
    // A web page only: the address is a setting, never run as a command.
    const QUrl url(model::UrlPathStr::getInstance().FORGOT_PASSWORD);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("https") && scheme != QLatin1String("http"))) {
      return;
    }
    if (openInBrowser) openInBrowser(url);
  });
  body->addContent(forgot_);
}

void LoginPopup::showThridPartyLoginInfo() {
  caption_->setVisible(true);
  line_->setVisible(true);
  // Placed again because buttons added to the group since fill() change its width and height.
  placePlatformRow();
}

void LoginPopup::placePlatformRow() {
  const auto& body = bodyScrollContainer();
  const double bodyW = body->width();
  // The row's size follows its buttons, so it is measured before it is placed.
  buttonGroup_->validate();
  // Works upwards from the bottom: in a body 700 high with a row of 80, the row starts at 700 -
  // 120 - 80 = 500, the line at 450 and the caption at 400.
  const double groupBottom = body->height() - kGroupAboveBottom;
  buttonGroup_->setPosition(bodyW / 2 - buttonGroup_->width() / 2,
                            groupBottom - buttonGroup_->height());
  line_->setPosition(bodyW / 2 - BUTTON_WIDTH / 2, buttonGroup_->y() - kLineAboveGroup);
  caption_->setPosition(0, line_->y() - kCaptionAboveLine);
}

// Moves the object from wherever it is now to toX, changing x alone. The weak reference lets the
// object go away during the slide; the remaining steps then do nothing.
void LoginPopup::slide(const std::shared_ptr<platform::display::DisplayObject>& object,
                       double toX) {
  const std::weak_ptr<platform::display::DisplayObject> weak = object;
  platform::anim::Juggler::main().tween(
      owner(), SLIDE_SECONDS,
      [weak] {
        const auto o = weak.lock();
        return o ? o->x() : 0.0;
      },
      [weak](double x) {
        if (const auto o = weak.lock()) o->setX(x);
      },
      toX);
}

void LoginPopup::showRegister() {
  const auto& body = bodyScrollContainer();
  // Built at the first visit and kept, so later visits show the same view again.
  if (!registerView_) {
    registerView_ = std::make_shared<RegisterView>();
    contentDisplayObjectContainer()->addChild(registerView_);
  }
  // Slides still running would go on writing x and pull against the new ones.
  platform::anim::Juggler::main().removeByOwner(this);
  // Starts just beyond the right edge at every visit, level with the login form. With bgW 1200 and
  // a button width of 800 it would come to rest at x 200, centred.
  registerView_->setPosition(bgW, body->y() + kFormTop);
  slide(registerView_, bgW / 2 - BUTTON_WIDTH / 2);
  // Minus its own width puts the body's right edge at x 0.
  slide(body, -body->width());
  setTitleTextFieldText(getLocaleString(QStringLiteral("register")));
  showBackButton();
}

void LoginPopup::backToLogin() {
  hideBackButton();
  setTitleTextFieldText(getLocaleString(QStringLiteral("login")));
  // The registration view is only moved out past the right edge; it remains a child for the next
  // visit.
  slide(registerView_, bgW);
  slide(bodyScrollContainer(), bgW / 2 - bodyScrollContainer()->width() / 2);
}

void LoginPopup::knockDoor(const QVariant&) {
  ++refreshCount_;
  // Has to come before the positions are set, or a running slide would overwrite them at its next
  // step.
  platform::anim::Juggler::main().removeByOwner(this);
  if (registerView_) registerView_->setX(bgW);
  bodyScrollContainer()->setX(bgW / 2 - bodyScrollContainer()->width() / 2);
  setTitleTextFieldText(getLocaleString(QStringLiteral("login")));
  hideBackButton(false);
  // Set outright, whatever state a switch between the pages left the two buttons in; their labels
  // follow below.
  for (const auto& button : {leftButton(), rightButton()}) {
    button->setVisible(true);
    button->setAlpha(1.0);
  }
  setLeftButtonLabel(getLocaleString(QStringLiteral("register")));
  setRightButtonLabel(getLocaleString(QStringLiteral("close")));
}

void LoginPopup::loginTriggered(const QString& account, const QString& password) {
  const QString message = validate(account, password);
  if (!message.isEmpty()) {
    // Returns with the form still open, so the entry can be corrected.
    command::AlertViewCommand::popUpPrompts(message, PROMPT_MS, alert::AlertIconAssets::failureFace());
    return;
  }
  platform::mvc::Facade::getInstance().sendNotification(
      AppStr::LOGIN_COMMAND,
      QVariantMap{{QStringLiteral("url"), model::UrlPathStr::getInstance().LOGIN_URL},
                  {QStringLiteral("username"), account},
                  {QStringLiteral("password"), password}});
  command::AlertViewCommand::popUpPrompts(getLocaleString(QStringLiteral("loading")), -1,
                                          alert::AlertIconAssets::loading());
  // Closing comes last. The form's callback holds a strong reference during this call, so the
  // popup outlives its own removal until the method returns.
  removeFromDisplayList();
}

}  // namespace physics::view::popup_view
