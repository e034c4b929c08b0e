/*
 * Drives the bench through the same notifications the application sends and checks what is left on
 * it afterwards. A typical test places apparatus with put() or drop(), sends a notification or
 * taps, then reads order(), snapshots(), soundsPlayed() and the panel in bench->minSet. Together
 * the tests cover deletion, names that make no apparatus, property panels, emptying and rebuilding
 * the bench, and the mediator's screen set-up. put() adds apparatus without a sound, while drop()
 * goes through the add command with its sound and snapshot, so the expected counts depend on which
 * of the two a test used.
 */
#include "BenchKit.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "physics/Locale.h"
#include "physics/core/MagCore.h"
#include "physics/data/BenchSnapshot.h"
#include "physics/data/ExperimentData.h"
#include "physics/mediator/EquipmentDeleteStr.h"
#include "physics/view/SettingToolView.h"
#include "physics/view/property/MinPropertySet.h"
#include "physics/view/property/PropertySet.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Sprite.h"
#include "support/ExpectUncaughtError.h"

namespace benchkit {
namespace {

using physics::AppStr;
using physics::mediator::BodyMediator;
using physics::mediator::EquipmentDeleteStr;
using physics::view::property::MinPropertySet;
using physics::view::property::PropertySet;
using platform::mvc::Facade;
using platform::mvc::Notification;

// The object travels in a std::any, which keeps the exact static type it was given. That is why
// callers wrap an apparatus as std::shared_ptr<DisplayObject> before sending it: a shared_ptr<Box>
// would be a different type to whoever casts the value back out.
void send(const QString& name, std::any object = {}, const QString& type = {},
          const QVariant& body = {}) {
  Facade::getInstance().sendNotification(
      Notification::withObject(name, std::move(object), type, body));
}

// ---- Deleting ----

struct DeleteCase {
  // Also becomes the suffix of the test name, so it must be unique among the cases and limited to
  // letters, digits and underscores.
  const char* label;
  // GoogleTest finds this by argument-dependent lookup and prints the label on failure; without it
  // the case would be dumped as raw bytes.
  friend void PrintTo(const DeleteCase& c, std::ostream* os) { *os << c.label; }
  bool byApparatus;  // the apparatus instead of its shell
  QString type;
  bool sound;
  // True where a snapshot is expected, taken while the doomed apparatus is still on the bench.
  bool snapshotBefore;
};

class DeleteTest : public BenchTest, public ::testing::WithParamInterface<DeleteCase> {};

// Runs once per deletion type. A second apparatus stays on the bench throughout, so a delete that
// removed too much would show up in order().
TEST_P(DeleteTest, DeletesByTypeRules) {
  const DeleteCase& c = GetParam();
  auto doomed = put(std::make_shared<OptionBox>(), 300, 300);
  auto keep = put(std::make_shared<Box>(), 800, 300);
  // Taken before the delete, because shellOf() goes through the apparatus' realer link, which
  // deletion clears. The pointer also keeps the shell alive for the last two checks.
  const auto shell = shellOf(doomed);
  if (c.byApparatus) {
    send(AppStr::DEL_ONE_EQUIPMENT, std::shared_ptr<DisplayObject>(doomed), c.type);
  } else {
    send(AppStr::DEL_ONE_EQUIPMENT, shell, c.type);
  }
  EXPECT_EQ(order(), (std::vector<std::shared_ptr<DisplayObject>>{keep}));
  EXPECT_EQ(soundsPlayed(), c.sound ? QStringList{"delete_sound"} : QStringList{});
  // An ASSERT, since front() below must not run on an empty list.
  ASSERT_EQ(snapshots().size(), c.snapshotBefore ? 1u : 0u);
  if (c.snapshotBefore) {
    EXPECT_EQ(snapshots().front().size(), 2);  // still holds it
  }
  EXPECT_TRUE(shell->hasLeftStage());
  // The link is cut from the shell's side too, although the test still holds both objects.
  EXPECT_EQ(shell->apparatus(), nullptr);
}

// The first two cases differ only in whether the shell or its apparatus is sent, and expect the
// same result. An empty type plays the sound without a snapshot, SAVE_NONE does neither, and
// SAVE_DATA does both.
INSTANTIATE_TEST_SUITE_P(
    Types, DeleteTest,
    ::testing::Values(DeleteCase{"Shell", false, {}, true, false},
                      DeleteCase{"Apparatus", true, {}, true, false},
                      DeleteCase{"SaveNone", false, EquipmentDeleteStr::SAVE_NONE, false, false},
                      DeleteCase{"SaveData", false, EquipmentDeleteStr::SAVE_DATA, true, true}),
    [](const auto& info) { return std::string(info.param.label); });

// Sends four requests, of which one sound in all is expected. The first carries SAVE_DATA, so the
// empty snapshot list at the end also shows that a request for a foreign object does not save the
// bench.
TEST_F(BenchTest, DeleteOfWhatIsNotOnTheBenchDoesNothing) {
  auto box = put(std::make_shared<Box>(), 300, 300);
  const auto loose = std::make_shared<Box>();
  send(AppStr::DEL_ONE_EQUIPMENT, std::shared_ptr<DisplayObject>(loose),
       EquipmentDeleteStr::SAVE_DATA);
  // The quad is a child of the apparatus, not the apparatus itself.
  send(AppStr::DEL_ONE_EQUIPMENT, std::shared_ptr<DisplayObject>(box->body));
  // Holding the shell keeps it alive, so the second send below carries a real object that has
  // merely left the bench.
  const auto gone = shellOf(box);
  send(AppStr::DEL_ONE_EQUIPMENT, gone);
  send(AppStr::DEL_ONE_EQUIPMENT, gone);  // no longer on the bench
  EXPECT_TRUE(order().empty());
  EXPECT_EQ(soundsPlayed(), QStringList{"delete_sound"});
  EXPECT_TRUE(snapshots().empty());
}

// Separates what deletion must release (listeners, pictures, the links between shell and
// apparatus) from what other holders may still read. The panel, an older snapshot and the test's
// own pointers play those holders.
TEST_F(BenchTest, DeletedApparatusReleasesItsOwnPartsButStaysReadableForItsHolders) {
  auto box = put(std::make_shared<OptionBox>(), 300, 300);
  const auto shell = shellOf(box);
  tap(350, 350);  // opens the option panel for it and takes a snapshot
  const auto panel = std::dynamic_pointer_cast<PropertySet>(bench->minSet);
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->currentEquipmentShell(), shell);
  const QVariantList older = snapshots().back();
  // This is the pointer, not a copy, so the check on the snapshot's list can compare identity.
  const auto list = box->numerical;
  const QString uid = box->uid;

