#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <QString>
#include <QStringList>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "SolverTestSupport.h"

namespace simulation::test {
namespace {

constexpr double kWire = 0.000001;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A cell (1.5 V, 0.5 ohm) at nodes 0-1, a 10-ohm lamp at 2-3, wires 0-2 and 3-1.
std::vector<Row> cellLampLoop() {
  return {{0, 1, 0.5, 1.5, 0}, {2, 3, 10, 0, 0}, {0, 2, kWire, 0, 0}, {3, 1, kWire, 0, 0}};
}

bool allFinite(const ElecCore::Result& r) {
  for (const auto* list : {&r.Un, &r.Ub, &r.Ib}) {
    for (double v : *list) {
      if (!std::isfinite(v)) {
        return false;
      }
    }
  }
  return true;
}

// A branch whose two ends are one node takes part in no node equation: the rest of the loop is
// exactly as without it, its own voltage is 0 and its current is what its EMF drives round its
// own resistance.
TEST(ElecCoreFault, BranchWithBothEndsOnOneNode) {
  struct Case {
    const char* name;
    Row loopBack;
  };
  const Case cases[] = {{"on the lamp's first node, with both sources", {2, 2, 5, 1.5, 0.1}},
                        {"on the reference node", {3, 3, 4, 2, 0}},
                        {"on the cell's node, passive", {0, 0, 7, 0, 0}}};
  ElecCore core;
  const auto plain = solveRows(core, cellLampLoop());
  ASSERT_TRUE(plain.has_value());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Row> rows = cellLampLoop();
    rows.insert(rows.begin() + 1, c.loopBack);
    const auto result = solveRows(core, rows);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->Ub[1], 0.0);
    EXPECT_TRUE(agrees(result->Ib[1], -c.loopBack.voltageSource / c.loopBack.resistance +
                                          c.loopBack.currentSource));
    EXPECT_TRUE(listsAgree("Un", result->Un, plain->Un));
    for (size_t i : {0u, 2u, 3u, 4u}) {
      const size_t before = i == 0 ? 0 : i - 1;
      EXPECT_TRUE(agrees(result->Ub[i], plain->Ub[before])) << "row " << i;
      EXPECT_TRUE(agrees(result->Ib[i], plain->Ib[before])) << "row " << i;
    }
    const auto reference = ReferenceMna::solve(rows);
    ASSERT_TRUE(reference.has_value());
    EXPECT_TRUE(matchesReference(*result, *reference));
  }
  // Rows that all join one node: nothing to solve for, and still a result.
  const auto single = solveRows(core, {{4, 4, 2, 3, 0}, {4, 4, 1, 0, 0.25}});
  ASSERT_TRUE(single.has_value());
  EXPECT_EQ(single->allNotes, std::vector<int>{4});
  EXPECT_EQ(single->Un, std::vector<double>{0.0});
  EXPECT_EQ(single->Ub, (std::vector<double>{0.0, 0.0}));
  EXPECT_TRUE(listsAgree("Ib", single->Ib, {-1.5, 0.25}));
}

// A row the solver cannot use gives no result for the whole loop, never a NaN or infinity, and
// leaves the solver fit for the next loop.
TEST(ElecCoreFault, UnusableRowGivesNoResult) {
  struct Case {
    const char* name;
    Row row;
  };
  const Case cases[] = {
      {"zero resistance", {2, 3, 0, 0, 0}},
      {"negative resistance", {2, 3, -10, 0, 0}},
      {"resistance NaN", {2, 3, kNaN, 0, 0}},
      {"resistance infinite", {2, 3, kInf, 0, 0}},
      {"resistance minus infinity", {2, 3, -kInf, 0, 0}},
      {"voltage source NaN", {2, 3, 10, kNaN, 0}},
      {"voltage source infinite", {2, 3, 10, kInf, 0}},
      {"current source NaN", {2, 3, 10, 0, kNaN}},
      {"current source infinite", {2, 3, 10, 0, -kInf}},
  };
  ElecCore core;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Row> rows = cellLampLoop();
    rows[1] = c.row;
    EXPECT_FALSE(solveRows(core, rows).has_value());
    EXPECT_EQ(core.lastStatus(), ElecCore::Status::InvalidRow);
    const auto good = solveRows(core, cellLampLoop());
    ASSERT_TRUE(good.has_value());
    EXPECT_TRUE(agrees(good->Ib[1], 1.5 / (10.5 + 2 * kWire)));
  }
  // Node numbers are integers; anything else is unusable too.
  const double badNodes[] = {kNaN, kInf, 1.5, 1e12};
  for (double node : badNodes) {
    core.clear();
    core.setHead(4);
    core.appendRow(0, 0, 1, 0.5, 1.5, 0);
    core.appendRow(1, 2, node, 10, 0, 0);
    core.appendRow(2, 0, 2, kWire, 0, 0);
    core.appendRow(3, 3, 1, kWire, 0, 0);
    EXPECT_FALSE(core.calcCircuit().has_value()) << node;
    EXPECT_EQ(core.lastStatus(), ElecCore::Status::InvalidRow);
  }
}

