#pragma once

// Test apparatus on a fake bench, the engine under test, and an independent reference solve.

#include <gtest/gtest.h>

#include <QString>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "experimentalApparatus/BASEElectricity.h"
#include "experimentalApparatus/BaseElecResistance.h"
#include "experimentalApparatus/BaseElecWire.h"
#include "experimentalApparatus/IBenchView.h"
#include "experimentalApparatus/IElecWire.h"
#include "experimentalApparatus/_BindingPoster.h"
#include "experimentalApparatus/_DataType.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "physics/base/BaseSprite.h"
#include "physics/manager/IRManager.h"
#include "physics/manager/RManager.h"
#include "platform/anim/Juggler.h"
#include "platform/display/ClassName.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "simulation/Elect_Update.h"
#include "simulation/ICircuitRoot.h"
#include "support/EmptyResources.h"

namespace enginetest {

using experimentalApparatus::_BindingPoster;
using experimentalApparatus::BASEElectricity;
using experimentalApparatus::utils::DynamicSprite;
using Terminal = std::shared_ptr<_BindingPoster>;

// A resource manager that has nothing: apparatus here draw no pictures.
using NoResources = testsupport::EmptyResources;

// What the engine handed an apparatus, and hooks that act from inside its calls.
struct Log {
  std::optional<double> U;
  std::optional<double> I;
  std::optional<double> R;
  int powerCalls = 0;
  int elecCalls = 0;
  int defs = 0;
  int elecDels = 0;
  int overs = 0;
  int branchOvers = 0;
  bool everNotFinite = false;
};

template <class Base>
class Recording : public Base {
 public:
  void setWorkPower(double volts) override {
    log.U = volts;
    ++log.powerCalls;
    log.everNotFinite |= !std::isfinite(volts);
    if (onWorkPower) onWorkPower(volts);
  }
  void setWorkElec(double amperes) override {
    log.I = amperes;
    ++log.elecCalls;
    log.everNotFinite |= !std::isfinite(amperes);
    if (onWorkElec) onWorkElec(amperes);
  }
  void setWorkRes(double ohms) override {
    log.R = ohms;
    log.everNotFinite |= !std::isfinite(ohms);
  }
  void setDef() override { ++log.defs; }
  void setWorkElecDel(double) override { ++log.elecDels; }
  void caculateOver() override {
    ++log.overs;
    if (onOver) onOver();
  }
  void caculateBranchOver() override {
    ++log.branchOvers;
    if (onBranchOver) onBranchOver();
  }

  Log log;
  std::function<void(double)> onWorkPower;
  std::function<void(double)> onWorkElec;
  std::function<void()> onOver;
  std::function<void()> onBranchOver;

