/*
 * Runs a multimeter whose dial picks one row of DIAL, and that row decides what is measured, how
 * it is scaled and which unit the bubble names. A touch turns the dial freely; letting go stores
 * angle, and change_type snaps the dial to the nearest row, updates bubble and colour, and asks
 * for a re-solve. The results arrive through the setWork methods, and only the one matching mode_
 * reaches the display. setData feeds a saved angle through the same change_type.
 */
#include "experimentalApparatus/Electricity/UniversalMetre.h"

#include <QtMath>
#include <cmath>

#include "experimentalApparatus/Electricity/ElecPictures.h"
#include "experimentalApparatus/Electricity/MeterText.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "physics/TextureStr.h"
#include "physics/base/KvLabel.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Event.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"

namespace experimentalApparatus::Electricity {

using platform::display::Event;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {

const QString kRotation = QStringLiteral("rotation");
const QString kAngle = QStringLiteral("angle");
const QString kMultimeter = QStringLiteral("多用电表");
const QString kPower = QStringLiteral("power");
constexpr double kDialCentreX = 130.0;
constexpr double kDialCentreY = 250.0;
constexpr double kColourDelay = 0.010;

}  // namespace

// Each row holds the dial angle in degrees, the full scale in volts, amperes or ohms, the factor
// from that base unit to the shown one, a quantity name, the mode (0 voltage, 1 current, 2
// resistance) and the shown unit. The angles lie 18 degrees apart and fill the circle, so order
// matters only for the first row, used at creation, and for ties in positionFor. The mode numbers
// must agree with change_mode and the setWork methods.
const std::array<UniversalMetre::Position, 20> UniversalMetre::DIAL = {{
    {252, 0.2, 1000, "voltage", 0, "mV"},
    {270, 0.2, 1000, "voltage", 0, "mV"},
    {288, 2, 1, "voltage", 0, "V"},
    {306, 20, 1, "voltage", 0, "V"},
    {324, 200, 1, "voltage", 0, "V"},
    {342, 1000, 1, "voltage", 0, "V"},
    {0, 750, 1, "交流voltage", 0, "V"},
    {18, 200, 1, "交流voltage", 0, "V"},
    {36, 0.0002, 1000000, "electricity", 1, "uA"},
    {54, 0.002, 1000, "electricity", 1, "mA"},
    {72, 0.02, 1000, "electricity", 1, "mA"},
    {90, 0.2, 1000, "electricity", 1, "mA"},
    {108, 2, 1, "electricity", 1, "A"},
    {126, 10, 1, "electricity", 1, "A"},
    {144, 20000000, 0.000001, "resistance", 2, "MΩ"},
    {162, 2000000, 0.000001, "resistance", 2, "MΩ"},
    {180, 200000, 0.001, "resistance", 2, "KΩ"},
    {198, 20000, 0.001, "resistance", 2, "KΩ"},
    {216, 2000, 0.001, "resistance", 2, "KΩ"},
    {234, 200, 1, "resistance", 2, "Ω"},
}};

UniversalMetre::UniversalMetre() {
  const QString& atlas = physics::TextureStr::UNIVERSAL_METRE;
  registerPackedAtlas(atlas, atlas);
  setCategory(QStringLiteral("voltage表"));

  bg = ElecPictures::image(*this, atlas, QStringLiteral("bg"));
  addChild(bg);
  declareMember(QStringLiteral("bg"), bg);

  rotationButton = std::make_shared<utils::DynamicSprite>();
  rotationButton->setName(QStringLiteral("rotationButton"));
  const auto dial = ElecPictures::image(*this, atlas, QStringLiteral("rotationButton"));
  // The picture is centred on the sprite's origin, so rotating the sprite spins the dial in place.
  dial->setPosition(-dial->width() / 2.0, -dial->height() / 2.0);
  rotationButton->addChild(dial);
  addChild(rotationButton);
  declareMember(rotationButton->name(), rotationButton);

  // The bubble's origin lies on the dial's centre as well, with the note drawn above it. Giving
  // both the same rotation carries the note round with the pointer.
  bubble = std::make_shared<utils::DynamicSprite>();
  bubble->setName(QStringLiteral("bubble"));
  const auto note = ElecPictures::image(*this, atlas, QStringLiteral("miaoshu"));
  // Above the dial, at the end of its pointer.
  const double noteY = -dial->height() / 2.0 - note->height() - 4.0;
  note->setPosition(-note->width() / 2.0, noteY);
  bubble->addChild(note);
  mstext = std::make_shared<platform::display::TextField>(
      note->width(), note->height(), QStringLiteral("100\nA"), QStringLiteral("verdana"), 18.0,
      Qt::white);
  mstext->setName(QStringLiteral("mstext"));
  mstext->setHAlign(platform::display::HAlign::Center);
  mstext->setVAlign(platform::display::VAlign::Center);
  // Turned about its own centre, so it can stay upright as the bubble turns.
  mstext->setPivot(note->width() / 2.0, note->height() / 2.0);
  mstext->setPosition(0.0, noteY + note->height() / 2.0);
  bubble->addChild(mstext);
  // Starts unseen, so the placeholder text never shows: the bubble is faded in only after
  // change_type has written the real range.
  bubble->setAlpha(0.0);
  bubble->setTouchable(false);
  addChild(bubble);
  declareMember(bubble->name(), bubble);

  bposter0 =
      ElecPictures::marker(*this, atlas, QStringLiteral("bposter0"), QStringLiteral("bposter0"));
  bposter1 =
      ElecPictures::marker(*this, atlas, QStringLiteral("bposter1"), QStringLiteral("bposter1"));
  addChild(bposter0);
  addChild(bposter1);
  addBinPoster(bposter0, bposter0->name());
  addBinPoster(bposter1, bposter1->name());
  bindPosterAry = {bposter0, bposter1};

  xyMessage = QStringLiteral(
      R"({"bg":{"x":0,"y":0},"rotationButton":{"x":130,"y":250},"bubble":{"x":130,"y":250},)"
      R"("proSet":{"x":130,"y":-8},"bposter0":{"x":80,"y":404},"bposter1":{"x":180,"y":404}})");
  updateXY();

  addBitmapFont(READING_FONT, std::make_shared<platform::display::BitmapFont>(
                                  READING_FONT, QStringLiteral("DejaVu Sans Mono"), 28.0, true));
  reading = std::make_shared<physics::base::KvLabel>(getBitmapFont(READING_FONT));
  reading->setSize(28u);
  reading->setAlign(QStringLiteral("right"));
  reading->setWidth(bg->width() - 60.0);
  reading->setHeight(44.0);
  reading->setPosition(30.0, 20.0);
  reading->setColor(VOLT_COLOUR);
  reading->setTouchable(false);
  addChild(reading);
  declareMember(QStringLiteral("reading"), reading);

  // The first position, as at creation.
  const Position& first = DIAL[0];
  // The drawn rotation is the row's angle plus 90 degrees, here 252 + 90 = 342. positionFor takes
  // the same 90 off again, so the two must change together.
  rotationButton->setRotation(qDegreesToRadians(first.angle + 90.0));
  bubble->setRotation(rotationButton->rotation());
  // The opposite rotation cancels the bubble's, which keeps the text upright.
  mstext->setRotation(-rotationButton->rotation());
  angle = qRadiansToDegrees(rotationButton->rotation());

  const auto alive = lifetime();
  // The listener holds a bare this, so it checks the lifetime token before touching the meter.
  rotationButton->addTouchListener([this, alive](TouchEvent& event) {
    if (!alive.expired()) dialTouched(event);
  });
}

UniversalMetre::~UniversalMetre() = default;

// Finds the row nearest to a dial rotation in degrees. 160 becomes 70 and picks the 72 degree row,
// index 10.
int UniversalMetre::positionFor(double degrees) {
  double target = degrees - 90.0;
  // Brings negative targets into the table's range, while small ones stay next to the row at 0. A
  // rotation of 85 gives -5 and picks that row; 80 gives -10, wrapped to 350, and picks the row at
  // 342.
  if (target < -8.0) target += 360.0;
  int best = 0;
  for (int i = 1; i < static_cast<int>(DIAL.size()); ++i) {
    // Strictly nearer only: on a tie the earlier position wins.
    if (std::fabs(DIAL[static_cast<size_t>(i)].angle - target) <
        std::fabs(DIAL[static_cast<size_t>(best)].angle - target)) {
      best = i;
    }
  }
  return best;
}

QString UniversalMetre::bubbleText(const Position& p) {
  // Shows full scale in the row's unit: 0.2 times 1000 reads 200 over "mV". Rounding to six
  // decimals removes the floating-point remainder of factors such as 0.000001.
  return ElecPictures::numberText(std::round(p.fullScale * p.multiplier * 1e6) / 1e6) +
         QStringLiteral("\n") + QString::fromUtf8(p.unit);
}

QString UniversalMetre::readingText() const {
  return reading->text();
}

// Direction from the dial's centre to the touch, in radians, worked out in the meter's own
// coordinates so that a moved or turned meter makes no difference. At the exact centre there is no
// direction, hence the empty result.
std::optional<double> UniversalMetre::touchAngle(const QPointF& stagePoint) const {
  const QPointF at = globalToLocal(stagePoint);
  const double dx = at.x() - rotationButton->x();
  const double dy = at.y() - rotationButton->y();
  if (dx == 0.0 && dy == 0.0) return std::nullopt;
  return std::atan2(dy, dx);
}

void UniversalMetre::fadeBubble(double alpha, double seconds) {
  // Two tweens on the same alpha would pull against each other. The new one starts from the
  // current alpha, so an interrupted fade goes on without a jump.
  if (bubbleTween_) bubbleTween_->stop();
  const std::weak_ptr<utils::DynamicSprite> weak = bubble;
  bubbleTween_ = platform::anim::Juggler::main().tween(
      owner(), seconds,
      [weak] {
        const auto b = weak.lock();
        return b ? b->alpha() : 0.0;
      },
      [weak](double value) {
        if (const auto b = weak.lock()) b->setAlpha(value);
      },
      alpha);
}

void UniversalMetre::dialTouched(TouchEvent& event) {
  const auto touch = event.getTouch(rotationButton.get());
  if (!touch) return;
  switch (touch->phase()) {
    case TouchPhase::Began:
      // Keeps the meter from being dragged along while its dial is turned; released again when the
      // touch ends.
      setCannotSystemDrag(true);
      lastTouchAngle_ = touchAngle(touch->globalPosition()).value_or(lastTouchAngle_);
      fadeBubble(0.0, 0.4);
      break;
    case TouchPhase::Moved: {
      const auto now = touchAngle(touch->globalPosition());
      // lastTouchAngle_ is left alone here, so the next move off the centre makes up the whole
      // turn.
      if (!now) return;
      // The short way round, so a step across the back of the dial is no full turn.
      const double turn = std::remainder(*now - lastTouchAngle_, 2.0 * M_PI);
      lastTouchAngle_ = *now;
      rotationButton->setRotation(rotationButton->rotation() + turn);
      break;
    }
    case TouchPhase::Ended: {
      // Must be stored before change_type, which chooses the row from angle and not from the
      // rotation.
      angle = qRadiansToDegrees(rotationButton->rotation());
      setCannotSystemDrag(false);
      change_type();
      fadeBubble(1.0, 0.5);
      auto& juggler = platform::anim::Juggler::main();
      // Each release restarts the two seconds. With releases at 0 and 1.5 seconds, the first call
      // would otherwise hide the new bubble at 2 instead of 3.5.
      if (pendingFadeOut_) juggler.remove(pendingFadeOut_.get());
      const auto weak = weak_from_this();
      pendingFadeOut_ = juggler.delayCall(owner(), 2.0, [weak] {
        if (auto self = std::dynamic_pointer_cast<UniversalMetre>(weak.lock())) {
          self->fadeBubble(0.0, 0.5);
        }
      });
      break;
    }
    default:
      break;
  }
}

// Applies the row nearest to angle. The rotation is snapped to the row, but angle keeps its value,
// so calling this again picks the same row.
void UniversalMetre::change_type() {
  position_ = positionFor(angle);
  const Position& p = position();
  rotationButton->setRotation(qDegreesToRadians(p.angle + 90.0));
  bubble->setRotation(rotationButton->rotation());
  mstext->setRotation(-rotationButton->rotation());
  mstext->setText(bubbleText(p));

  const QString unit = QString::fromUtf8(p.unit);
  // The last letter tells the quantity whatever the prefix: "mV" and "V" end alike, as do "uA" and
  // "mA". Anything else is taken as ohms.
  const QChar last = unit.at(unit.size() - 1);
  const unsigned colour = last == QLatin1Char('A')   ? AMPERE_COLOUR
                          : last == QLatin1Char('V') ? VOLT_COLOUR
                                                     : OHM_COLOUR;
  const auto weak = weak_from_this();
  platform::anim::Juggler::main().delayCall(owner(), kColourDelay, [weak, colour] {
    if (auto self = std::dynamic_pointer_cast<UniversalMetre>(weak.lock())) {
      self->colour_ = colour;
      self->reading->setColor(colour);
    }
  });

  // change_mode asks for the re-solve itself, so the other branch is needed only when the range
  // changes within one mode. The reading must be scaled anew there too.
  if (p.mode != mode_) {
    change_mode(p.mode);
  } else {
    diyChanged();
  }
}

// Mode and category are both set before diyChanged asks for the re-solve that depends on them.
void UniversalMetre::change_mode(int value) {
  mode_ = value;
  setCategory(value == 2 ? kPower : kMultimeter);
  diyChanged();
}

// Takes volts, amperes or ohms and scales them to the row's unit: 0.0015 A on the 2 mA row shows
// "1.5000", and so does 1500 ohms on the 2000 ohm row.
void UniversalMetre::show(double value) {
  reading->setText(MeterText::toFixed(value * position().multiplier, 4));
}

void UniversalMetre::setWorkPower(double volts) {
  // A value of another quantity is dropped, so it cannot replace the reading of the chosen mode.
  // The next two methods do the same for their modes.
  if (mode_ == 0) show(volts);
}

void UniversalMetre::setWorkElec(double amperes) {
  if (mode_ == 1) show(amperes);
}

void UniversalMetre::setWorkRes(double ohms) {
  if (mode_ == 2) show(ohms);
}

void UniversalMetre::setDef() {
  reading->setText(QStringLiteral("0"));
}

QVariantMap UniversalMetre::getData() {
  QVariantMap record = BASEElectricity::getData();
  // The rotation is saved in radians, the angle in degrees.
  record.insert(kRotation, rotationButton->rotation());
  record.insert(kAngle, angle);
  objectData = record;
  return record;
}

void UniversalMetre::setData(const QVariantMap& record) {
  BASEElectricity::setData(record);
  bool okRotation = false;
  bool okAngle = false;
  const double rotation = record.value(kRotation).toDouble(&okRotation);
  const double degrees = record.value(kAngle).toDouble(&okAngle);
  // A missing, unreadable or non-finite value leaves the present one in place.
  if (okRotation && std::isfinite(rotation)) rotationButton->setRotation(rotation);
  if (okAngle && std::isfinite(degrees)) angle = degrees;
  // The angle has the last word: this sets the rotation again from the row it picks. A saved angle
  // of 160 ends with the dial at 72 + 90 = 162 degrees.
  change_type();
}

void UniversalMetre::added(Event& event) {
  // change_mode asks for the solve that placing asks for.
  EABase::added(event);
  change_mode(0);
}

void UniversalMetre::removed(Event& event) {
  // Ends a running fade before the base class handles the removal.
  if (bubbleTween_) bubbleTween_->stop();
  BASEElectricity::removed(event);
}

}  // namespace experimentalApparatus::Electricity
