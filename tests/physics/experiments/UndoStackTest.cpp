// The undo and redo stacks on their own: the depth limit, the base snapshot, what each step shows,
// and that a pushed snapshot is a copy.

#include <gtest/gtest.h>

#include <QVariantList>
#include <algorithm>
#include <memory>
#include <vector>

#include "experimentalApparatus/NumericalList.h"
#include "physics/AppStr.h"
#include "physics/command/UndoRestoreCommand.h"
#include "physics/data/BenchSnapshot.h"
#include "physics/model/PhysicsDataProxy.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Mediator.h"
#include "platform/mvc/Notification.h"

namespace {

using physics::AppStr;
using physics::data::BenchSnapshot;
using platform::mvc::Facade;

// What "REDO_UNDO_DATE_UPDATE" carried: the change number of the snapshot shown (0 for none,
// the empty bench) and the type.
struct Shown {
  int change;
  QString type;
};

class Listener : public platform::mvc::Mediator {
 public:
  Listener() : Mediator(QStringLiteral("listener")) {}
  QStringList listNotificationInterests() const override { return {AppStr::REDO_UNDO_DATE_UPDATE}; }
  void handleNotification(const platform::mvc::Notification& note) override {
    const QVariantList records = BenchSnapshot::records(note.body());
    shown.push_back(
        {records.isEmpty() ? 0 : records.first().toMap().value("n").toInt(), note.type()});
  }
  std::vector<Shown> shown;
};

class UndoStackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Facade::reset();
    Facade& facade = Facade::getInstance();
    proxy = std::make_shared<physics::model::PhysicsDataProxy>();
    facade.registerProxy(proxy);
    facade.registerCommand<physics::command::UndoRestoreCommand>(AppStr::UNDO_RESTORE_COMMAND);
    listener = std::make_shared<Listener>();
    facade.registerMediator(listener);
  }
  void TearDown() override { Facade::reset(); }

  // Change n: a bench of one record numbered n.
  void change(int n) {
    Facade::getInstance().sendNotification(AppStr::UNDO_RESTORE_COMMAND,
                                           QVariantList{QVariantMap{{"classType", "x"}, {"n", n}}},
                                           AppStr::SAVE_RESTORE_UNDO);
  }
  // Undoes (or redoes) `times` times; the changes shown, 0 for the empty bench, -1 for a step
  // that sent nothing.
  std::vector<int> step(const QString& type, int times) {
    std::vector<int> out;
    for (int i = 0; i < times; ++i) {
      const auto before = listener->shown.size();
      Facade::getInstance().sendNotification(AppStr::UNDO_RESTORE_COMMAND, {}, type);
      if (listener->shown.size() == before) {
        out.push_back(-1);
      } else {
        EXPECT_EQ(listener->shown.back().type, type);
        out.push_back(listener->shown.back().change);
      }
    }
    return out;
  }
  std::vector<int> undo(int times) { return step(AppStr::UNDO, times); }
  std::vector<int> redo(int times) { return step(AppStr::RESTORE, times); }
  static std::vector<int> countdown(int from, int to) {
    std::vector<int> out;
    for (int n = from; n >= to; --n) out.push_back(n);
    return out;
  }
  std::vector<int> stack() const {
    std::vector<int> out;
    for (const QVariant& s : proxy->undoArray)
      out.push_back(BenchSnapshot::records(s).first().toMap().value("n").toInt());
    return out;
  }

  std::shared_ptr<physics::model::PhysicsDataProxy> proxy;
  std::shared_ptr<Listener> listener;
};

TEST_F(UndoStackTest, APushRefreshesTheButtonsOnlyAndEmptiesTheRedoStack) {
  change(1);
  ASSERT_EQ(listener->shown.size(), 1u);
  EXPECT_EQ(listener->shown.back().type, QString());
  EXPECT_EQ(listener->shown.back().change, 0);  // no body: nothing is rebuilt
  change(2);
  undo(1);
  ASSERT_EQ(proxy->restoreArray.size(), 1);
  change(3);
  EXPECT_TRUE(proxy->restoreArray.isEmpty());
  EXPECT_EQ(stack(), (std::vector<int>{1, 3}));
}

