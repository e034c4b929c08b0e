/*
 * Drives a stage with pointer samples and checks which objects hear about them, in what order and
 * with which phase. A press is hit-tested once to find its target; later samples of that finger go
 * to the same target and bubble through its ancestors. The fixture turns what each object hears
 * into lines of a shared log, so a test compares whole sequences, clearing the log where earlier
 * lines would get in the way. The last tests need no touches: they call hitTest directly to check
 * pixel, clip and mask limits.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DisplayTestSupport.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

using namespace platform::display;
using displaytest::ClockGuard;

namespace {

// A stage with a container `box` at (100, 100) holding quads `back` (0,0 200x200) and `front`
// (50,50 100x100) above it; every object logs the touch events it hears.
class TouchFixture : public ::testing::Test {
 public:
  void SetUp() override {
    stage = std::make_shared<Stage>(2048, 1536);
    box = std::make_shared<Sprite>();
    box->setPosition(100, 100);
    back = std::make_shared<Quad>(200, 200, Qt::gray);
    front = std::make_shared<Quad>(100, 100, Qt::red);
    front->setPosition(50, 50);
    box->addChild(back);
    box->addChild(front);
    stage->addChild(box);
    stage->setName("stage");
    box->setName("box");
    back->setName("back");
    front->setName("front");
    // An ancestor finds a touch on its descendant through getTouch too, so a press on front logs
    // all of front, box and stage. "none" marks an event that no longer holds a touch for the
    // listener, as when a hovering pointer leaves.
    for (DisplayObject* o :
         std::vector<DisplayObject*>{stage.get(), box.get(), back.get(), front.get()}) {
      o->addTouchListener([this, o](TouchEvent& e) {
        auto t = e.getTouch(o);
        log.push_back(
            (o->name() + ":" + (t ? touchPhaseName(t->phase()) : QString("none"))).toStdString());
      });
    }
  }

  // Declared first, so it is built before the stage and destroyed after it. The tap test sets the
  // time through its clock.
  ClockGuard guard;
  std::shared_ptr<Stage> stage;
  std::shared_ptr<Sprite> box;
  std::shared_ptr<Quad> back;
  std::shared_ptr<Quad> front;
  std::vector<std::string> log;
};

TEST_F(TouchFixture, HitTestIsTopDownAndBubbles) {
  struct Case {
    QPointF at;
    std::vector<std::string> expected;
  };
  // Box stands at (100, 100), so (200, 200) is (100, 100) inside it, where front covers 50 to 150.
  // (110, 110) is (10, 10) inside it, which only back covers.
  const Case cases[] = {
      {{200, 200}, {"front:began", "box:began", "stage:began"}},  // over both: the top one
      {{110, 110}, {"back:began", "box:began", "stage:began"}},
      {{1000, 1000}, {"stage:began"}},  // nothing there: the stage itself
  };
  for (const Case& c : cases) {
    log.clear();
    stage->touchBegan(0, c.at.x(), c.at.y());
    EXPECT_EQ(log, c.expected) << c.at.x() << "," << c.at.y();
    // Frees pointer 0, so that the next case begins a new touch with a fresh hit test.
    stage->touchEnded(0, c.at.x(), c.at.y());
  }
  EXPECT_EQ(stage->hitTest(QPointF(-5, 10), true), nullptr);  // outside the stage
}

TEST_F(TouchFixture, StopPropagationEndsBubbling) {
  // This listener joins the logging one on front, so front still logs its line; only the way up to
  // box and stage is cut.
  front->addTouchListener([](TouchEvent& e) { e.stopPropagation(); });
  stage->touchBegan(0, 200, 200);
  EXPECT_EQ(log, (std::vector<std::string>{"front:began"}));
}

TEST_F(TouchFixture, TouchStaysWithItsTarget) {
  stage->touchBegan(0, 200, 200);  // on front
  stage->touchMoved(0, 110, 110);  // now over back
  // This point is outside box altogether, and front must still get the move.
  stage->touchMoved(0, 1500, 1000);
  stage->touchEnded(0, 110, 110);
  std::vector<std::string> frontLog;
  for (const auto& l : log) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    if (l.rfind("front:", 0) == 0) frontLog.push_back(l);
    EXPECT_NE(l.rfind("back:", 0), 0u) << "back must hear nothing";
  }
  EXPECT_EQ(frontLog,
            (std::vector<std::string>{"front:began", "front:moved", "front:moved", "front:ended"}));
  EXPECT_TRUE(stage->touches().empty());
}

TEST_F(TouchFixture, SamplesAtNoFiniteNumberMoveNothing) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const QPointF bad : {QPointF(nan, 200), QPointF(200, inf), QPointF(-inf, nan)}) {
    log.clear();
    // Neither a press nor a hover at such a point may create a touch, and neither may log a line.
    stage->touchBegan(0, bad.x(), bad.y());
    stage->hover(1, bad.x(), bad.y());
    EXPECT_TRUE(stage->touches().empty());
    stage->touchBegan(0, 200, 200);
    // The finger is already down, so the bad move is dropped: the position stays (200, 200) and no
    // "moved" line appears in the log checked below.
    stage->touchMoved(0, bad.x(), bad.y());
    ASSERT_EQ(stage->touches().size(), 1u);
    EXPECT_EQ(stage->touches().front()->globalPosition(), QPointF(200, 200));
    // Lifted there, the finger ends where it last stood.
    stage->touchEnded(0, bad.x(), bad.y());
    EXPECT_TRUE(stage->touches().empty());
    EXPECT_EQ(log, (std::vector<std::string>{"front:began", "box:began", "stage:began",
                                             "front:ended", "box:ended", "stage:ended"}));
  }
}

TEST_F(TouchFixture, TouchStaysWithTargetThatLeftTheStage) {
  std::shared_ptr<Touch> seen;
  front->addTouchListener([&](TouchEvent& e) { seen = e.getTouch(front); });
  stage->touchBegan(0, 200, 200);
  // The fixture's own pointer keeps front alive, so this tests a target that is detached, not one
  // that is destroyed.
  box->removeChild(front);
  stage->touchMoved(0, 210, 210);
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->phase(), TouchPhase::Moved);
  EXPECT_EQ(seen->previousGlobalX(), 200);
  EXPECT_EQ(seen->globalX(), 210);
  // Box was not moved, so its local point is (210 - 100, 210 - 100) = (110, 110), and the step
  // from 200 to 210 is 10 on each axis.
  EXPECT_EQ(seen->getLocation(*box), QPointF(110, 110));
  EXPECT_EQ(seen->getMovement(*box), QPointF(10, 10));
}

TEST_F(TouchFixture, UntouchableAndInvisibleObjectsTakeNoTouch) {
  struct Case {
    const char* name;
    std::function<void(TouchFixture&)> change;
    std::string expectedTarget;
  };
  // An untouchable or invisible front lets the touch through to back, and an untouchable box takes
  // its children out with it, leaving the stage. Transparency is different: neither alpha 0 nor a
  // transparent colour stops an object from being hit.
  const Case cases[] = {
      {"FrontUntouchable", [](TouchFixture& f) { f.front->setTouchable(false); }, "back"},
      {"FrontInvisible", [](TouchFixture& f) { f.front->setVisible(false); }, "back"},
      {"BoxUntouchable", [](TouchFixture& f) { f.box->setTouchable(false); }, "stage"},
      {"FrontTransparent", [](TouchFixture& f) { f.front->setAlpha(0); }, "front"},
      {"FrontColourTransparent", [](TouchFixture& f) { f.front->setColor(Qt::transparent); },
       "front"},
  };
  for (const Case& c : cases) {
    // Builds a new stage and new objects over those of the previous case, so that its change does
    // not carry over. The log keeps growing, but this test does not read it.
    SetUp();
    c.change(*this);
    stage->touchBegan(0, 200, 200);
    ASSERT_EQ(stage->touches().size(), 1u);
    auto target = stage->touches().front()->target();
    ASSERT_TRUE(target) << c.name;
    EXPECT_EQ(target->name().toStdString(), c.expectedTarget) << c.name;
    stage->touchEnded(0, 200, 200);
  }
}

TEST_F(TouchFixture, MultiTouchCarriesEveryFinger) {
  std::vector<std::pair<size_t, size_t>> seen;  // (all touches, touches on back)
  back->addTouchListener(
      [&](TouchEvent& e) { seen.emplace_back(e.touches().size(), e.getTouches(back).size()); });
  stage->touchBegan(1, 200, 200);  // front
  stage->touchBegan(2, 110, 110);  // back
  stage->touchMoved(1, 205, 205);  // front moves; back's finger is stationary
  stage->touchMoved(2, 115, 115);
  ASSERT_EQ(stage->touches().size(), 2u);
  const auto t1 = stage->touchProcessor().touch(1);
  const auto t2 = stage->touchProcessor().touch(2);
  // The last sample belonged to finger 2, and each sample turns the other fingers that are down
  // into stationary ones.
  EXPECT_EQ(t1->phase(), TouchPhase::Stationary);
  EXPECT_EQ(t2->phase(), TouchPhase::Moved);
  EXPECT_EQ(t1->target(), front);
  EXPECT_EQ(t2->target(), back);
  // A finger that stood still during another finger's sample reports no movement.
  EXPECT_EQ(t1->previousGlobalPosition(), t1->globalPosition());
  // back heard only its own finger's samples, each carrying both fingers.
  EXPECT_EQ(seen, (std::vector<std::pair<size_t, size_t>>{{2, 1}, {2, 1}}));
  // box lies under both fingers.
  std::vector<size_t> onBox;
  box->addTouchListener([&](TouchEvent& e) { onBox.push_back(e.getTouches(box).size()); });
  stage->touchEnded(1, 205, 205);
  // Finger 1's end makes a single event at box, and the ended touch is still in it beside finger
  // 2, hence one entry of 2.
  EXPECT_EQ(onBox, std::vector<size_t>{2});
}

TEST_F(TouchFixture, HoverFollowsThePointerAndReportsLeaving) {
  stage->hover(0, 200, 200);
  // Crossing over sends one event along both chains: first front, box and stage, then back. Box
  // and stage belong to both chains but hear it once, so this call logs four lines.
  stage->hover(0, 110, 110);
  stage->hover(0, 112, 112);
  stage->hoverLeft(0);
  // Leaving front: front hears an event in which it has no touch any more.
  EXPECT_EQ(log, (std::vector<std::string>{"front:hover", "box:hover", "stage:hover", "front:none",
                                           "box:hover", "stage:hover", "back:hover", "back:hover",
                                           "box:hover", "stage:hover", "back:none", "box:none",
                                           "stage:none"}));
  EXPECT_TRUE(stage->touches().empty());
  // Pressing turns the hovering pointer into a touch.
  stage->hover(0, 200, 200);
  stage->touchBegan(0, 200, 200);
  EXPECT_EQ(stage->touches().front()->phase(), TouchPhase::Began);
}

TEST_F(TouchFixture, TapCountAndTimestamps) {
  struct Step {
    qint64 atMs;
    QPointF where;
    int expectedTaps;
  };
  // Taps count up while they follow quickly and close by: 200 ms and 5 units apart gives 2, then
  // 3. The fourth comes 600 ms after the third and starts again at 1. The fifth comes after only
  // 100 ms but 200 units away on each axis, so it starts again too.
  const Step steps[] = {{0, {200, 200}, 1},
                        {200, {205, 200}, 2},
                        {400, {200, 200}, 3},
                        {1000, {200, 200}, 1},
                        {1100, {400, 400}, 1}};
  for (const Step& s : steps) {
    guard.clock().setNow(s.atMs);
    stage->touchBegan(0, s.where.x(), s.where.y());
    // Read while the finger is down, because an ended touch leaves the list.
    const auto t = stage->touches().front();
    EXPECT_EQ(t->tapCount(), s.expectedTaps) << s.atMs;
    EXPECT_DOUBLE_EQ(t->timestamp(), s.atMs / 1000.0);
    stage->touchEnded(0, s.where.x(), s.where.y());
  }
}

TEST_F(TouchFixture, StationaryHelperRepeatsFingersThatStoodStill) {
  stage->touchBegan(1, 200, 200);
  stage->touchBegan(2, 110, 110);
  stage->dispatchStationaryTouches();  // both changed since the last call: nothing
  log.clear();
  // Finger 2 moves in this frame, so the helper must repeat finger 1 alone, and no
  // "back:stationary" may appear.
  stage->touchMoved(2, 111, 111);
  // Drops the lines of the move itself, leaving only what the helper sends.
  log.clear();
  stage->dispatchStationaryTouches();  // finger 1 stood still for a whole frame
  EXPECT_EQ(log,
            (std::vector<std::string>{"front:stationary", "box:stationary", "stage:stationary"}));
}

TEST_F(TouchFixture, HandlerRemovingItsObjectDuringATouch) {
  // The only reference goes in the handler; the touch keeps going without the object.
  std::weak_ptr<Quad> weak = front;
  // The handler captures a raw pointer, since a shared one held by front's own listener would keep
  // front alive and the test would prove nothing.
  front->addTouchListener([this, raw = front.get()](TouchEvent&) { box->removeChild(raw, true); });
  // From here box holds the last strong reference, which the handler gives up in the middle of the
  // dispatch.
  front.reset();
  stage->touchBegan(0, 200, 200);
  EXPECT_TRUE(weak.expired());
  log.clear();
  stage->touchMoved(0, 210, 210);
  stage->touchEnded(0, 210, 210);
  // The chain found at the press outlives its target: box and stage go on hearing the finger until
  // it is lifted.
  EXPECT_EQ(log,
            (std::vector<std::string>{"box:moved", "stage:moved", "box:ended", "stage:ended"}));
  EXPECT_EQ(stage->touchProcessor().touch(0), nullptr);
}

TEST_F(TouchFixture, RemoveTouchListenersClearsAll) {
  box->addEventListener(Event::TOUCH, [this](Event&) { log.push_back("extra"); });
  // Clears listeners added through addTouchListener as well as those added for Event::TOUCH by
  // hand. Bubbling itself goes on past box, so the stage still logs.
  box->removeTouchListeners();
  stage->touchBegan(0, 200, 200);
  EXPECT_EQ(log, (std::vector<std::string>{"front:began", "stage:began"}));
}

TEST(PixelHitTest, OnlyOpaquePixelsAnswer) {
  // 20 x 10 picture: left half opaque, right half alpha 254, one transparent pixel at (2, 2).
  QImage img(20, 10, QImage::Format_ARGB32);
  // 254 is one step below opaque, so it shows that nearly opaque pixels do not count.
  img.fill(QColor(0, 0, 255, 254));
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) img.setPixelColor(x, y, QColor(255, 0, 0, 255));
  }
  img.setPixelColor(2, 2, QColor(0, 0, 0, 0));
  auto image = std::make_shared<Image>(Texture::fromImage(img));
  image->setPixelHitTest(true);
  struct Case {
    QPointF at;
    bool hit;
  };
  // A point belongs to the pixel it falls in: (2.5, 2.5) is in the transparent pixel (2, 2), and
  // (9.9, 9.9) is in (9, 9), the last opaque one. x = 20 is already outside, as the right edge is
  // not part of the picture.
  const Case cases[] = {{{5, 5}, true},   {{2.5, 2.5}, false}, {{15, 5}, false},
                        {{-1, 5}, false}, {{9.9, 9.9}, true},  {{20, 5}, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(image->hitTest(c.at, true) != nullptr, c.hit) << c.at.x() << "," << c.at.y();
  }
  // Scaled up, the test follows the picture.
  image->setPixelHitTest(false);
  // With the pixel test off, the same point hits by the picture's rectangle alone.
  EXPECT_NE(image->hitTest({15, 5}, true), nullptr);
  image->setPixelHitTest(true);
  auto stage = std::make_shared<Stage>();
  auto under = std::make_shared<Quad>(400, 400);
  stage->addChild(under);
  stage->addChild(image);
  image->setScale(10);
  // At scale 10 the stage points are divided by ten: (50, 50) is picture point (5, 5), (150, 50)
  // is (15, 5) with alpha 254, and (25, 25) is (2.5, 2.5) in the transparent pixel. The last two
  // fall through to the quad below.
  EXPECT_EQ(stage->hitTest({50, 50}, true), image);
  EXPECT_EQ(stage->hitTest({150, 50}, true), under);
  EXPECT_EQ(stage->hitTest({25, 25}, true), under);
}

TEST(ClipAndMaskHitTest, TouchesOutsideMiss) {
  auto stage = std::make_shared<Stage>();
  auto clipped = std::make_shared<Sprite>();
  auto q = std::make_shared<Quad>(100, 100);
  clipped->addChild(q);
  clipped->setClipRect(QRectF(0, 0, 50, 50));
  stage->addChild(clipped);
  EXPECT_EQ(stage->hitTest({25, 25}, true), q);
  // The point is inside the 100 x 100 quad but outside the clip of 50, so neither the quad nor its
  // container answers.
  EXPECT_EQ(stage->hitTest({75, 75}, true), stage);
  // The clip has to go first, so that the mask alone decides the two checks below.
  clipped->setClipRect(std::nullopt);
  clipped->setMask(std::make_shared<Quad>(30, 30));
  EXPECT_EQ(stage->hitTest({25, 25}, true), q);
  EXPECT_EQ(stage->hitTest({35, 35}, true), stage);
}

}  // namespace
