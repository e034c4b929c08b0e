// Times the circuit engine on benches of series-parallel networks of lamps, resistors and cells
// joined by wires: a full pass (collect, prune, group, build the tables, solve, hand back), a
// partial re-solve (update_power of one cell) and the bare solve of the same loop.

#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

#include "experimentalApparatus/BASEElectricity.h"
#include "experimentalApparatus/IBenchView.h"
#include "experimentalApparatus/IElecWire.h"
#include "experimentalApparatus/_BindingPoster.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "physics/base/BaseSprite.h"
#include "physics/manager/IRManager.h"
#include "physics/manager/RManager.h"
#include "platform/display/Sprite.h"
#include "simulation/ElecCore.h"
#include "simulation/Elect_Update.h"

namespace {

using experimentalApparatus::_BindingPoster;
using experimentalApparatus::BASEElectricity;
using experimentalApparatus::utils::DynamicSprite;
using Clock = std::chrono::steady_clock;

// Answers lookups with null or an empty list and additions with false, so no art is loaded through
// it and the figures hold engine work. main() installs it before the first apparatus is made.
class NoResources : public physics::manager::IRManager {
 public:
  bool addBitmapFont(const QString&, std::shared_ptr<platform::display::BitmapFont>) override {
    return false;
  }
  bool addTextureAtlas(const QString&, std::shared_ptr<platform::display::Texture>,
                       const QString&) override {
    return false;
  }
  bool addTextureAtlasInCommon(const QString&, std::shared_ptr<platform::display::Texture>,
                               const QString&) override {
    return false;
  }
  std::shared_ptr<platform::display::BitmapFont> getBitmapFont(const QString&) const override {
    return nullptr;
  }
  std::shared_ptr<platform::display::Texture> getTexture(const QString&,
                                                         const QString&) const override {
    return nullptr;
  }
  std::shared_ptr<platform::display::Texture> getTextureByName(const QString&) const override {
    return nullptr;
  }
  std::shared_ptr<platform::display::Image> getImage(const QString&,
                                                     const QString&) const override {
    return nullptr;
  }
  std::vector<std::shared_ptr<platform::display::Texture>> getTextures(
      const QString&, const QString&) const override {
    return {};
  }
  std::shared_ptr<physics::media::KVSound> getSound(const QString&) const override {
    return nullptr;
  }
  void addSound(const QString&, std::shared_ptr<platform::sound::Sound>) override {}
};

// A two-terminal apparatus that keeps what it is handed, as a lamp's reading would.
class Element : public BASEElectricity {
 public:
  // Marker names and the strings in t() must agree, since terminalOf() finds a terminal by name
  // alone.
  Element(double ohms, double volts) {
    Resistance = ohms;
    Power = volts;
    for (int i = 0; i < 2; ++i) {
      auto marker = std::make_shared<DynamicSprite>();
      marker->setName(QStringLiteral("bposter%1").arg(i));
      addChild(marker);
      addBinPoster(marker, marker->name());
    }
  }
  void setWorkPower(double volts) override { u = volts; }
  void setWorkElec(double amperes) override { i = amperes; }
  std::shared_ptr<_BindingPoster> t(int k) const {
    return terminalOf(k == 0 ? QStringLiteral("bposter0") : QStringLiteral("bposter1"));
  }
  double u = 0.0;
  double i = 0.0;
};

class Wire : public BASEElectricity, public experimentalApparatus::IElecWire {
 public:
  Wire() {
    for (const char* name : {"h1_mc", "h2_mc"}) {
      auto head = std::make_shared<DynamicSprite>();
      head->setName(QLatin1String(name));
      addChild(head);
      addBinWirePoster(head, head->name());
    }
  }
  double getWorkingTime() const override { return 1000.0; }
  void setWorkElec(double amperes) override { i = amperes; }
  std::shared_ptr<_BindingPoster> h(int k) const {
    return terminalOf(k == 0 ? QStringLiteral("h1_mc") : QStringLiteral("h2_mc"));
  }
  double i = 0.0;
};

class BodyView : public physics::base::BaseSprite, public experimentalApparatus::IBenchView {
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

// Rebuilds the whole junction at each call. In a chain an inner terminal is the target twice: the
// first call binds it to one wire head, the second reads that head from friends(), so both heads
// and the terminal end up with the same three-member list. head must be a free end, as its own
// friends are not read.
void join(const std::shared_ptr<_BindingPoster>& target,
          const std::shared_ptr<_BindingPoster>& head) {
  auto junction = target->friends();
  junction.push_back(head);
  junction.push_back(target);
  for (const auto& member : junction) member->bindingMultiPosters(junction);
}

// Has no stage or root: the engine is called directly and no frames run. elements keeps the
// apparatus in edge order, without the wires, and measure() relies on the first being a cell.
struct Bench {
  std::shared_ptr<BodyView> view = std::make_shared<BodyView>();
  std::vector<std::shared_ptr<Element>> elements;
  int parts = 0;

