// The circuit blackboard with pictures of its own: folding the picker, choosing a thumbnail,
// the border of a cell, and a blackboard without its first large picture.

#include <QHash>
#include <QImage>

#include "BenchKit.h"
#include "physics/TextureStr.h"
#include "platform/display/TextField.h"

namespace {

using namespace benchkit;
using physics::AppStr;
using physics::view::CircuitDiagramView;
using platform::display::Texture;

// Pictures of plain colour for the blackboard's regions: `thumbnails` numbered circuits, each
// with its large picture unless told otherwise.
class BoardPictures : public SilentResources {
 public:
  // Circuits are numbered from 1. A false firstBig leaves out only circuit_big1, so with 6
  // thumbnails the large pictures 2 to 6 are still there.
  BoardPictures(int thumbnails, bool firstBig) {
    const auto add = [this](const QString& atlas, const QString& name, int w, int h) {
      QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
      // The hue is derived from the name, and the remainder keeps it within 0 to 359, the range
      // fromHsv accepts.
      image.fill(QColor::fromHsv(int(qHash(name) % 360), 120, 200));
      textures_.insert(atlas + ":" + name, Texture::fromImage(image));
    };
    add(physics::TextureStr::TEXTURE_ATLAS1, "blackboard_bg", 360, 260);
    add(physics::TextureStr::TEXTURE_ATLAS1, "blackboard", 180, 110);
    add(physics::TextureStr::TEXTURE_ATLAS1, "blackboard_down", 180, 110);
    for (int i = 1; i <= thumbnails; ++i) {
      add(physics::TextureStr::COMMON_ATLAS, QStringLiteral("circuit%1").arg(i), 172, 102);
      if (i > 1 || firstBig) {
        // Each large picture has a width of its own, so a test can tell by width which one is
        // shown: circuit 12 gives 300 + 12 = 312.
        add(physics::TextureStr::COMMON_ATLAS, QStringLiteral("circuit_big%1").arg(i), 300 + i,
            200);
      }
    }
  }
  std::shared_ptr<Texture> getTexture(const QString& atlas, const QString& name) const override {
    // A name that was not added yields a null texture, which is how a missing picture is presented
    // to the blackboard.
    return textures_.value(atlas + ":" + name);
  }

 private:
  QHash<QString, std::shared_ptr<Texture>> textures_;
};

class BlackboardTest : public BenchTest {
 protected:
  // Installs the pictures before the view is constructed, because tests check isBuilt() straight
  // after this call. The listener is registered last, so labels holds only what is sent from then
  // on.
  std::shared_ptr<CircuitDiagramView> board(int thumbnails, bool firstBig = true) {
    physics::manager::RManager::setInstanceForTests(
        std::make_shared<BoardPictures>(thumbnails, firstBig));
    auto view = std::make_shared<CircuitDiagramView>();
    view->setPosition(0, 142);
    root->addChild(view);
    umeng = std::make_shared<Ear>();
    platform::mvc::Facade::getInstance().registerMediator(umeng);
    return view;
  }
  // Steps the shared juggler by hand instead of waiting. The extra step makes up for the
  // truncation to int: 0.6 s gives 36 + 1 = 37 steps, a little more than the time asked for.
  void frames(double seconds) {
    for (int i = 0; i < int(seconds * 60) + 1; ++i) {
      platform::anim::Juggler::main().advanceTime(1.0 / 60);
    }
  }
  // Takes the point in the object's own coordinates, so tests need not allow for the view's offset
  // of 142 or for where a cell lies in the picker.
  void tapAt(const DisplayObject& object, QPointF local) {
    const QPointF p = object.localToGlobal(local);
    tap(p.x(), p.y());
  }
  // Looks only at the picker's direct children and returns null if none has the name, so callers
  // assert on the result before tapping it.
  std::shared_ptr<DisplayObject> child(const CircuitDiagramView& view, const QString& name) {
    for (const auto& c : view.picker()->children()) {
      if (c->name() == name) return c;
    }
    return nullptr;
  }

