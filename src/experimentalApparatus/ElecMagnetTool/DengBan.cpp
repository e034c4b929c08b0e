/*
 * Runs a circuit composite in which the voltage across one resistor sets the source voltage of
 * another. The solver's voltage on bar1_ arrives in setWorkPowerFunc, is kept in un_, and
 * needleMoves turns it and the two tip positions into bar2_'s Power. Shortly after the board is
 * added, setUp finds or creates the needles, and addXuni links them to bar2_'s ends. Until
 * initialised_ is set, needle moves and needle deletions have no effect. The needles are held
 * weakly, so each use locks them again and copes with null.
 */
#include "experimentalApparatus/ElecMagnetTool/DengBan.h"

#include <algorithm>
#include <cmath>

#include "experimentalApparatus/BaseElecResistance.h"
#include "experimentalApparatus/BaseElecWire.h"
#include "experimentalApparatus/ElecMagnetTool/BlackNeedle.h"
#include "experimentalApparatus/ElecMagnetTool/RedNeedle.h"
#include "experimentalApparatus/Electricity/ElecAmpereMeter.h"
#include "experimentalApparatus/Electricity/ElecPictures.h"
#include "experimentalApparatus/Electricity/ElecPower.h"
#include "experimentalApparatus/Electricity/ElecWire.h"
#include "experimentalApparatus/_BindingPoster.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "physics/AppStr.h"
#include "physics/view/BodyView.h"
#include "physics/view/EquipmentShell.h"
#include "platform/anim/Juggler.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Event.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace experimentalApparatus::ElecMagnetTool {

using physics::view::BodyView;
using platform::display::DisplayObject;
using platform::display::Event;