  using Base::addBinPoster;
};

// An apparatus with terminal markers bposter0 ... bposter<n-1>: a lamp, a resistor, a cell.
class TestPart : public Recording<BASEElectricity> {
  LAB_CLASS_NAME("enginetest", TestPart)
 public:
  explicit TestPart(int terminals = 2) {
    for (int i = 0; i < terminals; ++i) {
      auto marker = std::make_shared<DynamicSprite>();
      marker->setName(QStringLiteral("bposter%1").arg(i));
      marker->setPosition(100.0 * i, 0.0);
      addChild(marker);
      addBinPoster(marker, marker->name());
    }
  }
  Terminal t(int i) const { return terminalOf(QStringLiteral("bposter%1").arg(i)); }
};

class TestLamp : public TestPart {
  LAB_CLASS_NAME("enginetest", TestLamp)
 public:
  explicit TestLamp(double ohms = 10.0) {
    Resistance = ohms;
    setCategory(experimentalApparatus::_DataType::isWorker);
  }
};

class TestCell : public TestPart {
  LAB_CLASS_NAME("enginetest", TestCell)
 public:
  explicit TestCell(double volts = 1.5, double ohms = 0.000001) {
    Power = volts;
    Resistance = ohms;
    setCategory(experimentalApparatus::_DataType::isPower);
  }
};

class TestSwitch : public TestPart {
  LAB_CLASS_NAME("enginetest", TestSwitch)
 public:
  explicit TestSwitch(bool open) {
    isBreak = open;
    setCategory(experimentalApparatus::_DataType::isConductor);
  }
};

// A three-terminal apparatus whose branch runs bposter0 to bposter1; bposter2 carries nothing.
class TestTriple : public TestPart {
  LAB_CLASS_NAME("enginetest", TestTriple)
 public:
  explicit TestTriple(double ohms) : TestPart(3) { Resistance = ohms; }
};

// A wire: two heads with their terminals.
class TestWire : public Recording<BASEElectricity>, public experimentalApparatus::IElecWire {
  LAB_CLASS_NAME("enginetest", TestWire)
 public:
  TestWire() {
    classTypeId = QStringLiteral("ELEC_WIRE");
    setCategory(experimentalApparatus::_DataType::isConductor);
    for (const char* name : {"h1_mc", "h2_mc"}) {
      auto head = std::make_shared<DynamicSprite>();
      head->setName(QLatin1String(name));
      addChild(head);
      addBinWirePoster(head, head->name());
    }
  }
  double getWorkingTime() const override { return 1000.0; }
  bool isWrie() const override { return true; }
  Terminal h1() const { return terminalOf(QStringLiteral("h1_mc")); }
  Terminal h2() const { return terminalOf(QStringLiteral("h2_mc")); }
};

// Exact classes the engine tests by name (the name alone decides, as in a display text).
class SimpleCoilSkin : public TestPart {
  LAB_CLASS_NAME("enginetest", SimpleCoilSkin)
 public:
  SimpleCoilSkin() { Resistance = maxR; }
  void setPower12(double volts) override { power12.push_back(volts); }
  bool hasSetCoilPower() const override { return coilPower; }
  void setHasSetCoilPower(bool value) override { coilPower = value; }
  double maxResistance() const override { return maxR; }
  double minResistance() const override { return minR; }
  bool isDianCiZhenDang() const override { return oscillating; }
  void setIsDianCiZhenDang(bool value) override { oscillating = value; }