  send(AppStr::DEL_ONE_EQUIPMENT, shell, EquipmentDeleteStr::SAVE_NONE);

  // Its own listeners and pictures are released ...
  EXPECT_TRUE(box->isDisposed());
  // Disposal reaches the children as well as the apparatus itself.
  EXPECT_TRUE(box->body->isDisposed());
  EXPECT_FALSE(box->hasEventListener(platform::display::Event::TOUCH));
  EXPECT_FALSE(shell->hasEventListener(platform::display::Event::TOUCH));
  EXPECT_EQ(box->container.lock(), nullptr);
  EXPECT_EQ(box->realer.lock(), nullptr);
  // ... while what others hold stays readable: the apparatus itself, the option list an older
  // snapshot shares, and the shell a panel pointed at, which reads as none once it is dropped.
  EXPECT_EQ(box->uid, uid);
  // The record carries the list by shared pointer, so the snapshot hands back the very object the
  // apparatus used. Clearing its items on deletion would therefore damage the undo history.
  const auto shared =
      experimentalApparatus::NumericalList::fromVariant(older[0].toMap().value("numerical"));
  EXPECT_EQ(shared, list);
  ASSERT_NE(shared, nullptr);
  EXPECT_EQ(shared->items.size(), 2);
  EXPECT_EQ(shared->items[1].label, "10Ω");
  // Expires only if nothing else, the panel included, still owns the shell.
  std::weak_ptr<EquipmentShell> weakShell = shell;
  const_cast<std::shared_ptr<EquipmentShell>&>(shell).reset();
  EXPECT_TRUE(weakShell.expired());
  EXPECT_EQ(panel->currentEquipmentShell(), nullptr);
}

// ---- Names that make no apparatus ----

TEST_F(BenchTest, UnknownOrForbiddenNamesAddNothingAndPrompt) {
  testsupport::ExpectUncaughtError expected;  // each refused name is reported
  const QStringList names{
      QStringLiteral("experimentalApparatus.Electricity::NoSuchThing"),  // unknown
      kPanelName,                                                        // a property panel
      physics::core::MagCore::QUALIFIED_NAME,                            // the singleton
      kThrowing};                                                        // fails to build
  // Each pass clears the collected errors and the prompt first, so the report and the prompt
  // checked below belong to the current name and not to the one before.
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    uncaught.clear();
    physics::command::AlertViewCommand::resetForTests();
    EXPECT_EQ(drop(name, QPointF(500, 600)), nullptr);
    EXPECT_TRUE(order().empty());
    EXPECT_TRUE(snapshots().empty());
    EXPECT_TRUE(soundsPlayed().isEmpty());
    expectPrompt(physics::Locale::getInstance().getProperty(BodyView::UNKNOWN_EQUIPMENT_KEY));
    EXPECT_FALSE(uncaught.isEmpty());  // and a log line
  }
  // Neither a name nor an apparatus: nothing to add.
  EXPECT_EQ(drop(QString(), QPointF(500, 600)), nullptr);
  // Counts over the whole test: none of the refused adds, the nameless one included, left a
  // snapshot.
  EXPECT_TRUE(snapshots().empty());
}