  template <class T>
  void place(const std::shared_ptr<T>& apparatus) {
    auto shell = std::make_shared<DynamicSprite>();
    shell->component = apparatus;
    shell->addChild(apparatus);
    view->equipment->addChild(shell);
    ++parts;
  }
};

// A series-parallel network grown from a cell and a lamp in parallel, until apparatus and
// wires together number at least `parts`; the terminals meeting at a junction are chained by
// wires.
Bench makeBench(int parts, unsigned seed) {
  Bench bench;
  bench.view->build();
  std::mt19937 random(seed);
  struct Edge {
    int a, b;
  };
  std::vector<Edge> net = {{0, 1}, {0, 1}};
  int junctions = 2;
  // Apparatus plus wires: each edge has two ends, each junction of k ends takes k - 1 wires.
  while (3 * static_cast<int>(net.size()) - junctions < parts) {
    const size_t i = random() % net.size();
    if (random() % 2 == 0) {
      // Splits edge i at a new junction: {0, 1} becomes {0, 2} and {2, 1}, adding 2 parts. The
      // push reads the old b, so it has to precede the change of net[i].b; indexing again
      // afterwards stays valid even if the vector has moved its storage.
      net.push_back({junctions, net[i].b});
      net[i].b = junctions++;
    } else {
      net.push_back(net[i]);
    }
  }
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::vector<std::vector<std::shared_ptr<_BindingPoster>>> at(static_cast<size_t>(junctions));
  for (size_t i = 0; i < net.size(); ++i) {
    // Edge 0 is a cell by rule, not by chance, because measure() varies the voltage of the first
    // element and the loop needs a source. The rest draw evenly from a cell and two resistance
    // ranges.
    const int kind = i == 0 ? 0 : static_cast<int>(random() % 3);
    auto element = kind == 0 ? std::make_shared<Element>(0.1 + unit(random), 1.5 + 3 * unit(random))
                   : kind == 1 ? std::make_shared<Element>(5.0 + 20 * unit(random), 0.0)
                               : std::make_shared<Element>(100.0 * unit(random) + 1.0, 0.0);
    bench.place(element);
    bench.elements.push_back(element);
    at[static_cast<size_t>(net[i].a)].push_back(element->t(0));
    at[static_cast<size_t>(net[i].b)].push_back(element->t(1));
  }
  for (const auto& terminals : at) {
    // Writing the bound as k + 1 < size avoids the unsigned wrap that size() - 1 would give for an
    // empty list.
    for (size_t k = 0; k + 1 < terminals.size(); ++k) {
      auto wire = std::make_shared<Wire>();
      bench.place(wire);
      join(terminals[k], wire->h(0));
      join(terminals[k + 1], wire->h(1));
    }
  }
  return bench;
}

// Times each call on its own and returns the upper middle value: index 500 of 1000 runs.
// nth_element orders just enough to place it, and a few slow calls, such as the first with cold
// caches, hardly move the result. runs must be at least 1.
template <class F>
double medianMicros(int runs, F&& work) {
  std::vector<double> times;
  times.reserve(static_cast<size_t>(runs));
  for (int r = 0; r < runs; ++r) {
    const auto start = Clock::now();
    work();
    times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
  return times[static_cast<size_t>(runs / 2)];
}

// Times are in microseconds. Fields that measure() does not reach keep 0.
struct Figures {
  int parts = 0;
  int nodes = 0;
  int branches = 0;
  double fullPass = 0.0;
  double updatePower = 0.0;
  double bareSolve = 0.0;
};

// The order matters: the full pass builds the loop tables, update_power() then re-solves on them,
// and the bare solve reads the rows of the same table.
Figures measure(int parts, unsigned seed) {
  Bench bench = makeBench(parts, seed);
  simulation::Elect_Update engine;
  const auto asker = bench.elements.front();
  const int runs = parts >= 200 ? 200 : 1000;
  Figures f;
  f.parts = bench.parts;
  f.fullPass = medianMicros(runs, [&] { engine.checkAllChanged(asker); });
  // The later figures assume a single table, the first one; with no loop there is none to read,
  // and with several it would describe only part of the bench, so the measurement stops here.
  if (engine.node_branch_arr().size() != 1) {
    std::fprintf(stderr, "expected one loop, got %zu\n", engine.node_branch_arr().size());
    return f;
  }
  const auto& table = *engine.node_branch_arr().front();
  f.nodes = static_cast<int>(table.nodeArr.size());
  f.branches = static_cast<int>(table.branchArr.size());
  double volts = asker->Power;
  f.updatePower = medianMicros(runs, [&] {
    // Flips between 1.5 and 2.5 so that each run brings a voltage other than the last: a cell of
    // 3.2 V goes to 1.5, 2.5, 1.5 and so on, and one of 1.7 V to 2.5 first.
    volts = volts > 2.0 ? 1.5 : 2.5;
    asker->Power = volts;
    engine.update_power(asker, false);
  });
  simulation::ElecCore core;
  f.bareSolve = medianMicros(runs, [&] {
    // core is reused, so the rows of the previous run have to go before they are appended again.
    // Refilling counts in the bare figure.
    core.clear();
    core.setHead(f.branches);
    for (const auto& b : table.branchArr) {
      core.appendRow(b.branchFlag, b.startNodeFlag, b.endNodeFlag, b.resistance, b.voltageSource,
                     b.currentSource);
    }
    if (!core.calcCircuit()) std::fprintf(stderr, "no solution\n");
  });
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  physics::manager::RManager::setInstanceForTests(std::make_shared<NoResources>());

  std::printf("circuit engine: medians in microseconds\n");
  std::printf("%8s %6s %9s %11s %13s %11s\n", "parts", "nodes", "branches", "full pass",
              "update_power", "bare solve");
  bool ok = true;
  for (const int parts : {10, 50, 200}) {
    // Each size has its own fixed seed, 17, 57 and 207, so its network keeps the same shape
    // between runs.
    const Figures f = measure(parts, 7u + static_cast<unsigned>(parts));
    std::printf("%8d %6d %9d %11.1f %13.1f %11.1f\n", f.parts, f.nodes, f.branches, f.fullPass,
                f.updatePower, f.bareSolve);
    // The rows for 10 and 200 parts are for comparison; the full-pass target applies to 50 parts.
    if (parts == 50 && f.fullPass >= 500.0) ok = false;
  }
  // A loop of 20 nodes: ten apparatus and their wires.
  int parts = 14;
  Figures twenty;
  // The node count is known only after a full pass, so sizes are tried in turn. With the same seed
  // a larger request continues the same growth, so the network is extended step by step until its
  // loop has 20 nodes.
  for (; parts < 40; ++parts) {
    twenty = measure(parts, 3u);
    if (twenty.nodes >= 20) break;
  }
  std::printf("%8d %6d %9d %11.1f %13.1f %11.1f   (20-node loop)\n", twenty.parts, twenty.nodes,
              twenty.branches, twenty.fullPass, twenty.updatePower, twenty.bareSolve);
  if (twenty.updatePower >= 50.0) ok = false;
  std::printf(
      "targets: full pass of 50 parts < 500 us, update_power of a 20-node loop < 50 us: %s\n",
      ok ? "met" : "MISSED");
  physics::manager::RManager::setInstanceForTests(nullptr);
  return ok ? 0 : 1;
}
