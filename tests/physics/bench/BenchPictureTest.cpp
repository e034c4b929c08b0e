// The bench of the started scene, with apparatus drawn from the built atlases, rendered to a
// picture for a look: <build>/test-pictures/bench_check.png.

#include <QImage>
#include <QLineF>
#include <algorithm>
#include <memory>
#include <vector>

#include "experimentalApparatus/BASEElectricity.h"
#include "physics/AppStr.h"
#include "physics/PhysicsBridge.h"
#include "physics/PhysicsFacade.h"
#include "physics/SceneMain.h"
#include "physics/startup/StartUpFixture.h"
#include "physics/utils/ClassRegister.h"
#include "physics/view/BodyView.h"
#include "physics/view/EquipmentShell.h"
#include "platform/display/ClassName.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "support/PicturePath.h"

namespace benchpicture {

using physics::AppStr;
using platform::display::Image;

// An apparatus made of regions of one of the built atlases, each at an offset.
class AtlasPicture : public experimentalApparatus::BASEElectricity {
  // Supplies the className() that the failure message of the pixel check prints.
  LAB_CLASS_NAME("benchpicture", AtlasPicture)
 public:
  struct Part {
    QString region;
    QPointF at;
  };
  // The atlas has to be registered before getImage() can look up regions in it. Parts are added in
  // list order, so a later part is drawn over an earlier one.
  AtlasPicture(const QString& atlas, const std::vector<Part>& parts) {
    registerPackedAtlas(atlas, atlas);
    for (const Part& part : parts) {
      const auto image = getImage(atlas, part.region);
      image->setPosition(part.at.x(), part.at.y());
      addChild(image);
    }
  }
};

// A wire: two heads of the wire atlas joined by a copper line.
class PictureWire : public experimentalApparatus::BASEElectricity {
  LAB_CLASS_NAME("benchpicture", PictureWire)
 public:
  PictureWire() {
    registerPackedAtlas(QStringLiteral("ELEC_WIRE"), QStringLiteral("ELEC_WIRE"));
    auto line = std::make_shared<platform::display::Quad>(300, 8, QColor(0xc8, 0x74, 0x2c));
    // The line runs from x = 46 to 346, so both ends reach into the area of a head, at 0 and at
    // 300.
    line->setPosition(46, 31);
    addChild(line);
    // Heads are added after the line and therefore cover its ends.
    for (double x : {0.0, 300.0}) {
      const auto head = getImage(QStringLiteral("ELEC_WIRE"), QStringLiteral("h1_mc0000"));
      head->setPosition(x, 0);
      addChild(head);
    }
    classTypeId = QStringLiteral("ELEC_WIRE");
  }
  bool isWrie() const override { return true; }
};

class BenchPictureTest : public startuptest::StartUpTest {};

// Compares two pictures of the same scene, without and with the apparatus, so that a changed pixel
// inside a shell's bounds means something was drawn there.
TEST_F(BenchPictureTest, ApparatusShowWhereTheirShellsStand) {
  loadedResources();
  // A global the scene may read while it is being built, so it is set first and matches the stage
  // height.
  AppStr::H = 1536;
  const auto stage = std::make_shared<platform::display::Stage>(2048, 1536);
  const auto root = std::make_shared<physics::SceneMain>();
  stage->addChild(root);
  root->init();
  // One second of frames lets the started scene settle before the reference picture is taken.
  for (int i = 0; i < 60; ++i) stage->advanceFrame(1.0 / 60);
  const auto bench = physics::PhysicsBridge::getContainerView();
  ASSERT_NE(bench, nullptr);
  const QImage before = stage->drawToImage(0.5);

  auto& registry = physics::utils::ClassRegister::instance();
  // AtlasPicture needs constructor arguments, so its four variants register a factory each, while
  // PictureWire can be registered by type alone. Registration has to precede the notifications
  // below, which carry nothing but the name.
  registry.registerApparatus(QStringLiteral("benchpicture::DryCell"), [] {
    return std::make_shared<AtlasPicture>(QStringLiteral("ELEC_DRY_BATTERY"),
                                          std::vector<AtlasPicture::Part>{{"power", {0, 0}}});
  });
  registry.registerApparatus(QStringLiteral("benchpicture::Resistor"), [] {
    return std::make_shared<AtlasPicture>(QStringLiteral("ELEC_RESISTANCE"),
                                          std::vector<AtlasPicture::Part>{{"bg", {0, 0}}});
  });
  registry.registerApparatus(QStringLiteral("benchpicture::Switch"), [] {
    return std::make_shared<AtlasPicture>(
        QStringLiteral("ELEC_SINGLEPLOESINGLETHROWSWITCH"),
        std::vector<AtlasPicture::Part>{{"throwSwitch0000", {0, 0}}, {"ganMc0000", {20, 40}}});
  });
  registry.registerApparatus(QStringLiteral("benchpicture::Lamp"), [] {
    return std::make_shared<AtlasPicture>(
        QStringLiteral("ElecLampAndHolder"),
        std::vector<AtlasPicture::Part>{{"lamp0000", {17, 0}}, {"lampholder0", {0, 150}}});
  });
  registry.registerApparatus<PictureWire>(QStringLiteral("benchpicture::PictureWire"));

  struct Drop {
    const char* name;
    QPointF at;
  };
  const std::vector<Drop> drops{{"benchpicture::DryCell", {500, 700}},
                                {"benchpicture::Resistor", {900, 700}},
                                {"benchpicture::Switch", {500, 1050}},
                                {"benchpicture::Lamp", {950, 1080}},
                                {"benchpicture::PictureWire", {700, 880}}};
  for (const Drop& d : drops) {
    physics::PhysicsFacade::getInstance().sendNotification(
        AppStr::ADD_EQUIPMENT_TO_EQUIPMENT_SHELL,
        QVariantMap{{"definitionName", QString::fromLatin1(d.name)},
                    {"footholdGlobalPoint", d.at},
                    {"dragDistance", 200}});
  }
  // Catches a name that made no apparatus; otherwise the loop at the end would just check fewer
  // shells.
  ASSERT_EQ(bench->getEquipmentShellArray().size(), drops.size());
  for (int i = 0; i < 30; ++i) stage->advanceFrame(1.0 / 60);

  const QImage after = stage->drawToImage(0.5);
  // Saved before the pixel checks, so the picture is there to look at even when they fail.
  ASSERT_TRUE(after.save(testsupport::picturePath("bench_check.png")));
  // Each apparatus is drawn over the bench where its shell stands, centred on its drop point.
  for (const auto& shell : bench->getEquipmentShellArray()) {
    const QRectF b = shell->getBounds(stage.get());
    // The pictures are drawn at half scale, so stage bounds are halved: a shell at (400, 600) of
    // 200 x 100 becomes (200, 300) of 100 x 50. toAlignedRect() rounds outwards, and the
    // intersection keeps the pixel reads inside the image.
    const QRect r = QRectF(b.topLeft() * 0.5, b.size() * 0.5).toAlignedRect() & after.rect();
    ASSERT_FALSE(r.isEmpty());
    int changed = 0;
    // QRect's bottom() and right() name the last pixel inside the rectangle, hence the inclusive
    // comparisons.
    for (int y = r.top(); y <= r.bottom(); ++y) {
      for (int x = r.left(); x <= r.right(); ++x) {
        if (after.pixelColor(x, y) != before.pixelColor(x, y)) ++changed;
      }
    }
    // A tenth of the area is enough because the wire leaves much of its bounds empty; for 100 x 50
    // pixels more than 500 must differ.
    EXPECT_GT(changed, r.width() * r.height() / 10)
        << shell->apparatus()->className().toStdString();
    const QPointF centre = b.center();
    // Any drop point will do, so the check does not depend on the order in which the bench lists
    // its shells. The distance is in stage units, not picture pixels.
    const bool nearDrop = std::any_of(drops.begin(), drops.end(), [&](const Drop& d) {
      return QLineF(centre, d.at).length() < 1.0;
    });
    EXPECT_TRUE(nearDrop) << centre.x() << ", " << centre.y();
  }
}

}  // namespace benchpicture
