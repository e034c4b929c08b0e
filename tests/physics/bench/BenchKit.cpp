/*
 * Builds a complete bench for the bench tests and offers the steps they share. SetUp replaces the
 * clock, the resources and the error handler, then wires proxy, commands, mediator and view
 * through the facade, so that a dropped item takes the notification route into the bench. The
 * touch helpers move the manual clock before each touch, which keeps timing exact. Sounds are read
 * back from the recorded error texts. TearDown has to undo the shared state, since it outlives the
 * test.
 */
#include "BenchKit.h"

#include <QRegularExpression>
#include <stdexcept>

#include "physics/view/property/MinPropertySet.h"

namespace benchkit {

using physics::AppStr;
using platform::mvc::Facade;

void registerTestClasses() {
  auto& registry = physics::utils::ClassRegister::instance();
  registry.registerApparatus<Box>(kBox);
  registry.registerApparatus<FootholdBox>(kFoothold);
  registry.registerApparatus<TestWire>(kWire);
  registry.registerApparatus<OptionBox>(kOption);
  // Taken by the application's own blue wire once that is registered; tests check.
  registry.registerApparatus<WireRecord>(kWireBlue);
  // The return type is spelled out because the body only throws; without it the lambda would
  // return void and not fit as a factory.
  registry.registerApparatus(kThrowing, []() -> std::shared_ptr<experimentalApparatus::EABase> {
    throw std::runtime_error("the apparatus cannot be built");
  });
  registry.registerPropertyPanel<physics::view::property::MinPropertySet>(kPanelName);
}

void BenchTest::SetUp() {
  Facade::reset();
  clock = std::make_shared<platform::anim::ManualClock>(1000);
  // Set before the juggler, proxy and views are used, so that no part of the bench starts on real
  // time.
  platform::anim::Clock::setCurrent(clock);
  platform::anim::Juggler::main().purge();
  physics::manager::RManager::setInstanceForTests(std::make_shared<SilentResources>());
  AppStr::H = 1536;
  AppStr::HEADER_VIEW_HEIGHT = 112;
  AppStr::VOLUME = 1;
  registerTestClasses();
  // The list is shared between tests, so snapshots of an earlier test are dropped here.
  pushedSnapshots().clear();
  physics::command::AlertViewCommand::resetForTests();
  // The handler captures this fixture, which is why TearDown clears it before anything else.
  platform::device::UncaughtErrors::setHandler([this](const QString& text) { uncaught << text; });

  Facade& facade = Facade::getInstance();
  undoProxy = std::make_shared<physics::model::PhysicsDataProxy>();
  facade.registerProxy(undoProxy);
  facade.registerCommand<RecordingUndoCommand>(AppStr::UNDO_RESTORE_COMMAND);
  facade.registerCommand<physics::command::AddEquipmentToShellCommand>(
      AppStr::ADD_EQUIPMENT_TO_EQUIPMENT_SHELL);

  stage = std::make_shared<platform::display::Stage>(2048, 1536);
  root = std::make_shared<platform::display::Sprite>();
  stage->addChild(root);
  bench = std::make_shared<BodyView>();
  mediator = std::make_shared<physics::mediator::BodyMediator>(bench);
  // The mediator is registered before the bench joins the stage, so it is already listening when
  // the view appears.
  facade.registerMediator(mediator);
  root->addChild(bench);
}

void BenchTest::TearDown() {
  platform::device::UncaughtErrors::setHandler({});
  // Ends touches a test left open while the views they point at still exist.
  stage->cancelTouches();
  root->removeChildren();
  Facade::reset();
  physics::command::AlertViewCommand::resetForTests();
  platform::anim::Juggler::main().purge();
  physics::manager::RManager::setInstanceForTests(nullptr);
  platform::anim::Clock::setCurrent(nullptr);
}

void BenchTest::expectPrompt(const QString& text) {
  using physics::command::AlertViewCommand;
  // The prompt box must be the alert now shown, carry this text, and still have its timer pending;
  // call this before the clock passes the prompt's time.
  const auto box = AlertViewCommand::promptsAlertView();
  EXPECT_EQ(AlertViewCommand::alertViewAbstract(), box) << "the prompt box is not shown";
  EXPECT_EQ(box->bodyTextField()->text(), text);
  EXPECT_TRUE(AlertViewCommand::hasPendingPromptTimer()) << "a prompt of 1000 ms";
}

// Sends the same notification as the program and returns the new shell, or null if the bench did
// not grow, for instance when the apparatus was refused.
std::shared_ptr<EquipmentShell> BenchTest::drop(const QString& definitionName,
                                                std::optional<QPointF> point, double dragDistance,
                                                std::optional<bool> playSound) {
  QVariantMap body{{QStringLiteral("definitionName"), definitionName},
                   {QStringLiteral("dragDistance"), dragDistance}};
  // Optional values are left out of the body altogether, so the command sees a missing key and
  // uses its own default.
  if (point) body.insert(QStringLiteral("footholdGlobalPoint"), *point);
  if (playSound) body.insert(QStringLiteral("playSound"), *playSound);
  const auto before = bench->getEquipmentShellArray().size();
  Facade::getInstance().sendNotification(AppStr::ADD_EQUIPMENT_TO_EQUIPMENT_SHELL, body);
  const auto shells = bench->getEquipmentShellArray();
  // A new shell is taken to be the last in the list, so the count before and after decides whether
  // back() is the new one.
  return shells.size() > before ? shells.back() : nullptr;
}

void BenchTest::began(double x, double y, qint64 afterMs) {
  // The clock moves first, so the touch happens afterMs later than the previous one.
  clock->advance(afterMs);
  stage->touchBegan(1, x, y);
}

void BenchTest::moved(double x, double y, qint64 afterMs) {
  clock->advance(afterMs);
  stage->touchMoved(1, x, y);
}

void BenchTest::ended(double x, double y, qint64 afterMs) {
  clock->advance(afterMs);
  stage->touchEnded(1, x, y);
}

void BenchTest::dragTo(QPointF from, QPointF to, int steps) {
  began(from.x(), from.y());
  for (int i = 1; i <= steps; ++i) {
    // From 0 to 100 in 4 steps the touch passes 25, 50, 75 and 100, so the last move is already at
    // the target. The cast avoids integer division, which would give 0 until the last step. With
    // no steps the loop is skipped and the touch ends at the target without a move.
    const QPointF p = from + (to - from) * (double(i) / steps);
    moved(p.x(), p.y());
  }
  ended(to.x(), to.y());
}

QStringList BenchTest::soundsPlayed() const {
  // No sounds are stored in these tests, so each request leaves an error text that names the
  // sound. A text with no sound stored as "click" yields click; other errors are passed over.
  static const QRegularExpression played(QStringLiteral("no sound stored as \"([^\"]+)\""));
  QStringList names;
  for (const QString& text : uncaught) {
    const auto match = played.match(text);
    if (match.hasMatch()) names << match.captured(1);
  }
  return names;
}

// Lists the apparatus in the order of the bench's shells, so a test can compare the stacking
// directly.
std::vector<std::shared_ptr<DisplayObject>> BenchTest::order() const {
  std::vector<std::shared_ptr<DisplayObject>> out;
  for (const auto& shell : bench->getEquipmentShellArray()) out.push_back(shell->apparatus());
  return out;
}

}  // namespace benchkit
