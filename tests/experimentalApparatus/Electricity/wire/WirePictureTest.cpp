// A picture of two wires between two apparatus, one of them with current dots, for the eye:
// written to <build>/test-pictures/wire_check.png.

#include <gtest/gtest.h>

#include <QImage>

#include "WireTestKit.h"
#include "experimentalApparatus/utils/DynamicFrameClip.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "platform/display/ClassName.h"
#include "platform/display/Quad.h"
#include "support/PicturePath.h"

namespace {

using namespace wiretest;

// A box with two binding posts that shows a bound head with the lamp's frames, as the lamp
// does.
class PostBox : public MiniLamp {
  LAB_CLASS_NAME("wirepicture", PostBox)
 public:
  explicit PostBox(const QColor& colour) : MiniLamp({40, 150}, {260, 150}) {
    auto body = std::make_shared<platform::display::Quad>(300, 190, colour);
    addChildAt(body, 0);
    for (const QPointF& p : {QPointF(40, 150), QPointF(260, 150)}) {
      auto post = getRealCirSP(16, 0x3a3f46, 1.0);
      post->setPosition(p.x(), p.y());
      addChildAt(post, 1);
    }
  }
  void bindWire(const std::shared_ptr<experimentalApparatus::_BindingPoster>& post,
                const std::shared_ptr<platform::display::DisplayObject>& head) override {
    MiniLamp::bindWire(post, head);
    auto* clip = dynamic_cast<experimentalApparatus::utils::DynamicFrameClip*>(head.get());
    if (!clip) return;
    clip->setCurrentFrame(post->name == "bposter0" ? ElecWire::LAMP_LEFT : ElecWire::LAMP_RIGHT);
    clip->setAlpha(1.0);
  }
};

class WirePictureTest : public WireBench {};

TEST_F(WirePictureTest, TwoWiresBetweenTwoApparatusOneWithCurrentDots) {
  auto left = std::make_shared<PostBox>(QColor(0xd9e4ee));
  auto right = std::make_shared<PostBox>(QColor(0xeee4d2));
  add(left, 300, 350);    // posts at (340, 500) and (560, 500)
  add(right, 1100, 420);  // posts at (1140, 570) and (1360, 570)
  const auto grey = addWire(600, 800);
  const auto red = addWire<ElecWireRed>(600, 950);
  const auto loose = addWire(250, 880);
  clock->advance(500);
  dragHead(*grey->h1_mc, {565, 505});
  dragHead(*grey->h2_mc, {1135, 575});
  dragHead(*red->h1_mc, {335, 495});
  dragHead(*red->h2_mc, {1365, 565});
  dragHead(*loose->h2_mc, {700, 860});
  for (int i = 0; i < 6; ++i) {
    for (const std::shared_ptr<ElecWire>& w : {grey, std::shared_ptr<ElecWire>(red), loose}) {
      w->followLinkObj();
    }
    frames(21);
  }
  ElecWire::setShowElecLine(true);
  grey->setWorkElec(1.0);
  frames(3);
  ASSERT_TRUE(grey->dotsShown());
  ASSERT_FALSE(red->dotsShown());

  const QImage full = stage->drawToImage(1.0);
  const QImage picture = full.copy(200, 300, 1300, 700);
  ASSERT_TRUE(picture.save(testsupport::picturePath("wire_check.png")));

  // Something is drawn along both ropes, and nothing where no wire runs.
  const auto drawnAt = [&](const ElecWire& wire, int i) {
    const QPointF p = wire.localToGlobal(wire.ropePoints()[static_cast<size_t>(i)]);
    return full.pixelColor(p.toPoint()) != QColor(Qt::white);
  };
  for (int i = 1; i <= 4; ++i) {
    EXPECT_TRUE(drawnAt(*grey, i)) << i;
    EXPECT_TRUE(drawnAt(*red, i)) << i;
  }
  EXPECT_EQ(full.pixelColor(900, 380), QColor(Qt::white));
  // The red wire looks red.
  const QPointF mid = red->localToGlobal(red->ropePoints()[2]);
  const QColor c = full.pixelColor(mid.toPoint());
  EXPECT_GT(c.red(), c.blue() + 40);
}

}  // namespace
