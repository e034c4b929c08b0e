// A still stage asks for no frame; anything that changes what it shows asks for one.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <functional>
#include <memory>

#include "DisplayTestSupport.h"
#include "platform/anim/Juggler.h"
#include "platform/display/Canvas.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

using namespace platform::display;

namespace {

// Each test starts from one layer holding five kinds of display object, already painted once, so
// any request for a frame seen later comes from the test's own change.
class RepaintTest : public ::testing::Test {
 public:
  void SetUp() override {
    stage = std::make_shared<Stage>(2048, 1536);
    layer = std::make_shared<Sprite>();
    stage->addChild(layer);
    quad = std::make_shared<Quad>(100, 100, Qt::red);
    image = std::make_shared<Image>(displaytest::solidTexture(20, 20, Qt::blue));
    line = std::make_shared<Canvas>();
    line->lineStyle(4, 0x000000);
    line->moveTo(0, 0);
    line->lineTo(200, 100);
    label = std::make_shared<TextField>(200, 40, QStringLiteral("1.5V"));
    clip = std::make_shared<MovieClip>(
        std::vector<std::shared_ptr<Texture>>{displaytest::solidTexture(10, 10, Qt::red),
                                              displaytest::solidTexture(10, 10, Qt::green)},
        30);
    for (const std::shared_ptr<DisplayObject>& o : {std::shared_ptr<DisplayObject>(quad),
                                                   std::shared_ptr<DisplayObject>(image),
                                                   std::shared_ptr<DisplayObject>(line),
                                                   std::shared_ptr<DisplayObject>(label),
                                                   std::shared_ptr<DisplayObject>(clip)}) {
      layer->addChild(o);
    }
    // Building the tree is itself a change, so it has to be painted before needsRepaint() can be
    // false.
    paint();
  }
  // The picture is thrown away unread, so the image needs no fill; the tests call this only for
  // its effect of settling the stage's request for a frame.
  void paint() {
    QImage target(1024, 768, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&target);
    stage->paint(p, QTransform::fromScale(0.5, 0.5));
  }
  void frame() { stage->advanceFrame(1.0 / 60); }

