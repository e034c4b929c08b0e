/*
 * Checks the helpers for child lists, unique ids, ancestor search and arrays. The tests turn on
 * identity and ownership: whether a returned list is separate from its source, whether a change
 * reaches other holders of the same list, and whether objects match by address or by value. The
 * ancestor search works on class name text, so two small view classes are defined to give it a
 * class and its subclass.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <QVariantList>
#include <memory>
#include <vector>

#include "platform/display/ClassName.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "shared/ArrayUtil.h"
#include "shared/DisplayUtil.h"
#include "shared/M.h"

namespace bench {

// Stand-ins for the bench view and its containers, found by their exact class names.
class BodyView : public platform::display::Sprite {
  LAB_CLASS_NAME("bench", BodyView)
};
// Being a BodyView by inheritance but carrying its own name, this class shows that the search
// compares names and not types.
class BodyViewSpecial : public BodyView {
  LAB_CLASS_NAME("bench", BodyViewSpecial)
};

}  // namespace bench

namespace {

using namespace platform::display;
using shared::ArrayUtil;

TEST(M, GetAllChildrenIsANewListBottomToTop) {
  auto container = std::make_shared<Sprite>();
  auto a = std::make_shared<Quad>(1, 1);
  auto b = std::make_shared<Quad>(1, 1);
  container->addChild(a);
  container->addChild(b);
  auto children = shared::M::getAllChildren(*container);
  EXPECT_EQ(children, (std::vector<std::shared_ptr<DisplayObject>>{a, b}));
  container->removeChild(a);
  EXPECT_EQ(children.size(), 2u);  // the caller's list is its own
}

TEST(M, UniqueIdsNeverRepeat) {
  // Holding the ids seen so far compares each new one with all before it, not just with its
  // neighbour.
  QSet<QString> seen;
  for (int i = 0; i < 10000; ++i) {
    const QString id = shared::M::getUniqueID();
    EXPECT_FALSE(seen.contains(id)) << id.toStdString();
    seen.insert(id);
  }
}

// The chain from the inside out is apparatus, shell, special, outer. A search starts at the parent
// of the object given and yields null once the chain ends without a match.
TEST(DisplayUtil, NearestAncestorByExactClassName) {
  auto outer = std::make_shared<bench::BodyView>();
  auto special = std::make_shared<bench::BodyViewSpecial>();
  auto shell = std::make_shared<Sprite>();
  auto apparatus = std::make_shared<Quad>(1, 1);
  outer->addChild(special);
  special->addChild(shell);
  shell->addChild(apparatus);

  EXPECT_EQ(shared::DisplayUtil::classNameText(*outer), "[object BodyView]");
  // A subclass is not the class: the search goes on past it.
  EXPECT_EQ(shared::DisplayUtil::getParenFromName(*apparatus, "[object BodyView]"), outer);
  EXPECT_EQ(shared::DisplayUtil::getParenFromName(*apparatus, "[object BodyViewSpecial]"), special);
  EXPECT_EQ(shared::DisplayUtil::getParenFromName(*apparatus, "[object Sprite]"), shell);
  // The object itself is not its own ancestor.
  EXPECT_EQ(shared::DisplayUtil::getParenFromName(*outer, "[object BodyView]"), nullptr);
  EXPECT_EQ(shared::DisplayUtil::getParenFromName(*apparatus, "[object Stage]"), nullptr);
}

TEST(ArrayUtil, ListsChangeInPlaceAndCompareObjectsByIdentity) {
  auto shared = std::make_shared<std::vector<std::shared_ptr<Quad>>>();
  auto a = std::make_shared<Quad>(1, 1);
  auto b = std::make_shared<Quad>(1, 1);
  shared->push_back(a);
  shared->push_back(b);
  // The copy is taken before the list is changed, so its size of 2 at the end shows that removing
  // and clearing did not reach it.
  auto copy = ArrayUtil::copyArray(*shared);
  auto holder = shared;  // another object holding the same list

  EXPECT_TRUE(ArrayUtil::arrayContainsValue(*shared, a));
  // A new quad of the same size is not found, because shared pointers are equal only when they
  // point to the same object.
  EXPECT_FALSE(ArrayUtil::arrayContainsValue(*shared, std::make_shared<Quad>(1, 1)));
  ArrayUtil::removeValueFromArray(*shared, a);
  EXPECT_EQ(*holder, (std::vector<std::shared_ptr<Quad>>{b}));
  ArrayUtil::clear(*shared);
  EXPECT_TRUE(holder->empty());
  EXPECT_EQ(copy.size(), 2u);
  EXPECT_EQ(copy[0], a);  // elements are the same objects

  // QVariant elements compare by value, so a newly made "x" or 2.5 is found.
  QVariantList values{1, QStringLiteral("x"), 2.5};
  EXPECT_TRUE(ArrayUtil::arrayContainsValue(values, QVariant(QStringLiteral("x"))));
  EXPECT_TRUE(ArrayUtil::arrayContainsValue(values, QVariant(2.5)));
  ArrayUtil::removeValueFromArray(values, QVariant(1));
  EXPECT_EQ(values.size(), 2);
}

}  // namespace