// Hands the rebuild four entries, of which one is usable. The bad ones must be passed over without
// stopping the rebuild or leaving an empty shell behind.
TEST_F(BenchTest, RebuildSkipsRecordsOfUnknownClasses) {
  testsupport::ExpectUncaughtError expected;  // each skipped record is reported
  auto box = put(std::make_shared<Box>(), 100, 200);
  // The box is still on the bench when the rebuild starts, so the single shell expected afterwards
  // also shows that a rebuild replaces the contents and does not add to them.
  QVariantList snapshot = bench->getEquipmentShellDataArray();
  snapshot.append(QVariantMap{{"classType", "benchtest.Apparatus::Gone"}, {"x", 5}, {"y", 5}});
  snapshot.append(QVariantMap{{"classType", kPanelName}});
  snapshot.append(QVariant());  // an empty entry
  bench->updateEquipmentContainer(snapshot);
  ASSERT_EQ(bench->getEquipmentShellArray().size(), 1u);
  EXPECT_EQ(at(*bench->getEquipmentShellArray().front()), QPointF(100, 200));
  // One report and one prompt for each of the two records that make nothing.
  EXPECT_EQ(uncaught.size(), 2);
  expectPrompt(physics::Locale::getInstance().getProperty(BodyView::UNKNOWN_EQUIPMENT_KEY));
}

// Tries a name that belongs to an apparatus and one that belongs to nothing. Neither may end up in
// bench->minSet or be handed out by the mediator on a later request.
TEST_F(BenchTest, PanelNameThatIsNoPanelShowsNothingAndCachesNothing) {
  testsupport::ExpectUncaughtError expected;  // each refused panel is reported
  for (const QString& name : {kBox, QStringLiteral("benchtest.Panels::Missing")}) {
    SCOPED_TRACE(name.toStdString());
    auto box = put(std::make_shared<CustomPanelBox>(), 300, 300);
    box->panelClass = name;
    tap(350, 350);
    EXPECT_EQ(bench->minSet, nullptr);
    EXPECT_EQ(mediator->getCustomPropertySet(name), nullptr);
    // Clears the bench for the next pass, which places its box at the same spot.
    bench->equipmentRemoveChildren();
  }
}

// ---- Panels ----

