// Undo, redo and leaving the bench rebuild it from its own record: the same apparatus in the
// same states, wires on top, every junction back and none gained, one solve for the whole bench.

#include "ExperimentKit.h"

namespace experimentkit {
namespace {

class RebuildTest : public LabBench {
 protected:
  // A cell and a lamp wired into a loop (lamp lit), plus a third wire from the lamp's first
  // terminal to a free spot.
  void buildCircuit() {
    cell = add<DryBattery>(QStringLiteral("DryBattery"), {330, 1150});
    lamp = add<ElecLampAndHolder>(QStringLiteral("ElecLampAndHolder"), {1150, 500});
    ASSERT_TRUE(cell && lamp);
    wait(0.2);
    w1 = wire({250, 850}, terminal(*cell, "bposter0"), terminal(*lamp, "bposter0"));
    w2 = wire({800, 1300}, terminal(*cell, "bposter1"), terminal(*lamp, "bposter1"));
    w3 = wire({800, 300}, terminal(*lamp, "bposter0"), {700, 800});
    ASSERT_TRUE(w1 && w2 && w3);
    wait(0.5);
  }
  // Runs `rebuild`, then checks the bench against what it was before.
  void expectSameBench(const std::function<void()>& rebuild, const char* how) {
    const auto before = junctions();
    const auto records = state();
    QStringList kinds = classes();
    rebuild();
    wait(0.5);
    EXPECT_EQ(junctions(), before) << how;
    EXPECT_EQ(state(), records) << how;
    QStringList after = classes();
    // The wires stand above every other apparatus after a rebuild.
    const auto firstWire = after.indexOf(QStringLiteral("ElecWire"));
    for (qsizetype i = firstWire; firstWire >= 0 && i < after.size(); ++i) {
      EXPECT_EQ(after[i], QStringLiteral("ElecWire")) << how;
    }
    kinds.sort();
    after.sort();
    EXPECT_EQ(after, kinds) << how;
  }

