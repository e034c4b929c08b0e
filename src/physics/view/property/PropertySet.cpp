/*
 * Edits the values of one apparatus on two pages that share a sliding overlay: a main page with a
 * stepper, and an edit page with one or two input fields. An option chosen in the stepper goes
 * through applyOption to the shell and out as a notification; okTriggered rewrites the option from
 * the fields and then takes the same route. The stepper's current label is the common source of
 * the values shown, so it must be loaded before layoutInputs runs. Labels act through
 * labelTouched, and the shell is held weakly, so most actions begin by checking that it still
 * exists.
 */
#include "physics/view/property/PropertySet.h"

#include <QLocale>
#include <algorithm>
#include <vector>
#include <cmath>

#include "physics/AppStr.h"
#include "physics/SoundStr.h"
#include "physics/base/KvLabel.h"
#include "physics/command/AlertViewCommand.h"
#include "physics/view/BodyView.h"
#include "physics/view/EquipmentShell.h"
#include "physics/view/ViewPicture.h"
#include "physics/view/property/StringicStepper.h"
#include "experimentalApparatus/EABase.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/controls/Button.h"
#include "platform/controls/TextFormat.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"

namespace physics::view::property {

using experimentalApparatus::NumericalItem;
using platform::controls::TextInput;
using platform::display::Event;
using platform::display::TouchPhase;

namespace {

constexpr double kWidth = 460.0;
constexpr double kHeight = 250.0;
// The window shows x from 36 to 416. The edit page's controls start at 430, so they stay clipped
// until the overlay slides.
constexpr double kWindowX = 36.0;
constexpr double kWindowWidth = 380.0;
constexpr double kInputHeight = 50.0;
const QString kInvalidValueKey = QStringLiteral("property_value_invalid");

// An invalid variant gives an empty list, which callers take as no values; an entry that is not a
// number becomes 0.
QList<double> valuesOf(const QVariant& data) {
  QList<double> values;
  for (const QVariant& v : data.toList()) values.append(v.toDouble());
  return values;
}

// Anything but a digit, point or comma counts, and callers look at one character only, so a unit
// is a single character next to the number.
bool isUnit(QChar c) {
  return !c.isDigit() && c != QLatin1Char('.') && c != QLatin1Char(',');
}

std::shared_ptr<platform::controls::Button> arrowButton(const QString& picture) {
  auto button = std::make_shared<platform::controls::Button>();
  button->setDefaultSkin(pictureOrPlaceholder(picture, 50, 73));
  return button;
}

}  // namespace

PropertySet::PropertySet()
    : propertyOverlay(std::make_shared<platform::display::Sprite>()),
      textInput1(std::make_shared<TextInput>()),
      textInput2(std::make_shared<TextInput>()) {
  background_ = pictureOrPlaceholder(QStringLiteral("tool_set_pop (2)"), kWidth, kHeight);
  addChild(background_);
  window_ = std::make_shared<platform::display::Sprite>();
  window_->setClipRect(QRectF(kWindowX, 0, kWindowWidth, bgH()));
  addChild(window_);
  // Both pages sit on this one sprite, so changing its x moves them together behind the fixed
  // window.
  window_->addChild(propertyOverlay);

  const auto label = [this](const QString& key, unsigned size, unsigned color) {
    auto l = std::make_shared<base::KvLabel>();
    l->setSize(size);
    l->setColor(color);
    // An empty key makes a blank label; the two unit labels start this way and get their text from
    // layoutInputs.
    l->setText(key.isEmpty() ? QString() : getLocaleString(key));
    propertyOverlay->addChild(l);
    return l;
  };
  // Main page.
  delBtn_ = label(QStringLiteral("delete"), LABEL_TEXT_SIZE, 0xFF0000);
  delBtn_->setX(50);
  editBtn_ = label(QStringLiteral("editor"), LABEL_TEXT_SIZE, 0xFFFFFF);
  editBtn_->setX(bgW() - 50 - editBtn_->width());
  repairBtn_ = label(QStringLiteral("repair"), LABEL_TEXT_SIZE, 0xFFFFFF);
  repairBtn_->setX(double(int((bgW() - repairBtn_->width()) / 2)));
  repairBtn_->setVisible(false);
  stepper_ = std::make_shared<StringicStepper>();
  stepper_->setX(bgW() / 2 - StringicStepper::WIDTH / 2);
  propertyOverlay->addChild(stepper_);
  leftBtn_ = arrowButton(QStringLiteral("propertySetLeftArrow"));
  leftBtn_->setX(stepper_->x() - leftBtn_->width());
  propertyOverlay->addChild(leftBtn_);
  rightBtn_ = arrowButton(QStringLiteral("propertySetRightArrow"));
  rightBtn_->setX(stepper_->x() + StringicStepper::WIDTH);
  propertyOverlay->addChild(rightBtn_);

  // Edit page.
  okBtn_ = label(QStringLiteral("ok"), LABEL_TEXT_SIZE, 0xFFFFFF);
  okBtn_->setX(430);
  cancelBtn_ = label(QStringLiteral("cancel"), LABEL_TEXT_SIZE, 0xFFFFFF);
  // The 430 shifts the label onto the edit page; the rest places it from the right edge as on a
  // page starting at 0.
  cancelBtn_->setX(bgW() - cancelBtn_->width() - 100 + 430);
  const auto format =
      platform::controls::TextFormat::make(AppStr::NOTE_FONT_NAME, 30, QColor(0x999999));
  for (const auto& input : {textInput1, textInput2}) {
    input->setBackgroundSkin(
        std::make_shared<platform::display::Quad>(10, kInputHeight, QColor(0x2B2B2C)));
    input->setTextFormat(format);
    input->setMultiline(false);
    input->setMaxChars(MAX_CHARS);
    input->setHeight(kInputHeight);
    input->setPaddingLeft(8);
    input->setPaddingTop(8);
    restrictInput(*input);
    TextInput* raw = input.get();
    input->addEventListener(Event::CHANGE, [raw](Event&) {
      // The listener belongs to the input: it never runs after the input is gone.
      const QString text = raw->text();
      raw->setRestrict(text.contains(QLatin1Char('.')) ? QStringLiteral("0-9")
                                                        : QStringLiteral("0-9."));
    });
    propertyOverlay->addChild(input);
  }
  label1_ = label(QString(), UNIT_TEXT_SIZE, 0xFFFFFF);
  label2_ = label(QString(), UNIT_TEXT_SIZE, 0xFFFFFF);
  // These two calls come after every control has been made, because they use the stepper, the
  // fields and all the labels.
  layoutInputs();
  direction(true);
  setPivot(230, 225);

  const std::weak_ptr<const int> alive = lifeToken_;
  leftBtn_->addEventListener(Event::TRIGGERED, [this, alive](Event&) {
    if (!alive.expired()) stepper_->prev();
  });
  rightBtn_->addEventListener(Event::TRIGGERED, [this, alive](Event&) {
    if (!alive.expired()) stepper_->next();
  });
  stepper_->addEventListener(Event::CHANGE, [this, alive](Event& event) {
    if (!alive.expired()) applyOption(valuesOf(event.data()));
  });
  addTouchListener([this](platform::display::TouchEvent& event) { labelTouched(event); });
  watch_.watch(
      *this,
      [this, alive] {
        // Each arrival on the stage starts a new delayed check. The panel may be closed before it
        // fires, which hintCheck tests for itself.
        platform::anim::Juggler::main().delayCall(lifeToken_, HINT_CHECK_SECONDS, [this, alive] {
          if (!alive.expired()) hintCheck();
        });
      },
      {});
}

PropertySet::~PropertySet() {
  killTween();
}

// Allows a decimal point only while the text has none: after "1.5" only digits can be typed, and
// deleting the point allows it again.
void PropertySet::restrictInput(TextInput& input) {
  input.setRestrict(input.text().contains(QLatin1Char('.')) ? QStringLiteral("0-9")
                                                             : QStringLiteral("0-9."));
}

double PropertySet::bgW() const {
  return background_->width();
}

double PropertySet::bgH() const {
  return background_->height();
}

void PropertySet::setCurrentEquipmentShell(const std::shared_ptr<EquipmentShell>& shell) {
  shell_ = shell;
  if (!shell) return;
  repairBtn_->setVisible(shell->isDamage());
  // Options are loaded only when the shell differs from the previous one, so reopening the panel
  // for the same apparatus keeps the option on view. layoutInputs must follow, as it reads the
  // stepper's current label.
  if (_prewEquipmentShell.lock() != shell) stepper_->setDataProvide(shell->numerical());
  layoutInputs();
  _prewEquipmentShell = shell;
}

std::shared_ptr<EquipmentShell> PropertySet::currentEquipmentShell() const {
  return shell_.lock();
}

void PropertySet::layoutInputs() {
  const auto& current = stepper_->itemKvLabel;
  const QList<double> values = current ? valuesOf(current->data) : QList<double>{};
  const QString text = current ? current->text() : QString();
  // Two values show both fields, each with its unit label; otherwise the first field is widened
  // and the second hidden. The second field's visibility is what okTriggered later reads to decide
  // how many values to parse.
  if (values.size() >= 2) {
    textInput1->setWidth(111);
    textInput1->setX(436);
    textInput2->setWidth(111);
    textInput2->setX(617);
    textInput2->setVisible(true);
    label2_->setVisible(true);
    label1_->setX(557);
    label2_->setX(738);
    textInput1->setText(formatValue(values[0]));
    textInput2->setText(formatValue(values[1]));
    const int comma = int(text.indexOf(QLatin1Char(',')));
    // For "6V,3W" the comma is at index 2, so the first unit is the V before it and the second is
    // the closing W. In "6,3W" a digit stands before the comma, and the first unit is blank.
    label1_->setText(comma > 0 && isUnit(text[comma - 1]) ? QString(text[comma - 1]) : QString());
    label2_->setText(!text.isEmpty() && isUnit(text.back()) ? QString(text.back()) : QString());
  } else {
    textInput1->setWidth(250);
    textInput1->setX(466);
    textInput2->setVisible(false);
    label2_->setVisible(false);
    label1_->setX(726);
    // Without any values the first field keeps the text it had.
    if (!values.isEmpty()) textInput1->setText(formatValue(values[0]));
    label1_->setText(!text.isEmpty() && isUnit(text.back()) ? QString(text.back()) : QString());
  }
}

void PropertySet::direction(bool up) {
  up_ = up;
  background_->setScaleY(up ? 1 : -1);
  background_->setY(up ? 0 : bgH());
  // Turning the bubble over swaps the rows: upright, the labels are at 50 above the stepper at
  // 111; flipped, with a height of 250, they are at 160 below the stepper at 70.
  const double labels = up ? 50 : bgH() - 90;
  const double carousel = up ? 111 : 70;
  const double inputs = up ? 130 : 80;
  for (const auto& l : {delBtn_, editBtn_, repairBtn_, okBtn_, cancelBtn_}) l->setY(labels);
  stepper_->setY(carousel);
  leftBtn_->setY(carousel);
  rightBtn_->setY(carousel);
  textInput1->setY(inputs);
  textInput2->setY(inputs);
  label1_->setY(inputs);
  label2_->setY(inputs);
  stepper_->direction(up);
}

void PropertySet::killTween() {
  if (slide_) slide_->stop();
  slide_.reset();
}

void PropertySet::slideTo(double x) {
  // Stops the slide under way, so two tweens never pull the overlay to different places.
  killTween();
  if (const auto shell = shell_.lock()) {
    // Stores the end position as soon as the slide begins, not the position reached, so stopping
    // the tween midway does not alter the record.
    shell->propertySetData.insert(QStringLiteral("propertyOverlayX"), x);
  }
  const std::weak_ptr<platform::display::Sprite> overlay = propertyOverlay;
  slide_ = platform::anim::Juggler::main().tween(
      lifeToken_, SLIDE_SECONDS,
      [overlay] {
        const auto o = overlay.lock();
        return o ? o->x() : 0.0;
      },
      [overlay](double value) {
        if (const auto o = overlay.lock()) o->setX(value);
      },
      x);
  slide_->setTransition(platform::anim::Transition::EaseOut);
}

// The page counts as changed once the overlay has passed half of EDIT_PAGE_X, so during a slide
// only one page's labels can be hit. Returns null when the point is on no label.
std::shared_ptr<base::KvLabel> PropertySet::labelAt(const QPointF& stagePoint) const {
  // Only labels of the page on view act.
  const bool editPage = propertyOverlay->x() < EDIT_PAGE_X / 2;
  std::vector<std::shared_ptr<base::KvLabel>> labels;
  if (editPage) {
    labels = {okBtn_, cancelBtn_};
  } else {
    labels = {delBtn_, editBtn_};
    if (repairBtn_->visible()) labels.push_back(repairBtn_);
  }
  for (const auto& label : labels) {
    const QPointF p = label->globalToLocal(stagePoint);
    const double w = std::max(label->width(), MIN_TOUCH_WIDTH);
    const double h = std::max(label->height(), MIN_TOUCH_HEIGHT);
    // Small labels get a larger touch area centred on the text: a label 60 wide with w = 100 is
    // hit from -20 to 80.
    const QRectF area(label->width() / 2 - w / 2, label->height() / 2 - h / 2, w, h);
    if (area.contains(p)) return label;
  }
  return nullptr;
}

void PropertySet::labelTouched(platform::display::TouchEvent& event) {
  const auto touch = event.getTouch(this);
  if (!touch) return;
  if (touch->phase() == TouchPhase::Began) {
    pressed_ = labelAt(touch->globalPosition());
    return;
  }
  if (touch->phase() != TouchPhase::Ended) return;
  const auto label = pressed_.lock();
  pressed_.reset();
  // A label acts only if the touch ends on the one where it began. labelAt is asked again, so a
  // label whose page has since gone out of view does not fire.
  if (!label || labelAt(touch->globalPosition()) != label) return;
  if (label == delBtn_) return deleteTriggered();
  if (label == editBtn_) return editTriggered();
  if (label == repairBtn_) return repairTriggered();
  if (label == okBtn_) {
    okTriggered();
    return;
  }
  if (label == cancelBtn_) return cancelTriggered();
}

void PropertySet::applyOption(const QList<double>& values) {
  const auto shell = shell_.lock();
  if (!shell) return;
  // The values go in first, because the damage state read next and the listeners of the
  // notification should see the new ones.
  shell->setDeassignData(values);
  repairBtn_->setVisible(shell->isDamage());
  platform::mvc::Facade::getInstance().sendNotification(
      platform::mvc::Notification::withObject(AppStr::EQUIPMENT_PROPERTY_CHANGE, shell));
  if (!values.isEmpty()) textInput1->setText(formatValue(values[0]));
  // The second field is written only while shown; for a one-value option it keeps its old text.
  if (values.size() > 1 && textInput2->visible()) textInput2->setText(formatValue(values[1]));
}

void PropertySet::editTriggered() {
  slideTo(EDIT_PAGE_X);
  // The values of the option on view: they are the ones applied, since every option that
  // reaches the centre is applied.
  const auto& current = stepper_->itemKvLabel;
  const QList<double> values = current ? valuesOf(current->data) : QList<double>{};
  const auto shell = shell_.lock();
  if (!values.isEmpty()) {
    textInput1->setText(formatValue(values[0]));
    // The text is stored with the shell as well, so this data stays with the apparatus and not
    // with the panel.
    if (shell) shell->propertySetData.insert(QStringLiteral("textInput1Text"), textInput1->text());
  }
  if (values.size() > 1) {
    textInput2->setText(formatValue(values[1]));
    if (shell) shell->propertySetData.insert(QStringLiteral("textInput2Text"), textInput2->text());
  }
}

// Gives no value for blank text, a lone point, text that is not a number, zero or a negative: ".5"
// gives 0.5 and "0" gives nothing. The C locale makes the point the decimal sign whatever the
// system language.
std::optional<double> PropertySet::parseValue(const QString& text) {
  const QString t = text.trimmed();
  if (t.isEmpty() || t == QLatin1String(".")) return std::nullopt;
  bool ok = false;
  const double value = QLocale::c().toDouble(t, &ok);
  if (!ok || !std::isfinite(value) || value <= 0) return std::nullopt;
  return value;
}

QString PropertySet::formatValue(double value) {
  // Writes the fewest digits that read back as the same number, so 0.1 shows as "0.1" and 2.0 as
  // "2".
  return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// Puts new numbers into an option's text and keeps its units: "6V,3W" with 4.5 and 2 becomes
// "4.5V,2W", and "6V" with 9 becomes "9V". Without values the old text is returned.
QString PropertySet::optionText(const QString& oldText, const QList<double>& values) {
  if (values.isEmpty()) return oldText;
  const QString last = !oldText.isEmpty() && isUnit(oldText.back()) ? QString(oldText.back())
                                                                     : QString();
  if (values.size() == 1) return formatValue(values[0]) + last;
  const int comma = int(oldText.indexOf(QLatin1Char(',')));
  const QString first =
      comma > 0 && isUnit(oldText[comma - 1]) ? QString(oldText[comma - 1]) : QString();
  return formatValue(values[0]) + first + QLatin1Char(',') + formatValue(values[1]) + last;
}

bool PropertySet::okTriggered() {
  const auto shell = shell_.lock();
  const auto& current = stepper_->itemKvLabel;
  if (!shell || !current) return false;
  const bool two = textInput2->visible();
  const auto new1 = parseValue(textInput1->text());
  // The 1.0 only lets the check below cover both layouts; it is not added to the values when the
  // second field is hidden.
  const auto new2 = two ? parseValue(textInput2->text()) : std::optional<double>(1.0);
  if (!new1 || !new2) {
    // Returning before slideTo leaves the edit page open with the typed text, so the user can
    // correct it.
    command::AlertViewCommand::popUpPrompts(getLocaleString(kInvalidValueKey));
    return false;
  }
  slideTo(0);
  QList<double> values{*new1};
  if (two) values.append(*new2);
  // Built before the label's text is replaced, because optionText takes the units from the old
  // text.
  const NumericalItem item{optionText(current->text(), values), values};
  current->setText(item.label);
  QVariantList data;
  for (const double v : values) data.append(v);
  current->data = data;
  current->attached.insert(QStringLiteral("o"), item.toRecord());
  // This index addresses the shell's own list of options; the position in the stepper is looked up
  // separately below. A missing entry reads as 0.
  const int index = current->attached.value(QStringLiteral("inArrayIndex")).toInt();
  shell->setNumericalItem(index, item);
  const int position = stepper_->positionOf(current);
  // The stepper's list gets the new item too; otherwise label, shell and stepper would disagree
  // about this option.
  if (position >= 0) stepper_->dataProvide[position] = item;
  // Comes last, so the notification goes out when every copy of the option has been updated.
  applyOption(values);
  return true;
}

void PropertySet::cancelTriggered() {
  // Typed text is not put back here; editTriggered fills the fields from the current option when
  // the page is next opened.
  slideTo(0);
}

void PropertySet::repairTriggered() {
  const auto shell = shell_.lock();
  if (!shell) return;
  BodyView::playEffect(getSound(SoundStr::XIU_FU));
  const auto& current = stepper_->itemKvLabel;
  // The option on view is assigned before the repair, so the apparatus is repaired with the values
  // the panel shows.
  if (current) shell->setDeassignData(valuesOf(current->data));
  shell->repair();
  // The button goes only if the shell reports itself undamaged after the repair; otherwise it
  // stays for another try.
  if (!shell->isDamage()) repairBtn_->setVisible(false);
  // The repaired bench becomes the newest undo state, so the repair can be undone.
  platform::mvc::Facade::getInstance().sendNotification(
      platform::mvc::Notification::withObject(AppStr::EQUIPMENT_PROPERTY_CHANGE, shell));
}

void PropertySet::deleteTriggered() {
  // Takes a strong reference before the member is reset; both notifications after the panel has
  // closed still need the shell.
  const auto shell = shell_.lock();
  shell_.reset();
  removeFromParent();
  if (!shell) return;
  auto& facade = platform::mvc::Facade::getInstance();
  facade.sendNotification(
      platform::mvc::Notification::withObject(AppStr::DEL_ONE_EQUIPMENT, shell));
  // The bench without the apparatus becomes the newest undo state, so the delete can be undone.
  facade.sendNotification(
      platform::mvc::Notification::withObject(AppStr::EQUIPMENT_PROPERTY_CHANGE, shell));
}

void PropertySet::hintCheck() {
  const auto shell = shell_.lock();
  if (!shell || !stageObject()) return;
  const auto apparatus = shell->apparatus();
  if (!apparatus) return;
  // A hint counts as showing when it has a parent. This replaces the visibility set earlier from
  // isDamage, while an apparatus without a hint leaves it as it was.
  if (const auto hint = apparatus->tisi()) repairBtn_->setVisible(hint->parentObject() != nullptr);
}

}  // namespace physics::view::property
