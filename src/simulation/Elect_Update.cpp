#include "simulation/Elect_Update.h"

#include <QLoggingCategory>
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <set>
#include <typeindex>
#include <unordered_map>

#include "experimentalApparatus/BenchLookup.h"
#include "experimentalApparatus/IBenchView.h"
#include "experimentalApparatus/IElecWire.h"
#include "experimentalApparatus/_BindingPoster.h"
#include "platform/display/DisplayObject.h"
#include "shared/M.h"

namespace simulation {

namespace {

Q_LOGGING_CATEGORY(lcEngine, "lab.engine", QtWarningMsg)

using experimentalApparatus::_BindingPoster;
using experimentalApparatus::BASEElectricity;
using Part = std::shared_ptr<BASEElectricity>;
using Terminal = std::shared_ptr<_BindingPoster>;

constexpr double kLink = 0.000001;            // wires, closed switches, current meters
constexpr double kVoltmeter = 10000000000.0;  // a multimeter measuring voltage
constexpr double kOhmmeter = 0.001;           // resistance mode: 1 mV behind 1 mOhm
constexpr double kCapacitorPass = 1000000.0;  // a capacitor inside a full pass
constexpr double kCapacitorSource = 0.1;      // a capacitor between passes
constexpr double kOscillatingCoilBranch = 3.0;
constexpr double kOscillatingCoilResistance = 1.0;

// What the engine tests about a part's class: the kind of wire (IElecWire, subclasses
// included) and exact classes by their unqualified name, so a subclass never matches.
enum Kind : unsigned {
  kElecWire = 1u << 0,
  kBaseElecWire = 1u << 1,
  kCapacitance = 1u << 2,
  kCoil = 1u << 3,
  kStudentSupply = 1u << 4,
  kMultimeter = 1u << 5,
  kRheostat = 1u << 6,
  kCell = 1u << 7,  // DryBattery or ElecPower
  kSwitch = 1u << 8,
};

unsigned kindOf(const BASEElectricity& object) {
  // One thread; a class keeps its kind for the whole run.
  static std::unordered_map<std::type_index, unsigned> cache;
  const auto [found, inserted] = cache.try_emplace(std::type_index(typeid(object)), 0u);
  if (!inserted) return found->second;
  static const std::array<std::pair<QLatin1String, unsigned>, 9> exact = {{
      {QLatin1String("BaseElecWire"), kBaseElecWire},
      {QLatin1String("Capacitance"), kCapacitance},
      {QLatin1String("SimpleCoilSkin"), kCoil},
      {QLatin1String("ElecPowerStudent"), kStudentSupply},
      {QLatin1String("UniversalMetre"), kMultimeter},
      {QLatin1String("ElecSlideRheostat"), kRheostat},
      {QLatin1String("DryBattery"), kCell},
      {QLatin1String("ElecPower"), kCell},
      {QLatin1String("ElecSinglePloeSingleThrowSwitch"), kSwitch},
  }};
  unsigned kind = dynamic_cast<const experimentalApparatus::IElecWire*>(&object) ? kElecWire : 0u;
  const QString name = object.className();
  for (const auto& [text, flag] : exact) {
    if (name == text) kind |= flag;
  }
  found->second = kind;
  return kind;
}

bool isWireKind(unsigned kind) {
  return (kind & (kElecWire | kBaseElecWire)) != 0;
}

const QString& name_h1() {
  static const QString s = QStringLiteral("h1_mc");
  return s;
}
const QString& name_h2() {
  static const QString s = QStringLiteral("h2_mc");
  return s;
}
const QString& name_b(int i) {
  static const std::array<QString, 3> s = {QStringLiteral("bposter0"), QStringLiteral("bposter1"),
                                           QStringLiteral("bposter2")};
  return s[static_cast<size_t>(i)];
}
const QString& name_slid(int i) {
  static const std::array<QString, 5> s = {
      QStringLiteral("slidPoster0"), QStringLiteral("slidPoster1"), QStringLiteral("slidPoster2"),
      QStringLiteral("slidPoster3"), QStringLiteral("slidPoster4")};
  return s[static_cast<size_t>(i)];
}

// The student supply's live part, when the supply is on alternating current.
Part acSupplyOf(const BASEElectricity& part) {
  auto box = part.zuheBox.lock();
  if (!box || !(kindOf(*box) & kStudentSupply)) return nullptr;
  const auto marker = part.member(name_b(0));
  if (!marker || marker->name() != name_b(0)) return nullptr;
  return box->power_mode() == 1 ? box : nullptr;
}

bool finite(double value) {
  return std::isfinite(value);
}

}  // namespace

// Everything one full pass works on. Parts are held strongly for the length of the pass only.
struct Elect_Update::Pass {
  struct FriendRef {
    Terminal terminal;
    int body = -1;  // the owner's place in `parts`; -1 when the owner was not collected
    bool bodyIsWire = false;
  };
  struct TermRef {
    Terminal terminal;
    std::vector<FriendRef> friends;  // as they stood when the pass began
  };
  struct PartInfo {
    Part part;
    unsigned kind = 0;
    std::vector<int> terms;  // the terminal list, as places in `terms`
    // Terminals by marker (-1: missing); the flags say whether the marker exists.
    int head1 = -1, head2 = -1;
    bool head1Marker = false, head2Marker = false;
    int post0 = -1, post1 = -1;
    bool post0Marker = false, post1Marker = false;
    std::array<int, 5> slid{{-1, -1, -1, -1, -1}};
    bool alive = true;
    int loop = -1;
  };

