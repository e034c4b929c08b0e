/*
 * Builds one stage with a sample of each control, skinned from the texture atlas, brings it into a
 * state worth drawing and checks both the controls and the pixels. The fixture's helpers turn
 * texture names into skins, formats, buttons and captions; the single test places the controls,
 * then applies touches, wheel and time, and draws last. The order matters, as the picture has to
 * catch a held button, a visible scroll bar and a slide under way. The picture is drawn at half
 * scale, so stage positions are halved before a pixel is read.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QVariantMap>

#include "ControlsTestSupport.h"
#include "platform/controls/Callout.h"
#include "platform/controls/Label.h"
#include "platform/controls/List.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/controls/TabBar.h"
#include "platform/controls/TextFieldTextRenderer.h"
#include "platform/controls/TextInput.h"
#include "platform/controls/ToggleSwitch.h"
#include "platform/controls/VerticalLayout.h"
#include "platform/display/Image.h"
#include "platform/display/Painter.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/TextureAtlas.h"

using namespace platform::controls;
using namespace platform::display;

namespace {

// One of each control, skinned from the frame UI atlas, on a stage. The picture goes to the
// file named by LAB_CONTROLS_PICTURE when that is set (for looking at it).
class ControlsPicture : public ::testing::Test, public controlstest::StageFixture {
 protected:
  // A failed ASSERT here makes GoogleTest skip the test body, so the body can count on an atlas
  // being there.
  void SetUp() override {
    QFile xml(QStringLiteral(LAB_APP_DIR "/assets/embedded/texture_atlas1.xml"));
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    const QImage image(QStringLiteral(LAB_APP_DIR "/assets/texture_atlas1.png"));
    ASSERT_FALSE(image.isNull());
    atlas = std::make_shared<TextureAtlas>(image, QString::fromUtf8(xml.readAll()));
    stage->setColor(QColor(0xdf, 0xe5, 0xec));
  }
  // The ASSERT macros return without a value and cannot be used in a function that returns one, so
  // a missing name is reported with EXPECT.
  std::shared_ptr<Texture> tex(const char* name) {
    auto t = atlas->getTexture(QString::fromUtf8(name));
    EXPECT_TRUE(t) << name;
    return t;
  }
  // The part that stretches is a 2 x 2 square in the middle of the texture: for one of 40 x 30 it
  // starts at (19, 14). All the rest belongs to the borders. With w left at 0 the image keeps its
  // natural size and h is ignored.
  std::shared_ptr<Scale9Image> nine(const char* name, double w = 0, double h = 0) {
    auto t = tex(name);
    auto s =
        std::make_shared<Scale9Image>(t, QRectF(t->width() / 2 - 1, t->height() / 2 - 1, 2, 2));
    if (w > 0) s->setSize(w, h);
    return s;
  }
  std::shared_ptr<Image> image(const char* name) { return std::make_shared<Image>(tex(name)); }
  static std::shared_ptr<TextFormat> format(double size, const QColor& c) {
    return TextFormat::make(QStringLiteral("Verdana"), size, c);
  }
  // Both skins are sized to 260 x 90, which gives the button its size unless the caller sets
  // another or the label needs more room.
  std::shared_ptr<Button> button(const QString& label) {
    auto b = std::make_shared<Button>();
    b->setDefaultSkin(nine("button_up", 260, 90));
    b->setDownSkin(nine("button_down", 260, 90));
    b->setDefaultLabelFormat(format(28, Qt::white));
    b->setLabel(label);
    return b;
  }
  // The returned reference stays valid after the local pointer is gone because the stage owns the
  // label as its child.
  Label& caption(const QString& text, double x, double y) {
    auto l = std::make_shared<Label>(text);
    l->setTextFormat(format(22, QColor(0x2b, 0x2f, 0x36)));
    l->setPosition(x, y);
    stage->addChild(l);
    return *l;
  }

  std::shared_ptr<TextureAtlas> atlas;
};

TEST_F(ControlsPicture, OneOfEachControl) {
  // Buttons: up and pressed.
  auto up = button(QStringLiteral("确定"));
  up->setPosition(60, 80);
  stage->addChild(up);
  auto pressed = button(QStringLiteral("Pressed"));
  pressed->setPosition(360, 80);
  stage->addChild(pressed);
  caption(QStringLiteral("button up / down"), 60, 40);

  // A toggle button, selected.
  auto toggle = std::make_shared<ToggleButton>();
  toggle->setDefaultSkin(image("personal_center_button_up"));
  toggle->setDefaultSelectedSkin(image("personal_center_button_down"));
  toggle->setDefaultLabelFormat(format(25, Qt::black));
  toggle->setDefaultSelectedLabelFormat(format(25, Qt::white));
  toggle->setLabel(QStringLiteral("老师"));
  toggle->setIsSelected(true);
  toggle->setPosition(680, 90);
  stage->addChild(toggle);
  caption(QStringLiteral("toggle button"), 680, 40);

  // Switches on and off, skinned on every write.
  for (int i = 0; i < 2; ++i) {
    auto sw = std::make_shared<ToggleSwitch>();
    auto thumb = std::make_shared<Button>();
    auto track = std::make_shared<Button>();
    // The factories hand out buttons made beforehand, so the test can skin the thumb and the track
    // itself after the switch has taken its state. Each pass of the loop makes a fresh pair, as a
    // display object cannot sit in two switches.
    sw->setThumbFactory([thumb] { return thumb; });
    sw->setOnTrackFactory([track] { return track; });
    sw->setShowLabels(false);
    const bool on = i == 0;
    sw->setIsSelected(on);
    // The skins are chosen here from the same flag that sets the switch, so the two have to be
    // kept in step by hand.
    thumb->setDefaultSkin(image(on ? "toggle_thumb_select" : "toggle_thumb"));
    track->setDefaultIcon(image(on ? "toggle_on_track_select" : "toggle_on_track"));
    sw->setScale(2.0);
    sw->setPosition(960 + i * 200, 100);
    stage->addChild(sw);
  }
  caption(QStringLiteral("switch on / off"), 960, 40);

  // Text inputs: a prompt and a masked password.
  auto prompt = std::make_shared<TextInput>();
  prompt->setBackgroundSkin(nine("text_input"));
  prompt->setSize(600, 70);
  prompt->setPadding(16);
  prompt->setTextFormat(format(30, QColor(0xee, 0xf1, 0xf4)));
  prompt->setPromptFormat(format(30, QColor(0x99, 0x99, 0x99)));
  prompt->setPrompt(QStringLiteral("请输入您的邮箱"));
  prompt->setPosition(60, 260);
  stage->addChild(prompt);
  auto password = std::make_shared<TextInput>();
  password->setBackgroundSkin(nine("text_input"));
  password->setSize(600, 70);
  password->setPadding(16);
  password->setTextFormat(format(30, QColor(0xee, 0xf1, 0xf4)));
  password->setDisplayAsPassword(true);
  password->insertText(QStringLiteral("secret12"));
  password->setPosition(60, 350);
  stage->addChild(password);
  caption(QStringLiteral("text input: prompt / password"), 60, 220);

  // Tab bar.
  auto tabs = std::make_shared<TabBar>();
  tabs->setTabFactory([this](int index) {
    auto tab = std::make_shared<ToggleButton>();
    // The first tab has its own pair of skins; the others share the second pair.
    const bool first = index == 0;
    tab->setDefaultSkin(
        image(first ? "equipment_tool_button_down1" : "equipment_tool_button_down2"));
    tab->setDefaultSelectedSkin(
        image(first ? "equipment_tool_button_up1" : "equipment_tool_button_up2"));
    tab->setDefaultLabelFormat(format(30, Qt::white));
    tab->setDefaultSelectedLabelFormat(format(30, QColor(0x2e, 0x34, 0x40)));
    return tab;
  });
  tabs->setWidth(474);
  tabs->setDataProvider(
      ListCollection::create({QVariantMap{{"label", "基本"}}, QVariantMap{{"label", "高级"}},
                              QVariantMap{{"label", "辅助"}}}));
  // Indexes start at 0, so this selects the middle tab, and the picture shows selected and
  // unselected tabs side by side.
  tabs->setSelectedIndex(1);
  tabs->setPosition(760, 260);
  stage->addChild(tabs);
  caption(QStringLiteral("tab bar"), 760, 220);

  // A list of items.
  QVariantList items;
  // Forty rows of 80 with gaps of 6 are 3434 high, far more than the list's 420, so a list that
  // made a renderer for every item would be noticed below.
  for (int i = 0; i < 40; ++i)
    items.append(QVariantMap{{"label", QStringLiteral("实验 %1").arg(i + 1)}});
  auto list = std::make_shared<List>();
  // Unlike the switch factories above, this one must build a new renderer on each call, since
  // several rows are visible at once.
  list->setItemRendererFactory([this] {
    auto r = std::make_shared<ListItemRenderer>();
    r->setDefaultSkin(nine("have_a_border_button_up", 500, 80));
    r->setDefaultSelectedSkin(nine("have_a_border_button_down", 500, 80));
    r->setDefaultLabelFormat(format(28, Qt::white));
    r->setPaddingLeft(30);
    return r;
  });
  list->setDataProvider(ListCollection::create(items));
  list->setSize(500, 420);
  list->setGap(6);
  list->setSelectedIndex(1);
  list->setVerticalScrollBarFactory([this] {
    auto bar = std::make_shared<SimpleScrollBar>();
    bar->setThumbFactory([this] {
      auto thumb = std::make_shared<Button>();
      thumb->setDefaultSkin(nine("vertical-scroll-bar-thumb-skin"));
      return thumb;
    });
    return bar;
  });
  list->setPosition(60, 520);
  stage->addChild(list);
  caption(QStringLiteral("list (virtual)"), 60, 480);

  // A scrolling panel with its floating bar showing.
  auto panel = std::make_shared<ScrollContainer>();
  panel->setBackgroundSkin(nine("popup_bg_skin"));
  panel->setSize(520, 420);
  panel->setPadding(20);
  panel->setHorizontalScrollPolicy(ScrollPolicy::Off);
  panel->setInteractionMode(ScrollInteractionMode::TouchAndScrollBars);
  auto column = std::make_shared<VerticalLayout>();
  column->gap = 14;
  column->horizontalAlign = LayoutHAlign::Center;
  panel->setLayout(column);
  // Nine rows of 80 and eight gaps of 14 make 832, and the padding adds 40. That is about twice
  // the panel's height of 420, so there is something to scroll.
  for (int i = 0; i < 9; ++i) {
    auto row = button(QStringLiteral("Row %1").arg(i + 1));
    row->setSize(440, 80);
    panel->addContent(row);
  }
  panel->setVerticalScrollBarFactory([this] {
    auto bar = std::make_shared<SimpleScrollBar>();
    bar->setThumbFactory([this] {
      auto thumb = std::make_shared<Button>();
      thumb->setDefaultSkin(nine("vertical-scroll-bar-thumb-skin"));
      return thumb;
    });
    return bar;
  });
  panel->setPosition(640, 520);
  stage->addChild(panel);
  caption(QStringLiteral("scrolling panel"), 640, 480);

  // A navigator half way through its slide.
  auto navigator = std::make_shared<ScreenNavigator>();
  navigator->setSize(500, 300);
  // Each screen is as large as the navigator, 500 x 300, so old and new can be told apart while
  // they slide.
  auto screen = [this](const QString& text, const char* skin) {
    auto s = std::make_shared<Sprite>();
    s->addChild(nine(skin, 500, 300));
    auto l = std::make_shared<Label>(text);
    l->setTextFormat(format(40, Qt::white));
    l->setPosition(40, 120);
    s->addChild(l);
    return s;
  };
  navigator->addScreen(QStringLiteral("a"), screen(QStringLiteral("Old screen"), "popup_bg_skin"));
  navigator->addScreen(QStringLiteral("b"),
                       screen(QStringLiteral("New screen"), "alert_button_up"));
  // Shows the first screen well ahead of the second call further down, so that call has something
  // to slide away from.
  navigator->showScreen(QStringLiteral("a"));
  navigator->setPosition(1260, 520);
  stage->addChild(navigator);
  caption(QStringLiteral("navigator mid-slide"), 1260, 480);

  // A callout under an origin button.
  auto origin = button(QStringLiteral("Origin"));
  origin->setPosition(1260, 900);
  stage->addChild(origin);
  // Not added to the stage here: the callout takes it as its content when it is shown.
  auto calloutText = std::make_shared<Label>(QStringLiteral("A callout"));
  calloutText->setTextFormat(format(28, Qt::white));

  // Time and touches.
  stage->touchBegan(0, 400, 120);  // keeps the second button pressed
  // The point lies within the panel, which spans 640 to 1160 by 520 to 940. A negative delta
  // scrolls towards the end of the content.
  panel->onMouseWheel(-2, QPointF(800, 700));
  navigator->showScreen(QStringLiteral("b"));
  // This step and the one of 0.1 below together have to stay shorter than the slide, or the
  // navigator would already be at rest when it is checked.
  advance(0.2);
  list->setVerticalScrollPosition(30);
  Callout::show(calloutText, origin);
  advance(0.1);

  EXPECT_EQ(pressed->currentState(), ButtonState::Down);
  EXPECT_EQ(up->currentState(), ButtonState::Up);
  // Full alpha means the floating bar has not begun to fade since the wheel moved; the pixel scan
  // below depends on it.
  EXPECT_DOUBLE_EQ(panel->verticalScrollBar()->alpha(), 1.0);
  EXPECT_GT(panel->verticalScrollPosition(), 0);
  EXPECT_TRUE(navigator->isTransitionActive());
  // Rows start every 80 + 6 = 86. Scrolled to 30, the view covers 30 to 450, which touches row 0
  // (0 to 80) through row 5 (430 to 510): six rows out of forty.
  EXPECT_LE(list->activeRenderers().size(), 6u);

  const QImage picture = stage->drawToImage(0.5);
  const QByteArray full = qgetenv("LAB_CONTROLS_PICTURE_FULL");
  // Optional second output: the top left 1100 x 800 of the stage at full scale, for a closer look
  // at the controls there.
  if (!full.isEmpty())
    stage->drawToImage(1.0).copy(0, 0, 1100, 800).save(QString::fromLocal8Bit(full));
  // At half scale this stands for a stage 2048 wide. The pixel positions below rest on that scale,
  // so a wrong size ends the test here.
  ASSERT_EQ(picture.width(), 1024);
  // The pressed button draws its darker down face; the up button its lighter face.
  const QColor upFace =
      QColor::fromRgba(Painter::getPixel32(picture, (60 + 20) / 2, (80 + 45) / 2));
  // The sample is 20 from the button's left edge and at half its height, clear of the centred
  // label. In the picture that is x = 380 / 2 = 190 and y = 125 / 2 = 62; the same spot is taken
  // on both buttons.
  const QColor downFace =
      QColor::fromRgba(Painter::getPixel32(picture, (360 + 20) / 2, (80 + 45) / 2));
  EXPECT_NE(upFace, downFace);
  // The panel's scroll bar thumb is drawn at its right edge.
  const int barX = (640 + 520 - 20 - 6) / 2;
  // Where the thumb stands depends on the scroll position, so the whole column at x = 1134 / 2 =
  // 567 is searched, from y = 270 up to 459, and one matching pixel is enough.
  bool thumbSeen = false;
  for (int y = (520 + 20) / 2; y < (520 + 400) / 2; ++y) {
    const QColor c = QColor::fromRgba(Painter::getPixel32(picture, barX, y));
    // The thumb is taken to be the opaque, dark thing in that column; a lighter skin for it would
    // need another limit.
    if (c.alpha() == 255 && c.lightness() < 120) thumbSeen = true;
  }
  EXPECT_TRUE(thumbSeen);

  const QByteArray out = qgetenv("LAB_CONTROLS_PICTURE");
  // Without the variable nothing is written; with it, a path that cannot be saved to fails the
  // test.
  if (!out.isEmpty()) {
    EXPECT_TRUE(picture.save(QString::fromLocal8Bit(out)));
  }
  // Lets go of the button held since the touch above, so no touch is open when the fixture is torn
  // down.
  stage->touchEnded(0, 400, 120);
}

}  // namespace
