#pragma once

// The composite demonstrators on a bench with the real atlases, the real circuit engine and the
// bench's own wire class, whose exact class some of them test.

#include <gtest/gtest.h>

#include <QString>
#include <memory>

#include "experimentalApparatus/Electricity/ElecWire.h"
#include "experimentalApparatus/Electricity/measuring/MeasuringKit.h"
#include "platform/device/UncaughtErrors.h"

namespace compositekit {

using experimentalApparatus::BASEElectricity;
using experimentalApparatus::Electricity::ElecWire;

class CompositeBench : public measuretest::MeasuringBench {
 protected:
  void SetUp() override {
    measuretest::MeasuringBench::SetUp();
    errorsBefore_ = platform::device::UncaughtErrors::reportedCount();
  }
  void TearDown() override {
    EXPECT_EQ(platform::device::UncaughtErrors::reportedCount(), errorsBefore_)
        << "an error reached the uncaught-error handler";
    measuretest::MeasuringBench::TearDown();
  }

  // A bench wire from terminal `ta` of `a` to terminal `tb` of `b`, both heads bound.
  std::shared_ptr<ElecWire> lead(BASEElectricity& a, const QString& ta, BASEElectricity& b,
                                 const QString& tb) {
    auto w = std::make_shared<ElecWire>();
    add(w);
    a.linkWire(w->h1_mc, a.member(ta));
    b.linkWire(w->h2_mc, b.member(tb));
    EXPECT_TRUE(joined(*w, "h1_mc", a, ta)) << ta.toStdString();
    EXPECT_TRUE(joined(*w, "h2_mc", b, tb)) << tb.toStdString();
    return w;
  }
  static bool joined(const BASEElectricity& wire, const QString& head, const BASEElectricity& a,
                     const QString& terminal) {
    const auto h = wire.terminalOf(head);
    const auto t = a.terminalOf(terminal);
    return h && t && h->isFriend(t.get());
  }

 private:
  int errorsBefore_ = 0;
};

}  // namespace compositekit