  std::vector<Part> apparatus;
  std::vector<PartInfo> parts;
  std::vector<TermRef> terms;
  std::unordered_map<const _BindingPoster*, int> termIndex;
  std::unordered_map<const BASEElectricity*, int> partIndex;
  std::vector<int> prunedWires;
  std::vector<int> prunedParts;
  std::vector<std::vector<int>> loops;
  std::vector<std::vector<int>> smallGroups;
  std::vector<Part> capacitors;
  long long generation = 0;

  int termOf(const Terminal& terminal) {
    if (!terminal) return -1;
    const auto [found, inserted] =
        termIndex.try_emplace(terminal.get(), static_cast<int>(terms.size()));
    if (inserted) terms.push_back({terminal, {}});
    return found->second;
  }
  int termOfMarker(const BASEElectricity& part, const QString& name, bool& hasMarker) {
    const auto marker = part.member(name);
    hasMarker = marker != nullptr;
    return marker ? termOf(_BindingPoster::of(marker)) : -1;
  }

  void addPart(const Part& part) {
    if (!part) return;
    // A part listed twice would be solved twice.
    if (!partIndex.try_emplace(part.get(), static_cast<int>(parts.size())).second) return;
    PartInfo info;
    info.part = part;
    info.kind = kindOf(*part);
    if (info.kind & kElecWire) {
      info.head1 = termOfMarker(*part, name_h1(), info.head1Marker);
      info.head2 = termOfMarker(*part, name_h2(), info.head2Marker);
      if (info.head1Marker && info.head2Marker) {
        for (int t : {info.head1, info.head2}) {
          if (t >= 0) info.terms.push_back(t);
        }
      }
    } else if (info.kind & kRheostat) {
      bool all = true;
      for (int k = 0; k < 5; ++k) {
        bool marker = false;
        info.slid[static_cast<size_t>(k)] = termOfMarker(*part, name_slid(k), marker);
        if (k < 4) all = all && marker;
      }
      if (all) {
        for (int k = 0; k < 4; ++k) {
          if (info.slid[static_cast<size_t>(k)] >= 0) {
            info.terms.push_back(info.slid[static_cast<size_t>(k)]);
          }
        }
      }
    } else {
      info.post0 = termOfMarker(*part, name_b(0), info.post0Marker);
      info.post1 = termOfMarker(*part, name_b(1), info.post1Marker);
      if (info.post0Marker && info.post1Marker) {
        bool third = false;
        const int post2 = termOfMarker(*part, name_b(2), third);
        for (int t : {info.post0, info.post1, post2}) {
          if (t >= 0) info.terms.push_back(t);
        }
      }
    }
    parts.push_back(std::move(info));
  }

  // Friend lists of every terminal met, with their owners' places.
  void snapshotFriends() {
    for (auto& term : terms) {
      for (const auto& other : term.terminal->friends()) {
        const auto owner = other->body.lock();
        // A terminal whose owner is gone connects nothing.
        if (!owner) continue;
        FriendRef ref;
        ref.terminal = other;
        const auto found = partIndex.find(owner.get());
        ref.body = found == partIndex.end() ? -1 : found->second;
        ref.bodyIsWire = isWireKind(kindOf(*owner));
        term.friends.push_back(std::move(ref));
      }
    }
  }

  bool live(int t) const {
    if (t < 0) return false;
    for (const auto& f : terms[static_cast<size_t>(t)].friends) {
      if (f.body >= 0 && parts[static_cast<size_t>(f.body)].alive) return true;
    }
    return false;
  }
  // Friends that are wires and in the part list (or in `loop`, when given).
  int validWires(int t, int loop = -1) const {
    if (t < 0) return 0;
    int count = 0;
    for (const auto& f : terms[static_cast<size_t>(t)].friends) {
      if (f.body < 0 || !f.bodyIsWire) continue;
      const auto& owner = parts[static_cast<size_t>(f.body)];
      if (loop < 0 ? owner.alive : owner.loop == loop) ++count;
    }
    return count;
  }
  // The first friend that is not a wire, or none.
  const _BindingPoster* firstApparatusFriend(int t) const {
    for (const auto& f : terms[static_cast<size_t>(t)].friends) {
      if (!f.bodyIsWire) return f.terminal.get();
    }
    return nullptr;
  }

