/*
 * Checks that a texture atlas made from an image and an XML list finds its regions by exact name
 * or by prefix, and that a movie clip steps through such regions as the main juggler advances. The
 * atlas tests compare names, geometry and single pixels. The clip table gives a number of 1/60 s
 * steps and the state expected after them, and ClockGuard starts the clip tests with an empty
 * juggler. The last test covers pausing, seeking, rewinding, release from a handler and disposal.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DisplayTestSupport.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextureAtlas.h"

using namespace platform::display;
using displaytest::ClockGuard;

namespace {

// The entries are not in name order, so the lists expected below show that the atlas sorts them
// itself, and without regard to case: apple, Banana, cherry.
const char* kAtlasXml = R"(<?xml version="1.0" encoding="utf-8"?>
<TextureAtlas imagePath="test.png">
  <SubTexture name="power0002" x="20" y="0" width="10" height="10"/>
  <SubTexture name="power0000" x="0" y="0" width="10" height="10"/>
  <SubTexture name="power0001" x="10" y="0" width="10" height="10"/>
  <SubTexture name="Banana" x="0" y="10" width="4" height="4"/>
  <SubTexture name="apple" x="4" y="10" width="4" height="4"/>
  <SubTexture name="cherry" x="8" y="10" width="6" height="5" frameX="-2" frameY="-1" frameWidth="10" frameHeight="8"/>
  <SubTexture name="powerButton" x="30" y="0" width="2" height="2"/>
</TextureAtlas>)";

TextureAtlas makeAtlas() {
  QImage img(40, 20, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels; the zero alpha expected in power0000 depends on this
  // fill.
  img.fill(Qt::transparent);
  for (int x = 0; x < 10; ++x) {
    for (int y = 0; y < 10; ++y) img.setPixelColor(x + 10, y, Qt::green);  // power0001
  }
  return TextureAtlas(img, QString::fromUtf8(kAtlasXml));
}

// Turns textures back into names by comparing pointers, which works because getTexture and
// getTextures hand out the same objects. The order of the textures is kept, so the result checks
// sorting too.
QStringList names(const std::vector<std::shared_ptr<Texture>>& textures,
                  const TextureAtlas& atlas) {
  QStringList out;
  const QStringList all = atlas.getNames();
  for (const auto& t : textures) {
    for (const QString& n : all) {
      if (atlas.getTexture(n) == t) out << n;
    }
  }
  return out;
}

TEST(TextureAtlas, Lookup) {
  const TextureAtlas atlas = makeAtlas();
  ASSERT_TRUE(atlas.isValid());
  struct Case {
    const char* prefix;
    QStringList expected;
  };
  // An empty prefix matches all seven names, while powerButton falls under "power" but not under
  // "power0".
  const Case cases[] = {
      {"", {"apple", "Banana", "cherry", "power0000", "power0001", "power0002", "powerButton"}},
      {"power0", {"power0000", "power0001", "power0002"}},
      {"power", {"power0000", "power0001", "power0002", "powerButton"}},
      {"Power", {}},  // prefixes match case-sensitively
      {"zzz", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(atlas.getNames(c.prefix), c.expected) << c.prefix;
    EXPECT_EQ(names(atlas.getTextures(c.prefix), atlas), c.expected) << c.prefix;
  }
  EXPECT_EQ(atlas.getTexture("power"), nullptr);  // exact only
  ASSERT_NE(atlas.getTexture("power0001"), nullptr);
  EXPECT_EQ(atlas.getTexture("power0001")->region(), QRectF(10, 0, 10, 10));
  // alphaAt counts from the region's own corner: (5, 5) in power0001 is atlas pixel (15, 5), which
  // is green, and in power0000 it is pixel (5, 5), which is transparent.
  EXPECT_EQ(atlas.getTexture("power0001")->alphaAt(5, 5), 255);
  EXPECT_EQ(atlas.getTexture("power0000")->alphaAt(5, 5), 0);
  // Frames give the untrimmed size and place the region inside it.
  const auto cherry = atlas.getTexture("cherry");
  EXPECT_EQ(cherry->width(), 10);
  EXPECT_EQ(cherry->height(), 8);
  // frameX and frameY are negative offsets, so -2 and -1 put the 6 x 5 region at (2, 1) inside its
  // 10 x 8 frame.
  EXPECT_EQ(cherry->drawRect(), QRectF(2, 1, 6, 5));
  // Every region shares the atlas image.
  EXPECT_EQ(cherry->sharedImage(), atlas.texture()->sharedImage());
}

TEST(TextureAtlas, MalformedXmlKeepsWhatWasRead) {
  QImage img(10, 10, QImage::Format_ARGB32_Premultiplied);
  // The text breaks off inside the second element's attribute, after the first element is
  // complete: the atlas calls itself invalid but still serves "a".
  const TextureAtlas atlas(
      img,
      R"(<TextureAtlas><SubTexture name="a" x="0" y="0" width="1" height="1"/><SubTexture name=)");
  EXPECT_FALSE(atlas.isValid());
  EXPECT_NE(atlas.getTexture("a"), nullptr);
}

// A clip of four frames at 12 frames a second, advanced in 1/60 s steps through the juggler.
struct ClipCase {
  const char* name;
  bool loop;
  int steps;
  int expectedFrame;
  // Counts COMPLETE events, which a looping clip sends at each wrap; expectedComplete is the
  // lasting state, which stays false for the looping rows.
  int expectedCompletes;
  bool expectedComplete;
};

class Clips : public ::testing::TestWithParam<ClipCase> {};

TEST_P(Clips, FramesAndCompletion) {
  const ClipCase& tc = GetParam();
  ClockGuard guard;
  const TextureAtlas atlas = makeAtlas();
  auto frames = atlas.getTextures("power0");
  // The prefix yields three frames, so apple becomes the fourth, at index 3.
  frames.push_back(atlas.getTexture("apple"));
  auto clip = std::make_shared<MovieClip>(frames, 12);
  clip->setLoop(tc.loop);
  int completes = 0;
  clip->addEventListener(Event::COMPLETE, [&](Event&) { ++completes; });
  clip->play();
  // For LoopTwice, 45 steps are 9 frame changes: two full rounds of four and one more, which gives
  // frame 1 and two completions.
  for (int i = 0; i < tc.steps; ++i) platform::anim::Juggler::main().advanceTime(1.0 / 60);
  EXPECT_EQ(clip->currentFrame(), tc.expectedFrame);
  EXPECT_EQ(clip->texture(), frames[static_cast<size_t>(tc.expectedFrame)]);
  EXPECT_EQ(completes, tc.expectedCompletes);
  EXPECT_EQ(clip->isComplete(), tc.expectedComplete);
}

// 5 steps of 1/60 s make one frame at 12 fps; the clip lasts 20 steps.
const ClipCase kClipCases[] = {
    {"Start", true, 0, 0, 0, false},      {"AlmostOneFrame", true, 4, 0, 0, false},
    {"OneFrame", true, 5, 1, 0, false},   {"LastFrame", true, 19, 3, 0, false},
    {"LoopWraps", true, 20, 0, 1, false}, {"LoopTwice", true, 45, 1, 2, false},
    {"OnceEnds", false, 20, 3, 1, true},  {"OnceStaysAtEnd", false, 60, 3, 1, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, Clips, ::testing::ValuesIn(kClipCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Clips, ControlAndJugglerMembership) {
  ClockGuard guard;
  auto& juggler = platform::anim::Juggler::main();
  const TextureAtlas atlas = makeAtlas();
  auto clip = std::make_shared<MovieClip>(atlas.getTextures("power0"), 12);
  EXPECT_FALSE(juggler.contains(clip.get()));
  clip->play();
  clip->play();  // once only
  EXPECT_TRUE(juggler.contains(clip.get()));
  juggler.advanceTime(1.0 / 12);
  EXPECT_EQ(clip->currentFrame(), 1);

  clip->pause();
  juggler.advanceTime(1.0);
  EXPECT_EQ(clip->currentFrame(), 1);
  // Seeking works while the clip is paused and changes the texture at once, without an advance.
  clip->setCurrentFrame(2);
  EXPECT_EQ(clip->texture(), atlas.getTexture("power0002"));
  // The last of the three frames has index 2, and an index past it does not carry the clip beyond
  // that.
  clip->setCurrentFrame(99);
  EXPECT_EQ(clip->currentFrame(), 2);
  clip->stop();
  EXPECT_EQ(clip->currentFrame(), 0);
  EXPECT_FALSE(clip->isPlaying());

  // A once-clip that completed plays again after a rewind.
  clip->setLoop(false);
  clip->play();
  // Three frames at 12 a second last 0.25 s, so one second runs well past the end.
  juggler.advanceTime(1.0);
  EXPECT_TRUE(clip->isComplete());
  // Going back to frame 0 is enough: the clip moves on at the next advance without another call to
  // play.
  clip->setCurrentFrame(0);
  juggler.advanceTime(1.0 / 12);
  EXPECT_EQ(clip->currentFrame(), 1);

  // A complete handler may release the clip.
  clip->setCurrentFrame(2);
  std::weak_ptr<MovieClip> weak = clip;
  // Captures the variable by reference. A copy of the pointer, held by the clip's own listener,
  // would form a cycle and keep the clip alive.
  clip->addEventListener(Event::COMPLETE, [&clip](Event&) { clip.reset(); });
  // Frame 2 is the last one, so this advance completes the clip; the weak pointer then shows that
  // neither the juggler nor the dispatch still holds it.
  juggler.advanceTime(1.0);
  EXPECT_TRUE(weak.expired());

  auto other = std::make_shared<MovieClip>(atlas.getTextures("power0"), 12);
  other->play();
  other->dispose();
  EXPECT_FALSE(juggler.contains(other.get()));
}

}  // namespace
