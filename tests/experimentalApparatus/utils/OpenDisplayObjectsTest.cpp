/*
 * Exercises display objects that carry extra state: wrappers whose fields are reached by a cast, a
 * frame clip set by hand, a sprite that may reveal itself later, and a line material. The tests
 * advance the main Juggler themselves instead of waiting, so a delay can be checked on both sides
 * of its limit. That juggler and the reveal switch are shared state, which is why the sprite test
 * purges the one and turns the other off again. The material is judged by rendering a line and
 * reading back a pixel.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "experimentalApparatus/utils/CustomStandardMaterial.h"
#include "experimentalApparatus/utils/DisplayUtil.h"
#include "experimentalApparatus/utils/DynamicFrameClip.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "platform/anim/Juggler.h"
#include "platform/display/Canvas.h"
#include "platform/display/Painter.h"
#include "platform/display/Quad.h"
#include "platform/display/TextureAtlas.h"

namespace {

using namespace experimentalApparatus::utils;
using namespace platform::display;
using platform::anim::Juggler;

std::shared_ptr<Texture> solid(int w, int h, const QColor& c) {
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised pixels, so it has to be filled before it becomes a texture.
  image.fill(c);
  return Texture::fromImage(image);
}

TEST(DisplayUtil, CreateDynamicSprite) {
  auto empty = DisplayUtil::createDynamicSprite();
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->numChildren(), 0);

  auto picture = std::make_shared<Quad>(10, 10);
  auto wrapped = DisplayUtil::createDynamicSprite(picture);
  ASSERT_EQ(wrapped->numChildren(), 1);
  // The sprite holds the very object passed in, not a copy of it.
  EXPECT_EQ(wrapped->getChildAt(0), picture);
}

TEST(DynamicFields, FoundByCastOnAnyDisplayObjectAndEmptyMeansNotSet) {
  auto wrapper = DisplayUtil::createDynamicSprite();
  std::shared_ptr<DisplayObject> asObject = wrapper;
  // The cast goes sideways from a plain DisplayObject pointer. A type without these fields gives
  // null, as the Quad at the end shows.
  auto* fields = dynamic_cast<DynamicFields*>(asObject.get());
  ASSERT_NE(fields, nullptr);
  EXPECT_FALSE(fields->bindinger);
  EXPECT_FALSE(fields->component.lock());
  EXPECT_FALSE(fields->hasField("isLock"));

  // The wrapper owns its apparatus as a child; component only refers to it.
  {
    auto apparatus = std::make_shared<Quad>(5, 5);
    wrapper->addChild(apparatus);
    fields->component = apparatus;
  }
  // The local pointer is gone here, so the child list alone keeps the quad alive. Once the
  // children are removed, component expires with it.
  EXPECT_TRUE(fields->component.lock());
  wrapper->removeChildren();
  EXPECT_FALSE(fields->component.lock());

  fields->setField("isLock", true);
  EXPECT_TRUE(fields->field("isLock").toBool());
  // Storing an invalid QVariant unsets the field, so hasField() answers as it did before the first
  // store.
  fields->setField("isLock", QVariant());
  EXPECT_FALSE(fields->hasField("isLock"));

  Quad plain(1, 1);
  EXPECT_EQ(dynamic_cast<DynamicFields*>(static_cast<DisplayObject*>(&plain)), nullptr);
}

TEST(DynamicFrameClip, FramesChosenByCodeAndWireHeadFlags) {
  DynamicFrameClip head({solid(4, 4, Qt::red), solid(4, 4, Qt::green)});
  EXPECT_DOUBLE_EQ(head.fps(), 12.0);
  EXPECT_EQ(head.numFrames(), 2);
  Juggler::main().advanceTime(1.0);  // nothing plays it
  EXPECT_EQ(head.currentFrame(), 0);
  head.setCurrentFrame(1);
  EXPECT_EQ(head.currentFrame(), 1);
  // Both flags are optional values: a new head has neither true nor false until one is set.
  EXPECT_FALSE(head.isNearToBinding.has_value());
  EXPECT_FALSE(head.firstDrag.has_value());
  EXPECT_NE(dynamic_cast<DynamicFields*>(&head), nullptr);
}

TEST(DynamicSprite, RevealsHiddenPartsAfterOneSecondOnlyWhenAsked) {
  // Calls left on the shared juggler by earlier tests are dropped, so the clock below moves only
  // what is made here.
  Juggler::main().purge();
  auto quiet = std::make_shared<DynamicSprite>();
  quiet->setAlpha(0);
  DynamicSprite::setRevealHiddenParts(true);
  auto shown = std::make_shared<DynamicSprite>();
  shown->setAlpha(0);
  std::weak_ptr<DynamicSprite> gone;
  {
    auto dropped = std::make_shared<DynamicSprite>();
    gone = dropped;
  }
  // The switch goes off before any time passes, yet the shown sprite still appears. The quiet one,
  // made before the switch went on, stays hidden, so the choice is settled when a sprite is set up
  // and not when the second is over.
  DynamicSprite::setRevealHiddenParts(false);
  // 0.99 s is just short of the delay, and 0.99 + 0.02 = 1.01 s is just past it.
  Juggler::main().advanceTime(0.99);
  EXPECT_DOUBLE_EQ(shown->alpha(), 0.0);
  Juggler::main().advanceTime(0.02);  // a dropped sprite's call never runs
  EXPECT_DOUBLE_EQ(shown->alpha(), 1.0);
  EXPECT_DOUBLE_EQ(quiet->alpha(), 0.0);
  EXPECT_TRUE(gone.expired());
}

TEST(CustomStandardMaterial, SurvivesClearingAndReleasingTheLine) {
  auto texture = solid(8, 8, Qt::blue);
  std::weak_ptr<Texture> weakTexture = texture;
  CustomStandardMaterial material(texture);
  // From here the material has to keep the texture alive by itself; the weak pointer only watches.
  texture.reset();
  // The colour is stored but does not tint the texture: the pixel read below is still pure blue.
  material.setColor(QColor(0xFF0000));
  auto line = std::make_shared<Canvas>();
  // The second round draws again after clear(), which would fail if clearing the line had released
  // the texture.
  for (int round = 0; round < 2; ++round) {
    line->clear();
    material.applyTo(*line, 8);
    line->moveTo(0, 10);
    line->lineTo(40, 10);
    const QImage picture = Painter::renderArea(*line, QRectF(0, 0, 40, 20), 1.0, Qt::white);
    // At scale 1.0, pixel (20, 10) is the midpoint of the line from (0, 10) to (40, 10). On the
    // white ground a missing line would read as white.
    EXPECT_EQ(QColor::fromRgba(Painter::getPixel32(picture, 20, 10)), QColor(Qt::blue));
  }
  line->dispose();
  material.dispose();
  // Checked before the comparison below, because an expired pointer locks to null and would equal
  // a material that had lost its texture.
  EXPECT_FALSE(weakTexture.expired());
  EXPECT_EQ(material.texture(), weakTexture.lock());
  EXPECT_EQ(material.color(), QColor(0xFF0000));
}

}  // namespace
