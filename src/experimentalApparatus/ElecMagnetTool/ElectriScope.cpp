/*
 * Builds four static-electricity bodies for the bench and, for three of them, turns the size of
 * the shown charge into the angle of a moving part. Each constructor registers its atlas, hangs
 * its pictures in compnent, then passes init the charge region, the starting charge, whether the
 * body can be turned, and its points. After that, txtNumChanged drives the display: a static
 * function maps the charge to degrees and the result is set in radians. ElectriScope has a second
 * input, setWorkPower, which writes to the same pointer when a terminal is wired.
 */
#include "experimentalApparatus/ElecMagnetTool/ElectriScope.h"

#include <algorithm>
#include <cmath>

#include "experimentalApparatus/_BindingPoster.h"
#include "experimentalApparatus/Electricity/ElecPictures.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace experimentalApparatus::ElecMagnetTool {

namespace {

using Electricity::ElecPictures;

constexpr double kDegree = M_PI / 180.0;
// The voltage that counts as a shown charge of 100, and so as full deflection.
constexpr double kFullScaleVolts = 5.0;

// Corners run round the outline from the top left, so neighbouring points share an edge. With
// unequal w and h it gives a rectangle.
std::vector<QPointF> square(double x, double y, double w, double h) {
  return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
}

std::shared_ptr<platform::display::Image> picture(const StaticElectriBC& owner, const QString& atlas,
                                                  const QString& region) {
  auto image = ElecPictures::image(owner, atlas, region);
  image->setName(region);
  image->setTouchable(false);
  return image;
}

// Drops the sign and caps the size at 100, so -40 gives 40 and 250 gives 100. NaN and both
// infinities count as 100, which keeps non-finite values out of the rotations.
double shownSize(double shown) {
  return std::isfinite(shown) ? std::min(std::fabs(shown), 100.0) : 100.0;
}

}  // namespace

// ---------------------------------------------------------------- ElectriScope

ElectriScope::ElectriScope() {
  const QString atlas = QStringLiteral("lajfliasjfed");
  registerPackedAtlas(atlas, atlas);
  canCreateGanYingElec = true;
  body = ElecPictures::image(*this, atlas, QStringLiteral("jingdianqi1.png"));
  body->setName(QStringLiteral("body"));
  compnent->addChild(body);
  pointer = picture(*this, atlas, QStringLiteral("jingdianqi3.png"));
  // Pivoted at its centre, the pointer turns about its own middle, and setPosition then places
  // that middle rather than a corner.
  pointer->setPivot(pointer->width() / 2.0, pointer->height() / 2.0);
  pointer->setPosition(150, 250);
  compnent->addChild(pointer);
  init(square(130, 0, 30, 30), 0.0, false, std::nullopt, QPointF(145, 15), QPointF(145, -20));
  // Zero charge means -50 degrees, not an unturned picture, so the resting angle has to be set
  // here.
  showReading(0.0);

  bposter0 = getCirSP(50.0);
  bposter0->setName(QStringLiteral("bposter0"));
  bposter0->setPosition(146, 0);
  bposter1 = getCirSP(50.0);
  bposter1->setName(QStringLiteral("bposter1"));
  bposter1->setPosition(292, 354);
  compnent->addChild(bposter0);
  compnent->addChild(bposter1);
  addBinPoster(bposter0, QStringLiteral("bposter0"));
  addBinPoster(bposter1, QStringLiteral("bposter1"));
  Resistance = 0.5;
  Power = 0.0;
}

ElectriScope::~ElectriScope() = default;

// The scale runs from -50 degrees at zero to 100 degrees at full size: 50 and -50 both give 0.5 x
// 150 - 50 = 25.
double ElectriScope::pointerDegrees(double shown) {
  return shownSize(shown) / 100.0 * 150.0 - 50.0;
}

double ElectriScope::voltageReading(double volts) {
  // Handled before the clamp, which would let NaN through. Infinities go to the matching end; NaN
  // fails both comparisons and reads 0.
  if (!std::isfinite(volts)) return volts > 0 ? 100.0 : (volts < 0 ? -100.0 : 0.0);
  // 2.5 V gives 50 and -8 V is held at -100. The sign survives here but is dropped by
  // pointerDegrees, so reversed polarity moves the pointer the same way.
  return std::clamp(volts / kFullScaleVolts * 100.0, -100.0, 100.0);
}

// Read back from the picture, so it reports whichever reading, charge or voltage, was set last.
double ElectriScope::pointerAngle() const {
  return pointer->rotation() / kDegree;
}

void ElectriScope::showReading(double shown) {
  pointer->setRotation(pointerDegrees(shown) * kDegree);
}

void ElectriScope::txtNumChanged(double shown) {
  showReading(shown);
}

bool ElectriScope::wired() const {
  for (const auto& terminal : bPsArr) {
    // One connected terminal is enough. Empty slots are skipped, and with no terminals at all the
    // answer is false.
    if (terminal && terminal->hasFriends()) return true;
  }
  return false;
}

void ElectriScope::setWorkPower(double volts) {
  // A solve elsewhere on the bench leaves an electroscope that no wire reaches on its charge
  // reading; only a wired one is a voltmeter.
  if (!wired()) return;
  showReading(voltageReading(volts));
}

QString ElectriScope::getPropertySetClassName() const {
  return STATIC_ELECTRY_SET;
}

// ---------------------------------------------------------------- HollowBallElectroscope

