#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "experimentalApparatus/BASEElectricity.h"
#include "platform/display/ClassName.h"

namespace experimentalApparatus {
class IBenchView;
}
namespace platform::display {
class TextField;
}

namespace experimentalApparatus::utils {
class DynamicFrameClip;
}

namespace experimentalApparatus::Electricity {

// The 5 V source that stands on the bench for a device's power accessory. It exists from the
// first accessory report on, as one instance in the bench's hardware container (never in a
// shell, a snapshot or a saved experiment), and follows the reports: "0" hides and locks it and
// lets its wires go, "1" and "2" show it unlocked in that state. Locked, the engine skips it and
// no wire head snaps to it.
class HardPower : public BASEElectricity {
  LAB_CLASS_NAME("experimentalApparatus.Electricity", HardPower)
 public:
  // The bench the source goes to; by default the bench mediator's view.
  using BenchFinder = std::function<std::shared_ptr<IBenchView>()>;

  HardPower();
  ~HardPower() override;

  // The one instance, made on the first call. It is placed on the bench at the first call that
  // finds one (a report that comes before the bench waits for the next report).
  static std::shared_ptr<HardPower> getInstance();
  static bool hasInstance();
  // Replaces how the bench is found (empty: the default); tests.
  static void setBenchFinder(BenchFinder finder);
  // Forgets the instance; tests.
  static void resetForTests();

  // Applies an accessory state ("0", "1", "2"; anything else changes nothing), then asks for a
  // full re-solve.
  void freshFlag(const QString& flag);

  // The state picture: one frame per accessory state, never played.
  std::shared_ptr<utils::DynamicFrameClip> mc;
  std::shared_ptr<utils::DynamicSprite> bposter0;
  std::shared_ptr<utils::DynamicSprite> bposter1;
  std::shared_ptr<platform::display::TextField> powerText;

 protected:
  void added(platform::display::Event& event) override;

 private:
  static std::shared_ptr<HardPower>& slot();
  static BenchFinder& finder();
  void placeOnBench();

  bool placed_ = false;
  bool centred_ = false;
};

}  // namespace experimentalApparatus::Electricity