  bool prunable(const PartInfo& info) const {
    const auto& part = *info.part;
    if (part.isDamage || part.isBreak) return true;
    if (info.kind & kElecWire) {
      if (info.head1 < 0 || info.head2 < 0) return true;
      if (!live(info.head1) || !live(info.head2)) return true;
      const auto* a = firstApparatusFriend(info.head1);
      const auto* b = firstApparatusFriend(info.head2);
      return a == b;  // both on one apparatus terminal, or neither on any
    }
    if (info.kind & kRheostat) {
      int bare = 0;
      for (int k = 0; k < 4; ++k) {
        if (validWires(info.slid[static_cast<size_t>(k)]) == 0) ++bare;
      }
      return bare >= 3;
    }
    return (info.post0Marker && !live(info.post0)) || (info.post1Marker && !live(info.post1));
  }
};

Elect_Update::Elect_Update()
    : staCompArr_(std::make_shared<experimentalApparatus::ApparatusList>()),
      allCompArr_(std::make_shared<experimentalApparatus::ApparatusList>()) {}

Elect_Update::~Elect_Update() = default;

// ---- Entry points and the nesting guard ----

void Elect_Update::checkAllChanged(const std::shared_ptr<BASEElectricity>& component) {
  if (!component) return;
  if (holds_ > 0) {
    heldRequests_.push_back(component);
    return;
  }
  if (!admit({true, component, false})) return;
  {
    // Left even when an apparatus throws from inside the pass.
    const Leave leave(depth_);
    runFullPass(component);
  }
  if (depth_ == 0) drainDeferred();
}

void Elect_Update::update_power(const std::shared_ptr<BASEElectricity>& element,
                                bool hasSetCoilPower) {
  if (!element) return;
  // The full pass at the release re-solves this loop too.
  if (holds_ > 0) {
    heldRequests_.push_back(element);
    return;
  }
  if (!admit({false, element, hasSetCoilPower})) return;
  {
    const Leave leave(depth_);
    runUpdatePower(element, hasSetCoilPower);
  }
  if (depth_ == 0) drainDeferred();
}

void Elect_Update::holdPasses() {
  ++holds_;
}

void Elect_Update::releasePasses() {
  if (holds_ == 0 || --holds_ > 0) return;
  auto requests = std::move(heldRequests_);
  heldRequests_.clear();
  // One pass over the bench of the latest asker that still stands on one; an asker that left
  // the bench (a removed apparatus) finds nothing to solve.
  for (auto it = requests.rbegin(); it != requests.rend(); ++it) {
    const auto who = it->lock();
    if (!who || !experimentalApparatus::BenchLookup::findBench(*who)) continue;
    checkAllChanged(who);
    return;
  }
}

bool Elect_Update::admit(const Deferred& request) {
  if (depth_ < MAX_NESTING) {
    ++depth_;
    return true;
  }
  // Too deep: a circuit that feeds itself. Run it once the outermost call is done; a full pass
  // makes everything queued before it needless.
  if (request.fullPass) {
    deferred_.clear();
  } else {
    const auto who = request.who.lock();
    for (const auto& queued : deferred_) {
      if (!queued.fullPass && queued.hasSetCoilPower == request.hasSetCoilPower &&
          queued.who.lock() == who) {
        return false;
      }
    }
  }
  deferred_.push_back(request);
  return false;
}

void Elect_Update::drainDeferred() {
  if (draining_ || deferred_.empty()) return;
  draining_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{draining_};
  int runs = 0;
  while (!deferred_.empty()) {
    if (runs++ == MAX_DEFERRED_RUNS) {
      qCWarning(lcEngine) << "circuit keeps re-solving itself; dropped" << deferred_.size()
                          << "nested requests";
      deferred_.clear();
      break;
    }
    const Deferred next = deferred_.front();
    deferred_.erase(deferred_.begin());
    auto who = next.who.lock();
    if (next.fullPass) {
      if (!who) who = Com_.lock();
      if (who) checkAllChanged(who);
    } else if (who) {
      update_power(who, next.hasSetCoilPower);
    }
  }
}

// ---- Full pass ----

void Elect_Update::runFullPass(const std::shared_ptr<BASEElectricity>& component) {
  Com_ = component;
  // A component off the bench finds nothing to solve; the last solution stands.
  const auto bench = experimentalApparatus::BenchLookup::findBench(*component);
  if (!bench) return;
  Pass pass;
  pass.generation = ++generation_;
  zuheCompArr_.clear();
  // The last pass's tables go at once, so that nothing re-solves them while this one runs.
  node_branch_arr_.clear();
  getAll_comp(pass, *bench);
  for (const auto& info : pass.parts) {
    for (int t : info.terms) pass.terms[static_cast<size_t>(t)].terminal->Un = 0.0;
  }
  isFir_cacu_ = true;
  if (cacu(pass) == Outcome::Superseded) return;
  caculate_huiArr(pass);
}

void Elect_Update::getAll_comp(Pass& pass, const experimentalApparatus::IBenchView& bench) {
  staCompArr_->clear();
  allCompArr_->clear();
  const auto children = experimentalApparatus::BenchLookup::benchChildren(bench);
  // Top-most apparatus first, the hardware last.
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    const auto apparatus = std::dynamic_pointer_cast<BASEElectricity>(
        experimentalApparatus::BenchLookup::componentOf(**child));
    if (!apparatus || apparatus->isLock) continue;
    const auto declares = [&](const QString& a, const QString& b) {
      return apparatus->declaresMember(a) && apparatus->declaresMember(b);
    };
    if (!declares(name_h1(), name_h2()) && !declares(name_b(0), name_b(1)) &&
        !declares(name_slid(0), name_slid(1))) {
      continue;
    }
    pass.apparatus.push_back(apparatus);
    staCompArr_->push_back(apparatus);
    if (apparatus->isZuHe) {
      zuheCompArr_.push_back(apparatus);
      for (const auto& part : apparatus->zuheCompArr) pass.addPart(part);
    } else {
      pass.addPart(apparatus);
    }
  }
  pass.snapshotFriends();
  for (const auto& info : pass.parts) allCompArr_->push_back(info.part);
  for (const auto& apparatus : pass.apparatus) {
    apparatus->allCompArrT = allCompArr_;
    apparatus->staCompArrT = staCompArr_;
  }
}