HollowBallElectroscope::HollowBallElectroscope() {
  const QString atlas = QStringLiteral("ElectriScopeTwoBar");
  registerPackedAtlas(atlas, atlas);
  canCreateGanYingElec = true;
  body = ElecPictures::image(*this, atlas, QStringLiteral("ke"));
  body->setName(QStringLiteral("ke"));
  compnent->addChild(body);
  leftLeaf = picture(*this, atlas, QStringLiteral("left"));
  rightLeaf = picture(*this, atlas, QStringLiteral("right"));
  // The hinges lie 5 to either side of x = 145, the x of the charge point given to init.
  const double at[2] = {140, 150};
  const std::shared_ptr<platform::display::Image> leaves[2] = {leftLeaf, rightLeaf};
  for (int i = 0; i < 2; ++i) {
    // Pivoted at the middle of the top edge, each leaf swings from its upper end.
    leaves[i]->setPivot(leaves[i]->width() / 2.0, 0.0);
    leaves[i]->setPosition(at[i], 250);
    compnent->addChild(leaves[i]);
  }
  init(square(130, 0, 30, 30), 0.0, false, std::nullopt, QPointF(145, 15), QPointF(145, -20));
}

HollowBallElectroscope::~HollowBallElectroscope() = default;

// A charge of -40 turns each leaf by 18 degrees, which leaves 36 degrees between the two.
double HollowBallElectroscope::leafDegrees(double shown) {
  return shownSize(shown) / 100.0 * 45.0;
}

void HollowBallElectroscope::txtNumChanged(double shown) {
  // Equal and opposite rotations move the lower ends apart by the same amount on each side.
  const double a = leafDegrees(shown) * kDegree;
  if (leftLeaf) leftLeaf->setRotation(a);
  if (rightLeaf) rightLeaf->setRotation(-a);
}

QString HollowBallElectroscope::getPropertySetClassName() const {
  return STATIC_ELECTRY_SET;
}

// ---------------------------------------------------------------- CoulombBalance

CoulombBalance::CoulombBalance()
    : beamHolder(std::make_shared<platform::display::Sprite>()),
      pointerHolder(std::make_shared<platform::display::Sprite>()) {
  const QString atlas = QStringLiteral("kulun");
  registerPackedAtlas(atlas, atlas);
  canCreateGanYingElec = true;
  auto stand = ElecPictures::image(*this, atlas, QStringLiteral("cheng"));
  stand->setName(QStringLiteral("cheng"));
  stand->setPosition(-232, -367);
  compnent->addChild(stand);

  auto beam = picture(*this, atlas, QStringLiteral("gan"));
  // The offset puts the turning point of the beam on the holder's origin. Rotation is applied to
  // the holder, so changing this offset moves the axis within the picture.
  beam->setPosition(-103.5, -30.5);
  beamHolder->setName(QStringLiteral("beamHolder"));
  beamHolder->addChild(beam);
  beamHolder->setPosition(35, 256.5);
  compnent->addChild(beamHolder);

  auto scale = picture(*this, atlas, QStringLiteral("pan"));
  scale->setPosition(139, -406);
  compnent->addChild(scale);

  auto needle = picture(*this, atlas, QStringLiteral("zhen"));
  // As with the beam, the offset inside the holder decides the point about which the needle turns.
  needle->setPosition(-6, -160);
  pointerHolder->setName(QStringLiteral("pointerHolder"));
  pointerHolder->addChild(needle);
  pointerHolder->setPosition(343, -205);
  compnent->addChild(pointerHolder);

  // Added after the needle's holder, so the cap is drawn over it.
  auto cap = picture(*this, atlas, QStringLiteral("mao"));
  cap->setPosition(287, -260);
  compnent->addChild(cap);

  init(square(-98, -45, 28, 28), 0.0, false, std::nullopt, QPointF(-83, -32), QPointF(-83, -60));
}

CoulombBalance::~CoulombBalance() = default;

// The result is never above zero, so the beam turns one way for either sign: 50 and -50 both give
// -15 degrees, and the needle then turns by +15.
double CoulombBalance::beamDegrees(double shown) {
  return -shownSize(shown) / 100.0 * 30.0;
}

void CoulombBalance::txtNumChanged(double shown) {
  const double b = beamDegrees(shown) * kDegree;
  beamHolder->setRotation(b);
  pointerHolder->setRotation(-b);
}

QString CoulombBalance::getPropertySetClassName() const {
  return STATIC_ELECTRY_SET;
}

// ---------------------------------------------------------------- InsulatingFrame

InsulatingFrame::InsulatingFrame() {
  const QString atlas = QStringLiteral("InsulatingFrame");
  registerPackedAtlas(atlas, atlas);
  auto rod = ElecPictures::image(*this, atlas, QStringLiteral("bang"));
  rod->setName(QStringLiteral("bang"));
  rod->setPosition(-257, -21.5);
  compnent->addChild(rod);
  // The region starts at the rod picture's top left corner, and the charge point (-235.5, 0) is
  // its centre. This body can be turned, with its handle at (245, -76).
  init(square(-257, -21.5, 43, 43), 0.0, true, QPointF(245, -76), QPointF(-235.5, 0),
       QPointF(-237, -51.5));
}

InsulatingFrame::~InsulatingFrame() = default;

QString InsulatingFrame::getPropertySetClassName() const {
  return STATIC_ELECTRY_SET;
}

}  // namespace experimentalApparatus::ElecMagnetTool
