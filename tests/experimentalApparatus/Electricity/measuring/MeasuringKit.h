#pragma once

// Meters, capacitor, transformer and supply on a bench with the real atlases and the real
// circuit engine; wires are the test kit's framed wires, dropped on terminals.

#include <gtest/gtest.h>

#include <QString>
#include <memory>

#include "experimentalApparatus/Electricity/ElecTestKit.h"
#include "platform/display/Stage.h"
#include "simulation/Elect_Update.h"

namespace measuretest {

class MeasuringBench : public electest::ElecBench {
 protected:
  void SetUp() override {
    electest::ElecBench::SetUp();
    circuit = std::make_shared<simulation::Elect_Update>();
    root->engine = circuit;
  }
  // A wire from one terminal to another, on top of the bench; true when both heads bound.
  std::shared_ptr<electest::FramedElecWire> wire(const kit::BASEElectricity& a, const QString& ta,
                                                 const kit::BASEElectricity& b, const QString& tb) {
    auto w = std::make_shared<electest::FramedElecWire>();
    add(w);
    EXPECT_TRUE(w->drop(w->h1_mc, electest::stagePointOf(a, ta))) << ta.toStdString();
    EXPECT_TRUE(w->drop(w->h2_mc, electest::stagePointOf(b, tb))) << tb.toStdString();
    return w;
  }
  // Display frames at 60 a second, time and juggler with them.
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock->advance(16);
      stage->advanceFrame(1.0 / 60.0);
    }
  }
  void solve(kit::BASEElectricity& any) { any.diyChanged(); }

  std::shared_ptr<simulation::Elect_Update> circuit;
};

}  // namespace measuretest