TEST(ElecCoreFault, SingularLoopGivesNoResult) {
  struct Case {
    const char* name;
    std::vector<Row> rows;
  };
  const Case cases[] = {
      {"two loops in one table",
       {{0, 1, 0.5, 1.5, 0}, {0, 1, 10, 0, 0}, {4, 5, 1, 3, 0}, {4, 5, 2, 0, 0}}},
      {"a node reached only by its own loop-back",
       {{0, 1, 0.5, 1.5, 0},
        {2, 3, 10, 0, 0},
        {0, 2, kWire, 0, 0},
        {3, 1, kWire, 0, 0},
        {9, 9, 1, 1, 0}}},
      {"the highest node cut off",
       {{0, 1, 0.5, 1.5, 0}, {1, 2, 10, 0, 0}, {2, 0, kWire, 0, 0}, {7, 8, 1, 0, 0}}},
  };
  ElecCore core;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(solveRows(core, c.rows).has_value());
    EXPECT_EQ(core.lastStatus(), ElecCore::Status::Singular);
    EXPECT_FALSE(ReferenceMna::solve(c.rows).has_value());
  }
}

TEST(ElecCoreFault, OverflowGivesNoResult) {
  ElecCore core;
  const auto result =
      solveRows(core, {{0, 1, 1e-300, 1e300, 0}, {1, 2, 1e-300, 0, 0}, {2, 0, 1e-300, 0, 0}});
  EXPECT_FALSE(result.has_value());
  EXPECT_EQ(core.lastStatus(), ElecCore::Status::NotFinite);
  // Extreme but representable values still solve.
  const auto wide = solveRows(core, {{0, 1, 1e-300, 1e-10, 0}, {1, 0, 1e300, 0, 0}});
  ASSERT_TRUE(wide.has_value());
  EXPECT_TRUE(allFinite(*wide));
  EXPECT_TRUE(agrees(wide->Ub[0], 1e-10));
  EXPECT_TRUE(agrees(wide->Ub[1], -1e-10));
}

TEST(ElecCoreFault, BranchCountAgainstRows) {
  ElecCore core;
  core.clear();
  EXPECT_FALSE(core.calcCircuit().has_value());
  EXPECT_EQ(core.lastStatus(), ElecCore::Status::NoBranch);
  for (int head : {0, -3}) {
    core.clear();
    core.setHead(head);
    core.appendRow(0, 0, 1, 1, 1, 0);
    EXPECT_FALSE(core.calcCircuit().has_value());
    EXPECT_EQ(core.lastStatus(), ElecCore::Status::NoBranch);
  }
  // Fewer rows than announced: nothing to read for the missing ones.
  core.clear();
  core.setHead(5);
  for (const Row& r : cellLampLoop()) {
    core.appendRow(0, r.start, r.end, r.resistance, r.voltageSource, r.currentSource);
  }
  EXPECT_FALSE(core.calcCircuit().has_value());
  EXPECT_EQ(core.lastStatus(), ElecCore::Status::MissingRows);
  // More rows than announced: only the announced ones are read, nodes included.
  const auto plain = solveRows(core, cellLampLoop());
  ASSERT_TRUE(plain.has_value());
  core.clear();
  core.setHead(4);
  for (const Row& r : cellLampLoop()) {
    core.appendRow(0, r.start, r.end, r.resistance, r.voltageSource, r.currentSource);
  }
  core.appendRow(4, 2, 9, 1, 5, 0);
  const auto extra = core.calcCircuit();
  ASSERT_TRUE(extra.has_value());
  EXPECT_EQ(extra->allNotes, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(extra->Ib.size(), 4u);
  EXPECT_TRUE(listsAgree("Ib", extra->Ib, plain->Ib));
}

// The engine numbers a node for every terminal, including one that ends no branch (a meter's
// unused third terminal). Un holds only the nodes that end a row, so place i is allNotes[i],
// not node i.
TEST(ElecCoreFault, NodeThatEndsNoBranchShiftsNothing) {
  ElecCore core;
  const auto plain = solveRows(core, cellLampLoop());
  ASSERT_TRUE(plain.has_value());
  // The lamp's first terminal becomes node 4; node 2 ends no row.
  const auto gappy = solveRows(
      core, {{0, 1, 0.5, 1.5, 0}, {4, 3, 10, 0, 0}, {0, 4, kWire, 0, 0}, {3, 1, kWire, 0, 0}});
  ASSERT_TRUE(gappy.has_value());
  EXPECT_EQ(gappy->allNotes, (std::vector<int>{0, 1, 3, 4}));
  EXPECT_EQ(core.allNotes(), gappy->allNotes);
  EXPECT_EQ(core.nodeNum(), 4);
  ASSERT_EQ(gappy->Un.size(), 4u);
  EXPECT_FALSE(gappy->nodeVoltage(2).has_value());
  // Node 4 is now the reference: every voltage moves down by the old voltage of that node.
  const double shift = plain->Un[2];
  const std::pair<int, int> same[] = {{0, 0}, {1, 1}, {3, 3}, {4, 2}};
  for (const auto& [now, before] : same) {
    ASSERT_TRUE(gappy->nodeVoltage(now).has_value());
    EXPECT_TRUE(agrees(*gappy->nodeVoltage(now), plain->Un[static_cast<size_t>(before)] - shift))
        << "node " << now;
  }
  EXPECT_TRUE(agrees(gappy->Un[2], *gappy->nodeVoltage(3)));
  EXPECT_TRUE(listsAgree("Ib", gappy->Ib, plain->Ib));
}

// One solver serves every loop of every pass: nothing of one loop leaks into the next.
TEST(ElecCoreFault, ReuseKeepsNoState) {
  const std::vector<Row> large = {{0, 1, 0.5, 1.5, 0}, {2, 3, 10, 0, 0},    {4, 5, 20, 0, 0},
                                  {0, 2, kWire, 0, 0}, {3, 4, kWire, 0, 0}, {5, 1, kWire, 0, 0},
                                  {2, 5, 1e10, 0, 0}};
  ElecCore fresh;
  const auto expectedLarge = solveRows(fresh, large);
  const auto expectedSmall = solveRows(fresh, cellLampLoop());
  ASSERT_TRUE(expectedLarge && expectedSmall);
  ElecCore reused;
  for (int pass = 0; pass < 3; ++pass) {
    const auto a = solveRows(reused, large);
    const auto b = solveRows(reused, cellLampLoop());
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->Un, expectedLarge->Un);
    EXPECT_EQ(a->Ib, expectedLarge->Ib);
    EXPECT_EQ(b->Un, expectedSmall->Un);
    EXPECT_EQ(b->Ib, expectedSmall->Ib);
  }
}