TEST_F(BenchTest, CommonPanelStandsAtTheAnchorPlusTheDeleteOffset) {
  auto box = put(std::make_shared<Box>(), 600, 700);
  box->delOffset = QPointF(15, -5);
  shellOf(box)->propertySetData["propertySetX"] = 40.0;
  shellOf(box)->propertySetData["propertySetY"] = 10.0;
  tap(650, 750);
  const auto panel = std::dynamic_pointer_cast<MinPropertySet>(bench->minSet);
  ASSERT_NE(panel, nullptr);
  // Shell position, anchor and delete offset add up: 600 + 40 + 15 = 655 and 700 + 10 - 5 = 705.
  EXPECT_EQ(at(*panel), QPointF(655, 705));
  EXPECT_TRUE(panel->isUpright());
  EXPECT_EQ(panel->currentEquipmentShell(), shellOf(box));
}

TEST_F(BenchTest, CommonPanelWithoutAnchorGoesToTheTopCentre) {
  // An apparatus of the bench's base class has no anchor.
  struct Bare : experimentalApparatus::EABase {
    // The width is odd on purpose of the check below: half of 301 is 150.5, and the expected
    // position uses 150.
    Bare() { addChild(std::make_shared<Quad>(301, 80, Qt::gray)); }
  };
  const auto shell = bench->addEquipmentShell(std::make_shared<Bare>());
  shell->setPosition(600, 700);
  tap(650, 750);
  ASSERT_NE(bench->minSet, nullptr);
  EXPECT_EQ(at(*bench->minSet), QPointF(600 + 150, 700));
}

TEST_F(BenchTest, PanelThatWouldReachUnderTheHeaderOpensDownwards) {
  // Places the shell's top at 172, only 60 below the 112 at which the equipment tool view starts,
  // so a panel opening upwards has too little room.
  auto box = put(std::make_shared<Box>(), 600, 112 + 60);
  // Fetched before the tap; the checks rely on the mediator giving the bench this same instance
  // when the tap opens the panel.
  const auto small = std::dynamic_pointer_cast<MinPropertySet>(
      mediator->getCustomPropertySet(BodyMediator::DEFAULT_PROPERTY_SET));
  tap(650, 200);
  EXPECT_FALSE(small->isUpright());
  // 172 is the shell's top and 100 the default height of a Box, so the panel is placed its own
  // background height below the box's lower edge.
  EXPECT_EQ(small->y(), 172 + 100 + small->bgH());
}

// One panel instance serves several shells, so everything it shows has to be loaded from the
// shell's propertySetData at each tap. The test taps the first box, the second, then the first
// again, with a page slide under way at each change.
TEST_F(BenchTest, OptionPanelRestoresThePageAndTheInputsOfItsShell) {
  auto box = put(std::make_shared<OptionBox>(), 600, 700);
  box->proSet = QPointF(100, -20);
  const auto shell = bench->addEquipmentShell(std::make_shared<OptionBox>());
  shell->setPosition(1000, 700);
  shellOf(box)->propertySetData["propertyOverlayX"] = -376.0;
  shellOf(box)->propertySetData["textInput1Text"] = "12";
  shellOf(box)->propertySetData["textInput2Text"] = "3.5";
  // The anchor was copied when the shell reached the stage, before proSet changed here.
  shellOf(box)->propertySetData["propertySetX"] = 100.0;
  shellOf(box)->propertySetData["propertySetY"] = -20.0;
  tap(650, 750);
  const auto panel = std::dynamic_pointer_cast<PropertySet>(bench->minSet);
  ASSERT_NE(panel, nullptr);
  // 600 + 100 = 700 and 700 - 20 = 680, from the shell position and the stored anchor.
  EXPECT_EQ(at(*panel), QPointF(700, 680));
  EXPECT_EQ(panel->propertyOverlay->x(), -376);
  EXPECT_EQ(panel->textInput1->text(), "12");
  EXPECT_EQ(panel->textInput2->text(), "3.5");
  // The same panel serves the next apparatus with that one's state; a page slide still running
  // for the first one is stopped.
  panel->cancelTriggered();
  // Leaves the slide part way, so the next tap meets a running animation.
  platform::anim::Juggler::main().advanceTime(0.1);
  tap(1050, 750);
  EXPECT_EQ(bench->minSet, panel);
  EXPECT_EQ(panel->currentEquipmentShell(), shell);
  // The second shell has stored neither a page nor any text, so the panel must fall back to the
  // first page and empty inputs and not keep what the first box showed.
  EXPECT_EQ(panel->propertyOverlay->x(), 0);
  EXPECT_EQ(panel->textInput1->text(), "");
  panel->editTriggered();
  platform::anim::Juggler::main().advanceTime(0.1);
  tap(650, 750);
  // Long enough for a slide left running to move the overlay visibly before the check. The
  // expected 0 differs from the -376 set at the start because cancelTriggered() ran on this shell
  // in between.
  platform::anim::Juggler::main().advanceTime(1.0);
  EXPECT_EQ(panel->currentEquipmentShell(), shellOf(box));
  EXPECT_EQ(panel->propertyOverlay->x(), 0) << "the slide of the other apparatus ran on";
}