  std::vector<double> power12;
  bool coilPower = false;
  bool oscillating = false;
  double maxR = 100000000.0;
  double minR = 0.000001;
};

// Stand-ins of classes the engine tests exactly. The engine compares unqualified class names,
// as a display text does, so these are those classes to it; they record what they receive.
class DryBattery : public TestPart {
  LAB_CLASS_NAME("enginetest", DryBattery)
 public:
  DryBattery() {
    Power = 1.5;
    setCategory(experimentalApparatus::_DataType::isPower);
  }
};

class ElecSinglePloeSingleThrowSwitch : public TestPart {
  LAB_CLASS_NAME("enginetest", ElecSinglePloeSingleThrowSwitch)
 public:
  ElecSinglePloeSingleThrowSwitch() { isBreak = true; }
};

class UniversalMetre : public TestPart {
  LAB_CLASS_NAME("enginetest", UniversalMetre)
 public:
  int mode() const override { return modeValue; }
  int modeValue = 0;
};

class Capacitance : public TestPart {
  LAB_CLASS_NAME("enginetest", Capacitance)
 public:
  double Vu() const override { return vu; }
  void setVu(double volts) override { vu = volts; }
  bool has_set_Vu() const override { return hasSetVu; }
  void setHas_set_Vu(bool value) override { hasSetVu = value; }
  void stopCharge() override { ++stopCharges; }
  void startCharge() override { ++startCharges; }
  double vu = std::numeric_limits<double>::quiet_NaN();
  bool hasSetVu = false;
  int stopCharges = 0;
  int startCharges = 0;
};

// slidPoster0 (left) and slidPoster1 (right) at the coil's ends, slidPoster2 and slidPoster3
// on the slider's bar, slidPoster4 the wiper (an inner post).
class ElecSlideRheostat : public Recording<BASEElectricity> {
  LAB_CLASS_NAME("enginetest", ElecSlideRheostat)
 public:
  ElecSlideRheostat() {
    for (int i = 0; i < 5; ++i) {
      auto marker = std::make_shared<DynamicSprite>();
      marker->setName(QStringLiteral("slidPoster%1").arg(i));
      addChild(marker);
      if (i < 4) {
        addBinPoster(marker, marker->name());
      } else {
        _BindingPoster::attach(marker.get(),
                               std::make_shared<_BindingPoster>(this, marker, marker->name()));
        declareMember(marker->name(), marker);
      }
    }
    setCategory(experimentalApparatus::_DataType::isConductor);
  }
  QList<double> link_resistanceArr() const override {
    const auto link = [](double ohms) { return ohms == 0.0 ? 0.000001 : ohms; };
    return {link(res * per),         0.000001,       link(res), link(res * (1.0 - per)),
            link(res * (1.0 - per)), link(res * per)};
  }
  Terminal s(int i) const { return terminalOf(QStringLiteral("slidPoster%1").arg(i)); }
  double res = 20.0;
  double per = 0.0;
};

// A composite of resistive parts between its own posts bposter0 ... and hidden inner posts.
class TestComposite : public Recording<BASEElectricity> {
  LAB_CLASS_NAME("enginetest", TestComposite)
 public:
  TestComposite() { isZuHe = true; }
  std::shared_ptr<DynamicSprite> post(const QString& name, bool shown = true) {
    auto marker = std::make_shared<DynamicSprite>();
    marker->setName(name);
    // Members are weak: a hidden post lives as long as its composite keeps it.
    if (shown) {
      addChild(marker);
    } else {
      hidden.push_back(marker);
    }
    return marker;
  }
  std::shared_ptr<experimentalApparatus::BaseElecResistance> part(
      const std::shared_ptr<DynamicSprite>& a, const std::shared_ptr<DynamicSprite>& b,
      double ohms) {
    auto bar = std::make_shared<experimentalApparatus::BaseElecResistance>(this);
    addBinPoster(a, a->name(), bar.get());
    addBinPoster(b, b->name(), bar.get());
    bar->set_bposter(a, b, ohms);
    zuheCompArr.push_back(bar);
    return bar;
  }
  void link(const std::shared_ptr<DynamicSprite>& a, const std::shared_ptr<DynamicSprite>& b) {
    auto inner = std::make_shared<experimentalApparatus::BaseElecWire>();
    inner->zuheBox = experimentalApparatus::ApparatusRef(this);
    inner->set_bindingers(a, b);
    zuheCompArr.push_back(inner);
  }
  Terminal t(int i) const { return terminalOf(QStringLiteral("bposter%1").arg(i)); }
  std::vector<std::shared_ptr<DynamicSprite>> hidden;
};

// The two-range ammeter: bar1_ 0.01 ohm (bposter0, bposter1), bar2_ 0.04 ohm (hidden post,
// bposter2), an inner link from bposter1 to the hidden post.
class InlandAmpereMeter : public TestComposite {
  LAB_CLASS_NAME("enginetest", InlandAmpereMeter)
 public:
  InlandAmpereMeter() {
    auto p0 = post("bposter0"), p1 = post("bposter1"), p2 = post("bposter2");
    auto hidden = post("bposterX1", false);
    // bar2_ must exist for the link's second end, so the posts are made first.
    bar1_ = part(p0, p1, 0.01);
    bar2_ = part(hidden, p2, 0.04);
    link(p1, hidden);
  }
  std::shared_ptr<experimentalApparatus::BaseElecResistance> bar1_, bar2_;
};

// The student supply: the live part bar1_ (bposter0, bposter1), bar2_ (bposter2, bposter3).
class ElecPowerStudent : public TestComposite {
  LAB_CLASS_NAME("enginetest", ElecPowerStudent)
 public:
  ElecPowerStudent() {
    auto p0 = post("bposter0"), p1 = post("bposter1"), p2 = post("bposter2"), p3 = post("bposter3");
    bar1_ = part(p0, p1, 0.000001);
    bar2_ = part(p2, p3, 0.000001);
  }
  int power_mode() const override { return mode; }
  void start_jp() override { ++starts; }
  void stop_jp() override { ++stops; }
  std::shared_ptr<experimentalApparatus::BaseElecResistance> bar1_, bar2_;
  int mode = 0;
  int starts = 0;
  int stops = 0;
};

// The bench view: found by its class name, with its two containers.
class BodyView : public physics::base::BaseSprite, public experimentalApparatus::IBenchView {
  LAB_CLASS_NAME("enginetest", BodyView)
 public:
  BodyView()
      : hardware(std::make_shared<platform::display::Sprite>()),
        equipment(std::make_shared<platform::display::Sprite>()) {}
  void build() {
    addChild(hardware);
    addChild(equipment);
  }
  std::shared_ptr<platform::display::DisplayObjectContainer> hardwareContainer() const override {
    return hardware;
  }
  std::shared_ptr<platform::display::DisplayObjectContainer> equipmentContainer() const override {
    return equipment;
  }
  std::shared_ptr<platform::display::Sprite> hardware;
  std::shared_ptr<platform::display::Sprite> equipment;
};

// The display root: child 0 of the stage, offering the engine once attached.
class TestRoot : public platform::display::Sprite, public simulation::ICircuitRoot {
  LAB_CLASS_NAME("enginetest", TestRoot)
 public:
  std::shared_ptr<simulation::ICircuitService> VDR_elec() const override { return engine; }
  std::shared_ptr<simulation::ICircuitService> engine;
};

// All members of a junction list each other, as a snapped head leaves them.
inline void join(const Terminal& target, const Terminal& head) {
  std::vector<Terminal> junction = target->friends();
  junction.push_back(head);
  junction.push_back(target);
  for (const auto& member : junction) member->bindingMultiPosters(junction);
}

// ---- Independent reference: the same network solved by textbook nodal analysis ----

__extension__ typedef __float128 Quad;

// Elements between electrical points (junctions); each element is a resistance in series with
// an EMF raising its first point. Unknowns: the point voltages (point 0 grounded) and every
// element's current, so that even the current of a micro-ohm wire comes out exactly.
class Reference {
 public:
  struct Element {
    int a;
    int b;
    double resistance;
    double emf;
  };
  int point(const void* key) {
    const auto [found, inserted] = points_.try_emplace(key, count_);
    if (inserted) ++count_;
    return found->second;
  }
  void add(int a, int b, double resistance, double emf) {
    elements.push_back({a, b, resistance, emf});
  }
  // False when singular.
  bool solve() {
    const int n = count_ - 1;
    const int m = static_cast<int>(elements.size());
    const int size = n + m;
    std::vector<Quad> a(static_cast<size_t>(size) * size, 0);
    std::vector<Quad> rhs(static_cast<size_t>(size), 0);
    const auto at = [&](int r, int c) -> Quad& { return a[static_cast<size_t>(r) * size + c]; };
    for (int k = 0; k < m; ++k) {
      const auto& e = elements[static_cast<size_t>(k)];
      const int row = n + k;
      // V(a) - V(b) - R I = E
      if (e.a > 0) at(row, e.a - 1) += 1;
      if (e.b > 0) at(row, e.b - 1) -= 1;
      at(row, n + k) = -Quad(e.resistance);
      rhs[static_cast<size_t>(row)] = Quad(e.emf);
      // Current leaves point a, enters point b.
      if (e.a > 0) at(e.a - 1, n + k) += 1;
      if (e.b > 0) at(e.b - 1, n + k) -= 1;
    }
    for (int col = 0; col < size; ++col) {
      int pivot = col;
      for (int r = col + 1; r < size; ++r) {
        if (absQ(at(r, col)) > absQ(at(pivot, col))) pivot = r;
      }
      if (absQ(at(pivot, col)) < Quad(1e-30)) return false;
      if (pivot != col) {
        for (int c = 0; c < size; ++c) std::swap(at(col, c), at(pivot, c));
        std::swap(rhs[static_cast<size_t>(col)], rhs[static_cast<size_t>(pivot)]);
      }
      for (int r = col + 1; r < size; ++r) {
        const Quad f = at(r, col) / at(col, col);
        if (f == 0) continue;
        for (int c = col; c < size; ++c) at(r, c) -= f * at(col, c);
        rhs[static_cast<size_t>(r)] -= f * rhs[static_cast<size_t>(col)];
      }
    }
    std::vector<Quad> x(static_cast<size_t>(size), 0);
    for (int r = size - 1; r >= 0; --r) {
      Quad s = rhs[static_cast<size_t>(r)];
      for (int c = r + 1; c < size; ++c) s -= at(r, c) * x[static_cast<size_t>(c)];
      x[static_cast<size_t>(r)] = s / at(r, r);
    }
    voltage.assign(static_cast<size_t>(count_), 0.0);
    for (int i = 1; i < count_; ++i) voltage[static_cast<size_t>(i)] = double(x[size_t(i - 1)]);
    current.clear();
    drop.clear();
    for (int k = 0; k < m; ++k) {
      const Quad i = x[static_cast<size_t>(n + k)];
      const auto& e = elements[static_cast<size_t>(k)];
      current.push_back(double(i));
      drop.push_back(double(Quad(e.resistance) * i + Quad(e.emf)));
    }
    return true;
  }