namespace {

const QString kRedUid = QStringLiteral("redNeedle_uid");
const QString kBlackUid = QStringLiteral("blackNeedle_uid");

// A missing key or a value of another type, such as a number, gives an empty string, which the
// callers treat as no uid.
QString textOf(const QVariantMap& record, const QString& key) {
  const QVariant value = record.value(key);
  return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

// Every member of the terminal's junction lists all the others, after links were joined to it
// from one side.
void settleJunction(const std::shared_ptr<_BindingPoster>& terminal) {
  // The terminal is added to a copy of its own friends, so that each member is given the full
  // list, itself included. For a terminal A with friends B and C, all three receive B, C, A.
  if (!terminal) return;
  auto members = terminal->friends();
  members.push_back(terminal);
  for (const auto& member : members) member->bindingMultiPosters(members);
}

// Adds `className` to the bench at a stage point, as the toolbox would, and answers it.
std::shared_ptr<BASEElectricity> addTo(BodyView& bench, const QString& className,
                                       const QPointF& stagePoint) {
  const auto shell = bench.addEquipmentShell(className, stagePoint, DengBan::ADD_DRAG_DISTANCE);
  return shell ? std::dynamic_pointer_cast<BASEElectricity>(shell->apparatus()) : nullptr;
}

}  // namespace

DengBan::DengBan()
    : bar1_(std::make_shared<BaseElecResistance>(this)),
      bar2_(std::make_shared<BaseElecResistance>(this)),
      biaoJiLayer(std::make_shared<platform::display::Sprite>()) {
  isZuHe = true;
  registerPackedAtlas(ATLAS, ATLAS);
  Resistance = 1.0;

  ban = Electricity::ElecPictures::image(*this, ATLAS, QStringLiteral("ban"));
  addChild(ban);
  declareMember(QStringLiteral("ban"), ban);
  biaoJiLayer->setName(QStringLiteral("biaoJiLayer"));
  biaoJiLayer->setTouchable(false);
  addChild(biaoJiLayer);

  bposter0 = create_bposter_skin();
  bposter0->setName(QStringLiteral("bposter0"));
  bposter1 = create_bposter_skin();
  bposter1->setName(QStringLiteral("bposter1"));
  // bar2_'s ends stay at the origin, where no wire head takes them.
  bposter2 = std::make_shared<utils::DynamicSprite>();
  bposter2->setName(QStringLiteral("bposter2"));
  bposter3 = std::make_shared<utils::DynamicSprite>();
  bposter3->setName(QStringLiteral("bposter3"));
  for (const auto& post : {bposter0, bposter1, bposter2, bposter3}) addChild(post);
  addBinPoster(bposter0, bposter0->name(), bar1_.get());
  addBinPoster(bposter1, bposter1->name(), bar1_.get());
  addBinPoster(bposter2, bposter2->name(), bar2_.get());
  addBinPoster(bposter3, bposter3->name(), bar2_.get());
  // Only the electrode posts are listed here and placed by xyMessage; bar2_'s posts are inner
  // nodes.
  bindPosterAry = {bposter0, bposter1};
  xyMessage = QStringLiteral(R"({"bposter0":{"x":106,"y":133},"bposter1":{"x":537,"y":133}})");
  updateXY();

  bar1_->set_bposter(bposter0, bposter1, 1.0);
  bar2_->set_bposter(bposter2, bposter3, 1.0);
  // The callback sits in bar1_, which the board owns, so it carries a reference that is locked on
  // each call instead of a shared pointer, which would keep the board alive in a cycle.
  bar1_->setWorkPowerFunc = [board = ApparatusRef(this)](BaseElecResistance&, double volts) {
    if (const auto self = std::dynamic_pointer_cast<DengBan>(board.lock())) {
      self->setWorkPowerFunc(volts);
    }
  };
  zuheCompArr = {bar1_, bar2_};
}

DengBan::~DengBan() = default;

std::optional<QPointF> DengBan::footholdGlobalPoint() const {
  return QPointF(874, physics::AppStr::H / 2.0 + 150);
}

QVariantMap DengBan::getData() {
  QVariantMap record = BASEElectricity::getData();
  // Before the set-up has found them, the needles are still those of the applied record.
  const auto red = redNeedle();
  const auto black = blackNeedle();
  // A record taken between setData and the set-up must still name its needles, or saving in that
  // interval would lose them.
  const QString redUid = red ? red->uid : recordRedUid_;
  const QString blackUid = black ? black->uid : recordBlackUid_;
  if (!redUid.isEmpty()) record.insert(kRedUid, redUid);
  if (!blackUid.isEmpty()) record.insert(kBlackUid, blackUid);
  objectData = record;
  return record;
}

void DengBan::setData(const QVariantMap& record) {
  BASEElectricity::setData(record);
  // Makes setUp search for the recorded needles instead of bringing a complete new set.
  isNew_ = false;
  recordRedUid_ = textOf(record, kRedUid);
  recordBlackUid_ = textOf(record, kBlackUid);
}

void DengBan::added(Event& event) {
  BASEElectricity::added(event);
  // Being added again must not schedule a second set-up, which would put a second source, meter
  // and wires on the bench.
  if (initialised_ || setUpPending_) return;
  setUpPending_ = true;
  // Dropped unrun when the board leaves the stage first.
  const auto weak = weak_from_this();
  platform::anim::Juggler::main().delayCall(owner(), SET_UP_SECONDS, [weak] {
    if (const auto self = std::dynamic_pointer_cast<DengBan>(weak.lock())) self->setUp();
  });
}

// Climbs from the shell to its parent and then to the bench; a gap at any step gives null, and
// setUp then stops without marking the board initialised.
std::shared_ptr<BodyView> DengBan::benchView() const {
  const auto shell = realer.lock();
  const auto shelf = shell ? shell->parent() : nullptr;
  return std::dynamic_pointer_cast<BodyView>(shelf ? shelf->parent() : nullptr);
}

void DengBan::setUp() {
  setUpPending_ = false;
  if (initialised_) return;
  const auto bench = benchView();
  if (!bench) return;
  const auto self = std::dynamic_pointer_cast<DengBan>(weak_from_this().lock());
  if (!isNew_ && staCompArrT) {
    // The needles of the record, among the apparatus of the last full solve.
    const auto usable = [&](const std::shared_ptr<BaseNeedle>& needle) {
      // A matching uid is not enough: a needle that is off the bench or already belongs to another
      // board is refused, so two boards never share one through this search.
      if (!needle || !needle->onBench()) return false;
      const auto owner = needle->dengBan();
      return !owner || owner == self;
    };
    for (const auto& weak : *staCompArrT) {
      const auto apparatus = weak.lock();
      if (!apparatus) continue;
      if (!recordRedUid_.isEmpty() && apparatus->uid == recordRedUid_) {
        const auto red = std::dynamic_pointer_cast<RedNeedle>(apparatus);
        if (usable(red)) redNeedle_ = red;
      } else if (!recordBlackUid_.isEmpty() && apparatus->uid == recordBlackUid_) {
        const auto black = std::dynamic_pointer_cast<BlackNeedle>(apparatus);
        if (usable(black)) blackNeedle_ = black;
      }
    }
  }
  if (const auto red = redNeedle()) red->setDengBan(self);
  if (const auto black = blackNeedle()) black->setDengBan(self);
  // A record without needles (taken before the first set-up) or whose needles are gone: the
  // board sets itself up again.
  if (isNew_ || (!redNeedle() && !blackNeedle())) {
    addOthers(*bench);
  } else {
    // Reached when at least one needle was found. If only the black one is gone, a black needle is
    // added, but no source, meter or wires, unlike in addOthers.
    addMissingNeedles(*bench);
  }
  // From here getData relies on the live needles; a kept uid would otherwise be saved again after
  // its needle had gone.
  recordRedUid_.clear();
  recordBlackUid_.clear();
  addXuni();
  // Set before diyChanged, because needleMoves ignores a voltage that arrives while this is false.
  initialised_ = true;
  diyChanged();
}

void DengBan::addMissingNeedles(BodyView& bench) {
  const auto self = std::dynamic_pointer_cast<DengBan>(weak_from_this().lock());
  const QPointF origin = localToGlobal(QPointF(0, 0));
  const auto red = redNeedle();
  // A needle object can outlive its place on the bench, so a lockable pointer that is no longer
  // there also counts as missing.
  if (!red || !red->onBench()) {
    redNeedle_ = std::dynamic_pointer_cast<RedNeedle>(
        addTo(bench, RedNeedle::staticQualifiedClassName(), origin + RED_PLACE));
    if (const auto added = redNeedle()) added->setDengBan(self);
  }
  const auto black = blackNeedle();
  if (!black || !black->onBench()) {
    blackNeedle_ = std::dynamic_pointer_cast<BlackNeedle>(
        addTo(bench, BlackNeedle::staticQualifiedClassName(), origin + BLACK_PLACE));
    if (const auto added = blackNeedle()) added->setDengBan(self);
  }
}

void DengBan::addOthers(BodyView& bench) {
  // The needles come first because the leads below end at them.
  addMissingNeedles(bench);
  const QPointF origin = localToGlobal(QPointF(0, 0));
  const auto power =
      addTo(bench, Electricity::ElecPower::staticQualifiedClassName(), origin + POWER_PLACE);
  const auto meter =
      addTo(bench, Electricity::ElecAmpereMeter::staticQualifiedClassName(), origin + METER_PLACE);
  const std::shared_ptr<BASEElectricity> red = redNeedle();
  const std::shared_ptr<BASEElectricity> black = blackNeedle();
  const auto self = std::dynamic_pointer_cast<BASEElectricity>(weak_from_this().lock());
  struct Lead {
    QPointF place;
    std::shared_ptr<BASEElectricity> from;
    QString fromPost;
    std::shared_ptr<BASEElectricity> to;
    QString toPost;
  };
  const QString p0 = QStringLiteral("bposter0");
  const QString p1 = QStringLiteral("bposter1");
  // The first two leads put the source across the electrodes, the last two put the meter between
  // the needles.
  const Lead leads[] = {
      {{338, 0}, self, p0, power, p0},
      {{538, 0}, self, p1, power, p1},
      {{338, -231}, red, p0, meter, p0},
      {{538, -231}, black, p0, meter, p1},
  };
  for (const Lead& lead : leads) {
    const auto wire =
        addTo(bench, Electricity::ElecWire::staticQualifiedClassName(), origin + lead.place);
    // A lead whose apparatus could not be added stays on the bench as a loose wire.
    if (!wire || !lead.from || !lead.to) continue;
    linkWire(wire->member(QStringLiteral("h1_mc")), lead.from->member(lead.fromPost));
    linkWire(wire->member(QStringLiteral("h2_mc")), lead.to->member(lead.toPost));
  }
}

void DengBan::addXuni() {
  // Whatever needles were joined before are let go.
  for (const auto& post : {bposter2, bposter3}) {
    if (const auto terminal = _BindingPoster::of(post)) terminal->clear_friend();
  }
  // Starts again from the two resistors, so that inner links of an earlier call do not pile up.
  // With both needles present the list ends with six members, with one needle four.
  zuheCompArr = {bar1_, bar2_};
  const auto innerLink = [this](const std::shared_ptr<DisplayObject>& a,
                                const std::shared_ptr<DisplayObject>& b) {
    auto inner = std::make_shared<BaseElecWire>();
    inner->zuheBox = ApparatusRef(this);
    inner->set_bindingers(a, b);
    zuheCompArr.push_back(inner);
    return inner;
  };
  const auto link = [&](const std::shared_ptr<BaseNeedle>& needle,
                        const std::shared_ptr<utils::DynamicSprite>& end, Links& links) {
    // Cleared even when the needle is null, so a missing needle leaves no old link behind.
    links = {};
    if (!needle) return;
    // The needle's terminal joins bar2_'s end through a link, not directly: the engine joins
    // nodes only through wires, and a wire head that later joins the terminal's junction must
    // not count bar2_'s end (at the board's origin) as a place to follow. The needle itself
    // lies shorted between the two links.
    links.top = innerLink(needle->bposter0, end);
    links.bottom = innerLink(needle->bposter1, end);
  };
  link(redNeedle(), bposter2, redLinks_);
  link(blackNeedle(), bposter3, blackLinks_);
  // Junctions are settled only after both needles are linked, so the lists passed round are
  // complete.
  const std::shared_ptr<BaseNeedle> needles[] = {redNeedle(), blackNeedle()};
  for (const auto& needle : needles) {
    if (!needle) continue;
    settleJunction(needle->terminalOf(QStringLiteral("bposter0")));
    settleJunction(needle->terminalOf(QStringLiteral("bposter1")));
  }
  settleJunction(_BindingPoster::of(bposter2));
  settleJunction(_BindingPoster::of(bposter3));
}

QPointF DengBan::boardPointOf(const QPointF& stagePoint) const {
  return globalToLocal(stagePoint);
}

double DengBan::potentialAt(const QPointF& boardPoint) {
  const QPointF p = boardPoint - M;
  const auto distance = [](const QPointF& d) {
    const double length = std::hypot(d.x(), d.y());
    // Distances below 1 count as 1, while an infinite one passes through and contributes 0.
    return std::isfinite(length) ? std::max(length, MIN_TIP_DISTANCE) : length;
  };
  // At board point (429.25, 133) the tip is 107.75 from E1 and 323.25 from E0, giving about
  // 0.00928 - 0.00309 = 0.00619. The mirrored point gives the same value negated, and the midpoint
  // gives 0.
  const double v = 1.0 / distance(p - E1) - 1.0 / distance(p - E0);
  return std::isfinite(v) ? v : 0.0;
}

double DengBan::potentialOf(const BaseNeedle* needle) const {
  if (!needle || !stage()) return 0.0;
  const auto tip = needle->tipGlobalPoint();
  return tip ? potentialAt(boardPointOf(*tip)) : 0.0;
}

void DengBan::setWorkPowerFunc(double volts) {
  // Kept even before the set-up, when needleMoves returns at once.
  un_ = std::isfinite(volts) ? volts : 0.0;
  needleMoves();
}

void DengBan::needleMoves() {
  if (!initialised_) return;
  // With un_ at 3, the red tip at potential 0.00619 and the black tip on the bisector, the result
  // is 3 * 0.00619 * 3, about 0.056. Swapping the needles turns the sign. Only bar1_ reports its
  // voltage back here, so setting bar2_ does not call this again.
  const double emf =
      un_ * (potentialOf(redNeedle().get()) - potentialOf(blackNeedle().get())) * 3.0;
  bar2_->Power = std::isfinite(emf) ? emf : 0.0;
  update_power(bar2_);
}

void DengBan::addBiaoJi(const BaseNeedle& needle) {
  const auto tip = needle.tipGlobalPoint();
  if (!tip || !stage()) return;
  const QPointF p = boardPointOf(*tip);
  // Left and top edges inside, right and bottom edges outside.
  if (p.x() < dianRect.left() || p.x() >= dianRect.right() || p.y() < dianRect.top() ||
      p.y() >= dianRect.bottom()) {
    return;
  }
  auto mark = getRealCirSP(MARK_RADIUS, 0xFFFFFF, 1.0);
  mark->setTouchable(false);
  mark->setPosition(p.x(), p.y());
  // Marks are stored in board coordinates inside the board's own layer, so they move along with
  // it.
  biaoJiLayer->addChild(mark);
}

int DengBan::markCount() const {
  return biaoJiLayer->numChildren();
}

void DengBan::needleDeleted(BodyView& bench) {
  // Not while the board itself is leaving, nor before it was set up.
  if (!initialised_ || realer.expired()) return;
  addMissingNeedles(bench);
  // The replacement needle has new terminals, so the inner links must be rebuilt before the change
  // is announced.
  addXuni();
  diyChanged();
}

void DengBan::deletedFromBench(BodyView& bench) {
  const std::shared_ptr<BaseNeedle> needles[] = {redNeedle(), blackNeedle()};
  for (const auto& needle : needles) {
    if (!needle || !needle->onBench()) continue;
    // The needle lets go of the board before it is deleted, so it no longer refers to a board that
    // is leaving.
    needle->setDengBan(nullptr);
    // The wires ending at the needle go with it.
    if (const auto terminal = needle->terminalOf(QStringLiteral("bposter0"))) {
      for (const auto& other : terminal->friends()) {
        const auto owner = other->body.lock();
        // The junction also holds terminals of the needle itself, which is deleted once, after its
        // wires.
        if (owner && owner != needle) bench.deleteEquipment(owner, false);
      }
    }
    bench.deleteEquipment(needle, false);
  }
}

}  // namespace experimentalApparatus::ElecMagnetTool