  std::shared_ptr<DryBattery> cell;
  std::shared_ptr<ElecLampAndHolder> lamp;
  std::shared_ptr<ElecWire> w1, w2, w3;
};

TEST_F(RebuildTest, UndoRedoAndLeavingTheBenchGiveBackTheWiredBench) {
  buildCircuit();
  const int lit = lamp->brightnessFrame();
  EXPECT_GT(lit, 0);
  EXPECT_EQ(junctions().size(), 4u);  // one per joined terminal of the cell and the lamp
  expectSameBench([&] { undo(), redo(); }, "undo and redo");
  EXPECT_EQ(all<ElecLampAndHolder>().front()->brightnessFrame(), lit);
  expectSameBench(
      [&] {
        root->removeChild(bench);
        root->addChild(bench);
      },
      "leaving and re-entering");
}

TEST_F(RebuildTest, HeadsFreedOrLeftJoinedByADeleteComeBackAsTheyWere) {
  buildCircuit();
  // The lamp goes: w1's and w3's heads on its first terminal stay joined to each other, w2's
  // head on its second is free.
  bench->deleteEquipment(lamp->realer.lock(), false);
  lamp.reset();
  wait(0.2);
  const auto h1 = _BindingPoster::of(w1->h2_mc);
  const auto h3 = _BindingPoster::of(w3->h1_mc);
  ASSERT_TRUE(h1->isFriend(h3.get()));
  EXPECT_FALSE(_BindingPoster::of(w2->h2_mc)->hasFriends());
  EXPECT_EQ(w2->h2_mc->isNearToBinding, std::optional<bool>(false));
  // Resistors where the lamp stood: a terminal of each lies within snapping reach of the freed
  // heads.
  const auto nearHeads = [&](const QPointF& head) {
    const auto r = add<ElecResistance>(QStringLiteral("ElecResistance"), {1000, 700});
    if (!r) return r;
    const auto shell = r->realer.lock();
    const QPointF offset = head + QPointF(40, 30) - terminal(*r, "bposter0");
    shell->setPosition(shell->x() + offset.x(), shell->y() + offset.y());
    EXPECT_LT(QLineF(terminal(*r, "bposter0"), head).length(), 100.0);
    return r;
  };
  const auto resistor = nearHeads(stagePos(*w1->h2_mc));
  const auto other = nearHeads(stagePos(*w2->h2_mc));
  ASSERT_TRUE(resistor && other);
  // The moves need a snapshot of their own (the bench takes one at the end of a touch).
  Facade::getInstance().sendNotification(platform::mvc::Notification::withObject(
      AppStr::EQUIPMENT_PROPERTY_CHANGE,
      std::dynamic_pointer_cast<EquipmentShell>(other->realer.lock())));
  wait(0.2);
  expectSameBench([&] { undo(), redo(); }, "undo and redo after the delete");
  // The head-only junction is there, and nothing joined the resistor.
  bool headsJoined = false;
  for (const QStringList& j : junctions()) {
    EXPECT_FALSE(j.join(',').contains(resistor->uid)) << j.join(',').toStdString();
    EXPECT_FALSE(j.join(',').contains(other->uid)) << j.join(',').toStdString();
    headsJoined = headsJoined ||
                  (j.size() == 2 && j.join(',').contains(w1->uid) && j.join(',').contains(w3->uid));
  }
  EXPECT_TRUE(headsJoined);
  expectSameBench(
      [&] {
        root->removeChild(bench);
        root->addChild(bench);
      },
      "leaving and re-entering after the delete");
}

TEST_F(RebuildTest, ARebuildSolvesTheCircuitOnce) {
  buildCircuit();
  const auto passes = root->engine->fullPassCount();
  undo();
  EXPECT_EQ(root->engine->fullPassCount(), passes + 1);
  redo();
  EXPECT_EQ(root->engine->fullPassCount(), passes + 2);
  // Clearing the bench solves once too.
  Facade::getInstance().sendNotification(AppStr::CLEAR_PROJECT_NOTIFICATION);
  EXPECT_LE(root->engine->fullPassCount(), passes + 3);
  EXPECT_TRUE(parts().empty());
}

TEST_F(RebuildTest, EditingAnOptionNeverRewritesAnOlderSnapshot) {
  const auto resistor = add<ElecResistance>(QStringLiteral("ElecResistance"), {800, 600});
  ASSERT_TRUE(resistor && resistor->numerical);
  const auto shell = std::dynamic_pointer_cast<EquipmentShell>(resistor->realer.lock());
  const auto original = resistor->numerical->items.first();
  // The panel replaces the first option in place and applies it.
  shell->setNumericalItem(0, {QStringLiteral("33Ω"), {33}});
  shell->setDeassignData({33});
  Facade::getInstance().sendNotification(
      platform::mvc::Notification::withObject(AppStr::EQUIPMENT_PROPERTY_CHANGE, shell));
  ASSERT_EQ(proxy->undoArray.size(), 2);
  undo();
  const auto back = all<ElecResistance>();
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back.front()->numerical->items.first(), original);
  EXPECT_NE(back.front()->Resistance, 33.0);
  redo();
  EXPECT_EQ(all<ElecResistance>().front()->numerical->items.first().label, "33Ω");
  EXPECT_DOUBLE_EQ(all<ElecResistance>().front()->Resistance, 33.0);
}

TEST_F(RebuildTest, RepairingALampRestoredBurntMarksTheSnapshotItCameFrom) {
  lamp = add<ElecLampAndHolder>(QStringLiteral("ElecLampAndHolder"), {900, 600});
  ASSERT_TRUE(lamp);
  // A snapshot in which the lamp is burnt, then one more change.
  QVariantList burnt = bench->getEquipmentShellDataArray();
  QVariantMap record = burnt.first().toMap();
  record.insert(QStringLiteral("isDamage"), true);
  burnt[0] = record;
  Facade::getInstance().sendNotification(AppStr::UNDO_RESTORE_COMMAND, burnt,
                                         AppStr::SAVE_RESTORE_UNDO);
  add<ElecResistance>(QStringLiteral("ElecResistance"), {300, 600});
  undo();
  wait(2.0);
  auto restored = all<ElecLampAndHolder>();
  ASSERT_EQ(restored.size(), 1u);
  EXPECT_TRUE(restored.front()->isDamage);
  const auto stored = physics::data::BenchSnapshot::records(proxy->undoArray.last());
  EXPECT_EQ(stored.first().toMap().value("isDamage"), QVariant(true));

  std::dynamic_pointer_cast<EquipmentShell>(restored.front()->realer.lock())->repair();
  EXPECT_FALSE(restored.front()->isDamage);
  EXPECT_EQ(physics::data::BenchSnapshot::records(proxy->undoArray.last())
                .first()
                .toMap()
                .value("isDamage"),
            QVariant(false));
  // Away and back to that snapshot: the lamp comes back whole.
  redo();
  undo();
  wait(2.0);
  EXPECT_FALSE(all<ElecLampAndHolder>().front()->isDamage);
  EXPECT_FALSE(all<ElecLampAndHolder>().front()->tisi()->parent());
}

}  // namespace
}  // namespace experimentkit
