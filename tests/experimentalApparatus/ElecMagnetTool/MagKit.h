#pragma once

// A stage with a display root that holds a real magnetic field engine, a bench on it, and
// small magnetic bodies for the engine's cases.

#include <gtest/gtest.h>

#include <QPointF>
#include <cmath>
#include <memory>

#include "FieldKit.h"
#include "experimentalApparatus/ElecMagnetTool/StaticMagBC.h"
#include "experimentalApparatus/ElecMagnetTool/base/BaseMagLR.h"
#include "simulation/IMagneticFieldRoot.h"
#include "simulation/MagneticField_Update.h"

namespace magkit {

using experimentalApparatus::ElecMagnetTool::BaseMagLR;
using experimentalApparatus::ElecMagnetTool::MagField;
using experimentalApparatus::ElecMagnetTool::StaticMagBC;

class MagRoot : public kit::TestRoot, public simulation::IMagneticFieldRoot {
 public:
  std::shared_ptr<simulation::MagneticField_Update> VDR_mag_field() const override {
    return field;
  }
  std::shared_ptr<simulation::MagneticField_Update> field =
      std::make_shared<simulation::MagneticField_Update>();
};

// A one-pole body: a 40 x 40 pole with its pole point at the centre, recording what the pass
// hands it.
class Probe : public BaseMagLR {
 public:
  explicit Probe(double strength) : BaseMagLR(strength, 40, 40, 20, 20) {}
  void setMagtricField(const MagField& f) override {
    ++calls;
    last = f;
    // Held weakly: two probes nearest to each other must not keep each other alive.
    lastNear = f.nearItem;
    last.nearItem.reset();
  }
  int calls = 0;
  MagField last;
  std::weak_ptr<StaticMagBC> lastNear;
};

class MagFixture : public kit::BenchFixture {
 protected:
  void SetUp() override {
    kit::BenchFixture::SetUp();
    resources = std::make_shared<fieldkit::FramedResources>();
    physics::manager::RManager::setInstanceForTests(resources);
    bench->removeFromParent();
    root->removeFromParent();
    magRoot = std::make_shared<MagRoot>();
    magRoot->engine = engine;
    root = magRoot;
    stage->addChild(root);
    root->addChild(bench);
    errorsBefore_ = platform::device::UncaughtErrors::reportedCount();
  }
  void TearDown() override {
    EXPECT_EQ(platform::device::UncaughtErrors::reportedCount(), errorsBefore_)
        << "an error reached the uncaught-error handler";
    magRoot.reset();
    kit::BenchFixture::TearDown();
  }

  simulation::MagneticField_Update& field() { return *magRoot->field; }
  void pass(const std::shared_ptr<experimentalApparatus::BASEElectricity>& body) {
    field().checkAllChanged(body);
  }
  // Places a body with its shell at a stage point and lets its arrival passes run.
  template <class T>
  std::shared_ptr<T> place(std::shared_ptr<T> body, double x, double y) {
    add(body, x, y);
    advance(0.25);
    return body;
  }
  template <class T>
  void drop(const std::shared_ptr<T>& body) {
    if (const auto shell = body->realer.lock()) shell->removeFromParent();
  }
  static double dist(const QPointF& a, const QPointF& b) {
    return std::hypot(a.x() - b.x(), a.y() - b.y());
  }

  std::shared_ptr<MagRoot> magRoot;

 private:
  int errorsBefore_ = 0;
};

}  // namespace magkit