Elect_Update::Outcome Elect_Update::cacu(Pass& pass) {
  const long long generation = pass.generation;
  const auto superseded = [&] { return generation_ != generation; };

  for (const auto& info : pass.parts) {
    auto& part = *info.part;
    if (const auto supply = acSupplyOf(part)) supply->stop_jp();
    if (info.kind & kCapacitance) {
      part.stopCharge();
      part.setVu(0.0);
      part.setHas_set_Vu(false);
    }
    part.valid = false;
  }
  if (superseded()) return Outcome::Superseded;

  suojian(pass);

  for (int i : pass.prunedWires) {
    auto& wire = *pass.parts[static_cast<size_t>(i)].part;
    wire.setWorkPower(0.0);
    wire.setWorkElec(0.0);
    wire.setWorkElecDel(0.0);
    wire.caculateOver();
    wire.huiUID = QStringLiteral("0");
    if (superseded()) return Outcome::Superseded;
  }
  for (int i : pass.prunedParts) {
    const auto& info = pass.parts[static_cast<size_t>(i)];
    auto& part = *info.part;
    const bool coil = (info.kind & kCoil) != 0;
    if (coil) {
      part.setPower12(0.0);
      part.setHasSetCoilPower(false);
      part.Resistance = part.maxResistance();
    }
    part.setWorkPower(0.0);
    part.setWorkElec(0.0);
    part.setDef();
    if (part.isDianCiZhenDang()) {
      part.setIsDianCiZhenDang(false);
      if (coil) part.Resistance = part.maxResistance();
    }
    if (superseded()) return Outcome::Superseded;
  }

  std::vector<Part> survivors;
  for (const auto& info : pass.parts) {
    if (info.alive) survivors.push_back(info.part);
  }
  allCompArr_->assign(survivors.begin(), survivors.end());

  if (survivors.size() < 4) {
    // No loop can form. The survivors' old readings would be stale: they read zero.
    if (giveZeros(survivors, generation) == Outcome::Superseded) return Outcome::Superseded;
    if (callComposites(true, generation) == Outcome::Superseded) return Outcome::Superseded;
    if (callComposites(false, generation) == Outcome::Superseded) return Outcome::Superseded;
    allCompArr_->clear();
    return Outcome::Done;
  }

  for (const auto& info : pass.parts) {
    if (!info.alive) continue;
    auto& part = *info.part;
    part.valid = true;
    if (const auto supply = acSupplyOf(part)) supply->start_jp();
    if (info.kind & kCapacitance) {
      part.Resistance = kCapacitorPass;
      pass.capacitors.push_back(info.part);
    }
  }
  if (superseded()) return Outcome::Superseded;

  cac_huilu(pass);
  allCompArr_->clear();
  return Outcome::Done;
}

void Elect_Update::suojian(Pass& pass) {
  const int count = static_cast<int>(pass.parts.size());
  // Who must be looked at again when a part goes: the owners of its terminals' friends.
  std::vector<std::vector<int>> dependents(static_cast<size_t>(count));
  for (int j = 0; j < count; ++j) {
    const auto& info = pass.parts[static_cast<size_t>(j)];
    std::vector<int> own = info.terms;
    for (int t : {info.head1, info.head2, info.post0, info.post1}) own.push_back(t);
    for (int t : info.slid) own.push_back(t);
    for (int t : own) {
      if (t < 0) continue;
      for (const auto& f : pass.terms[static_cast<size_t>(t)].friends) {
        if (f.body >= 0 && f.body != j) dependents[static_cast<size_t>(f.body)].push_back(j);
      }
    }
  }
  // Dropping a part never revives another, so always taking the first prunable part in list
  // order gives the same order as rescanning the list from its start after every removal.
  std::set<int> ready;
  for (int j = 0; j < count; ++j) {
    if (pass.prunable(pass.parts[static_cast<size_t>(j)])) ready.insert(j);
  }
  while (!ready.empty()) {
    const int k = *ready.begin();
    ready.erase(ready.begin());
    auto& gone = pass.parts[static_cast<size_t>(k)];
    gone.alive = false;
    (isWireKind(gone.kind) ? pass.prunedWires : pass.prunedParts).push_back(k);
    for (int j : dependents[static_cast<size_t>(k)]) {
      const auto& info = pass.parts[static_cast<size_t>(j)];
      if (info.alive && !ready.count(j) && pass.prunable(info)) ready.insert(j);
    }
  }
}