  std::vector<Element> elements;
  std::vector<double> voltage;  // per point, point 0 at 0 V
  std::vector<double> current;  // per element, from a to b
  std::vector<double> drop;     // per element, V(a) - V(b)

 private:
  static Quad absQ(Quad v) { return v < 0 ? -v : v; }
  std::map<const void*, int> points_;
  int count_ = 0;
};

// Agreement to 1e-6 relative, or 1e-9 absolute near zero.
inline ::testing::AssertionResult agrees(double actual, double expected) {
  if (std::isfinite(actual) &&
      std::fabs(actual - expected) <= std::max(1e-6 * std::fabs(expected), 1e-9)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "got " << actual << ", expected " << expected;
}

// A stage with a display root and a bench on it, and the engine. The engine is offered to the
// apparatus only once attach() has run, so placing them asks for nothing.
class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    physics::manager::RManager::setInstanceForTests(std::make_shared<NoResources>());
    platform::anim::Juggler::main().purge();
    stage = std::make_shared<platform::display::Stage>(2048, 1536);
    root = std::make_shared<TestRoot>();
    stage->addChild(root);
    bench = std::make_shared<BodyView>();
    bench->build();
    root->addChild(bench);
    engine = std::make_shared<simulation::Elect_Update>();
  }
  void TearDown() override {
    root->engine.reset();
    platform::anim::Juggler::main().purge();
    physics::manager::RManager::setInstanceForTests(nullptr);
  }

