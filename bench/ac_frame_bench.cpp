// Times the display frames of a bench on which the circuit engine runs every frame: the student
// supply on alternating current re-solves its loop each frame and a charging capacitor its loop
// every second frame, on a bench of about 50 apparatus and wires: once with the two in small
// loops of their own beside a series-parallel network of lamps, resistors and cells, once with
// both inside that network. Prints the median and the 95th percentile of a frame.

#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

#include "experimentalApparatus/BASEElectricity.h"
#include "experimentalApparatus/BaseElecResistance.h"
#include "experimentalApparatus/Electricity/Capacitance.h"
#include "experimentalApparatus/Electricity/DryBattery.h"
#include "experimentalApparatus/Electricity/ElecLampAndHolder.h"
#include "experimentalApparatus/Electricity/ElecPowerStudent.h"
#include "experimentalApparatus/IBenchView.h"
#include "experimentalApparatus/IElecWire.h"
#include "experimentalApparatus/_BindingPoster.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "physics/base/BaseSprite.h"
#include "physics/manager/RManager.h"
#include "physics/manager/RManagerImpl.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/io/AppPaths.h"
#include "simulation/Elect_Update.h"
#include "simulation/ICircuitRoot.h"

namespace {

using experimentalApparatus::_BindingPoster;
using experimentalApparatus::BASEElectricity;
using experimentalApparatus::utils::DynamicSprite;
using namespace experimentalApparatus::Electricity;
using Clock = std::chrono::steady_clock;

// A two-terminal apparatus that keeps what it is handed.
class Element : public BASEElectricity {
 public:
  // The marker names must match the pattern in post(), which finds a terminal by name alone. A
  // cell passes ohms and volts; the other elements pass 0 volts.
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
  std::shared_ptr<_BindingPoster> h(int k) const {
    return terminalOf(k == 0 ? QStringLiteral("h1_mc") : QStringLiteral("h2_mc"));
  }
};

// The containers exist from construction but become children only in build(), which has to run
// once before the view's contents can be reached from the stage.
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

// The engine pointer starts null; Bench fills it before the root goes on the stage, so no frame
// runs while VDR_elec() would give null.
class Root : public platform::display::Sprite, public simulation::ICircuitRoot {
 public:
  std::shared_ptr<simulation::ICircuitService> VDR_elec() const override { return engine; }
  std::shared_ptr<simulation::ICircuitService> engine;
};

// Adds head to the junction target already belongs to and hands all members the same list,
// themselves included. With a and b already joined to target, the list is a, b, head, target. Only
// target's friends are read, so head must not be part of another junction yet; wire() passes the
// new wire's own heads there.
void join(const std::shared_ptr<_BindingPoster>& target,
          const std::shared_ptr<_BindingPoster>& head) {
  auto junction = target->friends();
  junction.push_back(head);
  junction.push_back(target);
  for (const auto& member : junction) member->bindingMultiPosters(junction);
}

// Wires go through place() like apparatus, so parts counts both, and the network sizes requested
// in main() rely on that.
struct Bench {
  std::shared_ptr<platform::display::Stage> stage =
      std::make_shared<platform::display::Stage>(2048, 1536);
  std::shared_ptr<Root> root = std::make_shared<Root>();
  std::shared_ptr<BodyView> view = std::make_shared<BodyView>();
  std::shared_ptr<simulation::Elect_Update> engine = std::make_shared<simulation::Elect_Update>();
  int parts = 0;