void Elect_Update::cac_huilu(Pass& pass) {
  const int count = static_cast<int>(pass.parts.size());
  std::vector<char> inList(static_cast<size_t>(count), 0);
  for (int i = 0; i < count; ++i)
    inList[static_cast<size_t>(i)] = pass.parts[static_cast<size_t>(i)].alive;
  int last = count - 1;
  while (true) {
    while (last >= 0 && !inList[static_cast<size_t>(last)]) --last;
    if (last < 0) break;
    // The bottom-most part left starts the next group.
    std::vector<int> queue{last};
    inList[static_cast<size_t>(last)] = 0;
    for (size_t head = 0; head < queue.size(); ++head) {
      const auto& info = pass.parts[static_cast<size_t>(queue[head])];
      for (int t : info.terms) {
        for (const auto& f : pass.terms[static_cast<size_t>(t)].friends) {
          if (f.body >= 0 && inList[static_cast<size_t>(f.body)]) {
            inList[static_cast<size_t>(f.body)] = 0;
            queue.push_back(f.body);
          }
        }
      }
    }
    if (queue.size() >= 4) {
      const int loop = static_cast<int>(pass.loops.size());
      const QString id = shared::M::getUniqueID();
      for (int i : queue) {
        pass.parts[static_cast<size_t>(i)].loop = loop;
        pass.parts[static_cast<size_t>(i)].part->huiUID = id;
      }
      pass.loops.push_back(std::move(queue));
    } else {
      pass.smallGroups.push_back(std::move(queue));
    }
  }
}

Elect_Update::Outcome Elect_Update::caculate_huiArr(Pass& pass) {
  const long long generation = pass.generation;
  node_branch_arr_.clear();

  // A group too small to be a circuit carries no current: its parts read zero, and their
  // composites see it.
  for (const auto& group : pass.smallGroups) {
    std::vector<Part> parts;
    for (int i : group) parts.push_back(pass.parts[static_cast<size_t>(i)].part);
    if (giveZeros(parts, generation) == Outcome::Superseded) return Outcome::Superseded;
    std::vector<Part> boxes;
    for (const auto& part : parts) {
      const auto box = part->zuheBox.lock();
      if (box && std::find(boxes.begin(), boxes.end(), box) == boxes.end()) boxes.push_back(box);
    }
    for (const auto& box : boxes) {
      box->caculateBranchOver();
      if (generation_ != generation) return Outcome::Superseded;
    }
  }

  for (int loop = 0; loop < static_cast<int>(pass.loops.size()); ++loop) {
    auto table = createTables(pass, loop);
    // Stored before the solve, so an update_power started by the solve finds it.
    node_branch_arr_.push_back(table);
    if (cacu_node_branch(table, generation) == Outcome::Superseded) return Outcome::Superseded;
  }

  if (callComposites(false, generation) == Outcome::Superseded) return Outcome::Superseded;

  if (isFir_cacu_) {
    isFir_cacu_ = false;
    for (const auto& table : node_branch_arr_) {
      for (auto& branch : table->branchArr) {
        const auto part = branch.elecComp.lock();
        if (part && (kindOf(*part) & kCapacitance)) branch.resistance = kCapacitorSource;
      }
    }
    for (const auto& capacitor : pass.capacitors) {
      capacitor->startCharge();
      if (generation_ != generation) return Outcome::Superseded;
    }
  }
  return Outcome::Done;
}

// ---- Tables of one loop ----