// Collects what reaches the message handler while it is installed.
class MessageCapture {
 public:
  MessageCapture() {
    lines().clear();
    previous_ = qInstallMessageHandler(&MessageCapture::handle);
  }
  ~MessageCapture() { qInstallMessageHandler(previous_); }
  static QStringList& lines() {
    static QStringList captured;
    return captured;
  }

 private:
  static void handle(QtMsgType, const QMessageLogContext& context, const QString& text) {
    const QString category = QString::fromUtf8(context.category ? context.category : "");
    if (category.startsWith(QStringLiteral("lab.solver"))) {
      lines() << category + ": " + text;
    }
  }
  QtMessageHandler previous_;
};

class ElecCoreTrace : public ::testing::Test {
 protected:
  void TearDown() override { QLoggingCategory::setFilterRules(QString()); }
};

TEST_F(ElecCoreTrace, SilentByDefault) {
  MessageCapture capture;
  ElecCore core;
  ASSERT_TRUE(solveRows(core, cellLampLoop()).has_value());
  EXPECT_FALSE(solveRows(core, {{0, 1, 0, 1, 0}, {1, 0, 1, 0, 0}}).has_value());
  EXPECT_TRUE(MessageCapture::lines().isEmpty())
      << MessageCapture::lines().join('\n').toStdString();
}

TEST_F(ElecCoreTrace, CategoriesSwitchTheTraceOn) {
  ElecCore core;
  {
    QLoggingCategory::setFilterRules(QStringLiteral("lab.solver.debug=true"));
    MessageCapture capture;
    ASSERT_TRUE(solveRows(core, cellLampLoop()).has_value());
    const QString text = MessageCapture::lines().join('\n');
    EXPECT_TRUE(text.contains(QString::fromUtf8("开始进行电路计算")));
    EXPECT_TRUE(text.contains(QString::fromUtf8("节点数:4   支路数:4")));
    EXPECT_TRUE(text.contains(QStringLiteral("appendRow: (0,0,1,0.5,1.5,0)")));
    EXPECT_TRUE(text.contains(QString::fromUtf8("*****支路电流 Ib*****")));
    EXPECT_FALSE(text.contains(QString::fromUtf8("节点电导矩阵 Gn")));
  }
  {
    QLoggingCategory::setFilterRules(QStringLiteral("lab.solver.matrices.debug=true"));
    MessageCapture capture;
    ASSERT_TRUE(solveRows(core, cellLampLoop()).has_value());
    const QString text = MessageCapture::lines().join('\n');
    EXPECT_TRUE(text.contains(QString::fromUtf8("*****节点电导矩阵 Gn*****")));
    EXPECT_TRUE(text.contains(QString::fromUtf8("*****支路电压 Ub*****")));
    EXPECT_FALSE(text.contains(QString::fromUtf8("开始进行电路计算")));
  }
}

}  // namespace
}  // namespace simulation::test