TEST_F(BenchTest, ApparatusNamingTheSamePanelShareOneInstance) {
  auto a = put(std::make_shared<CustomPanelBox>(), 300, 300);
  auto b = put(std::make_shared<CustomPanelBox>(), 900, 300);
  a->panelClass = b->panelClass = kPanelName;
  tap(350, 350);
  const auto first = bench->minSet;
  tap(950, 350);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(bench->minSet, first);
  // A panel named by an apparatus is kept apart from the default one, which the call without a
  // name returns.
  EXPECT_NE(first, mediator->getCustomPropertySet());
  EXPECT_EQ(std::dynamic_pointer_cast<MinPropertySet>(first)->currentEquipmentShell(), shellOf(b));
  // The shared panel follows the apparatus tapped last: b stands at x = 900 and has no anchor
  // offset.
  EXPECT_EQ(first->x(), 900);
}

// ---- New, clear, rebuild ----

TEST_F(BenchTest, NewAndClearEmptyTheBenchAndTheStacksButKeepHardware) {
  for (const QString& name :
       {AppStr::NEW_PROJECT_NOTIFICATION, AppStr::CLEAR_PROJECT_NOTIFICATION}) {
    SCOPED_TRACE(name.toStdString());
    // Each pass adds its own hardware. As hardware survives the clearing, the second pass still
    // finds the wrapper of the first, so the lookup below takes the last child with index -1.
    const auto hardware = std::make_shared<Box>();
    bench->add_hardware(hardware);
    put(std::make_shared<Box>(), 300, 300);
    undoProxy->undoArray = {QVariantList{}};
    undoProxy->restoreArray = {QVariantList{}};
    // An empty list still makes a valid QVariant, so isValid() can tell a cleared field from one
    // that holds a snapshot without records.
    undoProxy->undoArrayShift = QVariantList{};
    send(name);
    EXPECT_TRUE(order().empty());
    EXPECT_TRUE(undoProxy->undoArray.isEmpty());
    EXPECT_TRUE(undoProxy->restoreArray.isEmpty());
    EXPECT_FALSE(undoProxy->undoArrayShift.isValid());
    EXPECT_FALSE(bench->settingToolView->undoEnabled());
    EXPECT_FALSE(bench->settingToolView->redoEnabled());
    EXPECT_TRUE(snapshots().empty());
    // Hardware stays, wrapped with its apparatus as component.
    const auto wrapper = std::dynamic_pointer_cast<experimentalApparatus::utils::DynamicSprite>(
        bench->hardwareContainer()->getChildAt(-1));
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(wrapper->component.lock(), hardware);
  }
}