TEST_F(UndoStackTest, FirstAddUndoneEmptiesTheBenchAndRedoBringsItBack) {
  change(1);
  EXPECT_EQ(undo(2), (std::vector<int>{0, -1}));
  EXPECT_EQ(proxy->restoreArray.size(), 1);
  EXPECT_EQ(redo(2), (std::vector<int>{1, -1}));
  EXPECT_EQ(stack(), (std::vector<int>{1}));
}

TEST_F(UndoStackTest, TwentyOneChangesKeepTheLastTwentyAndTheFirstAsTheBase) {
  for (int n = 1; n <= 21; ++n) change(n);
  std::vector<int> kept = countdown(21, 2);
  std::reverse(kept.begin(), kept.end());
  EXPECT_EQ(stack(), kept);
  EXPECT_EQ(BenchSnapshot::records(proxy->undoArrayShift).first().toMap().value("n"), 1);
  std::vector<int> expected = countdown(20, 1);
  expected.push_back(-1);
  EXPECT_EQ(undo(21), expected);
  // All the way forward again; redo has no depth limit.
  std::vector<int> forward;
  for (int n = 2; n <= 21; ++n) forward.push_back(n);
  forward.push_back(-1);
  EXPECT_EQ(redo(21), forward);
}

// Undoing to the bottom after an overflow ends at the oldest bench that is still known, never at
// an empty bench that did not exist.
struct BaseCase {
  const char* label;
  int undosBeforeTheNewChange;
  std::vector<int> expected;  // the undos after the new change, down to nothing
  friend void PrintTo(const BaseCase& c, std::ostream* os) { *os << c.label; }
};

class BaseSnapshotTest : public UndoStackTest, public ::testing::WithParamInterface<BaseCase> {};

TEST_P(BaseSnapshotTest, StaysUntilTheStacksAreEmptied) {
  const BaseCase& c = GetParam();
  for (int n = 1; n <= 21; ++n) change(n);
  undo(c.undosBeforeTheNewChange);
  change(22);
  const int depth = int(proxy->undoArray.size());
  EXPECT_EQ(undo(depth + 1), c.expected);
  proxy->disposeRestoreArrayAndUndoArray();
  EXPECT_FALSE(proxy->undoArrayShift.isValid());
  change(23);
  EXPECT_EQ(undo(1), (std::vector<int>{0}));
}

std::vector<int> withTail(std::vector<int> v, std::vector<int> tail) {
  v.insert(v.end(), tail.begin(), tail.end());
  return v;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BaseSnapshotTest,
    ::testing::Values(
        // 20 undos show change 1; a new change then stands on it.
        BaseCase{"AfterUndoingToTheBottom", 20, {1, -1}},
        // One undo, one change: 20 snapshots (2 to 20 and 22) over the base, change 1.
        BaseCase{"AfterOneUndo", 1,
                 withTail({20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2},
                          {1, -1})}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(UndoStackTest, APushedSnapshotIsACopyOfTheLiveOptionList) {
  auto options = std::make_shared<experimentalApparatus::NumericalList>(
      QList<experimentalApparatus::NumericalItem>{{"5Ω", {5}}, {"10Ω", {10}}}, 0);
  QVariantMap record{{"classType", "x"}, {"n", 1}, {"numerical", QVariant::fromValue(options)}};
  const QVariantList live{record};
  Facade::getInstance().sendNotification(AppStr::UNDO_RESTORE_COMMAND, live,
                                         AppStr::SAVE_RESTORE_UNDO);
  options->items[0] = {"7Ω", {7}};
  options->index = 1;
  const QVariantList stored = BenchSnapshot::records(proxy->undoArray.last());
  const auto back =
      experimentalApparatus::NumericalList::fromVariant(stored.first().toMap().value("numerical"));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->items.first().label, "5Ω");
  EXPECT_EQ(back->index, 0);
  // What the bench is given back is a copy too.
  const auto again = experimentalApparatus::NumericalList::fromVariant(
      BenchSnapshot::records(proxy->undoArray.last()).first().toMap().value("numerical"));
  again->items[0] = {"9Ω", {9}};
  EXPECT_EQ(experimentalApparatus::NumericalList::fromVariant(
                BenchSnapshot::records(proxy->undoArray.last()).first().toMap().value("numerical"))
                ->items.first()
                .label,
            "5Ω");
}

}  // namespace