  // Records each SEND_UMENG notification as "command:label", in order of arrival, so a test can
  // check both what was reported and that nothing else was.
  class Ear : public platform::mvc::Mediator {
   public:
    Ear() : Mediator(QStringLiteral("UmengEar")) {}
    QStringList listNotificationInterests() const override { return {AppStr::SEND_UMENG}; }
    void handleNotification(const platform::mvc::Notification& note) override {
      const QVariantMap body = note.body().toMap();
      labels << body.value("command").toString() + ":" + body.value("label").toString();
    }
    QStringList labels;
  };
  // Null until board() has run.
  std::shared_ptr<Ear> umeng;
};

TEST_F(BlackboardTest, ThumbnailNamesAreCircuitAndDigitsOnly) {
  // The whole name must match, with case respected: "circuit12" gives 12, but "circuit12tesmarol"
  // gives no number although it starts the same way.
  const struct {
    QString name;
    std::optional<int> number;
  } cases[] = {{"circuit1", 1},       {"circuit12", 12},          {"circuit12tesmarol", {}},
               {"circuit", {}},       {"currentCircuitDiagram", {}}, {"Circuit3", {}},
               {"xcircuit3", {}},     {"", {}}};
  for (const auto& c : cases) {
    EXPECT_EQ(CircuitDiagramView::thumbnailNumber(c.name), c.number) << c.name.toStdString();
  }
}

TEST_F(BlackboardTest, BackgroundTapsFoldAndUnfoldThePicker) {
  const auto view = board(12);
  ASSERT_TRUE(view->isBuilt());
  EXPECT_EQ(view->thumbnailCount(), 12);
  EXPECT_EQ(view->clipWidth(), 0);
  tapAt(*view, {40, 40});
  frames(0.6);
  EXPECT_TRUE(view->isOpen());
  EXPECT_EQ(view->clipWidth(), CircuitDiagramView::OPEN_WIDTH);
  tapAt(*view, {40, 40});
  frames(0.6);
  EXPECT_FALSE(view->isOpen());
  EXPECT_EQ(view->clipWidth(), 0);
  // Folding reports the same label as unfolding, hence two equal entries.
  EXPECT_EQ(umeng->labels, (QStringList{"btnclick_elec3:黑板", "btnclick_elec3:黑板"}));
  // A folded picker takes no touches: a tap where a thumbnail would be reaches the bench.
  tapAt(*view->picker(), {90, 55});
  EXPECT_EQ(view->shownNumber(), 1);
}

TEST_F(BlackboardTest, ThumbnailShowsItsPictureNumberAndHighlight) {
  const auto view = board(12);
  tapAt(*view, {40, 40});
  frames(0.6);
  const auto thumb = child(*view, "circuit12");
  ASSERT_NE(thumb, nullptr);
  tapAt(*thumb, {80, 50});
  frames(0.6);
  EXPECT_EQ(view->shownNumber(), 12);
  EXPECT_EQ(view->bigPicture()->width(), 312);
  EXPECT_EQ(view->numberLabel()->text(), "12");
  EXPECT_EQ(view->highlight()->x(), 1000);
  EXPECT_EQ(view->highlight()->y(), 130);
  // The label is held by its right and bottom edges, 30 units inside the 360 x 260 background, so
  // its left edge depends on the width of the text.
  EXPECT_DOUBLE_EQ(view->numberLabel()->x() + view->numberLabel()->width(), 360 - 30);
  EXPECT_DOUBLE_EQ(view->numberLabel()->y() + view->numberLabel()->height(), 260 - 30);
  // Choosing a thumbnail also folds the picker, with no further tap on the background.
  EXPECT_FALSE(view->isOpen());
  EXPECT_EQ(umeng->labels, (QStringList{"btnclick_elec3:黑板", "btnclick_elec3:电路图"}));
}

TEST_F(BlackboardTest, TouchOnACellBorderIsNeitherAChoiceNorABlackboardTap) {
  const auto view = board(6);
  tapAt(*view, {40, 40});
  frames(0.6);
  // The cell's frame is a picker child separate from the thumbnail, and its name yields no
  // thumbnail number.
  const auto frame = child(*view, "circuit3tesmarol");
  ASSERT_NE(frame, nullptr);
  tapAt(*frame, {1, 50});
  frames(0.6);
  // Still open and with no second label below, so the touch did not pass through as a background
  // tap either.
  EXPECT_TRUE(view->isOpen());
  EXPECT_EQ(view->shownNumber(), 1);
  EXPECT_EQ(view->highlight()->x(), 0);
  EXPECT_EQ(umeng->labels, QStringList{"btnclick_elec3:黑板"});
}

TEST_F(BlackboardTest, TouchBeginningElsewhereFoldsTheOpenPicker) {
  const auto view = board(6);
  tapAt(*view, {40, 40});
  frames(0.6);
  began(1200, 1000);
  frames(0.6);
  // Checked before the finger lifts: the beginning of the touch is enough to fold the picker.
  EXPECT_FALSE(view->isOpen());
  ended(1200, 1000);
  // Folding this way sends no label, unlike a tap on the background.
  EXPECT_EQ(umeng->labels, QStringList{"btnclick_elec3:黑板"});
}

TEST_F(BlackboardTest, WithoutItsFirstLargePictureTheBlackboardIsInert) {
  const auto view = board(6, false);
  EXPECT_FALSE(view->isBuilt());
  EXPECT_EQ(view->numChildren(), 0);
  // The same touches that open and fold a built blackboard must pass without effect here.
  tapAt(*view, {40, 40});
  began(1200, 1000);
  ended(1200, 1000);
  frames(0.6);
  EXPECT_FALSE(view->isOpen());
  EXPECT_TRUE(umeng->labels.isEmpty());
}

}  // namespace
