/*
 * Checks that a long list gets by with a few renderers, and that selection and rows stay right
 * through taps, drags, scrolling and edits of the data. The fixture puts the list on a stage with
 * a manual clock and counts CHANGE events from then on. Edits go to the ListCollection, and their
 * effect is read from the list. The last test uses a collection alone and compares the exact order
 * of its events.
 */
#include <gtest/gtest.h>

#include <QVariantMap>
#include <set>

#include "ControlsTestSupport.h"
#include "platform/controls/List.h"
#include "platform/controls/ListCollection.h"
#include "platform/display/Event.h"

using namespace platform::controls;
using namespace platform::display;
using controlstest::quad;

namespace {

// Gives n items labelled "row 0" to "row n-1", so a label tells which item a renderer shows even
// after indices have shifted.
QVariantList rows(int n) {
  QVariantList out;
  for (int i = 0; i < n; ++i) out.append(QVariantMap{{"label", QStringLiteral("row %1").arg(i)}});
  return out;
}

// A list 300 wide with a 10-row window (rows 50 high) over 1000 items, at (100, 100).
class ListFixture : public ::testing::Test, public controlstest::StageFixture {
 protected:
  // Before the members the handlers write to go away.
  void TearDown() override { stage->removeChildren(); }
  // The row height of 50 comes from the skin the factory sets. The listener is added last, so
  // events sent while the data is being set are not counted.
  void SetUp() override {
    data = ListCollection::create(rows(1000));
    list = std::make_shared<List>();
    list->setSize(300, 500);
    list->setPosition(100, 100);
    list->setItemRendererFactory([] {
      auto r = std::make_shared<ListItemRenderer>();
      r->setDefaultSkin(quad(300, 50, Qt::white));
      return r;
    });
    list->setDataProvider(data);
    stage->addChild(list);
    list->addEventListener(Event::CHANGE, [this](Event&) { ++changes; });
  }
  // The raw pointers serve for comparison and keep nothing alive. A new renderer could get the
  // address of a destroyed one, so the reuse test checks createdRendererCount() as well.
  static std::set<ListItemRenderer*> identities(
      const std::vector<std::shared_ptr<ListItemRenderer>>& rs) {
    std::set<ListItemRenderer*> out;
    for (const auto& r : rs) out.insert(r.get());
    return out;
  }
  std::shared_ptr<ListCollection> data;
  std::shared_ptr<List> list;
  int changes = 0;
};

// 500 / 50 = 10 rows fill the window exactly at position 0; the eleventh, index 10, is needed once
// the top row is partly scrolled out.
TEST_F(ListFixture, MakesOnlyTheRenderersInViewPlusOne) {
  const auto active = list->activeRenderers();
  EXPECT_EQ(active.size(), 11u);
  EXPECT_EQ(list->createdRendererCount(), 11);
  EXPECT_DOUBLE_EQ(list->maxVerticalScrollPosition(), 1000 * 50 - 500);
  EXPECT_EQ(active.front()->label(), QStringLiteral("row 0"));
  EXPECT_EQ(active.back()->index(), 10);
}

TEST_F(ListFixture, ScrollingReusesTheSameRenderersWithNewData) {
  const auto before = identities(list->activeRenderers());
  // The window now covers 25020 to 25520, which touches rows 500 to 510: all 11 renderers are in
  // use.
  list->setVerticalScrollPosition(500 * 50 + 20);  // row 500 partly out of view
  const auto after = list->activeRenderers();
  EXPECT_EQ(identities(after), before);
  EXPECT_EQ(list->createdRendererCount(), 11);
  EXPECT_EQ(after.front()->index(), 500);
  EXPECT_EQ(after.front()->label(), QStringLiteral("row 500"));
  EXPECT_EQ(after.back()->label(), QStringLiteral("row 510"));
  // Each renderer stands at its own row.
  for (const auto& r : after) EXPECT_DOUBLE_EQ(r->y(), r->index() * 50.0);
  // Scrolling a few rows on swaps only the rows that left for those that came in.
  const auto row505 = list->rendererForIndex(505);
  // The window moves from rows 500-510 to start at row 503. Row 505 is in view before and after,
  // so it must keep its renderer.
  list->setVerticalScrollPosition(503 * 50);
  EXPECT_EQ(list->rendererForIndex(505), row505);
  EXPECT_EQ(identities(list->activeRenderers()), before);
  // At the very end the window is full of the last rows.
  list->setVerticalScrollPosition(1e9);
  EXPECT_EQ(list->activeRenderers().back()->label(), QStringLiteral("row 999"));
  EXPECT_LE(list->activeRenderers().size(), 11u);
}

TEST_F(ListFixture, TapSelectsARowButADragDoesNot) {
  list->validate();
  // y = 225 is 125 below the top of the list, inside row 2, which spans 100 to 150.
  tap(200, 100 + 2 * 50 + 25);
  EXPECT_EQ(list->selectedIndex(), 2);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(list->rendererForIndex(2)->isSelected());
  EXPECT_FALSE(list->rendererForIndex(1)->isSelected());
  tap(200, 100 + 2 * 50 + 25);  // the same row again
  EXPECT_EQ(changes, 1);
  // No frame runs after the release, so the position read below is the one the drag itself left.
  drag({200, 400}, {200, 200}, 10, 16);
  EXPECT_EQ(list->selectedIndex(), 2);
  EXPECT_GT(list->verticalScrollPosition(), 100);
}

// The selection stays with the item, not the index: an insertion before it moves 3 to 4, and
// removing the item itself gives -1. The index thus changes three times, yet two CHANGE events are
// expected. With three rows the content is 150 high in a window of 500, so nothing can scroll.
TEST_F(ListFixture, FollowsChangesOfTheCollection) {
  list->setSelectedIndex(3);
  data->addItemAt(QVariantMap{{"label", "new"}}, 0);
  EXPECT_EQ(list->selectedIndex(), 4);
  EXPECT_EQ(list->rendererForIndex(0)->label(), QStringLiteral("new"));
  EXPECT_EQ(list->rendererForIndex(1)->label(), QStringLiteral("row 0"));
  data->setItemAt(QVariantMap{{"label", "changed"}}, 1);
  EXPECT_EQ(list->rendererForIndex(1)->label(), QStringLiteral("changed"));
  data->removeItemAt(4);
  EXPECT_EQ(list->selectedIndex(), -1);
  EXPECT_EQ(changes, 2);
  data->setData(rows(3));
  EXPECT_EQ(list->activeRenderers().size(), 3u);
  EXPECT_DOUBLE_EQ(list->maxVerticalScrollPosition(), 0);
}

// Each edit sends its own event first and then CHANGE, both with the index. From {1, 2, 3} the
// list becomes {1, 9, 2, 3}, then {1, 9, 2}, then {7, 9, 2}. removeItem() takes a value, and the 3
// stood at index 3 by then. The update reports index 2 but leaves the data as it is.
TEST(ListCollectionTest, ReportsEveryChangeWithItsIndex) {
  auto c = ListCollection::create({1, 2, 3});
  std::vector<std::pair<QString, int>> log;
  for (const QString& t :
       {ListCollection::ADD_ITEM, ListCollection::REMOVE_ITEM, ListCollection::REPLACE_ITEM,
        ListCollection::UPDATE_ITEM, ListCollection::RESET, Event::CHANGE}) {
    c->addEventListener(t, [&log, t](Event& e) { log.emplace_back(t, e.data().toInt()); });
  }
  c->addItemAt(9, 1);
  c->removeItem(3);
  c->setItemAt(7, 0);
  c->updateItemAt(2);
  c->removeItemAt(17);  // out of range: nothing
  EXPECT_EQ(c->data(), (QVariantList{7, 9, 2}));
  const std::vector<std::pair<QString, int>> expected = {
      {"addItem", 1},     {"change", 1}, {"removeItem", 3}, {"change", 3},
      {"replaceItem", 0}, {"change", 0}, {"updateItem", 2}, {"change", 2}};
  EXPECT_EQ(log, expected);
  // Index 3 is one past the end and yields an invalid QVariant.
  EXPECT_FALSE(c->getItemAt(3).isValid());
}

}  // namespace