// Goes through drop, snapshot and undo. The wire is dropped first and so lies at the bottom; only
// the rebuild can bring it to the top, which makes the reordering visible.
TEST_F(BenchTest, UndoRebuildPutsWiresOnTopAndRefreshesTheButtons) {
  if (!std::dynamic_pointer_cast<WireRecord>(
          physics::utils::ClassRegister::instance().createApparatus(kWireBlue))) {
    GTEST_SKIP() << "the wire name belongs to the application's wire";
  }
  drop(kWireBlue, QPointF(500, 600));
  drop(kOption, QPointF(900, 600));
  const auto options = std::dynamic_pointer_cast<OptionBox>(order().back());
  // Selects an entry other than the default, so the comparison of the lists further down also
  // covers the restored selection.
  options->numerical->index = 1;
  const QVariantList snapshot = bench->getEquipmentShellDataArray();
  ASSERT_EQ(snapshot.size(), 2);

  undoProxy->undoArray = {snapshot};
  send(AppStr::REDO_UNDO_DATE_UPDATE, {}, AppStr::UNDO, snapshot);
  const auto shells = bench->getEquipmentShellArray();
  ASSERT_EQ(shells.size(), 2u);
  EXPECT_NE(std::dynamic_pointer_cast<OptionBox>(shells[0]->apparatus()), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<WireRecord>(shells[1]->apparatus()), nullptr);
  // A drop centres the 200 x 100 box on its point: 900 - 100 = 800 and 600 - 50 = 550. The wire
  // has a drop offset of (-92, 0) instead, which gives 500 - 92 = 408 and leaves y at 600.
  EXPECT_EQ(at(*shells[0]), QPointF(800, 550));
  EXPECT_EQ(at(*shells[1]), QPointF(408, 600));
  // The rebuilt apparatus takes a copy of the record's option list: editing it never reaches
  // the record.
  ASSERT_NE(shells[0]->numerical(), nullptr);
  // The first check compares pointers, the second the contents: equal lists in separate objects.
  EXPECT_NE(shells[0]->numerical(), options->numerical);
  EXPECT_EQ(*shells[0]->numerical(), *options->numerical);
  EXPECT_TRUE(bench->settingToolView->undoEnabled());
  EXPECT_FALSE(bench->settingToolView->redoEnabled());
  // No drop point, no sound; no snapshot from a rebuild.
  EXPECT_EQ(soundsPlayed(), (QStringList{"tuo_chu_dong_xi", "tuo_chu_dong_xi"}));
  // Both snapshots come from the two drops above, as do the two sounds.
  EXPECT_EQ(snapshots().size(), 2u);

  // Another type only refreshes; an undo to none empties the bench.
  send(AppStr::REDO_UNDO_DATE_UPDATE, {}, {}, snapshot);
  EXPECT_EQ(bench->getEquipmentShellArray().size(), 2u);
  send(AppStr::REDO_UNDO_DATE_UPDATE, {}, AppStr::UNDO);
  EXPECT_TRUE(order().empty());
}

// Fills every place where the old session's work could survive (the bench, both stacks, the
// shifted entry and the mediator's stash) before logging out.
TEST_F(BenchTest, LogoutEmptiesTheBenchTheStacksAndTheStashAndRenewsTheExperimentId) {
  put(std::make_shared<Box>(), 300, 300);
  undoProxy->undoArray = {QVariantList{}, QVariantList{}};
  undoProxy->restoreArray = {QVariantList{}};
  undoProxy->undoArrayShift = QVariantList{};
  mediator->equipmentShellDataArray = QVariantList{QVariantMap{{"classType", kBox}}};
  // A known value, so that the check below can tell a renewed id from the old one.
  physics::data::ExperimentData::setNAME("1000");
  send(AppStr::LOGIN_OUT);
  EXPECT_TRUE(order().empty());
  // The next user can neither undo into this bench nor save over this experiment.
  EXPECT_TRUE(undoProxy->undoArray.isEmpty());
  EXPECT_TRUE(undoProxy->restoreArray.isEmpty());
  EXPECT_FALSE(undoProxy->undoArrayShift.isValid());
  EXPECT_FALSE(mediator->equipmentShellDataArray.isValid());
  EXPECT_NE(physics::data::ExperimentData::NAME(), "1000");
  EXPECT_FALSE(bench->settingToolView->undoEnabled());
  EXPECT_TRUE(snapshots().empty());
}

TEST_F(BenchTest, PropertyChangeTakesASnapshot) {
  auto box = put(std::make_shared<OptionBox>(), 300, 300);
  send(AppStr::EQUIPMENT_PROPERTY_CHANGE, shellOf(box));
  ASSERT_EQ(snapshots().size(), 1u);
  // One record, for the single apparatus on the bench.
  EXPECT_EQ(snapshots().front().size(), 1);
}