  Bench() {
    root->engine = engine;
    stage->addChild(root);
    view->build();
    root->addChild(view);
  }
  template <class T>
  std::shared_ptr<T> place(std::shared_ptr<T> apparatus) {
    auto shell = std::make_shared<DynamicSprite>();
    shell->component = apparatus;
    apparatus->container = view->equipment;
    apparatus->realer = shell;
    shell->addChild(apparatus);
    view->equipment->addChild(shell);
    ++parts;
    return apparatus;
  }
  void wire(const std::shared_ptr<_BindingPoster>& a, const std::shared_ptr<_BindingPoster>& b) {
    auto w = place(std::make_shared<Wire>());
    join(a, w->h(0));
    join(b, w->h(1));
  }
};

std::shared_ptr<_BindingPoster> post(const BASEElectricity& a, int k) {
  return a.terminalOf(QStringLiteral("bposter%1").arg(k));
}

// A series-parallel network of at least `parts` apparatus and wires; the first edges are
// `given` (already placed), the rest lamps, resistors and cells.
void growNetwork(Bench& bench, int parts, unsigned seed,
                 const std::vector<std::shared_ptr<BASEElectricity>>& given = {}) {
  std::mt19937 random(seed);
  struct Edge {
    int a, b;
  };
  // Two parallel edges between junctions 0 and 1 are the smallest closed loop; both growth steps
  // below keep it closed, so no edge is left dangling.
  std::vector<Edge> net = {{0, 1}, {0, 1}};
  int junctions = 2;
  // Each of E edges is one apparatus with two ends, and a junction of k ends takes k - 1 wires, so
  // J junctions make E + 2E - J parts. The start gives 3 * 2 - 2 = 4. A series step adds 2 and a
  // parallel step 3, so a request of 4 or more is passed by at most 2.
  while (3 * static_cast<int>(net.size()) - junctions < parts) {
    const size_t i = random() % net.size();
    if (random() % 2 == 0) {
      // Series step: edge {0, 1} with 2 junctions becomes {0, 2} and {2, 1}. The new edge is
      // pushed first because it needs the old end b and the junction number before the increment.
      net.push_back({junctions, net[i].b});
      net[i].b = junctions++;
    } else {
      net.push_back(net[i]);
    }
  }
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::vector<std::vector<std::shared_ptr<_BindingPoster>>> at(static_cast<size_t>(junctions));
  for (size_t i = 0; i < net.size(); ++i) {
    // The given apparatus take the first edges in order, so there must be no more of them than
    // edges; a request of 50 parts yields at least 18 edges for the three that main() passes. They
    // draw nothing from the generator.
    if (i < given.size()) {
      at[static_cast<size_t>(net[i].a)].push_back(post(*given[i], 0));
      at[static_cast<size_t>(net[i].b)].push_back(post(*given[i], 1));
      continue;
    }
    // Edge 0 becomes a cell without a draw, so a network grown without given apparatus has at
    // least one source. Cells get 0.1 to 1.1 ohms and 1.5 to 4.5 volts, the other two kinds 5 to
    // 25 and 1 to 101 ohms with no voltage.
    const int kind = i == 0 ? 0 : static_cast<int>(random() % 3);
    auto element = kind == 0 ? std::make_shared<Element>(0.1 + unit(random), 1.5 + 3 * unit(random))
                   : kind == 1 ? std::make_shared<Element>(5.0 + 20 * unit(random), 0.0)
                               : std::make_shared<Element>(100.0 * unit(random) + 1.0, 0.0);
    bench.place(element);
    at[static_cast<size_t>(net[i].a)].push_back(post(*element, 0));
    at[static_cast<size_t>(net[i].b)].push_back(post(*element, 1));
  }
  for (const auto& terminals : at) {
    // Chaining neighbours joins k terminals with k - 1 wires, the number the growth condition
    // counted on.
    for (size_t k = 0; k + 1 < terminals.size(); ++k) bench.wire(terminals[k], terminals[k + 1]);
  }
}

double percentile(std::vector<double> times, double p) {
  // The rank is capped at the last element, so p = 1 stays in range; 600 times give index 300 for
  // 0.5 and 570 for 0.95. nth_element puts the right value at that index without a full sort, on a
  // copy, and needs at least one time.
  const size_t k = std::min(times.size() - 1, static_cast<size_t>(p * double(times.size())));
  std::nth_element(times.begin(), times.begin() + static_cast<long>(k), times.end());
  return times[k];
}

}  // namespace

