/*
 * Lays out two text fields above an OK button and passes both texts to okButtonTriggered when the
 * button is pressed. The constructor does all the building and calls makeField() once per field,
 * which also adds the underline and, on request, a switch that masks or reveals that field.
 * Leaving the stage clears both texts, so they must be read before that.
 */
#include "physics/view/popup_view/TextInputPassWord.h"

#include <QColor>

#include "physics/AppStr.h"
#include "physics/TextureStr.h"
#include "physics/base/BaseButton.h"
#include "physics/base/BaseScale9Image.h"
#include "physics/view/popup_view/PopupViewAbstract.h"
#include "physics/view/popup_view/ShowPasswordToggleButton.h"
#include "platform/controls/TextFormat.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Event.h"
#include "platform/display/Image.h"

namespace physics::view::popup_view {

using platform::controls::TextInput;
using platform::display::Event;

namespace {

constexpr double kField1Top = 30.0;
constexpr double kFieldGap = 60.0;
constexpr double kOkGap = 80.0;
constexpr double kSwitchDrop = 10.0;
constexpr double kOkLabelSize = 30.0;

std::shared_ptr<platform::controls::TextFormat> format(QColor colour) {
  auto f = std::make_shared<platform::controls::TextFormat>();
  f->size = TextInputPassWord::FONT_SIZE;
  f->color = colour;
  return f;
}

// Falls back to AppStr::HH while AppStr::H isn't positive, so the field height isn't divided by
// zero.
double stageH() { return AppStr::H > 0 ? AppStr::H : AppStr::HH; }

}  // namespace

TextInputPassWord::TextInputPassWord(const QString& str1, const QString& str2,
                                     const QString& okLabel, bool textInput1DisplayAsPassword,
                                     bool textInput2DisplayAsPassword,
                                     bool textInput1DisplayAsPasswordButton,
                                     bool textInput2DisplayAsPasswordButton) {
  // Must be set before makeField(), which takes the widths of the field and line and the switch's
  // position from it.
  ww = PopupViewAbstract::BUTTON_WIDTH;
  const double fieldH = 60.0 * AppStr::HH / stageH();
  textInput1 = makeField(str1, textInput1DisplayAsPassword, textInput1DisplayAsPasswordButton,
                         kField1Top, switch1_);
  textInput1->setMaxChars(FIELD1_MAX_CHARS);
  textInput1->setRestrict(FIELD1_RESTRICT);
  // With stageH() equal to AppStr::HH, fields are 60 high and the button 90: the second field
  // starts at 30 + 60 + 60 = 150, the button at 150 + 60 + 80 = 290, and hh is 380.
  const double field2Top = kField1Top + fieldH + kFieldGap;
  textInput2 = makeField(str2, textInput2DisplayAsPassword, textInput2DisplayAsPasswordButton,
                         field2Top, switch2_);
  textInput2->setMaxChars(FIELD2_MAX_CHARS);

  okButton = std::make_shared<base::BaseButton>();
  okButton->setDefaultSkin(std::make_shared<base::BaseScale9Image>(
      getTexture(TextureStr::TEXTURE_ATLAS1, QStringLiteral("alert_button_up"))));
  okButton->setDownSkin(std::make_shared<base::BaseScale9Image>(
      getTexture(TextureStr::TEXTURE_ATLAS1, QStringLiteral("alert_button_down"))));
  okButton->textFormat->size = kOkLabelSize;
  okButton->setLabel(okLabel);
  const double okH = 90.0 * stageH() / AppStr::HH;
  okButton->setSize(ww, okH);
  okButton->setPosition(0, field2Top + fieldH + kOkGap);
  okButton->addEventListener(Event::TRIGGERED, [this](Event&) {
    // Calls a copy, so the handler may replace or clear okButtonTriggered while it runs.
    const auto callback = okButtonTriggered;
    if (callback) callback(textInput1->text(), textInput2->text());
  });
  addChild(okButton);
  hh = okButton->y() + okH;

  addEventListener(Event::REMOVED_FROM_STAGE, [this](Event& event) {
    // Reacts only to this widget's own removal, not to an event whose target is another object.
    if (event.target() != this) return;
    textInput1->setText({});
    textInput2->setText({});
  });
}

TextInputPassWord::~TextInputPassWord() = default;

// Returns the field already added as a child. sw is written only when a switch is asked for, so
// otherwise the caller's pointer stays null.
std::shared_ptr<TextInput> TextInputPassWord::makeField(
    const QString& prompt, bool masked, bool withSwitch, double y,
    std::shared_ptr<ShowPasswordToggleButton>& sw) {
  // Has to match the height computed in the constructor, which places the second field and the
  // button by it.
  const double fieldH = 60.0 * AppStr::HH / stageH();
  auto input = std::make_shared<TextInput>();
  input->setPrompt(prompt);
  input->setDisplayAsPassword(masked);
  input->setTextFormat(format(QColor(0xF2F4F7)));
  input->setPromptFormat(format(QColor(0x8A93A0)));
  input->setPaddingLeft(20);
  input->setPaddingRight(20);
  input->setPaddingTop(5);
  // Leaves 100 free at the right for the switch, while the line below still spans the full width.
  const double width = withSwitch ? ww - ShowPasswordToggleButton::WIDTH : ww;
  input->setSize(width, fieldH);
  input->setPosition(0, y);
  addChild(input);

  auto line = std::make_shared<platform::display::Image>(
      getTexture(TextureStr::TEXTURE_ATLAS1, QStringLiteral("line")));
  line->setWidth(ww);
  line->setHeight(2);
  line->setAlpha(0.5);
  line->setPosition(0, y + fieldH);
  line->setTouchable(false);
  addChild(line);

  if (withSwitch) {
    sw = std::make_shared<ShowPasswordToggleButton>();
    sw->setPosition(ww - sw->ww, y + kSwitchDrop);
    // The callback holds the field weakly, so the switch doesn't keep it alive and a press after
    // it is gone does nothing.
    const std::weak_ptr<TextInput> weak = input;
    sw->buttonTriggeredCallback = [weak](bool plain) {
      if (const auto field = weak.lock()) field->setDisplayAsPassword(!plain);
    };
    addChild(sw);
  }
  return input;
}

}  // namespace physics::view::popup_view