std::shared_ptr<NodeBranchTable> Elect_Update::createTables(Pass& pass, int loop) {
  auto table = std::make_shared<NodeBranchTable>();
  auto& nodes = table->nodeArr;
  auto& branches = table->branchArr;
  const auto& members = pass.loops[static_cast<size_t>(loop)];
  std::unordered_map<const _BindingPoster*, int> nodeOf;

  const auto addNode = [&](const Terminal& terminal, bool isWire) {
    const int number = static_cast<int>(nodes.size());
    nodes.push_back({terminal, number, isWire});
    if (terminal) nodeOf.try_emplace(terminal.get(), number);
    return number;
  };
  const auto termAt = [&](int t) -> const Pass::TermRef* {
    return t >= 0 ? &pass.terms[static_cast<size_t>(t)] : nullptr;
  };
  const auto nodeOfTerminal = [&](const _BindingPoster* terminal) {
    const auto found = nodeOf.find(terminal);
    return found == nodeOf.end() ? -1 : found->second;
  };

  // Nodes: the terminals of the loop's apparatus, then the terminals of dropped parts on
  // which wires of the loop still meet.
  for (int i : members) {
    const auto& info = pass.parts[static_cast<size_t>(i)];
    if (isWireKind(info.kind)) continue;
    if (info.kind & kRheostat) {
      for (int k = 0; k < 4; ++k) {
        const int t = info.slid[static_cast<size_t>(k)];
        if (pass.validWires(t, loop) >= 1)
          addNode(pass.terms[static_cast<size_t>(t)].terminal, false);
      }
      if (const auto* wiper = termAt(info.slid[4])) addNode(wiper->terminal, false);
    } else {
      for (int t : info.terms) addNode(pass.terms[static_cast<size_t>(t)].terminal, false);
    }
  }
  for (int i : pass.prunedParts) {
    for (int t : pass.parts[static_cast<size_t>(i)].terms) {
      const auto& term = pass.terms[static_cast<size_t>(t)];
      const bool wired = std::any_of(term.friends.begin(), term.friends.end(), [&](const auto& f) {
        return f.body >= 0 && f.bodyIsWire && pass.parts[static_cast<size_t>(f.body)].loop == loop;
      });
      if (wired) addNode(term.terminal, true);
    }
  }

  // The node a wire end stands on: that of the apparatus terminal of its junction. A junction
  // of wire heads alone (its apparatus was taken away), or one whose terminal has no node,
  // becomes a node of its own: joining it to some other node would short the circuit.
  const auto wireEnd = [&](int t) {
    const auto* term = termAt(t);
    if (!term) return addNode(nullptr, true);
    const _BindingPoster* apparatusFriend = nullptr;
    for (const auto& f : term->friends) {
      if (f.bodyIsWire) continue;
      const int node = nodeOfTerminal(f.terminal.get());
      if (node >= 0) return node;
      if (!apparatusFriend) apparatusFriend = f.terminal.get();
    }
    const int known = nodeOfTerminal(term->terminal.get());
    if (known >= 0) return known;
    Terminal representative = term->terminal;
    for (const auto& f : term->friends) {
      if (f.terminal.get() == apparatusFriend) representative = f.terminal;
    }
    const int node = addNode(representative, true);
    nodeOf.try_emplace(term->terminal.get(), node);
    for (const auto& f : term->friends) nodeOf.try_emplace(f.terminal.get(), node);
    return node;
  };
  // Any other terminal: its own node; a missing one a node of its own (it carries nothing).
  const auto apparatusEnd = [&](int t) {
    const auto* term = termAt(t);
    if (!term) return addNode(nullptr, false);
    const int node = nodeOfTerminal(term->terminal.get());
    return node >= 0 ? node : addNode(term->terminal, false);
  };

  const auto addBranch = [&](const Part& part, int start, int end, double resistance,
                             double voltageSource) {
    ElecBranch branch;
    branch.branchFlag = static_cast<int>(branches.size());
    branch.startNodeFlag = start;
    branch.endNodeFlag = end;
    branch.resistance = resistance;
    branch.voltageSource = voltageSource;
    branch.elecComp = part;
    branch.elecKey = part.get();
    branches.push_back(branch);
  };

  for (int i : members) {
    const auto& info = pass.parts[static_cast<size_t>(i)];
    const auto& part = info.part;
    if (info.kind & kElecWire) {
      const int start = wireEnd(info.head1);
      addBranch(part, start, wireEnd(info.head2), kLink, 0.0);
    } else if (info.kind & kBaseElecWire) {
      const int start = wireEnd(info.post0);
      addBranch(part, start, wireEnd(info.post1), kLink, 0.0);
    } else if (info.kind & kRheostat) {
      const auto links = part->link_resistanceArr();
      const auto entry = [&](int index) { return index < links.size() ? links.at(index) : kLink; };
      const int wiper = apparatusEnd(info.slid[4]);
      for (int k = 0; k < 4; ++k) {
        const int t = info.slid[static_cast<size_t>(k)];
        if (pass.validWires(t, loop) < 1) continue;
        const double resistance = k == 0 ? entry(5) : k == 1 ? entry(4) : kLink;
        addBranch(part, apparatusEnd(t), wiper, resistance, 0.0);
      }
    } else {
      const int start = apparatusEnd(info.post0);
      const int end = apparatusEnd(info.post1);
      double resistance = part->Resistance;
      double voltageSource = part->Power;
      if (info.kind & kCell) {
        resistance = part->Resistance > 0.0 ? part->Resistance : kLink;
      } else if (info.kind & kSwitch) {
        resistance = kLink;
        voltageSource = 0.0;
      } else if (info.kind & kMultimeter) {
        switch (part->mode()) {
          case 0:
            resistance = kVoltmeter;
            voltageSource = 0.0;
            break;
          case 1:
            resistance = kLink;
            voltageSource = 0.0;
            break;
          case 2:
            resistance = kOhmmeter;
            voltageSource = kOhmmeter;
            break;
          default:
            break;
        }
      }
      addBranch(part, start, end, resistance, voltageSource);
    }
  }
  return table;
}

// ---- Solving one loop ----

