/*
 * Builds the fixed resistor's picture and keeps its label, painted bands, option index and
 * resistance in step. Each change of value goes through deassignData, which the constructor calls
 * for the first option and setData calls for a recorded one. It rewrites the visible parts before
 * asking for a new solve. Colours come from colourBands, a pure function of the ohms, and
 * bandTexture turns each colour into a small shaded picture. A record holds the option's index and
 * not its ohms, so the order of the option list is part of the saved format.
 */
#include "experimentalApparatus/Electricity/ElecResistance.h"

#include "experimentalApparatus/Electricity/ElecPictures.h"
#include "experimentalApparatus/_DataType.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "physics/TextureStr.h"
#include "physics/base/KvLabel.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <cmath>

namespace experimentalApparatus::Electricity {

namespace {

const QString& atlas() {
  return physics::TextureStr::ELEC_RESISTANCE;
}

const QString kNumIndex = QStringLiteral("numIndex");

// Where the value bands lie on the body in the picture "bg".
constexpr double kBandX[3] = {80, 94, 108};
constexpr double kBandY = 13;
// Size on the body. bandTexture draws 14 by 44 pixels, and the 0.5 scale set in the constructor
// brings that back to 7 by 22, so the factor 2 there and this scale must change together.
constexpr int kBandW = 7;
constexpr int kBandH = 22;

// A band as the picture draws it: its colour under a soft round-body shine.
std::shared_ptr<platform::display::Texture> bandTexture(const QColor& colour) {
  QImage image(kBandW * 2, kBandH * 2, QImage::Format_ARGB32_Premultiplied);
  image.fill(colour);
  QPainter p(&image);
  QLinearGradient shine(0, 0, 0, image.height());
  // An alpha of 90 out of 255 lets about 65% of the band's own colour through, so the shading does
  // not hide the code.
  shine.setColorAt(0, QColor(0x6c, 0x6c, 0x6c, 90));
  shine.setColorAt(0.22, QColor(0xb2, 0xb2, 0xb2, 90));
  shine.setColorAt(0.5, QColor(0x80, 0x80, 0x80, 90));
  shine.setColorAt(1, QColor(0x4c, 0x4c, 0x4c, 90));
  p.fillRect(image.rect(), shine);
  // Painting must be finished before the image is read to make the texture.
  p.end();
  return platform::display::Texture::fromImage(image);
}

}  // namespace

ElecResistance::ElecResistance() {
  registerPackedAtlas(atlas(), atlas());
  bg = ElecPictures::image(*this, atlas(), QStringLiteral("bg"));
  addChild(bg);
  declareMember(QStringLiteral("bg"), bg);
  bposter0 =
      ElecPictures::marker(*this, atlas(), QStringLiteral("bposter0"), QStringLiteral("bposter0"));
  bposter1 =
      ElecPictures::marker(*this, atlas(), QStringLiteral("bposter1"), QStringLiteral("bposter1"));
  addChild(bposter0);
  addChild(bposter1);
  addBinPoster(bposter0, bposter0->name());
  addBinPoster(bposter1, bposter1->name());

  // The bands come after bg in the child list so that they lie over the body. Black is a
  // placeholder until the constructor's final deassignData paints the first value.
  for (size_t i = 0; i < bands_.size(); ++i) {
    bands_[i] = std::make_shared<platform::display::Image>(bandTexture(Qt::black));
    bands_[i]->setScale(0.5);  // drawn at twice the size, for a crisp edge when zoomed
    bands_[i]->setPosition(bg->x() + kBandX[i], bg->y() + kBandY);
    bands_[i]->setTouchable(false);
    addChild(bands_[i]);
  }

  label = ElecPictures::valueLabel(QString(), bg->width());
  label->setY(bg->height());
  addChild(label);
  declareMember(QStringLiteral("label"), label);

  setCategory(_DataType::isConductor);
  // Each name must be spelt as deassignData builds its label text, because that text is what it
  // passes to dataIndex to find the option.
  numerical = std::make_shared<NumericalList>(QList<NumericalItem>{{QStringLiteral("0.6Ω"), {0.6}},
                                                                   {QStringLiteral("5Ω"), {5}},
                                                                   {QStringLiteral("9Ω"), {9}},
                                                                   {QStringLiteral("10Ω"), {10}},
                                                                   {QStringLiteral("14Ω"), {14}},
                                                                   {QStringLiteral("20Ω"), {20}}},
                                              0);
  xyMessage = QStringLiteral(R"({"bposter0":{"x":24,"y":46},"bposter1":{"x":196,"y":46}})");
  updateXY();
  // Comes last because it writes to the label and the bands, which must exist by now.
  deassignData(numerical->items.first().data);
}

ElecResistance::~ElecResistance() = default;

void ElecResistance::deassignData(const QList<double>& data, bool) {
  // A zero, negative or missing value would hand the solver a branch it cannot solve.
  if (data.isEmpty() || !ElecPictures::isPositiveFinite(data.first())) return;
  const double ohms = data.first();
  const QString text = ElecPictures::numberText(ohms) + QStringLiteral("Ω");
  label->setText(text);
  paintBands(ohms);
  Resistance = ohms;
  numIndex_ = unsigned(dataIndex(text));
  update_res();
}

QVariantMap ElecResistance::getData() {
  QVariantMap record = BASEElectricity::getData();
  record.insert(kNumIndex, numIndex_);
  objectData = record;
  return record;
}

// A missing or non-numeric index, or one outside the list, leaves the present option in force;
// with six options 0 to 5 are accepted.
void ElecResistance::setData(const QVariantMap& record) {
  BASEElectricity::setData(record);
  if (!numerical) return;
  bool ok = false;
  const int index = record.value(kNumIndex).toInt(&ok);
  if (!ok || index < 0 || index >= numerical->items.size()) return;
  deassignData(numerical->items.at(index).data, true);
}

void ElecResistance::reContent() {}

// Scales the value to two significant digits and a power of ten. For 14 the exponent is 0 and the
// digits are 14: brown, yellow, black. For 0.6 the exponent is -2 and the digits are 60: blue,
// black, silver.
std::array<QColor, 3> ElecResistance::colourBands(double ohms) {
  // Black brown red orange yellow green blue violet grey white; gold x0.1, silver x0.01.
  static const QColor digits[10] = {QColor(0x1c, 0x1c, 0x1c), QColor(0x7a, 0x45, 0x1e),
                                    QColor(0xd0, 0x21, 0x1c), QColor(0xef, 0x7d, 0x16),
                                    QColor(0xf2, 0xd0, 0x1b), QColor(0x2e, 0x9a, 0x3e),
                                    QColor(0x1f, 0x5f, 0xd0), QColor(0x83, 0x3f, 0xb8),
                                    QColor(0x8c, 0x8c, 0x8c), QColor(0xf4, 0xf4, 0xf4)};
  static const QColor gold(0xc9, 0xa2, 0x3a);
  static const QColor silver(0xc4, 0xc8, 0xcc);
  const std::array<QColor, 3> none = {digits[0], digits[0], digits[0]};
  // The test for finite values also stops NaN, which would pass both comparisons. 0.1 is the
  // smallest value with two digits at the silver multiplier.
  if (!std::isfinite(ohms) || ohms < 0.1 || ohms >= 1e11) return none;
  int exponent = int(std::floor(std::log10(ohms))) - 1;
  int twoDigits = int(std::lround(ohms / std::pow(10.0, exponent)));
  // For 9.96 the exponent is -1 and 99.6 rounds to 100; this turns it into 10 with exponent 0, so
  // the bands read 10 ohms.
  if (twoDigits >= 100) {  // rounding carried into a third digit
    twoDigits /= 10;
    ++exponent;
  }
  // The carry can push a value just under the upper bound out of range: 9.97e10 becomes 10 with
  // exponent 10, which has no multiplier colour and would index past the table.
  if (exponent < -2 || exponent > 9) return none;
  const QColor multiplier = exponent == -2 ? silver : exponent == -1 ? gold : digits[exponent];
  return {digits[twoDigits / 10], digits[twoDigits % 10], multiplier};
}

void ElecResistance::paintBands(double ohms) {
  const auto colours = colourBands(ohms);
  for (size_t i = 0; i < bands_.size(); ++i) {
    if (!bands_[i]) continue;
    bands_[i]->setTexture(bandTexture(colours[i]));
  }
}

}  // namespace experimentalApparatus::Electricity