  void attach() { root->engine = engine; }

  // Wraps an apparatus in a shell on top of the bench (or in the hardware container).
  template <class T>
  std::shared_ptr<T> place(std::shared_ptr<T> apparatus, bool hardware = false) {
    auto shell = std::make_shared<DynamicSprite>();
    shell->component = apparatus;
    apparatus->container = bench->equipment;
    apparatus->realer = shell;
    shell->addChild(apparatus);
    (hardware ? bench->hardware : bench->equipment)->addChild(shell);
    return apparatus;
  }
  template <class T, class... Args>
  std::shared_ptr<T> make(Args&&... args) {
    return place(std::make_shared<T>(std::forward<Args>(args)...));
  }
  // A wire from terminal a (its h1_mc) to terminal b (its h2_mc).
  std::shared_ptr<TestWire> wire(const Terminal& a, const Terminal& b) {
    auto w = make<TestWire>();
    if (a) join(a, w->h1());
    if (b) join(b, w->h2());
    return w;
  }
  void solve() {
    ASSERT_FALSE(bench->equipment->numChildren() == 0);
    engine->checkAllChanged(std::dynamic_pointer_cast<BASEElectricity>(
        std::dynamic_pointer_cast<DynamicSprite>(bench->equipment->getChildAt(0))
            ->component.lock()));
  }

  std::shared_ptr<platform::display::Stage> stage;
  std::shared_ptr<TestRoot> root;
  std::shared_ptr<BodyView> bench;
  std::shared_ptr<simulation::Elect_Update> engine;
};

}  // namespace enginetest