int main(int argc, char** argv) {
  // Qt picks its platform plugin while the application object is built, so the variable has to be
  // set before that; offscreen needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  platform::io::AppPaths::setAppDir(QStringLiteral(LAB_APP_DIR));
  physics::manager::RManager::setInstanceForTests(physics::manager::RManagerImpl::create());

  struct Result {
    int parts = 0;
    double median = 0.0;
    double p95 = 0.0;
    long long passes = 0;
    bool running = false;
  };
  // Separate: the supply and the capacitor in small loops of their own beside the network.
  // Shared: both inside the network, so every tick re-solves a loop of all 50.
  const auto run = [](bool shared) {
    Bench bench;
    auto supply = bench.place(std::make_shared<ElecPowerStudent>());
    auto capacitor = bench.place(std::make_shared<Capacitance>());
    auto cell = bench.place(std::make_shared<DryBattery>());
    supply->power_mode_ = 1;
    supply->turnKnob(0.05 * supply->span());
    supply->open_jiao();
    if (shared) {
      growNetwork(bench, 50, 11u, {supply, capacitor, cell});
    } else {
      // The supply at 12 V through a "100W,220V" lamp; a cell charging the capacitor through
      // a lamp.
      auto acLamp = bench.place(std::make_shared<ElecLampAndHolder>());
      acLamp->deassignData(acLamp->numerical->items.at(6).data);
      bench.wire(post(*supply, 0), post(*acLamp, 0));
      bench.wire(post(*acLamp, 1), post(*supply, 1));
      auto dcLamp = bench.place(std::make_shared<ElecLampAndHolder>());
      bench.wire(post(*cell, 0), post(*capacitor, 0));
      bench.wire(post(*capacitor, 1), post(*dcLamp, 0));
      bench.wire(post(*dcLamp, 1), post(*cell, 1));
      // By now 10 parts are placed: supply, capacitor, cell, two lamps and five wires. The network
      // therefore gets 40, and both cases end near the same total of 50.
      growNetwork(bench, 50 - bench.parts, 11u);
    }
    supply->togglePower();
    Result r;
    r.parts = bench.parts;
    // Checked before and after the timed frames: a supply or capacitor that stops on the way would
    // make the frames cheaper and the figures meaningless.
    r.running = supply->ticking() && capacitor->charging();
    const int frames = 600;
    std::vector<double> times;
    times.reserve(frames);
    // Taken after switching on, so passes caused by the set-up are left out and the difference
    // covers the timed frames alone.
    const long long passesBefore = bench.engine->fullPassCount();
    for (int f = 0; f < frames; ++f) {
      const auto start = Clock::now();
      bench.stage->advanceFrame(1.0 / 60.0);
      times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    r.running = r.running && supply->ticking() && capacitor->charging();
    r.median = percentile(times, 0.5);
    r.p95 = percentile(times, 0.95);
    r.passes = bench.engine->fullPassCount() - passesBefore;
    return r;
  };
  std::printf("display frames with the supply on AC and a charging capacitor (microseconds)\n");
  std::printf("%-34s %6s %8s %8s %12s\n", "bench", "parts", "median", "95th", "full passes");
  bool ok = true;
  for (const bool shared : {false, true}) {
    const Result r = run(shared);
    std::printf("%-34s %6d %8.1f %8.1f %12lld%s\n",
                shared ? "both in one 50-part loop" : "own loops beside a network", r.parts,
                r.median, r.p95, r.passes, r.running ? "" : "  (NOT RUNNING)");
    // The median is in microseconds, so 1000 is the 1 ms target. A full pass during the frames
    // also fails the run, since the ticks are expected to get by with partial re-solves. The 95th
    // percentile is reported but not judged.
    ok = ok && r.running && r.median < 1000.0 && r.passes == 0;
  }
  std::printf("target: median frame under 1 ms: %s\n", ok ? "met" : "MISSED");
  physics::manager::RManager::setInstanceForTests(nullptr);
  return ok ? 0 : 1;
}
