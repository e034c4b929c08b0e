#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Clock.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/ManualClock.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "tixaGesture/GestureManager.h"
#include "tixaGesture/data/Gesture.h"
#include "tixaGesture/data/GestureVars.h"
#include "tixaGesture/data/PanGesture.h"
#include "tixaGesture/data/TapGesture.h"
#include "tixaGesture/events/TixaGestureEvent.h"
#include "tixaGesture/gestures/GestureRecognizerPlugin.h"

namespace gesturetest {

using platform::anim::Clock;
using platform::anim::Juggler;
using platform::anim::ManualClock;
using platform::display::Quad;
using platform::display::Stage;
using tixaGesture::GestureManager;
using tixaGesture::data::Gesture;
using tixaGesture::data::GestureVars;
using tixaGesture::events::TixaGestureEvent;

// A stage with one 200 x 200 target at (100, 100), a manual clock and an empty main juggler.
// Time moves only through wait(), which advances the clock and the frame time together.
class GestureFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    clock = std::make_shared<ManualClock>(10000);
    Clock::setCurrent(clock);
    Juggler::main().purge();
    stage = std::make_shared<Stage>(2048, 1536);
    target = std::make_shared<Quad>(200, 200);
    target->setPosition(100, 100);
    stage->addChild(target);
  }
  void TearDown() override {
    if (target) GestureManager::removeAll(target);
    target.reset();
    stage.reset();
    Juggler::main().purge();
    Clock::setCurrent(nullptr);
  }

  void wait(double ms) {
    clock->advance(static_cast<qint64>(ms));
    stage->advanceFrame(ms / 1000.0);
  }
  void down(double x, double y, int id = 1) { stage->touchBegan(id, x, y); }
  void move(double x, double y, int id = 1) { stage->touchMoved(id, x, y); }
  void up(double x, double y, int id = 1) { stage->touchEnded(id, x, y); }
  // A press and release at one point.
  void tapAt(double x, double y, int id = 1) {
    down(x, y, id);
    up(x, y, id);
  }

  // A callback that appends `name` to the log.
  tixaGesture::data::GestureCallback logAs(const std::string& name) {
    return [this, name](TixaGestureEvent&) { log.push_back(name); };
  }
  int count(const std::string& name) const {
    int n = 0;
    for (const auto& entry : log) n += entry == name ? 1 : 0;
    return n;
  }

  std::shared_ptr<ManualClock> clock;
  std::shared_ptr<Stage> stage;
  std::shared_ptr<Quad> target;
  std::vector<std::string> log;
};

}  // namespace gesturetest
