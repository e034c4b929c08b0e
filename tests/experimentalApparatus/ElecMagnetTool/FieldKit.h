#pragma once

#include "platform/display/ClassName.h"

// A stage with a display root that holds a real electric field engine (and a recording circuit
// engine), a bench on it, and small charged bodies for the engine's cases.

#include <gtest/gtest.h>

#include <QPointF>
#include <QRectF>
#include <memory>
#include <vector>

#include "experimentalApparatus/ElecMagnetTool/StaticElectriBC.h"
#include "experimentalApparatus/base/ApparatusTestKit.h"
#include "platform/device/UncaughtErrors.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"
#include "simulation/ElectricField_Update.h"
#include "simulation/IElectricFieldRoot.h"

namespace fieldkit {

using experimentalApparatus::ElecMagnetTool::StaticElectriBC;
using kit::DynamicSprite;

class FieldRoot : public kit::TestRoot, public simulation::IElectricFieldRoot {
  LAB_CLASS_NAME("fieldkit", FieldRoot)
 public:
  std::shared_ptr<simulation::ElectricField_Update> VDR_static_elec() const override {
    return field;
  }
  std::shared_ptr<simulation::ElectricField_Update> field =
      std::make_shared<simulation::ElectricField_Update>();
};

// A carrier whose charge region is a w x h rectangle at its origin; its charge point is the
// region's centre unless given.
class Plate : public StaticElectriBC {
  LAB_CLASS_NAME("fieldkit", Plate)
 public:
  explicit Plate(double charge = 0, double w = 40, double h = 40,
                 std::optional<QPointF> chargePoint = std::nullopt) {
    init({{0, 0}, {w, 0}, {w, h}, {0, h}}, charge, false, std::nullopt, chargePoint,
         QPointF(w / 2, -20));
  }
  void setGanYingElec(double value) override {
    ++ganCalls;
    StaticElectriBC::setGanYingElec(value);
  }
  void setElectricField(const QPointF& field) override {
    ++fieldCalls;
    lastField = field;
  }
  void caculateOver() override {
    ++overs;
    if (onOver) onOver();
  }
  using StaticElectriBC::elecTenths_;
  int ganCalls = 0;
  int fieldCalls = 0;
  int overs = 0;
  QPointF lastField;
  std::function<void()> onOver;
};

// A body that claims to carry charge but never built a charge region.
class Regionless : public StaticElectriBC {
  LAB_CLASS_NAME("fieldkit", Regionless)
 public:
  explicit Regionless(double charge) {
    initFirst();
    setElecNumOnly(charge);
  }
};

// Every picture a 4 x 4 square, and animations (the rotate handle) one frame of 75 x 75.
class FramedResources : public kit::FakeResources {
 public:
  std::vector<std::shared_ptr<platform::display::Texture>> getTextures(
      const QString&, const QString&) const override {
    return {frame};
  }
  std::shared_ptr<platform::display::Texture> frame =
      platform::display::Texture::fromImage(QImage(75, 75, QImage::Format_ARGB32_Premultiplied));
};

class FieldFixture : public kit::BenchFixture {
 protected:
  void SetUp() override {
    kit::BenchFixture::SetUp();
    resources = std::make_shared<FramedResources>();
    physics::manager::RManager::setInstanceForTests(resources);
    bench->removeFromParent();
    root->removeFromParent();
    fieldRoot = std::make_shared<FieldRoot>();
    fieldRoot->engine = engine;
    root = fieldRoot;
    stage->addChild(root);
    root->addChild(bench);
    errorsBefore_ = platform::device::UncaughtErrors::reportedCount();
  }
  void TearDown() override {
    EXPECT_EQ(platform::device::UncaughtErrors::reportedCount(), errorsBefore_)
        << "an error reached the uncaught-error handler";
    fieldRoot.reset();
    kit::BenchFixture::TearDown();
  }

  // Deletes a body from the bench: its shell leaves the stage.
  template <class T>
  void drop(const std::shared_ptr<T>& body) {
    if (const auto shell = body->realer.lock()) shell->removeFromParent();
  }
  simulation::ElectricField_Update& field() { return *fieldRoot->field; }
  // A pass asked for by `body` (or the top shell's apparatus).
  void pass(const std::shared_ptr<experimentalApparatus::BASEElectricity>& body) {
    field().checkAllChanged(body);
  }
  // Places a body with its shell at a stage point; settled, it has also had its first 60 ms on
  // the bench (its charge point follows its place from the 50 ms pass on).
  template <class T>
  std::shared_ptr<T> place(std::shared_ptr<T> body, double x, double y, bool settled = true) {
    add(body, x, y);
    if (settled) advance(0.06);
    return body;
  }

  std::shared_ptr<FieldRoot> fieldRoot;

 private:
  int errorsBefore_ = 0;
};

}  // namespace fieldkit
