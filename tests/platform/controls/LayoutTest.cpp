/*
 * Checks where layouts, tab bars, button groups, panels and labels put their parts, against
 * positions worked out from paddings, gaps and skin sizes. Controls that are tapped stand on the
 * stage of a StageFixture, so taps use stage coordinates. LayoutGroup and Label are brought up to
 * date with validate() or a frame before their sizes are read. Heights that depend on the font, a
 * header's or a text line's, are read back and used in the expectations instead of being written
 * as constants.
 */
#include <gtest/gtest.h>

#include <QVariantMap>
#include <string>
#include <vector>

#include "ControlsTestSupport.h"
#include "platform/controls/ButtonGroup.h"
#include "platform/controls/HorizontalLayout.h"
#include "platform/controls/Label.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/controls/Panel.h"
#include "platform/controls/TabBar.h"
#include "platform/controls/VerticalLayout.h"
#include "platform/display/Event.h"

using namespace platform::controls;
using namespace platform::display;
using controlstest::quad;

namespace {

// The group is never put on the stage, so its size has to follow from validate() and from changes
// in its own children. The width of 214 is checked before the label comes and again after it has
// gone, which shows that no space or gap is left behind for a removed child.
TEST(LayoutGroupTest, LaysOutAgainWhenChildrenComeGoOrResize) {
  controlstest::StageFixture f;
  auto group = std::make_shared<LayoutGroup>();
  auto layout = std::make_shared<HorizontalLayout>();
  layout->gap = 44;
  layout->setPadding(10);
  layout->verticalAlign = LayoutVAlign::Middle;
  group->setLayout(layout);
  auto a = quad(100, 100);
  auto b = quad(50, 40);
  group->addChild(a);
  group->addChild(b);
  group->validate();
  EXPECT_DOUBLE_EQ(b->x(), 10 + 100 + 44);
  // The taller child sets the row height of 100, so the 40 high one gets (100 - 40) / 2 = 30 above
  // it, after the padding of 10.
  EXPECT_DOUBLE_EQ(b->y(), 10 + 30);
  EXPECT_DOUBLE_EQ(group->width(), 10 + 100 + 44 + 50 + 10);
  EXPECT_DOUBLE_EQ(group->height(), 120);

  auto label = std::make_shared<Label>(QStringLiteral("x"));
  group->addChild(label);
  group->validate();
  const double withLabel = group->width();
  label->setText(QStringLiteral("a much longer text than before"));
  f.advance(1.0 / 60);  // the label resizes itself on the frame; the group follows
  EXPECT_GT(group->width(), withLabel);
  group->removeChild(label);
  group->validate();
  EXPECT_DOUBLE_EQ(group->width(), 214);
}

// Calls the layout directly, without a group or a stage. The explicit size of 110 less the padding
// of 5 on both sides leaves 100, and an item of 10 leaves 90 free: none of it goes before the item
// for Left and Top, 45 for the middle, 90 for Right and Bottom.
TEST(VerticalLayoutTest, AlignsAcrossAndAlongTheExplicitSize) {
  struct Case {
    LayoutHAlign h;
    LayoutVAlign v;
    double x;
    double y;
  };
  const Case cases[] = {
      {LayoutHAlign::Left, LayoutVAlign::Top, 5, 5},
      {LayoutHAlign::Center, LayoutVAlign::Middle, 5 + 45, 5 + 45},
      {LayoutHAlign::Right, LayoutVAlign::Bottom, 5 + 90, 5 + 90},
  };
  for (const Case& c : cases) {
    VerticalLayout layout;
    layout.setPadding(5);
    layout.horizontalAlign = c.h;
    layout.verticalAlign = c.v;
    auto item = quad(10, 10);
    item->setPivot(5, 5);  // bounds, not the position, are what is placed
    LayoutBounds room;
    room.explicitWidth = 110;
    room.explicitHeight = 110;
    layout.layout({item}, room);
    EXPECT_DOUBLE_EQ(item->bounds().left(), c.x);
    EXPECT_DOUBLE_EQ(item->bounds().top(), c.y);
  }
}

// The bar is 474 wide and has three tabs, so each gets 158 and the third starts at 316. The CHANGE
// listener is added before the data, so the automatic selection of the first tab is logged too.
TEST(TabBarTest, SharesTheWidthSelectsByTapAndReportsChangesOnce) {
  controlstest::StageFixture f;
  auto data =
      ListCollection::create({QVariantMap{{"label", "基本"}}, QVariantMap{{"label", "高级"}},
                              QVariantMap{{"label", "辅助"}}});
  auto bar = std::make_shared<TabBar>();
  std::vector<int> madeFor;
  bar->setTabFactory([&madeFor](int index) {
    madeFor.push_back(index);
    auto tab = std::make_shared<ToggleButton>();
    tab->setDefaultSkin(quad(158, 120, index == 0 ? Qt::darkBlue : Qt::blue));
    return tab;
  });
  bar->setWidth(474);
  f.stage->addChild(bar);
  std::vector<int> changes;
  bar->addEventListener(Event::CHANGE, [&](Event&) { changes.push_back(bar->selectedIndex()); });
  bar->setDataProvider(data);
  EXPECT_EQ(bar->selectedIndex(), 0);  // items given to an empty selection select the first
  const auto& tabs = bar->tabs();
  ASSERT_EQ(tabs.size(), 3u);
  EXPECT_EQ(madeFor, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(tabs[1]->label(), QStringLiteral("高级"));
  EXPECT_DOUBLE_EQ(tabs[2]->x(), 316);
  EXPECT_DOUBLE_EQ(tabs[2]->width(), 158);
  EXPECT_TRUE(tabs[0]->isSelected());

  // x = 400 lies in the third tab, which spans 316 to 474.
  f.tap(400, 60);
  EXPECT_EQ(bar->selectedIndex(), 2);
  EXPECT_TRUE(tabs[2]->isSelected());
  EXPECT_FALSE(tabs[0]->isSelected());
  f.tap(400, 60);  // the selected tab stays selected
  EXPECT_TRUE(tabs[2]->isSelected());
  EXPECT_EQ(changes, (std::vector<int>{0, 2}));
  // Removing the selected last tab moves the selection to the new last one, index 1, and doesn't
  // clear it. The log was compared before this, so it says nothing of events from the removal.
  data->removeItemAt(2);
  EXPECT_EQ(bar->selectedIndex(), 1);
}

// The gap and the factory are set after the items and still count for the buttons. The factory
// leaves the label text alone, so the label checked below comes from the group. A press shows up
// twice: in the item's own callback and as a TRIGGERED event that carries the item's index.
TEST(ButtonGroupTest, CallsTheItemCallbackAndLaysButtonsInARow) {
  controlstest::StageFixture f;
  auto group = std::make_shared<ButtonGroup>();
  std::vector<QString> pressed;
  std::vector<ButtonGroup::Item> items;
  for (const char* name : {"QQ", "Weibo", "WeChat"}) {
    ButtonGroup::Item item;
    item.label = QString::fromUtf8(name);
    // The label is copied into the callback because item is gone after this turn of the loop;
    // pressed is shared by reference and must outlive the taps.
    item.triggered = [&pressed, label = item.label] { pressed.push_back(label); };
    item.isEnabled = QString::fromUtf8(name) != QStringLiteral("Weibo");
    items.push_back(item);
  }
  group->setDataProvider(items);
  group->setGap(44);
  group->setButtonFactory([](int, const ButtonGroup::Item& item) {
    auto b = std::make_shared<Button>();
    b->setName(item.label);
    b->setDefaultSkin(quad(100, 100));
    b->setLabelOffsetY(70);
    return b;
  });
  f.stage->addChild(group);
  int events = 0;
  group->addEventListener(Event::TRIGGERED, [&](Event& e) {
    ++events;
    EXPECT_EQ(e.data().toInt(), 2);
  });
  const auto& buttons = group->buttons();
  ASSERT_EQ(buttons.size(), 3u);
  // Two buttons of 100 and two gaps of 44 come before the third: 2 * 144 = 288. The second spans
  // 144 to 244, so the tap at 194 hits its middle.
  EXPECT_DOUBLE_EQ(buttons[2]->x(), 288);
  EXPECT_EQ(buttons[0]->label(), QStringLiteral("QQ"));
  EXPECT_FALSE(buttons[1]->isEnabled());
  f.tap(150 + 44, 50);  // the disabled one
  f.tap(300, 50);
  EXPECT_EQ(pressed, (std::vector<QString>{QStringLiteral("WeChat")}));
  EXPECT_EQ(events, 1);
}

// The header takes its height out of the panel's 400, and the rest is the view port. With a header
// of 60, say, 340 would be left and content of 1000 could scroll by 660.
TEST(PanelTest, HeaderSitsAboveTheScrollingArea) {
  controlstest::StageFixture f;
  auto panel = std::make_shared<Panel>();
  panel->setTitle(QStringLiteral("设置"));
  panel->setSize(600, 400);
  panel->addContent(quad(600, 1000));
  f.stage->addChild(panel);
  auto header = panel->header();
  ASSERT_TRUE(header);
  EXPECT_DOUBLE_EQ(header->width(), 600);
  EXPECT_DOUBLE_EQ(panel->viewPortHeight(), 400 - header->height());
  EXPECT_DOUBLE_EQ(panel->maxVerticalScrollPosition(), 1000 - (400 - header->height()));
  // Without a title there is no header.
  auto plain = std::make_shared<Panel>();
  plain->setSize(600, 400);
  plain->validate();
  EXPECT_FALSE(plain->header());
  EXPECT_DOUBLE_EQ(plain->viewPortHeight(), 400);
}

// The single line is wider than 100, so wrapping at 100 must give at least two lines. Qt
// substitutes another font where Verdana is missing, so the height is compared with that of the
// single line, with 10 units of slack.
TEST(LabelTest, MeasuresItsTextAndWrapsAtAnExplicitWidth) {
  auto label = std::make_shared<Label>(QStringLiteral("one two three four five six seven"));
  label->setTextFormat(TextFormat::make(QStringLiteral("Verdana"), 20, Qt::black));
  label->validate();
  const double oneLine = label->height();
  EXPECT_GT(label->width(), 100);
  label->setWordWrap(true);
  label->setWidth(100);
  label->validate();
  EXPECT_DOUBLE_EQ(label->width(), 100);
  EXPECT_GT(label->height(), 2 * oneLine - 10);
}

}  // namespace
