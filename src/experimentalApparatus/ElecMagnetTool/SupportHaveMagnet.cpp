/*
 * Shows a conductor on two leads that swings sideways with the voltage given to setWorkPower. That
 * call only starts a tween of the conductor's x; a step on every frame then holds x within its
 * limits and redraws the leads to the new position. The constructor places the parts, terminals
 * and poles before the first drawing.
 */
#include "experimentalApparatus/ElecMagnetTool/SupportHaveMagnet.h"

#include <algorithm>

#include "experimentalApparatus/ElecMagnetTool/base/BaseMagLR.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "platform/display/Canvas.h"
#include "platform/display/Image.h"

namespace experimentalApparatus::ElecMagnetTool {

namespace {

std::shared_ptr<platform::display::Canvas> makeLead(const QString& name) {
  auto lead = std::make_shared<platform::display::Canvas>();
  lead->setName(name);
  return lead;
}

}  // namespace

SupportHaveMagnet::SupportHaveMagnet() : TwoPoleDemonstrator(ATLAS, {158, 0}, {-174, -317}) {
  Resistance = 1.0;
  addChild(picture(QStringLiteral("zhijia")));
  rope2 = makeLead(QStringLiteral("rope2"));
  addChild(rope2);
  auto magnet = picture(QStringLiteral("citie"));
  magnet->setPosition(180, 290);
  addChild(magnet);
  // Child order is drawing order: rope2 lies behind the magnet, rope1 in front of it, and the
  // conductor over both.
  rope1 = makeLead(QStringLiteral("rope1"));
  addChild(rope1);
  conductor = picture(QStringLiteral("daoti"));
  conductor->setName(QStringLiteral("conductor"));
  // With the pivot at half the width, x means the conductor's middle, from which the lead ends are
  // measured.
  conductor->setPivotX(conductor->width() / 2.0);
  conductor->setPosition(REST_X, REST_Y);
  addChild(conductor);
  declareMember(conductor->name(), conductor);
  declareMember(rope1->name(), rope1);
  declareMember(rope2->name(), rope2);

  addTerminal(0, QStringLiteral("lightPoster0"), {238, 175}, QStringLiteral("post"));
  addTerminal(1, QStringLiteral("lightPoster1"), {297, 75}, QStringLiteral("post"));
  left = addPole(QStringLiteral("left"), {30, 43, 29, 42, 15, {280, 300}});
  right = addPole(QStringLiteral("right"), {-30, 43, 20, 42, 15, {280, 384}});
  drawLeads();
  startFrameStep([this](double) { hold(); });
  initFirst();
}

SupportHaveMagnet::~SupportHaveMagnet() = default;

// At 0.2 V the target is 268 + 20 = 288. At 1 V it would be 368, so the conductor stops at 300; at
// -1 V it stops at 200.
void SupportHaveMagnet::setWorkPower(double volts) {
  // Held at the ends as it goes, so no frame shows it beyond them.
  tweenPart(swing_, conductor, PartProperty::X, REST_X + UNITS_PER_VOLT * volts, SWING_SECONDS,
            MIN_X, MAX_X);
}

// Clamping comes first, so the leads are drawn to the position that is shown.
void SupportHaveMagnet::hold() {
  conductor->setX(std::clamp(conductor->x(), MIN_X, MAX_X));
  drawLeads();
}

// drawnAt_ starts far outside the stand, so the first call draws. Each lead is cleared before its
// new line, or old lines would pile up.
void SupportHaveMagnet::drawLeads() {
  const QPointF at(conductor->x(), conductor->y());
  // A conductor at rest costs no drawing.
  if (at == drawnAt_) return;
  drawnAt_ = at;
  const auto draw = [](platform::display::Canvas& lead, QPointF from, QPointF to) {
    lead.clear();
    lead.lineStyle(LEAD_WIDTH, LEAD_COLOUR);
    lead.moveTo(from.x(), from.y());
    lead.lineTo(to.x(), to.y());
  };
  draw(*rope1, QPointF(bposter0->x(), bposter0->y()), at + LEAD1_END);
  draw(*rope2, QPointF(bposter1->x(), bposter1->y()), at + LEAD2_END);
}

}  // namespace experimentalApparatus::ElecMagnetTool