Elect_Update::Outcome Elect_Update::cacu_node_branch(const std::shared_ptr<NodeBranchTable>& table,
                                                     long long generation) {
  const auto superseded = [&] { return generation_ != generation; };
  const long long solve = ++table->solves;
  // A part's result call re-solved this very loop (an induced EMF that depends on the loop's own
  // current): what the nested solve handed out is newer than what is left to hand out here.
  const auto resolvedMeanwhile = [&] { return table->solves != solve; };
  auto& branches = table->branchArr;
  const size_t count = branches.size();
  // The parts, held for the length of the solve; an expired one is skipped.
  std::vector<Part> parts(count);
  std::vector<unsigned> kinds(count, 0u);
  for (size_t i = 0; i < count; ++i) {
    parts[i] = branches[i].elecComp.lock();
    if (parts[i]) kinds[i] = kindOf(*parts[i]);
  }

  // One capacitor and one coil with no other EMF: the coil oscillates.
  {
    int capacitorCount = 0;
    int coilCount = 0;
    int sources = 0;
    size_t coilBranch = 0;
    for (size_t i = 0; i < count; ++i) {
      if (!parts[i]) continue;
      if (kinds[i] & kCapacitance) {
        ++capacitorCount;
      } else if (kinds[i] & kCoil) {
        ++coilCount;
        coilBranch = i;
      } else if (parts[i]->Power != 0.0) {
        ++sources;
      }
    }
    if (sources == 0 && capacitorCount == 1 && coilCount == 1) {
      auto& coil = *parts[coilBranch];
      coil.setIsDianCiZhenDang(true);
      branches[coilBranch].resistance = kOscillatingCoilBranch;
      coil.Resistance = kOscillatingCoilResistance;
    }
  }

  const auto result = solveTable(*table);

  if (!result) {
    // No solution (a bad value somewhere in the loop): every part reads zero rather than what
    // it read before.
    std::vector<Part> distinct;
    for (const auto& part : parts) {
      if (part && std::find(distinct.begin(), distinct.end(), part) == distinct.end()) {
        distinct.push_back(part);
      }
    }
    if (giveZeros(distinct, generation) == Outcome::Superseded) return Outcome::Superseded;
  } else {
    for (const auto& node : table->nodeArr) {
      const auto& voltage = result->Un[static_cast<size_t>(node.number)];
      const auto terminal = node.bindinger.lock();
      if (voltage && terminal) terminal->Un = *voltage;
    }

    // Coils seen without their own EMF take the branch voltage and become sources; one nested
    // re-solve turns every coil of this loop into a source, so it serves several coils too.
    Part firstCoil;
    for (size_t i = 0; i < count; ++i) {
      if (!parts[i] || !(kinds[i] & kCoil)) continue;
      auto& coil = *parts[i];
      if (coil.isDianCiZhenDang() || coil.hasSetCoilPower()) continue;
      coil.setPower12(result->Ub[i]);
      coil.setHasSetCoilPower(true);
      if (!firstCoil) firstCoil = parts[i];
    }
    if (firstCoil) {
      update_power(firstCoil, true);
      return superseded() ? Outcome::Superseded : Outcome::Done;
    }

    const bool withCapacitor =
        std::any_of(kinds.begin(), kinds.end(), [](unsigned k) { return (k & kCapacitance) != 0; });
    if (isFir_cacu_ && withCapacitor) {
      // The capacitor learns the voltage it tends to; the loop's results come with its ticks.
      for (size_t i = 0; i < count; ++i) {
        if (!parts[i] || !(kinds[i] & kCapacitance) || parts[i]->has_set_Vu()) continue;
        parts[i]->setVu(result->Ub[i]);
        parts[i]->setHas_set_Vu(true);
      }
    } else {
      for (size_t i = 0; i < count; ++i) {
        if (!parts[i]) continue;
        auto& part = *parts[i];
        const double ub = result->Ub[i];
        const double ib = result->Ib[i];
        part.setWorkPower(ub);
        if (superseded()) return Outcome::Superseded;
        if (resolvedMeanwhile()) return Outcome::Done;
        part.setWorkElec(ib);
        if (superseded()) return Outcome::Superseded;
        if (resolvedMeanwhile()) return Outcome::Done;
        if ((kinds[i] & kMultimeter) && part.mode() == 2) {
          // The meter drives 1 mV into what lies between its terminals: what it sees there is
          // the branch voltage over the current that leaves its first terminal.
          const double current = ib != 0.0 ? ib : kLink;
          const double ohms = std::fabs(ub / current);
          part.setWorkRes(finite(ohms) ? ohms : 0.0);
          if (superseded()) return Outcome::Superseded;
          if (resolvedMeanwhile()) return Outcome::Done;
        }
      }
    }
  }

  // Composites of the loop's parts read their parts' values.
  std::vector<Part> boxes;
  for (const auto& part : parts) {
    if (!part) continue;
    const auto box = part->zuheBox.lock();
    if (box && std::find(boxes.begin(), boxes.end(), box) == boxes.end()) boxes.push_back(box);
  }
  for (const auto& box : boxes) {
    box->caculateBranchOver();
    if (superseded()) return Outcome::Superseded;
  }
  return Outcome::Done;
}

