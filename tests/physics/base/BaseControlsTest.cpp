/*
 * Checks the basic controls: how a nine-slice image stretches, which format object a button's
 * label is drawn with, and how a KvLabel picks its font and size. The image test draws into a
 * QImage and reads single pixels. The text tests set values first, call validate() so that the
 * control builds its text renderer, and then look at that renderer, so properties set before the
 * first layout must reach it. The fixture's teardown removes the default renderer that
 * initControlSkin installs.
 */
#include <QImage>
#include <QVariantMap>
#include <memory>

#include "BaseFixture.h"
#include "physics/base/BaseButton.h"
#include "physics/base/BaseScale9Image.h"
#include "physics/base/BaseToggleButton.h"
#include "physics/base/KvLabel.h"
#include "physics/command/PhysicsInitViewCommand.h"
#include "platform/controls/TextFieldTextRenderer.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Painter.h"
#include "platform/display/TextField.h"

namespace {

using physics::base::BaseScale9Image;
using physics::base::KvLabel;
using platform::controls::TextFieldTextRenderer;
using platform::display::HAlign;

class BaseControlsTest : public basetest::BaseTest {};

// A 10 x 10 picture in three columns: red 0-3, green 4-5, blue 6-9.
std::shared_ptr<platform::display::Texture> columnsTexture() {
  // Every row is the same, so a test can probe a single row and still tell from the colour which
  // column was drawn.
  QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
  for (int x = 0; x < 10; ++x) {
    const QColor c = x < 4 ? Qt::red : (x < 6 ? Qt::green : Qt::blue);
    for (int y = 0; y < 10; ++y) image.setPixelColor(x, y, c);
  }
  return platform::display::Texture::fromImage(image);
}

TEST_F(BaseControlsTest, NineSliceCentreIsTheMiddleTwoByTwoAndCornersKeepTheirSize) {
  auto image = std::make_shared<BaseScale9Image>(columnsTexture());
  // Half the size less one, and two wide: 10 / 2 - 1 = 4, so columns 4 and 5 stretch and the four
  // on each side do not.
  EXPECT_EQ(image->centre(), QRectF(4, 4, 2, 2));
  EXPECT_DOUBLE_EQ(image->width(), 10);

  // At 300 wide the side columns keep their 4 pixels and the middle two are stretched over the
  // remaining 292, from x = 4 up to 296.
  image->setWidth(300);
  image->setHeight(40);
  EXPECT_DOUBLE_EQ(image->width(), 300);
  EXPECT_DOUBLE_EQ(image->height(), 40);
  // Drawn at scale 1, so one pixel of the picture is one unit of the image and the probes can use
  // plain coordinates.
  const QImage drawn =
      platform::display::Painter::renderArea(*image, QRectF(0, 0, 300, 40), 1.0, Qt::black);
  struct Probe {
    int x;
    QColor colour;
  };
  // Probes 3 and 296 sit right on the borders: the last red pixel and the first blue one. Plain
  // scaling would stretch red to 120 and fail at 10.
  for (const Probe p :
       {Probe{0, Qt::red}, Probe{3, Qt::red}, Probe{10, Qt::green}, Probe{150, Qt::green},
        Probe{290, Qt::green}, Probe{296, Qt::blue}, Probe{299, Qt::blue}}) {
    EXPECT_EQ(drawn.pixelColor(p.x, 20), p.colour) << p.x;
  }
}

TEST_F(BaseControlsTest, NineSliceOfAnAtlasTexture) {
  const auto thumb = texture(QStringLiteral("vertical-scroll-bar-thumb-skin"));
  ASSERT_NE(thumb, nullptr);
  BaseScale9Image image(thumb);
  EXPECT_EQ(image.centre(), QRectF(thumb->width() / 2 - 1, thumb->height() / 2 - 1, 2, 2));
}

// Buttons draw their label in the device font with their own format object, even where the
// program's default renderer draws the named font.
TEST_F(BaseControlsTest, ButtonLabelsShareTheButtonsOwnFormat) {
  // Installs the program-wide default renderer first, so the test shows that buttons do not fall
  // back to it.
  physics::command::PhysicsInitViewCommand::initControlSkin();
  auto button = std::make_shared<physics::base::BaseButton>();
  auto toggle = std::make_shared<physics::base::BaseToggleButton>();
  // Walks over the addresses of the two members, so no extra owner of either format object is
  // made.
  for (auto* format : {&button->textFormat, &toggle->textFormat}) {
    EXPECT_EQ((*format)->font, QStringLiteral("Verdana"));
    EXPECT_DOUBLE_EQ((*format)->size, 25);
    EXPECT_EQ((*format)->color, QColor(Qt::white));
  }
  // Changed after creation, before the first layout.
  button->textFormat->size = 30;
  button->textFormat->color = QColor(0x33, 0x33, 0x33);
  button->setLabel(QStringLiteral("确定"));
  toggle->setLabel(QStringLiteral("开"));
  button->validate();
  toggle->validate();
  // Compares pointers, not values: the renderer must hold the very object the button exposes, not
  // an equal copy.
  EXPECT_EQ(button->labelTextRenderer()->textFormat(), button->textFormat);
  EXPECT_EQ(toggle->labelTextRenderer()->textFormat(), toggle->textFormat);
  const auto renderer =
      std::dynamic_pointer_cast<TextFieldTextRenderer>(button->labelTextRenderer());
  // The cast gives null for any other kind of renderer, and the test must stop before using it.
  ASSERT_NE(renderer, nullptr);
  EXPECT_DOUBLE_EQ(renderer->textField()->fontSize(), 30);
  EXPECT_EQ(renderer->textField()->color(), QColor(0x33, 0x33, 0x33));
}

TEST_F(BaseControlsTest, KvLabelDrawsWithTheSystemFontByDefault) {
  physics::command::PhysicsInitViewCommand::initControlSkin();
  auto label = std::make_shared<KvLabel>();
  label->setText(QStringLiteral("1.50V"));
  label->setSize(45);
  label->setAlign(QStringLiteral("center"));
  label->setColor(0xFF0000);
  label->validate();
  // The format keeps the symbolic name; only the text field's resolved font carries the real
  // family, which is checked below.
  EXPECT_EQ(label->format()->font, QStringLiteral("SYSTEM_FONT"));
  const auto renderer = std::dynamic_pointer_cast<TextFieldTextRenderer>(label->textRenderer());
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(renderer->textFormat(), label->format());
  const auto& field = *renderer->textField();
  EXPECT_DOUBLE_EQ(field.fontSize(), 45);
  EXPECT_EQ(field.hAlign(), HAlign::Center);
  EXPECT_EQ(field.color(), QColor(Qt::red));
  // value(0) yields an empty string when there are no families, so a failure shows up as a
  // mismatch and not as a bad index.
  EXPECT_EQ(field.resolvedFont().families().value(0),
            physics::command::PhysicsInitViewCommand::SYSTEM_FONT_FAMILY);
}

TEST_F(BaseControlsTest, KvLabelTakesAGivenFontAndItsOwnSize) {
  const auto font = std::make_shared<platform::display::BitmapFont>(
      QStringLiteral("readout"), QStringLiteral("DejaVu Sans Mono"), 18);
  ASSERT_TRUE(resources_->addBitmapFont(QStringLiteral("readout"), font));
  auto label = std::make_shared<KvLabel>(font);
  label->setText(QStringLiteral("0.00"));
  label->validate();
  EXPECT_EQ(label->format()->font, QStringLiteral("readout"));
  const auto renderer = std::dynamic_pointer_cast<TextFieldTextRenderer>(label->textRenderer());
  ASSERT_NE(renderer, nullptr);
  // No setSize() was called, so the size comes from the font itself, registered with 18.
  EXPECT_EQ(renderer->textField()->resolvedFont().pixelSize(), 18);
  // The fixture's teardown unregisters only the system font, so this test has to remove its own.
  platform::display::BitmapFont::unregisterFont(QStringLiteral("readout"));
}

TEST_F(BaseControlsTest, KvLabelKeepsAttachedValues) {
  KvLabel label;
  const QVariantMap option{{QStringLiteral("label"), QStringLiteral("0~3A")},
                           {QStringLiteral("data"), QVariantList{3}}};
  label.attached[QStringLiteral("inArrayIndex")] = 2;
  label.attached[QStringLiteral("o")] = option;
  label.data = QStringLiteral("payload");
  EXPECT_EQ(label.attached.value(QStringLiteral("inArrayIndex")).toInt(), 2);
  EXPECT_EQ(label.attached.value(QStringLiteral("o")).toMap(), option);
  EXPECT_EQ(label.data.toString(), QStringLiteral("payload"));
  // Looking up an unknown key gives an invalid QVariant and does not insert the key.
  EXPECT_FALSE(label.attached.value(QStringLiteral("missing")).isValid());
}

}  // namespace
