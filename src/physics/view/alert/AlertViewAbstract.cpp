/*
 * Assembles a modal alert from parts that overridable hooks supply, and measures each part as it
 * arrives so that the next can be placed against it. build() runs once, adds up the full size in
 * bgW and bgH and hangs one shared handler on the buttons, which picks a callback by comparing the
 * event's target. The body is filled later by the two update methods, which centre text or a
 * picture using those totals, so they give useful positions only after build(). Text and picture
 * share the body: setting a text takes the picture out of view, so a caller wanting both sets the
 * text first.
 */
#include "physics/view/alert/AlertViewAbstract.h"

#include "physics/TextureStr.h"
#include "physics/base/BaseButton.h"
#include "physics/base/BaseScale9Image.h"
#include "platform/display/Event.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"

namespace physics::view::alert {

using platform::display::DisplayObject;
using platform::display::Event;
using platform::display::Image;
using platform::display::TextField;

namespace {
const QString kBodySkin = QStringLiteral("popup_bg_skin");
const QString kTitleSkin = QStringLiteral("popup_bg_title_skin");
const QString kButtonUp = QStringLiteral("button_up");
const QString kButtonDown = QStringLiteral("button_down");
constexpr double kTitleFontSize = 35.0;
constexpr double kBodyFontSize = 25.0;
constexpr unsigned kBodyColor = 0xCCCCCC;
// The body text is this much narrower than the body, and stands this much above its middle.
constexpr double kBodyTextInset = 20.0;
constexpr double kBodyTextLift = 20.0;
// The title text sits this much below the title bar's middle.
constexpr double kTitleDrop = 7.0;
}  // namespace

AlertViewAbstract::AlertViewAbstract(const QString& titleText) : titleText_(titleText) {}

AlertViewAbstract::~AlertViewAbstract() = default;

std::shared_ptr<DisplayObject> AlertViewAbstract::atlasImage(const QString& region) const {
  return std::make_shared<Image>(getTexture(TextureStr::TEXTURE_ATLAS1, region));
}

void AlertViewAbstract::build() {
  if (built_) return;
  // Set before the hooks run, so a hook that reaches build() again returns at once instead of
  // adding a second set of parts.
  built_ = true;

  bodySkin_ = alertBackgroundSkin();
  if (bodySkin_) {
    addChild(bodySkin_);
    // The body alone decides the alert's width; its height is only the first share of bgH.
    bgW = bodySkin_->width();
    bgH = bodySkin_->height();
  }

  titleSkin_ = alertBackgroundTitleSkin();
  if (titleSkin_) {
    // The bar is stretched or shrunk to the body's width, whatever width its hook chose. The body
    // then moves down by the bar's height: the default sizes give bgH = 350 + 111 = 461 with the
    // body at y 111.
    titleSkin_->setWidth(bgW);
    addChild(titleSkin_);
    titleBgHeight_ = titleSkin_->height();
    bgH += titleBgHeight_;
    if (bodySkin_) bodySkin_->setY(titleBgHeight_);
  }

  if (!titleText_.isEmpty()) {
    titleTextField_ = std::make_shared<TextField>(0, 0, titleText_, TextField::DEFAULT_FONT,
                                                  kTitleFontSize, QColor(Qt::white));
    titleTextField_->setAutoSize(platform::display::AutoSize::BothDirections);
    titleTextField_->setWordWrap(false);
    titleTextField_->setHAlign(platform::display::HAlign::Center);
    titleTextField_->setVAlign(platform::display::VAlign::Top);
    titleTextField_->setTouchable(false);
    // Placed after the text and auto-size are set, because the width and height used here come
    // from the text. In a bar 111 high, a text 40 high lands at y 55.5 - 20 + 7 = 42.5.
    titleTextField_->setPosition(bgW / 2 - titleTextField_->width() / 2,
                                 titleBgHeight_ / 2 - titleTextField_->height() / 2 + kTitleDrop);
    addChild(titleTextField_);
  }

  okButton_ = okButton();
  if (okButton_) {
    // This x holds for a lone OK; it is replaced below when a Cancel button follows. With the
    // default bgH of 461 the top is at 311.
    okButton_->setPosition(bgW / 2 - skinWidth(okButton_) / 2, bgH - BUTTON_BOTTOM_SPACE);
    listenTo(okButton_);
    addChild(okButton_);
  }

  cancelButton_ = cancelButton();
  if (cancelButton_) {
    const double cancelW = skinWidth(cancelButton_);
    if (okButton_) {
      const double okW = skinWidth(okButton_);
      const double total = okW + cancelW + BUTTON_GAP;
      // The pair is centred as one block. In an alert 550 wide with two buttons of 120, total is
      // 340, OK stands at 105 and Cancel at 325, leaving 105 free on both sides.
      okButton_->setX(bgW / 2 - total / 2);
      cancelButton_->setX(okButton_->x() + okW + BUTTON_GAP);
    } else {
      // No alert here has a lone Cancel button; centred like a lone OK.
      cancelButton_->setX(bgW / 2 - cancelW / 2);
    }
    cancelButton_->setY(bgH - BUTTON_BOTTOM_SPACE);
    listenTo(cancelButton_);
    addChild(cancelButton_);
  }
}

double AlertViewAbstract::skinWidth(const std::shared_ptr<base::BaseButton>& button) const {
  // The button is as wide as its skin unless its label needs more.
  return button ? button->width() : 0.0;
}

double AlertViewAbstract::bodyHeight() const {
  return bodySkin_ ? bodySkin_->height() : 0.0;
}

void AlertViewAbstract::listenTo(const std::shared_ptr<base::BaseButton>& button) {
  // The alert owns the button and the button keeps this listener, so a strong pointer here would
  // form a cycle that keeps both alive. Taking the weak pointer needs an alert that is already
  // owned by a shared_ptr.
  const std::weak_ptr<AlertViewAbstract> weak = sharedAs<AlertViewAbstract>();
  button->addEventListener(Event::TRIGGERED, [weak](Event& event) {
    if (auto self = weak.lock()) self->buttonTriggered(event);
  });
}

std::shared_ptr<DisplayObject> AlertViewAbstract::alertBackgroundSkin() {
  const QString name =
      alertBackgroundSkinBgString.isEmpty() ? kBodySkin : alertBackgroundSkinBgString;
  auto skin = std::make_shared<base::BaseScale9Image>(getTexture(TextureStr::TEXTURE_ATLAS1, name));
  // Width and height fall back separately, so a subclass may set just one of them.
  skin->setSize(alertBackgroundSkinWidth > 0 ? alertBackgroundSkinWidth : DEFAULT_WIDTH,
                alertBackgroundSkinHeight > 0 ? alertBackgroundSkinHeight : DEFAULT_HEIGHT);
  return skin;
}

std::shared_ptr<DisplayObject> AlertViewAbstract::alertBackgroundTitleSkin() {
  auto skin =
      std::make_shared<base::BaseScale9Image>(getTexture(TextureStr::TEXTURE_ATLAS1, kTitleSkin));
  skin->setSize(DEFAULT_TITLE_WIDTH, DEFAULT_TITLE_HEIGHT);
  return skin;
}

std::shared_ptr<base::BaseButton> AlertViewAbstract::okButton() {
  auto button = std::make_shared<base::BaseButton>();
  // Only a null label takes the localized text; a label set to an empty but non-null string is
  // used as it is.
  button->setLabel(okButtonLabel.isNull() ? getLocaleString(QStringLiteral("ok")) : okButtonLabel);
  // The chosen picture is stored in the field, so a subclass can still reach it after calling this
  // hook.
  if (!okButtonDefaultSkin) okButtonDefaultSkin = atlasImage(kButtonUp);
  if (!okButtonDownSkin) okButtonDownSkin = atlasImage(kButtonDown);
  button->setDefaultSkin(okButtonDefaultSkin);
  if (okButtonDownSkin) button->setDownSkin(okButtonDownSkin);
  return button;
}

std::shared_ptr<base::BaseButton> AlertViewAbstract::cancelButton() {
  auto button = std::make_shared<base::BaseButton>();
  button->setLabel(cancelButtonLabel.isNull() ? getLocaleString(QStringLiteral("cancel"))
                                              : cancelButtonLabel);
  // Display objects have one parent: the Cancel button gets pictures of its own.
  button->setDefaultSkin(cancelButtonDefaultSkin ? cancelButtonDefaultSkin : atlasImage(kButtonUp));
  button->setDownSkin(cancelButtonDownSkin ? cancelButtonDownSkin : atlasImage(kButtonDown));
  return button;
}

// A target other than the OK button counts as Cancel, also when the alert has no OK button. A
// callback that was not set is skipped, and the alert stays open either way.
void AlertViewAbstract::buttonTriggered(Event& event) {
  const bool isOk = okButton_ && event.currentTarget() == okButton_.get();
  // Copies: a callback may replace itself.
  const std::function<void()> callback = isOk ? okButtonCallback : cancelButtonCallback;
  if (callback) callback();
}

// Works only on a title that build() has made; otherwise the call is dropped and the text is not
// remembered. The field is as wide as its text, so each change needs centring again.
void AlertViewAbstract::changeTitleText(const QString& text) {
  if (!titleTextField_) return;
  titleTextField_->setText(text);
  titleTextField_->setPosition(bgW / 2 - titleTextField_->width() / 2,
                               titleBgHeight_ / 2 - titleTextField_->height() / 2 + kTitleDrop);
}

void AlertViewAbstract::changeOkButtonLabel(const QString& text) {
  if (okButton_) okButton_->setLabel(text);
}

void AlertViewAbstract::changeCancelButtonLabel(const QString& text) {
  if (cancelButton_) cancelButton_->setLabel(text);
}

// Makes the field but does not add it to the alert; updateBodyTextField() does that. The width set
// here is provisional and is measured again there.
const std::shared_ptr<TextField>& AlertViewAbstract::bodyTextField() {
  if (!bodyTextField_) {
    const double bodyW = bodySkin_ ? bodySkin_->width() : bgW;
    // The clamp keeps the width from going negative when the body is narrower than the inset, or
    // when there is no body yet and bgW is 0.
    bodyTextField_ =
        std::make_shared<TextField>(std::max(0.0, bodyW - kBodyTextInset), 0, QString(),
                                    QStringLiteral("Verdana"), kBodyFontSize, QColor(kBodyColor));
    bodyTextField_->setWordWrap(true);
    bodyTextField_->setAutoSize(platform::display::AutoSize::Vertical);
    bodyTextField_->setHAlign(platform::display::HAlign::Left);
    bodyTextField_->setVAlign(platform::display::VAlign::Top);
    bodyTextField_->setTouchable(false);
  }
  return bodyTextField_;
}

void AlertViewAbstract::updateBodyTextField(const QString& text) {
  const auto& field = bodyTextField();
  if (text.isEmpty()) {
    // Out of view; the text stays, so a picture shown next is placed above it.
    field->removeFromParent();
    return;
  }
  // The picture is only detached: bodyDisplayObject_ still holds it.
  if (bodyDisplayObject_) bodyDisplayObject_->removeFromParent();
  const double bodyW = bodySkin_ ? bodySkin_->width() : bgW;
  field->setWidth(std::max(0.0, bodyW - kBodyTextInset));
  field->setText(text);
  // A single line is centred; longer texts fill the width, left-aligned.
  const QRectF drawn = field->textBounds();
  // Centres the drawn glyphs, not the field, which is why the left bearing of the drawn box is
  // subtracted. In an alert 550 wide, a line drawn 100 wide from offset 0 gets x 225, while one
  // filling all 530 gets x 10.
  field->setPosition(bgW / 2 - drawn.width() / 2 - drawn.left(),
                     bgH / 2 - field->height() / 2 - kBodyTextLift);
  addChild(field);
}

void AlertViewAbstract::updateBodyDisplayObject(std::shared_ptr<DisplayObject> picture) {
  // The old picture leaves before the pointer is overwritten, as afterwards nothing here could
  // find it to remove it. A null picture therefore just clears the body's picture.
  if (bodyDisplayObject_) bodyDisplayObject_->removeFromParent();
  bodyDisplayObject_ = std::move(picture);
  if (!bodyDisplayObject_) return;
  bodyDisplayObject_->setX(bgW / 2 - bodyDisplayObject_->width() / 2);
  addChild(bodyDisplayObject_);

  // Picture and text as one group about the alert's middle; the text counts with the height
  // of what it holds even while it is out of view.
  const auto& field = bodyTextField();
  const double textH = field->text().isEmpty() ? 0.0 : field->height();
  const double pictureH = bodyDisplayObject_->height();
  const double group = pictureH + textH + PICTURE_TEXT_GAP;
  // With bgH 350, a picture 100 high and a text 30 high, the group is 155: the picture goes to y
  // 97.5 and the text to 222.5. Only the text's y changes; its x stays as updateBodyTextField()
  // left it.
  bodyDisplayObject_->setY(bgH / 2 - group / 2);
  field->setY(bodyDisplayObject_->y() + pictureH + PICTURE_TEXT_GAP);
}

}  // namespace physics::view::alert