std::optional<Elect_Update::Solution> Elect_Update::solveTable(const NodeBranchTable& table) {
  const auto& branches = table.branchArr;
  const int nodeCount = static_cast<int>(table.nodeArr.size());
  for (const auto& b : branches) {
    if (b.startNodeFlag < 0 || b.startNodeFlag >= nodeCount || b.endNodeFlag < 0 ||
        b.endNodeFlag >= nodeCount) {
      return std::nullopt;
    }
  }
  // A loop is one group of parts, but not always one circuit: a part whose third post carries
  // no branch joins circuits that no current can pass between. Each circuit is solved on its own,
  // with its own reference node.
  std::vector<int> root(static_cast<size_t>(nodeCount));
  for (int i = 0; i < nodeCount; ++i) root[static_cast<size_t>(i)] = i;
  const auto find = [&](int n) {
    while (root[static_cast<size_t>(n)] != n) {
      root[static_cast<size_t>(n)] = root[static_cast<size_t>(root[static_cast<size_t>(n)])];
      n = root[static_cast<size_t>(n)];
    }
    return n;
  };
  for (const auto& b : branches) {
    root[static_cast<size_t>(find(b.startNodeFlag))] = find(b.endNodeFlag);
  }
  std::vector<int> circuitOf(branches.size());
  std::vector<int> circuits;
  for (size_t i = 0; i < branches.size(); ++i) {
    const int r = find(branches[i].startNodeFlag);
    circuitOf[i] = r;
    if (std::find(circuits.begin(), circuits.end(), r) == circuits.end()) circuits.push_back(r);
  }

  Solution out;
  out.Ub.assign(branches.size(), 0.0);
  out.Ib.assign(branches.size(), 0.0);
  out.Un.assign(static_cast<size_t>(nodeCount), std::nullopt);
  std::vector<size_t> rows;
  for (const int circuit : circuits) {
    rows.clear();
    for (size_t i = 0; i < branches.size(); ++i) {
      if (circuits.size() == 1 || circuitOf[i] == circuit) rows.push_back(i);
    }
    eleCore_.clear();
    eleCore_.setHead(static_cast<int>(rows.size()));
    for (const size_t i : rows) {
      const auto& b = branches[i];
      eleCore_.appendRow(b.branchFlag, b.startNodeFlag, b.endNodeFlag, b.resistance,
                         b.voltageSource, b.currentSource);
    }
    const auto result = eleCore_.calcCircuit();
    if (!result) return std::nullopt;
    for (size_t k = 0; k < rows.size(); ++k) {
      out.Ub[rows[k]] = result->Ub[k];
      out.Ib[rows[k]] = result->Ib[k];
    }
    for (size_t k = 0; k < result->allNotes.size(); ++k) {
      out.Un[static_cast<size_t>(result->allNotes[k])] = result->Un[k];
    }
  }
  if (circuits.empty()) return std::nullopt;
  return out;
}

Elect_Update::Outcome Elect_Update::giveZeros(const std::vector<Part>& parts,
                                              long long generation) {
  for (const auto& part : parts) {
    part->setWorkPower(0.0);
    part->setWorkElec(0.0);
    // A wire with no current shows the plain line, as a pruned one does, not standing dots.
    if (isWireKind(kindOf(*part))) part->setWorkElecDel(0.0);
    if (generation_ != generation) return Outcome::Superseded;
  }
  return Outcome::Done;
}

Elect_Update::Outcome Elect_Update::callComposites(bool branchOver, long long generation) {
  // A copy: a nested full pass refills the set.
  std::vector<Part> boxes;
  for (const auto& weak : zuheCompArr_) {
    if (auto box = weak.lock()) boxes.push_back(std::move(box));
  }
  for (const auto& box : boxes) {
    if (branchOver) {
      box->caculateBranchOver();
    } else {
      box->caculateOver();
    }
    if (generation_ != generation) return Outcome::Superseded;
  }
  return Outcome::Done;
}

// ---- Partial re-solve ----

void Elect_Update::runUpdatePower(const std::shared_ptr<BASEElectricity>& element,
                                  bool hasSetCoilPower) {
  const long long generation = generation_;
  std::shared_ptr<NodeBranchTable> found;
  for (const auto& table : node_branch_arr_) {
    for (const auto& branch : table->branchArr) {
      if (branch.isPart(element.get())) {
        found = table;
        break;
      }
    }
    if (found) break;
  }
  if (found) {
    // Only the loop that is re-solved changes.
    for (auto& branch : found->branchArr) {
      const auto part = branch.elecComp.lock();
      if (!part) continue;
      if (part == element) branch.voltageSource = element->Power;
      if (kindOf(*part) & kCoil) {
        part->setHasSetCoilPower(hasSetCoilPower);
        branch.voltageSource = hasSetCoilPower ? part->Power : 0.0;
        branch.resistance = hasSetCoilPower ? part->minResistance() : part->maxResistance();
      }
    }
    if (!found->nodeArr.empty() && !found->branchArr.empty()) {
      if (cacu_node_branch(found, generation) == Outcome::Superseded) return;
    }
  }
  callComposites(false, generation);
}

}  // namespace simulation
