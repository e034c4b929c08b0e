#include "experimentalApparatus/Electricity/ElecWire.h"

#include <QColor>
#include <QMetaType>
#include <QVariantList>
#include <cmath>

#include "experimentalApparatus/_BindingPoster.h"
#include "experimentalApparatus/_DataType.h"
#include "experimentalApparatus/utils/CustomStandardMaterial.h"
#include "experimentalApparatus/utils/DynamicFrameClip.h"
#include "physics/AppStr.h"
#include "physics/TextureStr.h"
#include "physics/core/MagCore.h"
#include "physics/view/EquipmentShell.h"
#include "platform/anim/Clock.h"
#include "platform/anim/Juggler.h"
#include "platform/display/Canvas.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Event.h"
#include "platform/display/Texture.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"

namespace experimentalApparatus::Electricity {

using platform::display::DisplayObject;
using platform::display::Event;
using platform::display::TouchEvent;
using platform::display::TouchPhase;
using utils::CustomStandardMaterial;
using utils::DynamicFrameClip;

const QString ElecWire::LINE_ATLAS = QStringLiteral("ELEC_WIRE_LINES");

namespace {

// Rope: five segments; every inner point is pulled towards the middle of its neighbours, a
// little below it, and its speed is damped.
constexpr double kSag = 5.0;
constexpr double kPull = 5.0;
constexpr double kDamping = 0.5;
// The settling draws this many frames after the last restart, plus one.
constexpr int kSettleFrames = 20;
// The dot count runs over the five dot pictures and wraps back to 0 past this.
constexpr double kDotCountLimit = 3000.0;
constexpr int kDotPictures = 5;
// A restored wire settles on its own timer for a while, at the display rate.
constexpr double kRestoreTick = 1.0 / 60.0;
constexpr double kRestoreSettle = 0.5;
// A rope that moved less than this (in units, a twentieth of a pixel at full size) since its
// line was last flattened keeps that line.
constexpr double kRedrawDistance = 0.05;

const QString kH1 = QStringLiteral("h1_mc");
const QString kH2 = QStringLiteral("h2_mc");

// A finite number from a record value; none for anything else.
std::optional<double> finiteNumber(const QVariant& value) {
  if (!value.isValid() || value.isNull()) return std::nullopt;
  bool ok = false;
  const double number = value.toDouble(&ok);
  if (!ok || !std::isfinite(number)) return std::nullopt;
  return number;
}

// A recorded flag: a Boolean, or none.
std::optional<bool> recordedFlag(const QVariant& value) {
  if (value.typeId() == QMetaType::Bool) return value.toBool();
  return std::nullopt;
}

QVariant flagValue(const std::optional<bool>& flag) {
  return flag ? QVariant(*flag) : QVariant();
}

}  // namespace

ElecWire::LineStyle ElecWire::defaultStyle() {
  LineStyle style;
  style.plain = QStringLiteral("ElecWireLineStyle");
  for (int i = 1; i <= kDotPictures; ++i)
    style.dots << QStringLiteral("ElecWireLineStyle%1").arg(i);
  return style;
}

ElecWire::ElecWire() : ElecWire(defaultStyle()) {}

ElecWire::ElecWire(LineStyle style) : style_(std::move(style)) {
  classTypeId = physics::TextureStr::ELEC_WIRE;
  setCategory(_DataType::isConductor);
  Resistance = 0.000001;
  // A new wire is 190 units long; a head's position is the middle of its ring.
  xyMessage = QStringLiteral(R"({"h1_mc":{"x":0,"y":0,"pivotX":46,"pivotY":34.9},)"
                             R"("h2_mc":{"x":190,"y":0,"pivotX":46,"pivotY":34.9}})");
  registerPackedAtlas(physics::TextureStr::ELEC_WIRE, physics::TextureStr::ELEC_WIRE);
  registerPackedAtlas(LINE_ATLAS, LINE_ATLAS);

  h1_mc = makeHead(kH1, 1);
  h2_mc = makeHead(kH2, 0);
  addBinWirePoster(h1_mc, kH1);
  addBinWirePoster(h2_mc, kH2);
  addChild(h1_mc);
  addChild(h2_mc);
  updateXY();

  for (int i = 0; i < static_cast<int>(inner_.size()); ++i)
    inner_[static_cast<size_t>(i)].n = i + 1;
  // The heads are owned by the wire, but a touch may keep one alive for a moment longer.
  const auto alive = lifetime();
  h1_mc->addTouchListener([this, alive](TouchEvent& event) {
    if (!alive.expired()) headTouched(1, event);
  });
  h2_mc->addTouchListener([this, alive](TouchEvent& event) {
    if (!alive.expired()) headTouched(2, event);
  });

  line_ = std::make_shared<platform::display::Canvas>();
  line_->setTouchable(false);
  addChildAt(line_, 0);
  ropeStep();

  createdAt_ = platform::anim::Clock::current().nowMs();
  for (const QString& name : style_.dots) {
    auto material = std::make_shared<CustomStandardMaterial>(getTexture(LINE_ATLAS, name));
    material->setColor(QColor(0xFF0000));
    dotMaterials_.push_back(material);
  }
  dotMaterialsReversed_.assign(dotMaterials_.rbegin(), dotMaterials_.rend());
  setWorkElecDel(0.0);
}

ElecWire::~ElecWire() = default;

bool ElecWire::showElecLine() {
  // The show-current switch of the display options.
  return physics::core::MagCore::getInstance()->showElecLine();
}

void ElecWire::setShowElecLine(bool value) {
  physics::core::MagCore::getInstance()->setShowElecLine(value);
}

std::shared_ptr<DynamicFrameClip> ElecWire::makeHead(const QString& name, int frame) {
  auto head = std::make_shared<DynamicFrameClip>(getTextures(physics::TextureStr::ELEC_WIRE, kH1));
  head->setName(name);
  head->setCurrentFrame(frame);
  return head;
}

QStringList ElecWire::getLineStyleBmpClassNameArr() const {
  return style_.dots;
}

QString ElecWire::bitmapClass() const {
  return style_.plain;
}

double ElecWire::getWorkingTime() const {
  return static_cast<double>(platform::anim::Clock::current().nowMs() - createdAt_);
}

std::shared_ptr<DisplayObject> ElecWire::hitTest(const QPointF& localPoint, bool forTouch) {
  // The line is not touchable, so in touch handling only the heads answer anyway.
  if (forTouch) return BASEElectricity::hitTest(localPoint, true);
  const QPointF global = localToGlobal(localPoint);
  for (const auto& head : {h1_mc, h2_mc}) {
    if (head && head->hitTest(head->globalToLocal(global), false)) return self();
  }
  return {};
}

// ---- Rope and drawing ----

std::array<QPointF, 6> ElecWire::ropePoints() const {
  std::array<QPointF, 6> points;
  points[0] = QPointF(h1_mc->x(), h1_mc->y());
  for (size_t i = 0; i < inner_.size(); ++i) points[i + 1] = QPointF(inner_[i].x, inner_[i].y);
  points[5] = QPointF(h2_mc->x(), h2_mc->y());
  return points;
}

void ElecWire::ropeStep() {
  // Each inner point follows the already moved one before it; the heads are fixed ends.
  QPointF before(h1_mc->x(), h1_mc->y());
  for (size_t i = 0; i < inner_.size(); ++i) {
    RopePoint& p = inner_[i];
    const QPointF after = i + 1 < inner_.size() ? QPointF(inner_[i + 1].x, inner_[i + 1].y)
                                                : QPointF(h2_mc->x(), h2_mc->y());
    double tx = (before.x() + after.x()) / 2.0;
    double ty = (before.y() + after.y() + kSag) / 2.0;
    if (!std::isfinite(tx)) tx = 0.0;
    if (!std::isfinite(ty)) ty = 0.0;
    p.sx = (p.sx + (tx - p.x) / kPull) * kDamping;
    p.sy = (p.sy + (ty - p.y) / kPull) * kDamping;
    p.x += p.sx;
    p.y += p.sy;
    before = QPointF(p.x, p.y);
  }
}

std::shared_ptr<CustomStandardMaterial> ElecWire::plainMaterial() {
  if (!plain_) {
    plain_ = std::make_shared<CustomStandardMaterial>(getTexture(LINE_ATLAS, style_.plain));
    plain_->setColor(QColor(0xFF0000));
  }
  return plain_;
}

std::shared_ptr<CustomStandardMaterial> ElecWire::dotMaterial() {
  const auto& list = dotsForward_ ? dotMaterials_ : dotMaterialsReversed_;
  if (list.empty()) return plainMaterial();
  if (!std::isfinite(dotCount_) || dotCount_ < 0.0) dotCount_ = 0.0;
  const auto index = static_cast<size_t>(std::fmod(std::floor(dotCount_), kDotPictures));
  const auto material = list[index % list.size()];
  dotCount_ += dotSpeed_;
  if (dotCount_ > kDotCountLimit) dotCount_ = 0.0;
  return material;
}

void ElecWire::draw() {
  const bool dots = showElecLine() && dotsOn_;
  const auto material = dots ? dotMaterial() : plainMaterial();
  dotsShown_ = dots;
  lastMaterial_ = material;

  ropeStep();
  const auto points = ropePoints();
  pieces_.clear();
  // Quadratic pieces between the midpoints of the rope, each bent towards the point it passes;
  // the first comes out straight from h1_mc, and a straight piece ends at h2_mc.
  for (size_t i = 1; i < points.size(); ++i)
    pieces_.push_back({points[i - 1], (points[i - 1] + points[i]) / 2.0, true});
  pieces_.push_back({points[5], points[5], false});

  // A settled rope keeps its flattened line; running dots only change its picture.
  const auto moved = [&] {
    for (size_t i = 0; i < points.size(); ++i) {
      const QPointF d = points[i] - drawnPoints_[i];
      if (std::abs(d.x()) > kRedrawDistance || std::abs(d.y()) > kRedrawDistance) return true;
    }
    return false;
  };
  if (lineDrawn_ && material && !moved() && line_->retexture(material->texture())) return;

  line_->clear();
  if (material) material->applyTo(*line_, LINE_WIDTH);
  line_->moveTo(points[0].x(), points[0].y());
  for (const LinePiece& piece : pieces_) {
    if (piece.curve) {
      line_->quadraticCurveTo(piece.control.x(), piece.control.y(), piece.end.x(), piece.end.y());
    } else {
      line_->lineTo(piece.end.x(), piece.end.y());
    }
  }
  drawnPoints_ = points;
  lineDrawn_ = material != nullptr;
}

std::shared_ptr<platform::display::Texture> ElecWire::lineTexture() const {
  return lastMaterial_ ? lastMaterial_->texture() : nullptr;
}

void ElecWire::straightenRope() {
  const QPointF a(h1_mc->x(), h1_mc->y());
  const QPointF b(h2_mc->x(), h2_mc->y());
  for (size_t i = 0; i < inner_.size(); ++i) {
    const double t = static_cast<double>(i + 1) / static_cast<double>(inner_.size() + 1);
    inner_[i].x = a.x() + (b.x() - a.x()) * t;
    inner_[i].y = a.y() + (b.y() - a.y()) * t;
    inner_[i].sx = 0.0;
    inner_[i].sy = 0.0;
  }
}

bool ElecWire::restoreRope(const QVariant& recorded) {
  const QVariantList list = recorded.toList();
  if (list.size() < static_cast<int>(inner_.size()) + 1) return false;
  std::array<RopePoint, 4> next;
  for (size_t i = 0; i < next.size(); ++i) {
    const QVariantMap point = list.at(static_cast<int>(i) + 1).toMap();
    const auto x = finiteNumber(point.value(QStringLiteral("x")));
    const auto y = finiteNumber(point.value(QStringLiteral("y")));
    const auto sx = finiteNumber(point.value(QStringLiteral("sx")));
    const auto sy = finiteNumber(point.value(QStringLiteral("sy")));
    if (!x || !y || !sx || !sy) return false;
    next[i] = {static_cast<int>(i) + 1, *x, *y, *sx, *sy};
  }
  inner_ = next;
  return true;
}

// ---- Settling and dots ----

void ElecWire::restartSettling() {
  settleCount_ = 0;
  if (settleListener_ == 0) {
    settleListener_ = addEventListener(Event::ENTER_FRAME, [this](Event&) { settleFrame(); });
  }
}

void ElecWire::settleFrame() {
  draw();
  if (++settleCount_ > kSettleFrames) {
    settleCount_ = 0;
    stopSettling();
  }
}

void ElecWire::stopSettling() {
  if (settleListener_ != 0) removeEventListener(Event::ENTER_FRAME, settleListener_);
  settleListener_ = 0;
}

void ElecWire::stopDots() {
  if (dotListener_ != 0) removeEventListener(Event::ENTER_FRAME, dotListener_);
  dotListener_ = 0;
}

void ElecWire::stopRestoreTicker() {
  auto& juggler = platform::anim::Juggler::main();
  if (restoreTicker_) juggler.remove(restoreTicker_.get());
  if (restoreStopper_) juggler.remove(restoreStopper_.get());
  restoreTicker_.reset();
  restoreStopper_.reset();
}

void ElecWire::followLinkObj() {
  restartSettling();
}

void ElecWire::setWorkElec(double amperes) {
  // A current that is no number cannot pick a dot picture; the wire shows none.
  if (!std::isfinite(amperes)) {
    setWorkElecDel(0.0);
    return;
  }
  if (dotListener_ == 0) {
    dotListener_ = addEventListener(Event::ENTER_FRAME, [this](Event&) {
      if (showElecLine() && dotsOn_) {
        draw();
      } else if (dotsShown_) {
        draw();  // once more, with the plain line
      }
    });
  }
  dotsOn_ = true;
  dotsForward_ = amperes > 0.0;
  dotSpeed_ = std::fabs(amperes);
}

void ElecWire::setWorkElecDel(double) {
  stopDots();
  dotsOn_ = false;
  draw();
}

// ---- Head drags ----

std::shared_ptr<DynamicFrameClip> ElecWire::head(int index) const {
  return index == 1 ? h1_mc : index == 2 ? h2_mc : nullptr;
}

void ElecWire::moveHeadTo(DynamicFrameClip& head, const QPointF& stagePoint) {
  const auto* parent = head.parentObject();
  const QPointF local = parent ? parent->globalToLocal(stagePoint) : stagePoint;
  head.setPosition(local.x(), local.y());
}

void ElecWire::keepOnBench(DynamicFrameClip& head) {
  const auto* parent = head.parentObject();
  if (!parent) return;
  const auto bench = container.lock();
  const auto toBench = [&](const QPointF& stagePoint) {
    return bench ? bench->globalToLocal(stagePoint) : stagePoint;
  };
  QPointF p = toBench(parent->localToGlobal(QPointF(head.x(), head.y())));
  const QPointF low = toBench(QPointF(0.0, physics::AppStr::HEADER_VIEW_HEIGHT));
  const QPointF high = toBench(QPointF(physics::AppStr::W, physics::AppStr::H));
  if (p.x() <= low.x()) p.setX(low.x());
  if (p.x() >= high.x()) p.setX(high.x());
  if (p.y() <= low.y()) p.setY(low.y());
  // H is 0 until the stage first reports its size; there is no bottom edge to keep to yet.
  if (physics::AppStr::H > 0 && p.y() >= high.y()) p.setY(high.y());
  const QPointF local = parent->globalToLocal(bench ? bench->localToGlobal(p) : p);
  head.setPosition(local.x(), local.y());
}

void ElecWire::raiseShell() {
  const auto shell = realer.lock();
  if (!shell) return;
  auto* parent = shell->parentObject();
  if (parent) parent->setChildIndex(shell.get(), parent->numChildren() - 1);
}

void ElecWire::anchorPanelAt(const DynamicFrameClip& head) {
  // A panel opened by a tap stands at the head last touched.
  auto* shell = dynamic_cast<physics::view::EquipmentShell*>(realer.lock().get());
  if (!shell) return;
  shell->propertySetData.insert(QStringLiteral("propertySetX"), head.x());
  shell->propertySetData.insert(QStringLiteral("propertySetY"), head.y());
}

void ElecWire::headTouched(int index, TouchEvent& event) {
  const auto touched = head(index);
  if (!touched) return;
  const auto touch = event.getTouch(touched.get());
  if (!touch) return;
  switch (touch->phase()) {
    case TouchPhase::Began: {
      setCannotSystemDrag(true);
      touched->setCurrentFrame(index == 1 ? 1 : 0);
      currentHead_ = index;
      moveHeadTo(*touched, touch->globalPosition());
      const auto terminal = _BindingPoster::of(touched);
      if (terminal && terminal->hasFriends()) {
        terminal->breakBinding();
        diyChanged();
      }
      restartSettling();
      raiseShell();
      anchorPanelAt(*touched);
      break;
    }
    case TouchPhase::Moved: {
      const auto current = head(currentHead_);
      if (!current) return;
      moveHeadTo(*current, touch->globalPosition());
      settleCount_ = 0;
      keepOnBench(*current);
      draw();
      break;
    }
    case TouchPhase::Ended: {
      setCannotSystemDrag(false);
      const auto current = head(currentHead_);
      if (!current) return;
      const auto terminal = _BindingPoster::of(current);
      current->isNearToBinding = terminal && terminal->nearToBinding();
      current->firstDrag = true;
      diyChanged();
      raiseShell();
      anchorPanelAt(*current);
      break;
    }
    case TouchPhase::Stationary:
    case TouchPhase::Hover:
      break;
  }
}

// ---- Stage ----

void ElecWire::added(Event&) {
  // A wire that reaches the bench joins nothing yet: no solve.
}

void ElecWire::removed(Event& event) {
  BASEElectricity::removed(event);
  stopSettling();
  stopDots();
  stopRestoreTicker();
  for (const auto& h : {h1_mc, h2_mc}) {
    if (h) h->removeTouchListeners();
  }
}

// ---- Records ----

QVariantMap ElecWire::getData() {
  QVariantMap record = BASEElectricity::getData();
  record.insert(QStringLiteral("h1_x"), h1_mc->x());
  record.insert(QStringLiteral("h1_y"), h1_mc->y());
  record.insert(QStringLiteral("h2_x"), h2_mc->x());
  record.insert(QStringLiteral("h2_y"), h2_mc->y());
  QVariantList rope;
  rope << QVariant();
  for (const RopePoint& p : inner_) {
    rope << QVariantMap{{QStringLiteral("n"), p.n},
                        {QStringLiteral("x"), p.x},
                        {QStringLiteral("y"), p.y},
                        {QStringLiteral("sx"), p.sx},
                        {QStringLiteral("sy"), p.sy}};
  }
  rope << QVariant();
  record.insert(QStringLiteral("lineShapeArray"), rope);
  record.insert(QStringLiteral("h1IsNearToBinding"), flagValue(h1_mc->isNearToBinding));
  record.insert(QStringLiteral("h2IsNearToBinding"), flagValue(h2_mc->isNearToBinding));
  const bool firstDrag = h1_mc->firstDrag.value_or(false) || h2_mc->firstDrag.value_or(false) ||
                         h1_mc->isNearToBinding.value_or(false) ||
                         h2_mc->isNearToBinding.value_or(false);
  record.insert(QStringLiteral("firstDrag"), firstDrag);
  objectData = record;
  return record;
}

void ElecWire::setData(const QVariantMap& record) {
  BASEElectricity::setData(record);
  // A head without a usable recorded position stays where it is.
  const auto place = [&](DynamicFrameClip& head, const QString& xKey, const QString& yKey) {
    const auto x = finiteNumber(record.value(xKey));
    const auto y = finiteNumber(record.value(yKey));
    if (x && y) head.setPosition(*x, *y);
  };
  place(*h1_mc, QStringLiteral("h1_x"), QStringLiteral("h1_y"));
  place(*h2_mc, QStringLiteral("h2_x"), QStringLiteral("h2_y"));
  h1_mc->isNearToBinding = recordedFlag(record.value(QStringLiteral("h1IsNearToBinding")));
  h2_mc->isNearToBinding = recordedFlag(record.value(QStringLiteral("h2IsNearToBinding")));
  // A bound head snaps again by position; its flag stays as recorded whatever the answer. In a
  // bench rebuild only a terminal right under the head counts here: the bench joins the rest
  // once every wire is back.
  for (const auto& h : {h1_mc, h2_mc}) {
    if (!h->isNearToBinding.value_or(false)) continue;
    const auto terminal = _BindingPoster::of(h);
    if (!terminal) continue;
    if (_BindingPoster::Restoring::active()) {
      terminal->nearToBinding(_BindingPoster::SAME_PLACE);
    } else {
      terminal->nearToBinding();
    }
  }
  // A short or garbled rope comes back straight rather than as numbers that are none.
  if (!restoreRope(record.value(QStringLiteral("lineShapeArray")))) straightenRope();
  draw();

  stopRestoreTicker();
  auto& juggler = platform::anim::Juggler::main();
  restoreTicker_ = juggler.delayCall(
      lifetime(), kRestoreTick, [this] { settleFrame(); }, 0);
  restoreStopper_ = juggler.delayCall(lifetime(), kRestoreSettle, [this] {
    // Stops only the ticker: this call is running and finishes by itself.
    if (restoreTicker_) platform::anim::Juggler::main().remove(restoreTicker_.get());
    restoreTicker_.reset();
  });
}

}  // namespace experimentalApparatus::Electricity
