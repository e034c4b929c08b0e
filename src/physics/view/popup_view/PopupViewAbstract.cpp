/*
 * Builds the frame shared by the large popups and puts it on and off the stage. build() asks the
 * two skin hooks for their pictures first, because the title field, the scrolling body and the
 * clip are all sized from bgW, bgH and titleBgHeight_, which those skins set. The title buttons
 * are made on first request and lie above the content area. Showing and removing both end in
 * AlertViewCommand::refreshModality(), which settles whether the layer beneath may take touches.
 */
#include "physics/view/popup_view/PopupViewAbstract.h"

#include "physics/AppStr.h"
#include "physics/SceneMain.h"
#include "physics/TextureStr.h"
#include "physics/base/BaseButton.h"
#include "physics/base/BasePanelScreen.h"
#include "physics/base/BaseScale9Image.h"
#include "physics/command/AlertViewCommand.h"
#include "physics/view/TopLevelContainer.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/Event.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"

namespace physics::view::popup_view {

using base::BaseButton;
using platform::display::DisplayObject;
using platform::display::Event;
using platform::display::Quad;
using platform::display::TextField;

// Shared by all popups and changeable at run time. Rows take their size when they are made and
// their place when they are laid out, so a change in between would leave them off centre.
double PopupViewAbstract::BUTTON_WIDTH = 850.0;
double PopupViewAbstract::BUTTON_HEIGHT = 90.0;

namespace {
const QString kBodySkin = QStringLiteral("popup_bg_skin");
const QString kTitleSkin = QStringLiteral("popup_bg_title_skin");
// The scrolling body is 40 narrower and 100 lower than the body skin, and its middle stands
// 21.5 above the body's (28.5 below the title bar on every stage).
constexpr double kBodyInsetX = 20.0;
constexpr double kBodyShorter = 100.0;
constexpr double kBodyMiddleLift = 43.0;
// The content area is clipped 15 in from the left and 16 from the right.
constexpr double kClipLeft = 15.0;
constexpr double kClipRight = 16.0;
// The drops are added to y, which grows downwards, so they push the title and the buttons below
// the middle of the title bar.
constexpr double kTitleDrop = 7.0;
constexpr double kLabelledButtonDrop = 10.0;
constexpr double kBackButtonDrop = 13.0;
}  // namespace

PopupViewAbstract::PopupViewAbstract() = default;
PopupViewAbstract::~PopupViewAbstract() = default;

// The order of the children matters. The content area comes last and its transparent quad covers
// the title bar too, so a button added before it would lie underneath and get no touches; the
// button getters therefore call build() before they add anything.
void PopupViewAbstract::build() {
  if (built_) return;
  // Set before the hooks run, so that a hook leading back here does not start a second build. The
  // title field and the content area do not exist yet while the hooks run.
  built_ = true;

  bodySkin_ = alertBackgroundSkin();
  if (bodySkin_) {
    addChild(bodySkin_);
    bgW = bodySkin_->width();
    bgH = bodySkin_->height();
  }
  // Kept apart because bgH grows by the title bar next: on a 1536-high stage with the default
  // skins bodyH stays 1155 while bgH becomes 1155 + 111 = 1266.
  const double bodyH = bgH;

  titleSkin_ = alertBackgroundTitleSkin();
  if (titleSkin_) {
    // The bar is stretched to the body's width, so the width its hook chose, 550 by default, does
    // not last.
    titleSkin_->setWidth(bgW);
    addChild(titleSkin_);
    titleBgHeight_ = titleSkin_->height();
    bgH += titleBgHeight_;
    if (bodySkin_) bodySkin_->setY(titleBgHeight_);
  }

  titleTextField_ =
      std::make_shared<TextField>(bgW, titleBgHeight_, QString(), QStringLiteral("Verdana"),
                                  TITLE_FONT_SIZE, QColor(Qt::white));
  titleTextField_->setHAlign(platform::display::HAlign::Center);
  titleTextField_->setVAlign(platform::display::VAlign::Center);
  titleTextField_->setTouchable(false);
  addChild(titleTextField_);

  bodyScrollContainer_ = std::make_shared<base::BasePanelScreen>();
  bodyScrollContainer_->setSize(bgW - 2 * kBodyInsetX, bodyH - kBodyShorter);
  // With a 1155-high body under a 111-high bar, y is 111 + 556 - 527.5 = 139.5.
  bodyScrollContainer_->setPosition(
      kBodyInsetX, titleBgHeight_ + (bodyH - kBodyMiddleLift) / 2 - (bodyH - kBodyShorter) / 2);

  contentDisplayObjectContainer_ = std::make_shared<platform::display::Sprite>();
  // Transparent, so that the area takes touches over the whole popup.
  contentDisplayObjectContainer_->addChild(std::make_shared<Quad>(bgW, bgH, QColor(0, 0, 0, 0)));
  contentDisplayObjectContainer_->addChild(bodyScrollContainer_);
  // At bgW 1080 the clip runs from x 15 to 1064, so a sub-view parked at x = bgW is out of sight.
  contentDisplayObjectContainer_->setClipRect(
      QRectF(kClipLeft, 0, bgW - kClipLeft - kClipRight, bgH));
  addChild(contentDisplayObjectContainer_);
}

// The default height follows the stage, 1155 / 1536 x 768 = 577.5 on a 768-high one, whereas a
// height set by a subclass is used unscaled.
std::shared_ptr<DisplayObject> PopupViewAbstract::alertBackgroundSkin() {
  const QString name =
      alertBackgroundSkinBgString.isEmpty() ? kBodySkin : alertBackgroundSkinBgString;
  auto skin = std::make_shared<base::BaseScale9Image>(getTexture(TextureStr::TEXTURE_ATLAS1, name));
  skin->setSize(alertBackgroundSkinWidth > 0 ? alertBackgroundSkinWidth : DEFAULT_WIDTH,
                alertBackgroundSkinHeight > 0 ? alertBackgroundSkinHeight
                                              : DEFAULT_HEIGHT / AppStr::HH * AppStr::H);
  return skin;
}

std::shared_ptr<DisplayObject> PopupViewAbstract::alertBackgroundTitleSkin() {
  const QString name =
      alertBackgroundTitleSkinBgString.isEmpty() ? kTitleSkin : alertBackgroundTitleSkinBgString;
  auto skin = std::make_shared<base::BaseScale9Image>(getTexture(TextureStr::TEXTURE_ATLAS1, name));
  skin->setSize(
      alertBackgroundTitleSkinWidth > 0 ? alertBackgroundTitleSkinWidth : DEFAULT_TITLE_WIDTH,
      alertBackgroundTitleSkinHeight > 0 ? alertBackgroundTitleSkinHeight : DEFAULT_TITLE_HEIGHT);
  return skin;
}

void PopupViewAbstract::knockDoor(const QVariant&) {}

// The field is as high as the title bar and centres its text, so moving the whole field down moves
// the text off the bar's middle by the same amount.
void PopupViewAbstract::setTitleTextFieldText(const QString& text) {
  build();
  titleTextField_->setText(text);
  titleTextField_->setY(kTitleDrop);
}

std::shared_ptr<BaseButton> PopupViewAbstract::makeTitleButton(const QString& up,
                                                               const QString& down) {
  auto button = std::make_shared<BaseButton>();
  button->setDefaultSkin(
      std::make_shared<base::BaseScale9Image>(getTexture(TextureStr::TEXTURE_ATLAS1, up)));
  button->setDownSkin(
      std::make_shared<base::BaseScale9Image>(getTexture(TextureStr::TEXTURE_ATLAS1, down)));
  button->textFormat->size = TITLE_BUTTON_FONT_SIZE;
  button->textFormat->color = QColor(TITLE_BUTTON_COLOR);
  return button;
}

// The popup must already be held by a shared_ptr, since the listener takes a weak pointer to it;
// this rules out a call from a constructor.
const std::shared_ptr<BaseButton>& PopupViewAbstract::leftButton() {
  if (!leftButton_) {
    build();
    leftButton_ = makeTitleButton(QStringLiteral("button_up"), QStringLiteral("button_down"));
    // Neither seen nor touchable until it has a label.
    leftButton_->setVisible(false);
    leftButton_->setTouchable(false);
    // Weak, because the popup owns the button and the button holds the listener: a shared pointer
    // here would close a cycle and keep the popup alive.
    const std::weak_ptr<PopupViewAbstract> weak = sharedAs<PopupViewAbstract>();
    leftButton_->addEventListener(Event::TRIGGERED, [weak](Event&) {
      const auto self = weak.lock();
      if (!self) return;
      // Called through a copy: the callback may assign a new function to the member while it runs,
      // which would destroy the one being executed.
      const std::function<void()> callback = self->leftButtonTriggeredCallback;
      if (callback) callback();
    });
    addChild(leftButton_);
  }
  return leftButton_;
}

const std::shared_ptr<BaseButton>& PopupViewAbstract::rightButton() {
  if (!rightButton_) {
    build();
    rightButton_ = makeTitleButton(QStringLiteral("button_up"), QStringLiteral("button_down"));
    rightButton_->setVisible(false);
    rightButton_->setTouchable(false);
    const std::weak_ptr<PopupViewAbstract> weak = sharedAs<PopupViewAbstract>();
    rightButton_->addEventListener(Event::TRIGGERED, [weak](Event&) {
      const auto self = weak.lock();
      if (!self) return;
      const std::function<void()> callback = self->rightButtonTriggeredCallback;
      if (callback) callback();
      // Closing comes last, so the callback runs before the popup leaves the stage.
      self->removeFromDisplayList();
    });
    addChild(rightButton_);
  }
  return rightButton_;
}

const std::shared_ptr<BaseButton>& PopupViewAbstract::backButton() {
  if (!backButton_) {
    build();
    backButton_ =
        makeTitleButton(QStringLiteral("back_button_up"), QStringLiteral("back_button_down"));
    const double skinH = backButton_->defaultSkin()->height();
    // Placed once, as no label is set that could widen it. With a 111-high bar and a 60-high skin,
    // y is 55.5 - 30 + 13 = 38.5.
    backButton_->setPosition(TITLE_BUTTON_INSET, titleBgHeight_ / 2 - skinH / 2 + kBackButtonDrop);
    const std::weak_ptr<PopupViewAbstract> weak = sharedAs<PopupViewAbstract>();
    backButton_->addEventListener(Event::TRIGGERED, [weak](Event&) {
      const auto self = weak.lock();
      if (!self) return;
      const std::function<void()> callback = self->backButtonTriggeredCallback;
      if (callback) callback();
    });
    addChild(backButton_);
  }
  return backButton_;
}

void PopupViewAbstract::placeLabelledButton(const std::shared_ptr<BaseButton>& button,
                                            const QString& label, bool atRight) {
  const bool shown = !label.isEmpty();
  button->setVisible(shown);
  button->setTouchable(shown);
  // An earlier fade-out may have left the alpha at 0, and the button would then stay unseen
  // although visible.
  if (shown) button->setAlpha(1.0);
  // Set before the width is read below. A right button 200 wide on a 1080-wide popup goes to x =
  // 1080 - 200 - 30 = 850.
  button->setLabel(label);
  const double skinH = button->defaultSkin()->height();
  // A label longer than the skin widens the button; it still keeps 30 from the edge.
  const double x = atRight ? bgW - button->width() - TITLE_BUTTON_INSET : TITLE_BUTTON_INSET;
  button->setPosition(x, titleBgHeight_ / 2 - skinH / 2 + kLabelledButtonDrop);
}

void PopupViewAbstract::setLeftButtonLabel(const QString& label) {
  placeLabelledButton(leftButton(), label, false);
}

void PopupViewAbstract::setRightButtonLabel(const QString& label) {
  placeLabelledButton(rightButton(), label, true);
}

bool PopupViewAbstract::hasLabel(const std::shared_ptr<BaseButton>& button) {
  return button && !button->label().isEmpty();
}

void PopupViewAbstract::fade(const std::shared_ptr<BaseButton>& button,
                             std::shared_ptr<platform::anim::Tween>& running, bool in, bool tween) {
  if (!button) return;
  // Two live fades would write the same alpha in turn, and an old fade-out could hide a button
  // that is now coming in.
  if (running) {
    running->stop();
    running.reset();
  }
  if (!tween) {
    button->setVisible(in);
    if (in) button->setAlpha(1.0);
    return;
  }
  if (in && !button->visible()) {
    // A hidden button fades in from nothing.
    button->setAlpha(0.0);
    button->setVisible(true);
  }
  const std::weak_ptr<BaseButton> weak = button;
  // The fade starts from the alpha the button has now, so one reversed halfway carries on from
  // there instead of jumping.
  running = platform::anim::Juggler::main().tween(
      button->owner(), FADE_SECONDS,
      [weak] {
        const auto b = weak.lock();
        return b ? b->alpha() : 0.0;
      },
      [weak](double a) {
        if (const auto b = weak.lock()) b->setAlpha(a);
      },
      in ? 1.0 : 0.0);
  if (!in) {
    running->onComplete([weak] {
      if (const auto b = weak.lock()) b->setVisible(false);
    });
  }
}

void PopupViewAbstract::showBackButton(bool tween) {
  // backButton() makes the button if needed, while the other two are passed as they are: fade()
  // skips a null one, so none is made merely to be hidden.
  fade(backButton(), backFade_, true, tween);
  fade(leftButton_, leftFade_, false, tween);
  fade(rightButton_, rightFade_, false, tween);
}

void PopupViewAbstract::hideBackButton(bool tween) {
  fade(backButton_, backFade_, false, tween);
  // A title button without label stays hidden: it would show as an empty skin.
  if (hasLabel(leftButton_)) fade(leftButton_, leftFade_, true, tween);
  if (hasLabel(rightButton_)) fade(rightButton_, rightFade_, true, tween);
}

void PopupViewAbstract::addToDisplayList(bool showTopBg) {
  build();
  const auto scene = SceneMain::current();
  const auto top = scene ? scene->topLevelContainer : nullptr;
  // By the size the popup was made with, whatever its sub-views do inside the clip.
  setPosition(AppStr::W / 2.0 - bgW / 2, AppStr::H / 2.0 - bgH / 2);
  if (!top) return;
  if (showTopBg) {
    if (!dimmingQuad_) {
      dimmingQuad_ = std::make_shared<Quad>(AppStr::W, AppStr::H, QColor(Qt::black));
      dimmingQuad_->setAlpha(DIMMING_ALPHA);
    }
    // Index 0 puts the backdrop below whatever is already on the top layer. It is kept for later
    // showings at the stage size of its first one.
    top->addChildAt(dimmingQuad_, 0);
  }
  top->addChild(self());
  command::AlertViewCommand::refreshModality();
}

void PopupViewAbstract::removeFromDisplayList() {
  if (dimmingQuad_) dimmingQuad_->removeFromParent();
  // Held for the rest of the call: its owner may keep it only through the stage.
  const auto keep = self();
  removeFromParent();
  // Must follow the removal, or this popup would still be found on the top layer.
  command::AlertViewCommand::refreshModality();
}

}  // namespace physics::view::popup_view
