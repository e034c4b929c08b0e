/*
 * Checks how SceneDispose::disposeAll releases a tree of display objects, using a wrapper template
 * that counts the dispose() calls on each object. One test builds an apparatus-like tree from a
 * shared atlas plus one private texture, releases it twice, and then builds another from the same
 * atlas. Between them the tests fix these rules: a root with children stays unreleased and keeps
 * them attached, its descendants are released once, and a childless object is released itself. A
 * handler that changes the tree during the release must not alter those counts.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <memory>
#include <vector>

#include "experimentalApparatus/utils/DynamicFrameClip.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "physics/utils/SceneDispose.h"
#include "platform/anim/Juggler.h"
#include "platform/display/Image.h"
#include "platform/display/Painter.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextureAtlas.h"

namespace {

using experimentalApparatus::utils::DynamicFrameClip;
using experimentalApparatus::utils::DynamicSprite;
using physics::utils::SceneDispose;
using namespace platform::display;

// Counts how often it is released.
template <class Base>
class Counted : public Base {
 public:
  using Base::Base;
  void dispose() override {
    // Counting comes before the base call, so a repeated release shows up even where the base
    // would ignore it.
    ++disposals;
    Base::dispose();
  }
  int disposals = 0;
};

// Three cells of 10 x 10 fill the 30 x 10 sheet. Two names share the prefix "lamp", so asking for
// that prefix gives two frames and leaves the marker out.
const char* kAtlasXml = R"(<TextureAtlas imagePath="bench.png">
  <SubTexture name="lamp0000" x="0" y="0" width="10" height="10"/>
  <SubTexture name="lamp0001" x="10" y="0" width="10" height="10"/>
  <SubTexture name="marker" x="20" y="0" width="10" height="10"/>
</TextureAtlas>)";

std::shared_ptr<TextureAtlas> makeAtlas() {
  QImage sheet(30, 10, QImage::Format_ARGB32_Premultiplied);
  sheet.fill(Qt::transparent);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) {
      // Each cell gets its own colour, red for x 0-9, green for 10-19 and blue for 20-29, so a
      // rendered pixel tells which cell it came from.
      sheet.setPixelColor(x, y, Qt::red);
      sheet.setPixelColor(x + 10, y, Qt::green);
      sheet.setPixelColor(x + 20, y, Qt::blue);
    }
  }
  return std::make_shared<TextureAtlas>(sheet, QString::fromUtf8(kAtlasXml));
}

// An apparatus as the apparatus classes build one: pictures from a shared atlas, a picture it
// made itself, nested containers with terminal markers and a frame clip.
struct Apparatus {
  explicit Apparatus(const TextureAtlas& atlas) {
    root = std::make_shared<Counted<DynamicSprite>>();
    body = std::make_shared<Counted<Image>>(atlas.getTexture("lamp0000"));
    inner = std::make_shared<Counted<Sprite>>();
    marker = std::make_shared<Counted<DynamicSprite>>();
    markerPicture = std::make_shared<Counted<Image>>(atlas.getTexture("marker"));
    QImage own(4, 4, QImage::Format_ARGB32_Premultiplied);
    own.fill(Qt::yellow);
    auto ownTexture = Texture::fromImage(own);
    // ownTexture is a local, so after the constructor the picture alone keeps this texture alive.
    // The weak pointer can then tell when releasing the picture frees it.
    ownTextureWeak = ownTexture;
    ownPicture = std::make_shared<Counted<Image>>(ownTexture);
    clip = std::make_shared<Counted<DynamicFrameClip>>(atlas.getTextures("lamp"));
    root->addChild(body);
    root->addChild(inner);
    // The marker's picture ends up three levels below the root, so a release that stopped at
    // direct children would leave it with a count of 0.
    inner->addChild(marker);
    marker->addChild(markerPicture);
    inner->addChild(ownPicture);
    root->addChild(clip);
  }
  // The root is left out because it follows a different rule and is checked by itself. The order
  // here is the order of the expected lists in the test.
  std::vector<int> disposals() const {
    return {body->disposals,          inner->disposals,      marker->disposals,
            markerPicture->disposals, ownPicture->disposals, clip->disposals};
  }

  std::shared_ptr<Counted<DynamicSprite>> root;
  std::shared_ptr<Counted<Image>> body;
  std::shared_ptr<Counted<Sprite>> inner;
  std::shared_ptr<Counted<DynamicSprite>> marker;
  std::shared_ptr<Counted<Image>> markerPicture;
  std::shared_ptr<Counted<Image>> ownPicture;
  std::weak_ptr<Texture> ownTextureWeak;
  std::shared_ptr<Counted<DynamicFrameClip>> clip;
};

TEST(SceneDispose, ReleasesEachDescendantOnceAndLeavesTheAtlasUsable) {
  auto atlas = makeAtlas();
  Apparatus a(*atlas);
  int heard = 0;
  // The listener sits on the deepest picture, so its silence later also shows that the release
  // reached that level.
  a.markerPicture->addEventListener("ping", [&](Event&) { ++heard; });

  SceneDispose::disposeAll(a.root);
  EXPECT_EQ(a.disposals(), (std::vector<int>{1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(a.root->disposals, 0);  // the apparatus itself is not released
  EXPECT_FALSE(a.root->isDisposed());
  EXPECT_EQ(a.root->numChildren(), 3);  // releasing is not removing

  a.markerPicture->dispatchEventWith("ping");
  EXPECT_EQ(heard, 0);  // listeners went with it
  // The picture drops its reference to the texture, while the atlas goes on serving the same cell
  // further down.
  EXPECT_FALSE(a.body->texture());
  EXPECT_TRUE(a.ownTextureWeak.expired());  // a picture it made itself is freed

  // A second release of the same tree releases nothing twice.
  SceneDispose::disposeAll(a.root);
  // The children are still attached, so the second walk can reach them again. Unchanged counts
  // mean dispose() is not even called on an object already released.
  EXPECT_EQ(a.disposals(), (std::vector<int>{1, 1, 1, 1, 1, 1}));

  // The next apparatus of the same kind takes its pictures from the same atlas.
  ASSERT_TRUE(atlas->getTexture("lamp0000"));
  EXPECT_EQ(atlas->getTextures("lamp").size(), 2u);
  Apparatus next(*atlas);
  const QImage picture = Painter::renderToImage(*next.body, 1.0);
  ASSERT_EQ(picture.size(), QSize(10, 10));
  // 0xFFFF0000 is opaque red in ARGB order, the colour painted into the lamp0000 cell.
  EXPECT_EQ(Painter::getPixel32(picture, 5, 5), 0xFFFF0000u);
  const QImage sheet = atlas->texture()->image();
  // x = 25 lies in the marker cell, whose picture was released above, so the sheet's own pixels
  // have survived.
  EXPECT_EQ(QColor::fromRgba(sheet.pixel(25, 5)), QColor(Qt::blue));
}

TEST(SceneDispose, ALeafIsReleasedItself) {
  auto atlas = makeAtlas();
  auto image = std::make_shared<Counted<Image>>(atlas->getTexture("marker"));
  // With no children to walk, the object passed in is released itself, unlike a root that has
  // some.
  SceneDispose::disposeAll(image);
  EXPECT_EQ(image->disposals, 1);
  EXPECT_FALSE(image->texture());
  SceneDispose::disposeAll(nullptr);  // nothing to do
}

TEST(SceneDispose, AChildRemovedByAHandlerIsStillReleasedOnce) {
  auto root = std::make_shared<Sprite>();
  auto first = std::make_shared<Counted<Sprite>>();
  auto second = std::make_shared<Counted<Sprite>>();
  root->addChild(first);
  root->addChild(second);
  // A child that drops its sibling while being released.
  struct Dropper : Counted<Sprite> {
    // Held weakly, so the dropper does not keep its sibling alive and simply does nothing if it is
    // gone.
    std::weak_ptr<DisplayObject> sibling;
    void dispose() override {
      // This takes the second sprite out of the root while the release is under way. A walk
      // reading the live child list could then skip it or run past the end.
      if (auto s = sibling.lock()) s->removeFromParent();
      Counted<Sprite>::dispose();
    }
  };
  auto dropper = std::make_shared<Dropper>();
  dropper->sibling = second;
  // The dropper sits inside the first child, so the removal happens one level above the object
  // being released.
  first->addChild(dropper);
  SceneDispose::disposeAll(root);
  EXPECT_EQ(first->disposals, 1);
  EXPECT_EQ(dropper->disposals, 1);
  // Being detached midway costs the second sprite nothing: it is still released, and only once.
  EXPECT_EQ(second->disposals, 1);
}

}  // namespace
