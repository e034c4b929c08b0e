/*
 * Exercises text fields, the bitmap font registry, canvas hit testing and the particle emitter.
 * Text sizes depend on the installed fonts, so the layout checks compare fields with one another
 * or allow a tolerance instead of naming exact pixel sizes. The emitter gets no clock of its own
 * here: the test steps the main juggler by hand, in sixtieths of a second. Font registrations are
 * shared by the whole process, so the font test has to take its own entry out again.
 */
#include <gtest/gtest.h>

#include <memory>

#include "DisplayTestSupport.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Canvas.h"
#include "platform/display/ParticleEmitter.h"
#include "platform/display/TextField.h"

using namespace platform::display;

namespace {

TEST(TextField, AutoSizeFollowsTheText) {
  auto field = std::make_shared<TextField>(100, 40, "Hi", "Verdana", 20);
  EXPECT_EQ(field->width(), 100);
  field->setAutoSize(AutoSize::Horizontal);
  // With horizontal auto-size on, this is the width of "Hi" and no longer the 100 given at
  // construction, which makes it a fair base for the ratio below.
  const double shortWidth = field->width();
  field->setText("A much longer line of text");
  EXPECT_GT(field->width(), shortWidth * 3);
  EXPECT_EQ(field->height(), 40);  // horizontal only

  field->setAutoSize(AutoSize::Vertical);
  // Vertical auto-size keeps the width it is given, so 120 becomes the wrapping width, while the
  // height of 10 gives way to the text's own.
  field->setSize(120, 10);
  // A field 1000 wide cannot wrap "x", so its height is that of one line in whatever font is
  // really used.
  const double oneLine = [] {
    TextField f(1000, 10, "x", "Verdana", 20);
    f.setAutoSize(AutoSize::Vertical);
    return f.height();
  }();
  EXPECT_GT(field->height(), oneLine * 2);  // wrapped into several lines
  EXPECT_EQ(field->width(), 120);
  EXPECT_TRUE(field->localBounds().contains(field->textBounds()));
}

TEST(TextField, AlignmentPlacesTheText) {
  struct Case {
    HAlign h;
    VAlign v;
    bool leftHalf, topHalf;
  };
  // The two flags of the centred row are not read; the loop checks that row by distance from the
  // middle.
  const Case cases[] = {{HAlign::Left, VAlign::Top, true, true},
                        {HAlign::Right, VAlign::Bottom, false, false},
                        {HAlign::Center, VAlign::Center, true, true}};
  for (const Case& c : cases) {
    TextField f(400, 200, "abc", "Verdana", 20);
    f.setHAlign(c.h);
    f.setVAlign(c.v);
    const QRectF t = f.textBounds();
    if (c.h == HAlign::Center) {
      EXPECT_NEAR(t.center().x(), 200, 2);
      EXPECT_NEAR(t.center().y(), 100, 4);
    } else {
      EXPECT_EQ(t.center().x() < 200, c.leftHalf);
      EXPECT_EQ(t.center().y() < 100, c.topHalf);
    }
  }
}

TEST(BitmapFont, FirstRegistrationWinsAndLabelsUseIt) {
  EXPECT_TRUE(
      BitmapFont::registerFont(std::make_shared<BitmapFont>("TEST_FONT", "DejaVu Sans", 31, true)));
  EXPECT_FALSE(BitmapFont::registerFont(std::make_shared<BitmapFont>("TEST_FONT", "Other", 9)));
  EXPECT_EQ(BitmapFont::get("TEST_FONT")->family(), "DejaVu Sans");
  EXPECT_EQ(BitmapFont::get("NOPE"), nullptr);

  // NATIVE_SIZE stands for the size the font was registered with, here 31, until setFontSize gives
  // an explicit one.
  TextField label(300, 50, "label", "TEST_FONT", BitmapFont::NATIVE_SIZE, Qt::white);
  const QFont f = label.resolvedFont();
  EXPECT_EQ(f.families().front(), "DejaVu Sans");
  EXPECT_EQ(f.pixelSize(), 31);
  EXPECT_TRUE(f.bold());
  label.setFontSize(12);
  EXPECT_EQ(label.resolvedFont().pixelSize(), 12);
  // A plain family name still works, with the CJK fallback behind it.
  TextField plain(300, 50, "x", "Verdana", 14);
  EXPECT_EQ(plain.resolvedFont().families(),
            (QStringList{"Verdana", TextField::CJK_FALLBACK_FONT}));
  // A leftover entry would make the first registration fail if the test ran again in the same
  // process.
  BitmapFont::unregisterFont("TEST_FONT");
}

TEST(Canvas, HitsFillsAndStrokesOnly) {
  auto c = std::make_shared<Canvas>();
  c->beginFill(0xFF0000);
  c->drawCircle(50, 50, 20);
  c->endFill();
  c->lineStyle(10, 0x0000FF);
  c->moveTo(100, 0);
  c->quadraticCurveTo(150, 100, 200, 0);
  struct Case {
    QPointF at;
    bool hit;
  };
  const Case cases[] = {{{50, 50}, true},   {{50, 75}, false},  {{100, 2}, true}, {{150, 50}, true},
                        {{150, 57}, false}, {{150, 20}, false}, {{0, 0}, false}};
  for (const Case& tc : cases) {
    EXPECT_EQ(c->hitTest(tc.at) != nullptr, tc.hit) << tc.at.x() << "," << tc.at.y();
  }
  const QRectF b = c->localBounds();
  EXPECT_LE(b.left(), 30);
  EXPECT_GE(b.right(), 200);
  c->clear();
  EXPECT_TRUE(c->isEmpty());
  EXPECT_EQ(c->hitTest({50, 50}), nullptr);
}

TEST(ParticleEmitter, EmitsAgesAndStops) {
  displaytest::ClockGuard guard;
  ParticleEmitter::Config config;
  config.emissionRate = 20;
  config.lifespan = 2.0;
  config.speed = 100;
  config.angle = 0;
  config.gravityY = 50;
  auto emitter = std::make_shared<ParticleEmitter>(config);
  emitter->start();
  auto& juggler = platform::anim::Juggler::main();
  // Sixty steps make one second: 20 particles at a rate of 20, none of them near the lifespan of
  // 2.
  for (int i = 0; i < 60; ++i) juggler.advanceTime(1.0 / 60);
  EXPECT_EQ(emitter->numParticles(), 20);
  // The oldest has flown about 100 units right and dropped under gravity.
  const QRectF b = emitter->localBounds();
  EXPECT_GT(b.right(), 90);
  EXPECT_GT(b.bottom(), 10);
  emitter->stop();
  for (int i = 0; i < 60; ++i) juggler.advanceTime(1.0 / 60);
  EXPECT_GT(emitter->numParticles(), 0);  // the younger ones still live
  // With the loop above that is 130 steps, about 2.17 s since the stop, longer than even the
  // youngest particle lives.
  for (int i = 0; i < 70; ++i) juggler.advanceTime(1.0 / 60);
  EXPECT_EQ(emitter->numParticles(), 0);
  // A limited run, and the particle cap.
  emitter->config().maxParticles = 5;
  emitter->start(1.0);
  for (int i = 0; i < 120; ++i) juggler.advanceTime(1.0 / 60);
  EXPECT_FALSE(emitter->isEmitting());
  EXPECT_EQ(emitter->numParticles(), 5);
}

}  // namespace