  // Declared first, so it is destroyed last, after the fixture has let go of its display objects.
  displaytest::ClockGuard guard;
  std::shared_ptr<Stage> stage;
  std::shared_ptr<Sprite> layer;
  std::shared_ptr<Quad> quad;
  std::shared_ptr<Image> image;
  std::shared_ptr<Canvas> line;
  std::shared_ptr<TextField> label;
  std::shared_ptr<MovieClip> clip;
};

TEST_F(RepaintTest, AStillStageAsksForNoFrame) {
  EXPECT_FALSE(stage->needsRepaint());
  // Listeners and calls that leave every picture as it was.
  quad->addEventListener(Event::ENTER_FRAME, [this](Event&) {
    // Each setter below is given the value already in place, so it must notice that nothing
    // differs.
    quad->setPosition(quad->x(), quad->y());
    quad->setAlpha(1.0);
    quad->setVisible(true);
    quad->setColor(Qt::red);
    image->setTexture(image->texture());
    label->setText(QStringLiteral("1.5V"));
    layer->setChildIndex(quad, 0);
  });
  // 120 steps of 1/60 s make two seconds of stage time. Nothing is painted in between, so no paint
  // can hide a request.
  for (int i = 0; i < 120; ++i) {
    frame();
    EXPECT_FALSE(stage->needsRepaint()) << "frame " << i;
  }
}

TEST_F(RepaintTest, EveryChangeOfAPictureAsksForAFrame) {
  struct Case {
    const char* what;
    // The fixture is passed in at call time because SetUp() replaces its objects for every case;
    // the change must act on the current ones.
    std::function<void(RepaintTest&)> change;
  };
  const Case cases[] = {
      {"move", [](RepaintTest& t) { t.quad->setX(5); }},
      {"turn", [](RepaintTest& t) { t.image->setRotation(0.3); }},
      {"scale a container", [](RepaintTest& t) { t.layer->setScale(0.9); }},
      {"fade", [](RepaintTest& t) { t.label->setAlpha(0.5); }},
      {"hide", [](RepaintTest& t) { t.line->setVisible(false); }},
      {"recolour", [](RepaintTest& t) { t.quad->setColor(Qt::yellow); }},
      {"resize", [](RepaintTest& t) { t.quad->setSize(50, 50); }},
      {"new texture",
       [](RepaintTest& t) { t.image->setTexture(displaytest::solidTexture(20, 20, Qt::red)); }},
      {"redraw a line",
       [](RepaintTest& t) {
         t.line->clear();
         t.line->lineStyle(4, 0x000000);
         t.line->lineTo(10, 10);
       }},
      {"new text", [](RepaintTest& t) { t.label->setText(QStringLiteral("2.5V")); }},
      {"add", [](RepaintTest& t) { t.layer->addChild(std::make_shared<Quad>(5, 5)); }},
      {"remove", [](RepaintTest& t) { t.quad->removeFromParent(); }},
      {"raise", [](RepaintTest& t) { t.layer->setChildIndex(t.quad, 4); }},
      {"clip", [](RepaintTest& t) { t.layer->setClipRect(QRectF(0, 0, 10, 10)); }},
      {"stage colour", [](RepaintTest& t) { t.stage->setColor(Qt::black); }},
      {"a clip plays",
       [](RepaintTest& t) {
         platform::anim::Juggler::main().add(t.clip);
         t.clip->play();
         // Three steps give the clip 3/60 = 0.05 s of playing time.
         for (int i = 0; i < 3; ++i) t.frame();
       }},
      {"a tween runs",
       [](RepaintTest& t) {
         // The lambdas capture this copy, not the fixture, so they keep working on this quad after
         // the next SetUp() has put another in t.quad.
         auto q = t.quad;
         platform::anim::Juggler::main().tween(
             q->owner(), 1.0, [q] { return q->x(); }, [q](double v) { q->setX(v); }, 300);
         t.frame();
       }},
      {"an enter-frame listener moves something",
       [](RepaintTest& t) {
         auto q = t.quad;
         // Weak, so the listener does not keep its own object alive.
         std::weak_ptr<Quad> weak = q;
         q->addEventListener(Event::ENTER_FRAME, [weak](Event&) {
           if (auto quad = weak.lock()) quad->setY(quad->y() + 1);
         });
         t.frame();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The framework has already called SetUp() once; calling it again gives every case a fresh,
    // painted tree, so no earlier change carries over. The clock guard is not renewed and spans
    // all cases.
    SetUp();
    // If the stage already asked for a frame here, the check after the change would pass whatever
    // the change did, so the test stops.
    ASSERT_FALSE(stage->needsRepaint());
    c.change(*this);
    EXPECT_TRUE(stage->needsRepaint());
    // One paint must settle the request, or the stage would go on asking for frames with nothing
    // new to show.
    paint();
    EXPECT_FALSE(stage->needsRepaint());
  }
}

// A change made to an object off the stage asks for a frame once it is put on the stage.
TEST_F(RepaintTest, AnObjectChangedOffTheStageAsksWhenItComesBack) {
  quad->removeFromParent();
  // Removing the quad asks for a frame too. Painting first settles that, so the check after setX()
  // sees only the effect of the detached change.
  paint();
  quad->setX(40);
  EXPECT_FALSE(stage->needsRepaint());
  layer->addChild(quad);
  EXPECT_TRUE(stage->needsRepaint());
  paint();
  // Changes deep in a tree whose upper levels were already flagged and cleared.
  quad->setX(41);
  // The request has to climb from the quad through the layer to the stage once more, although all
  // three were painted just before.
  EXPECT_TRUE(layer->isRenderDirty());
  EXPECT_TRUE(stage->needsRepaint());
}

}  // namespace

namespace {

// A container drawn as one cached picture shows every change of its content at the next
// frame, also a change deep inside it, and the same pixels as when drawn directly.
TEST(LayerCacheTest, ACachedLayerNeverShowsAStalePicture) {
  displaytest::ClockGuard guard;
  auto stage = std::make_shared<Stage>(2048, 1536);
  auto layer = std::make_shared<Sprite>();
  auto inner = std::make_shared<Sprite>();
  auto quad = std::make_shared<Quad>(200, 100, Qt::red);
  // With the layer at (300, 200) and inner at the origin, the 200 x 100 quad covers x 400 to 600
  // and y 300 to 400 on the stage, so the probe (450, 350) lies inside it.
  quad->setPosition(100, 100);
  inner->addChild(quad);
  layer->addChild(inner);
  layer->setPosition(300, 200);
  stage->addChild(layer);
  layer->setCachedAsLayer(true);
  QImage target(1024, 768, QImage::Format_ARGB32_Premultiplied);
  const auto paint = [&] {
    // Wiping the image first keeps pixels of an earlier frame from passing for a fresh drawing,
    // which matters most in the step that expects white.
    target.fill(Qt::white);
    QPainter p(&target);
    stage->paint(p, QTransform::fromScale(0.5, 0.5));
  };
  // Halves stage coordinates to match the 0.5 paint scale: (450, 350) is read at pixel (225, 175).
  const auto at = [&](double x, double y) { return QColor(target.pixel(int(x / 2), int(y / 2))); };
  struct Step {
    const char* what;
    std::function<void()> change;
    QPointF probe;  // a stage point inside the quad after the change
    QColor expected;
  };
  const Step steps[] = {
      {"first frames", [] {}, {450, 350}, Qt::red},
      {"recoloured deep inside", [&] { quad->setColor(Qt::blue); }, {450, 350}, Qt::blue},
      {"moved inside the layer", [&] { quad->setX(600); }, {950, 350}, Qt::blue},
      {"the layer itself moved", [&] { layer->setY(400); }, {950, 550}, Qt::blue},
      {"hidden", [&] { quad->setVisible(false); }, {950, 550}, Qt::white},
  };
  // The steps build on each other, so their order matters. Moving the quad to x 600 puts it at 900
  // to 1100 on the stage, and moving the layer to y 400 then puts it at 500 to 600 down, hence the
  // probe (950, 550).
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    // The change is made once, before the three paints, so the very first of them must already
    // show it.
    s.change();
    // Drawn directly, then made into the picture, then blitted from it: the same each time.
    for (int frame = 0; frame < 3; ++frame) {
      paint();
      EXPECT_EQ(at(s.probe.x(), s.probe.y()), s.expected) << "frame " << frame;
      // This point lies outside the quad in every step, so it must stay white; a cached picture
      // that covered or coloured more than its content would show here.
      EXPECT_EQ(at(20, 20), QColor(Qt::white)) << "frame " << frame;
    }
  }
}

}  // namespace
