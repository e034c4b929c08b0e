/*
 * Builds the pictures and the circuit of two parallel wires and bends the drawing to suit the
 * solved voltages. The constructor gives each wire its own resistor and pair of terminals, then
 * draws both wires straight. After a solve, caculateBranchOver turns the two tempPower values into
 * the single number rote, and drawWires turns rote into two curves.
 */
#include "experimentalApparatus/ElecMagnetTool/WireRetainingClip.h"

#include <algorithm>
#include <cmath>

#include "experimentalApparatus/BaseElecResistance.h"
#include "experimentalApparatus/Electricity/ElecPictures.h"
#include "experimentalApparatus/Electricity/ElecWire.h"
#include "experimentalApparatus/utils/CustomStandardMaterial.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "platform/display/Canvas.h"
#include "platform/display/Image.h"

namespace experimentalApparatus::ElecMagnetTool {

using experimentalApparatus::Electricity::ElecPictures;
using experimentalApparatus::Electricity::ElecWire;

namespace {

// Terminals and curve ends share these coordinates, so a drawn wire meets its posts at any bend.
constexpr double kTop = 10.0;
constexpr double kBottom = 450.0;
constexpr double kMiddle = 230.0;
constexpr double kWire1X = 20.0;
constexpr double kWire2X = 80.0;

}  // namespace

WireRetainingClip::WireRetainingClip()
    : bar1_(std::make_shared<BaseElecResistance>(this)),
      bar2_(std::make_shared<BaseElecResistance>(this)) {
  isZuHe = true;
  registerPackedAtlas(ATLAS, ATLAS);
  registerPackedAtlas(ElecWire::LINE_ATLAS, ElecWire::LINE_ATLAS);

  wire1 = std::make_shared<platform::display::Canvas>();
  wire1->setName(QStringLiteral("wire1"));
  wire1->setTouchable(false);
  addChild(wire1);
  wire2 = std::make_shared<platform::display::Canvas>();
  wire2->setName(QStringLiteral("wire2"));
  wire2->setTouchable(false);
  addChild(wire2);
  up = ElecPictures::image(*this, ATLAS, QStringLiteral("up"));
  addChild(up);
  declareMember(QStringLiteral("up"), up);
  down = ElecPictures::image(*this, ATLAS, QStringLiteral("down"));
  down->setPosition(0.0, 400.0);
  addChild(down);
  declareMember(QStringLiteral("down"), down);
  area = getRealRectSP(QRectF(0.0, 0.0, 100.0, 500.0));
  area->setName(QStringLiteral("area"));
  addChild(area);

  const QPointF at[4] = {{kWire1X, kTop}, {kWire1X, kBottom}, {kWire2X, kTop}, {kWire2X, kBottom}};
  // Pointers to the fields let the loop fill bposter0 to bposter3 themselves; bindPosterAry copies
  // them, so it has to be set after the loop.
  std::shared_ptr<utils::DynamicSprite>* markers[4] = {&bposter0, &bposter1, &bposter2, &bposter3};
  for (int i = 0; i < 4; ++i) {
    const QString name = QStringLiteral("bposter%1").arg(i);
    *markers[i] = ElecPictures::marker(*this, ATLAS, QStringLiteral("post"), name);
    (*markers[i])->setPosition(at[i].x(), at[i].y());
    addChild(*markers[i]);
    // Posts 0 and 1 go to bar1_, 2 and 3 to bar2_. The set_bposter calls below must keep the same
    // pairing.
    addBinPoster(*markers[i], name, i < 2 ? bar1_.get() : bar2_.get());
  }
  bindPosterAry = {bposter0, bposter1, bposter2, bposter3};
  bar1_->set_bposter(bposter0, bposter1, WIRE_OHMS);
  bar2_->set_bposter(bposter2, bposter3, WIRE_OHMS);
  zuheCompArr = {bar1_, bar2_};

  drawWires();
}

WireRetainingClip::~WireRetainingClip() = default;

std::shared_ptr<utils::CustomStandardMaterial> WireRetainingClip::wireMaterial() {
  if (!material_) {
    material_ = std::make_shared<utils::CustomStandardMaterial>(
        getTexture(ElecWire::LINE_ATLAS, QStringLiteral("ElecWireLineStyle")));
    material_->setColor(QColor(0xFF0000));
  }
  return material_;
}

void WireRetainingClip::caculateBranchOver() {
  const double a = bar1_->tempPower;
  const double b = bar2_->tempPower;
  // The wires act on each other only when both carry current, so one zero or non-finite voltage
  // leaves both straight.
  if (a == 0.0 || b == 0.0 || !std::isfinite(a) || !std::isfinite(b)) {
    rote = 0.0;
  } else {
    // 1 V and 2 V give m = 3 and rote = 30; 1 V and -2 V give -30; 4 V and 3 V would give 70 and
    // are held at 50.
    const double m = std::abs(a) + std::abs(b);
    rote = a * b > 0.0 ? std::min(MAX_ROTE, ROTE_PER_VOLT * m)
                       : std::max(-MAX_ROTE, -ROTE_PER_VOLT * m);
  }
  drawWires();
}

void WireRetainingClip::drawWires() {
  // drawnRote_ is empty before the first drawing, so the constructor's call draws although rote is
  // still 0.
  if (drawnRote_ && *drawnRote_ == rote) return;
  const auto material = wireMaterial();
  struct Line {
    platform::display::Canvas& canvas;
    double x;
    double control;
  } lines[] = {{*wire1, kWire1X, kWire1X - rote}, {*wire2, kWire2X, kWire2X + rote}};
  // A quadratic curve passes halfway between its chord and its control point. With rote = 30 the
  // controls are at x = -10 and 110, and the middles move from 20 to 5 and from 80 to 95.
  for (const Line& line : lines) {
    line.canvas.clear();
    material->applyTo(line.canvas, ElecWire::LINE_WIDTH);
    line.canvas.moveTo(line.x, kTop);
    line.canvas.quadraticCurveTo(line.control, kMiddle, line.x, kBottom);
  }
  drawnRote_ = rote;
}

}  // namespace experimentalApparatus::ElecMagnetTool