// Relies on the fixture having registered the mediator already. It then removes that mediator to
// show that the bridge stops handing out the bench.
TEST_F(BenchTest, MediatorRegistersTheBenchMediatorsAndSetsUpTheScreen) {
  Facade& facade = Facade::getInstance();
  EXPECT_TRUE(facade.hasMediator("SettingToolMediator"));
  EXPECT_TRUE(facade.hasMediator("EquipmentToolMediator"));
  EXPECT_TRUE(facade.hasMediator("baseEquipmentMediator"));
  EXPECT_EQ(bench->equipmentToolView->y(), 112);
  EXPECT_EQ(bench->equipmentToolView->x(), 2048 - 474);
  EXPECT_EQ(bench->circuitDiagramView->y(), 142);
  // The buttons follow the (empty) stacks from the first showing.
  EXPECT_FALSE(bench->settingToolView->undoEnabled());
  EXPECT_EQ(physics::PhysicsBridge::getContainerView(), bench);
  // Gives the bridge one shell to report, so that the empty array after the removal is a real
  // change.
  put(std::make_shared<Box>(), 0, 0);
  EXPECT_EQ(physics::PhysicsBridge::getEquipmentShellArray().size(), 1u);
  facade.removeMediator(BodyMediator::NAME);
  EXPECT_EQ(physics::PhysicsBridge::getContainerView(), nullptr);
  EXPECT_TRUE(physics::PhysicsBridge::getEquipmentShellArray().empty());
}

// Leaving the stage turns the shells into records in the mediator's stash, and coming back
// rebuilds them. The fixture's own pointer keeps the bench alive in between.
TEST_F(BenchTest, BenchOffTheStageIsStashedAndRebuiltOnReturn) {
  put(std::make_shared<Box>(), 300, 300);
  drop(kOption, QPointF(900, 650));
  root->removeChild(bench);
  EXPECT_EQ(physics::data::BenchSnapshot::records(mediator->equipmentShellDataArray).size(), 2);
  EXPECT_TRUE(order().empty());
  root->addChild(bench);
  const auto shells = bench->getEquipmentShellArray();
  ASSERT_EQ(shells.size(), 2u);
  EXPECT_EQ(at(*shells[0]), QPointF(300, 300));
  // The drop at (900, 650) put the top-left corner at (800, 600), and the rebuild must return it
  // there without applying the centring a second time.
  EXPECT_EQ(at(*shells[1]), QPointF(800, 600));
  EXPECT_NE(std::dynamic_pointer_cast<OptionBox>(shells[1]->apparatus()), nullptr);
}

// The notification's body is the wanted visibility: false slides the board out, true brings it
// back. The clock is advanced by hand, so each 0.25 s step has to complete a slide.
TEST_F(BenchTest, BlackboardSlidesOutAndBack) {
  send(AppStr::LOGO_BUTTON_TRIGGERED, {}, {}, false);
  platform::anim::Juggler::main().advanceTime(0.25);
  // Moved up by its full height, the board ends exactly at the stage's top edge.
  EXPECT_EQ(bench->circuitDiagramView->y(), -bench->circuitDiagramView->height());
  send(AppStr::LOGO_BUTTON_TRIGGERED, {}, {}, true);
  platform::anim::Juggler::main().advanceTime(0.25);
  EXPECT_EQ(bench->circuitDiagramView->y(), 142);
}

// The plain box is added later and so starts above the tree; without the raise it would be the
// last in order().
TEST_F(BenchTest, SortEquipmentDepthRaisesATree) {
  auto tree = put(std::make_shared<TreeBox>(), 0, 0);
  auto box = put(std::make_shared<Box>(), 300, 0);
  send(AppStr::SORT_EQUIPMENT_DEPTH, std::shared_ptr<DisplayObject>(tree));
  EXPECT_EQ(order().back(), tree);
  (void)box;
}

}  // namespace
}  // namespace benchkit
