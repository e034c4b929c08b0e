/*
 * Drives the facade with mediators, commands and proxies that write to one shared log, then
 * compares the log with the exact sequence expected. A notification is handled inside the send
 * call, observer by observer in the order of registration. Commands are made by a factory for a
 * delivery and dropped after it, while mediators and proxies stay registered until removed. The
 * facade is one shared instance, so the fixture resets it around each test. Many tests clear the
 * log after registering, because registration itself writes entries.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <memory>

#include "platform/mvc/Facade.h"
#include "platform/mvc/MacroCommand.h"
#include "platform/mvc/SimpleCommand.h"

using namespace platform::mvc;

// Readable failure output for QString values (found by gtest through QString's namespace).
static void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace {

using Log = std::shared_ptr<QStringList>;

// A test steers this mediator through its two hooks. The log entry is written before the hook
// runs, so whatever the hook causes appears after it.
class RecordingMediator : public Mediator {
 public:
  RecordingMediator(QString name, QStringList interests, Log log)
      : Mediator(std::move(name)), interests_(std::move(interests)), log_(std::move(log)) {}

  QStringList listNotificationInterests() const override { return interests_; }
  void handleNotification(const Notification& note) override {
    log_->append(mediatorName() + ":" + note.name());
    // Stored before the hook is called, so a hook may overwrite it.
    lastBody = note.body();
    if (onHandle) onHandle(note);
  }
  void onRegister() override {
    log_->append(mediatorName() + ":onRegister");
    if (onRegistered) onRegistered();
  }
  void onRemove() override { log_->append(mediatorName() + ":onRemove"); }

  // Both hooks may stay empty. They are tested before the call because calling an empty
  // std::function throws.
  std::function<void(const Notification&)> onHandle;
  std::function<void()> onRegistered;
  QVariant lastBody;

 private:
  QStringList interests_;
  Log log_;
};

// Logs "<tag>#<id>:<notification>" on execute and "<tag>#<id>:gone" when destroyed; ids count
// up with every command made.
class RecordingCommand : public SimpleCommand {
 public:
  using Action = std::function<void(const Notification&)>;
  RecordingCommand(Log log, QString tag, Action action)
      : log_(std::move(log)), tag_(std::move(tag)), action_(std::move(action)), id_(++made) {}
  // Logging from the destructor makes the end of a command visible in the sequence. The shared
  // pointer keeps the log alive for however long the command lives.
  ~RecordingCommand() override { log_->append(QStringLiteral("%1#%2:gone").arg(tag_).arg(id_)); }

  void execute(const Notification& note) override {
    log_->append(QStringLiteral("%1#%2:%3").arg(tag_).arg(id_).arg(note.name()));
    if (action_) action_(note);
  }

  // One counter serves all tags, so the number tells how many commands were made in total, not how
  // many of this tag.
  static inline int made = 0;

 private:
  Log log_;
  QString tag_;
  Action action_;
  int id_;
};

// Captures by copy, because the facade keeps the factory long after this call returns. No command
// is made at registration, so registering does not use up a number.
CommandFactory recording(Log log, QString tag, RecordingCommand::Action action = {}) {
  return [=] { return std::make_shared<RecordingCommand>(log, tag, action); };
}

class FacadeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Facade::reset();
    // The counter is static; without this the first command of a test would not be number 1, as
    // the expected logs require.
    RecordingCommand::made = 0;
  }
  // Drops the registered observers at once, since their hooks may hold references to locals of the
  // finished test.
  void TearDown() override { Facade::reset(); }

  // Asks for the instance at every use, because Facade::reset() replaces it and a kept reference
  // would go stale.
  static Facade& facade() { return Facade::getInstance(); }

  std::shared_ptr<RecordingMediator> mediator(const QString& name, QStringList interests) {
    return std::make_shared<RecordingMediator>(name, std::move(interests), log);
  }

  Log log = std::make_shared<QStringList>();
};

TEST_F(FacadeTest, InterestsTakeEffectBeforeOnRegister) {
  auto header = mediator("Header", {"LOGIN_SUCCESSFULLY"});
  // The mediator sends to itself from inside its own registration. It can hear this only if its
  // interests were recorded before onRegister was called.
  header->onRegistered = [&] { header->sendNotification("LOGIN_SUCCESSFULLY", 42); };

  ASSERT_TRUE(facade().registerMediator(header));

  EXPECT_EQ(*log, (QStringList{"Header:onRegister", "Header:LOGIN_SUCCESSFULLY"}));
  EXPECT_EQ(header->lastBody, QVariant(42));
}

TEST_F(FacadeTest, HandlingFinishesWithinTheSend) {
  auto proxy = std::make_shared<Proxy>("counter", 0);
  facade().registerProxy(proxy);
  // The command adds the body to the number held by the proxy, so the counter shows whether it has
  // already run.
  facade().registerCommand("ADD", recording(log, "Add", [](const Notification& note) {
                             auto counter = Facade::getInstance().retrieveProxy("counter");
                             counter->setData(counter->data().toInt() + note.body().toInt());
                           }));
  auto outer = mediator("Outer", {"OUTER"});
  outer->onHandle = [&](const Notification&) {
    log->append("outer sends");
    outer->sendNotification("ADD", 5);
    // Reads the counter right after the nested send: 3 from the first ADD plus 5 gives 8 only if
    // the command ran before the send returned.
    log->append("outer back, counter " + proxy->data().toString());
  };
  facade().registerMediator(outer);

  facade().sendNotification("ADD", 3);
  EXPECT_EQ(proxy->data().toInt(), 3);

  log->clear();
  facade().sendNotification("OUTER");
  EXPECT_EQ(proxy->data().toInt(), 8);
  // The command is number 2 because the earlier ADD made number 1. Its "gone" entry stands before
  // "outer back", so it was destroyed within the nested send as well.
  EXPECT_EQ(*log, (QStringList{"Outer:OUTER", "outer sends", "Add#2:ADD", "Add#2:gone",
                               "outer back, counter 8"}));
}

TEST_F(FacadeTest, EveryNotificationRunsAFreshCommandThatIsDroppedAfter) {
  facade().registerCommand("SAVE", recording(log, "Save"));

  facade().sendNotification("SAVE");
  facade().sendNotification("SAVE");
  // Nobody observes this name; the send must simply add nothing to the log.
  facade().sendNotification("OTHER");

  EXPECT_EQ(*log, (QStringList{"Save#1:SAVE", "Save#1:gone", "Save#2:SAVE", "Save#2:gone"}));
}

// Steps record which object ran and which notification object they were given.
struct StepTrace {
  QString step;
  int command;
  // Kept as an address for comparing identity with the object that was sent.
  const Notification* note;
};

// Has its own counter, apart from that of RecordingCommand, so tests that use it must restart it
// themselves.
class TracingStep : public SimpleCommand {
 public:
  TracingStep(QString name, std::shared_ptr<std::vector<StepTrace>> trace)
      : name_(std::move(name)), trace_(std::move(trace)), id_(++made) {}
  void execute(const Notification& note) override { trace_->push_back({name_, id_, &note}); }

  static inline int made = 0;

 private:
  QString name_;
  std::shared_ptr<std::vector<StepTrace>> trace_;
  int id_;
};

class StartUp : public MacroCommand {
 public:
  // Static because registerCommand<StartUp>() is given no constructor arguments through which a
  // trace could be handed in. A test has to set it before the first send.
  static inline std::shared_ptr<std::vector<StepTrace>> trace;

 protected:
  // The order of the calls is the order of the run, and "model" is added twice to show that a
  // repeated step is kept. The name is captured by copy since the factory runs after the loop has
  // ended.
  void initializeMacroCommand() override {
    for (const char* name : {"model", "view", "model"}) {
      addSubCommand([name] { return std::make_shared<TracingStep>(name, trace); });
    }
  }
};

TEST_F(FacadeTest, MacroRunsItsStepsInOrderAsFreshObjectsWithTheSameNotification) {
  StartUp::trace = std::make_shared<std::vector<StepTrace>>();
  facade().registerCommand<StartUp>("START_UP");
  TracingStep::made = 0;

  // The notification is built once and sent as an object, so the steps can be checked for
  // receiving this very object. Two sends of three steps give six trace entries with command
  // numbers 1 to 6.
  const Notification note("START_UP", QVariantMap{{"root", 1}}, "t");
  facade().sendNotification(note);
  facade().sendNotification(note);

  const auto& trace = *StartUp::trace;
  ASSERT_EQ(trace.size(), 6u);
  const char* order[] = {"model", "view", "model"};
  for (size_t i = 0; i < trace.size(); ++i) {
    // The remainder maps both runs onto the same three names: entry 4 is step 1 of the second run,
    // "view".
    EXPECT_EQ(trace[i].step, order[i % 3]);
    EXPECT_EQ(trace[i].command, int(i) + 1);  // a new object for every step of every run
    EXPECT_EQ(trace[i].note, &note);
  }
}

TEST_F(FacadeTest, ObserversRunInTheOrderTheyWereRegistered) {
  struct Case {
    QStringList registrations;  // "cmd" registers the command, others are mediator names
    QStringList expected;
  };
  const Case cases[] = {
      {{"cmd", "A", "B"}, {"Cmd#1:X", "Cmd#1:gone", "A:X", "B:X"}},
      {{"A", "cmd", "B"}, {"A:X", "Cmd#1:X", "Cmd#1:gone", "B:X"}},
      {{"B", "A", "cmd"}, {"B:X", "A:X", "Cmd#1:X", "Cmd#1:gone"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.registrations.join(",").toStdString());
    // SetUp runs once per test and not once per row, so each row resets the facade and the counter
    // itself.
    Facade::reset();
    RecordingCommand::made = 0;
    for (const QString& what : c.registrations) {
      if (what == "cmd") {
        facade().registerCommand("X", recording(log, "Cmd"));
      } else {
        facade().registerMediator(mediator(what, {"X"}));
      }
    }
    // Resetting the facade does not empty the log, so this removes the onRegister entries and
    // those of the previous row.
    log->clear();
    facade().sendNotification("X");
    EXPECT_EQ(*log, c.expected);
  }
}

TEST_F(FacadeTest, ReplacedCommandKeepsItsPlaceAndARemovedOneComesBackLast) {
  facade().registerCommand("X", recording(log, "Old"));
  facade().registerMediator(mediator("A", {"X"}));
  // Registering a name again swaps the factory but keeps the position, so the new command still
  // runs ahead of A. The old factory was never called, which is why the new command is number 1.
  facade().registerCommand("X", recording(log, "New"));
  log->clear();
  facade().sendNotification("X");
  EXPECT_EQ(*log, (QStringList{"New#1:X", "New#1:gone", "A:X"}));

  facade().removeCommand("X");
  EXPECT_FALSE(facade().hasCommand("X"));
  // Removal gave up the position, so the command now comes after A.
  facade().registerCommand("X", recording(log, "Back"));
  log->clear();
  facade().sendNotification("X");
  EXPECT_EQ(*log, (QStringList{"A:X", "Back#2:X", "Back#2:gone"}));
}

TEST_F(FacadeTest, MediatorRemovedByAnEarlierHandlerIsNotCalledAgain) {
  auto first = mediator("First", {"X"});
  auto second = mediator("Second", {"X"});
  // Second is already due for the same notification when First removes it, and must then be
  // skipped.
  first->onHandle = [](const Notification&) { Facade::getInstance().removeMediator("Second"); };
  facade().registerMediator(first);
  facade().registerMediator(second);
  log->clear();

  facade().sendNotification("X");
  facade().sendNotification("X");

  // The second send adds just "First:X": the hook asks again to remove Second, which is no longer
  // there, so no further onRemove follows.
  EXPECT_EQ(*log, (QStringList{"First:X", "Second:onRemove", "First:X"}));
  EXPECT_FALSE(facade().hasMediator("Second"));
}

TEST_F(FacadeTest, ObserversAddedDuringANotificationHearOnlyLaterOnes) {
  auto late = mediator("Late", {"X"});
  auto first = mediator("First", {"X"});
  first->onHandle = [&](const Notification&) {
    // As MagCore does: register a command and a mediator while the system runs.
    if (!facade().hasMediator("Late")) {
      facade().registerMediator(late);
      facade().registerCommand("X", recording(log, "Cmd"));
    }
  };
  facade().registerMediator(first);
  log->clear();

  facade().sendNotification("X");
  // Late and the command now observe X, but the delivery in progress reaches only the observers
  // that were there when it began.
  EXPECT_EQ(*log, (QStringList{"First:X", "Late:onRegister"}));

  log->clear();
  facade().sendNotification("X");
  EXPECT_EQ(*log, (QStringList{"First:X", "Late:X", "Cmd#1:X", "Cmd#1:gone"}));
}

TEST_F(FacadeTest, CommandThatRemovesItselfRunsOnce) {
  // The command removes its own registration while executing, and must stay alive until execute
  // has returned; its "gone" entry therefore follows its run.
  facade().registerCommand("ONCE", recording(log, "Once", [](const Notification& note) {
                             Facade::getInstance().removeCommand(note.name());
                           }));
  facade().sendNotification("ONCE");
  facade().sendNotification("ONCE");
  EXPECT_EQ(*log, (QStringList{"Once#1:ONCE", "Once#1:gone"}));
}

TEST_F(FacadeTest, MediatorMayRemoveItselfFromItsOwnHandler) {
  auto self = mediator("Self", {"X"});
  // A raw pointer on purpose: only the facade may keep the mediator alive during the call.
  self->onHandle = [raw = self.get()](const Notification&) {
    Facade::getInstance().removeMediator(raw->mediatorName());
    raw->lastBody = "still alive";  // the facade keeps it alive for the call
  };
  facade().registerMediator(self);
  facade().registerMediator(mediator("After", {"X"}));
  std::weak_ptr<RecordingMediator> watch = self;
  // Gives up the test's own reference, leaving the facade as the one that keeps the mediator
  // alive. The weak pointer watches without adding to the count.
  self.reset();
  log->clear();

  facade().sendNotification("X");

  // Removing the current observer must not make the delivery skip the next one, so After still
  // gets X.
  EXPECT_EQ(*log, (QStringList{"Self:X", "Self:onRemove", "After:X"}));
  // The facade has let go of the mediator by the time the send returns.
  EXPECT_TRUE(watch.expired());
}

TEST_F(FacadeTest, MediatorRegistry) {
  auto bench = mediator("Bench", {"X", "X", "Y"});
  ASSERT_TRUE(facade().registerMediator(bench));
  // A second mediator with a taken name is refused and the first stays. The single onRegister in
  // the log below shows that the refused one was not told it had been registered.
  EXPECT_FALSE(facade().registerMediator(mediator("Bench", {"X"})));
  EXPECT_FALSE(facade().registerMediator(nullptr));
  EXPECT_EQ(facade().retrieveMediator("Bench"), bench);
  EXPECT_EQ(facade().retrieveMediatorAs<RecordingMediator>("Bench"), bench);
  EXPECT_EQ(facade().retrieveMediator("None"), nullptr);

  facade().sendNotification("X");  // listed twice, handled once
  EXPECT_EQ(*log, (QStringList{"Bench:onRegister", "Bench:X"}));

  EXPECT_EQ(facade().removeMediator("Bench"), bench);
  EXPECT_EQ(facade().removeMediator("Bench"), nullptr);
  facade().sendNotification("X");
  facade().sendNotification("Y");
  EXPECT_EQ(*log, (QStringList{"Bench:onRegister", "Bench:X", "Bench:onRemove"}));
  EXPECT_FALSE(facade().hasMediator("Bench"));
}

// The tag tells two proxies with the same registered name apart in the log.
class NamedProxy : public Proxy {
 public:
  NamedProxy(QString name, QString tag, Log log)
      : Proxy(std::move(name)), tag_(std::move(tag)), log_(std::move(log)) {}
  void onRegister() override { log_->append(tag_ + ":onRegister"); }
  void onRemove() override { log_->append(tag_ + ":onRemove"); }

 private:
  QString tag_;
  Log log_;
};

TEST_F(FacadeTest, ProxyRegistry) {
  auto first = std::make_shared<NamedProxy>("configProxy", "first", log);
  auto second = std::make_shared<NamedProxy>("configProxy", "second", log);
  facade().registerProxy(first);
  EXPECT_TRUE(facade().hasProxy("configProxy"));
  EXPECT_EQ(facade().retrieveProxyAs<NamedProxy>("configProxy"), first);
  // The type is checked at run time: asking for an unrelated class gives null, not a wrong
  // pointer.
  EXPECT_EQ(facade().retrieveProxyAs<RecordingMediator>("configProxy"), nullptr);

  // Unlike a mediator, a proxy with a taken name replaces the old one. The log must show the
  // onRemove of the first before the onRegister of the second.
  facade().registerProxy(second);
  EXPECT_EQ(facade().retrieveProxy("configProxy"), second);
  EXPECT_EQ(facade().removeProxy("configProxy"), second);
  EXPECT_FALSE(facade().hasProxy("configProxy"));
  EXPECT_EQ(facade().removeProxy("configProxy"), nullptr);
  EXPECT_EQ(*log, (QStringList{"first:onRegister", "first:onRemove", "second:onRegister",
                               "second:onRemove"}));

  // A proxy's notifications reach the facade it is registered with.
  auto listener = mediator("L", {"PROXY_SAYS"});
  facade().registerMediator(listener);
  // The first proxy was removed earlier by the replacement, and can be registered and used again.
  facade().registerProxy(first);
  first->sendNotification("PROXY_SAYS", "hi");
  EXPECT_EQ(listener->lastBody, QVariant("hi"));
}

struct Scene {
  int id = 7;
};
// An unrelated type, used to show that asking for the wrong class gives null.
struct Other {};

TEST_F(FacadeTest, NotificationsAndMediatorsCarrySharedObjectsByExactType) {
  auto scene = std::make_shared<Scene>();
  // The shared object travels beside the ordinary body and type and does not take the place of
  // either.
  const Notification note = Notification::withObject("START_UP", scene, "type", 3);
  EXPECT_EQ(note.objectAs<Scene>(), scene);
  EXPECT_EQ(note.objectAs<Other>(), nullptr);
  EXPECT_EQ(note.body(), QVariant(3));
  EXPECT_EQ(note.type(), "type");
  EXPECT_FALSE(Notification("plain").hasObject());

  std::shared_ptr<Scene> received;
  auto root = std::make_shared<RecordingMediator>("Root", QStringList{"START_UP"}, log);
  root->onHandle = [&](const Notification& n) { received = n.objectAs<Scene>(); };
  facade().registerMediator(root);
  facade().sendNotification(note);
  EXPECT_EQ(received, scene);

  // This mediator is never registered, so its view component works without the facade.
  Mediator view("View", scene);
  EXPECT_EQ(view.viewComponentAs<Scene>(), scene);
  EXPECT_EQ(view.viewComponentAs<Other>(), nullptr);
  view.clearViewComponent();
  EXPECT_FALSE(view.hasViewComponent());
  EXPECT_EQ(view.viewComponentAs<Scene>(), nullptr);
}

class AppFacade : public Facade {
 public:
  // Hides the base accessor, so callers get the derived type without a cast.
  static AppFacade& getInstance() { return getInstanceAs<AppFacade>(); }
  int initialized = 0;

 protected:
  void initializeFacade() override {
    ++initialized;
    registerCommand<SimpleCommand>("START_UP");
  }
};

TEST_F(FacadeTest, ApplicationFacadeInstallsItselfAsTheInstance) {
  // SetUp has just reset the facade and nothing has asked for the base instance since. This first
  // call therefore creates the derived object, which the base accessor then returns too.
  AppFacade& app = AppFacade::getInstance();
  EXPECT_EQ(&Facade::getInstance(), &app);
  EXPECT_EQ(&AppFacade::getInstance(), &app);
  // The setup hook ran once although the instance was asked for three times.
  EXPECT_EQ(app.initialized, 1);
  EXPECT_TRUE(app.hasCommand("START_UP"));
}

TEST_F(FacadeTest, ResetDuringANotificationFinishesOnTheOldInstance) {
  auto first = mediator("First", {"X"});
  // Resets the facade in the middle of a delivery that it is carrying out itself.
  first->onHandle = [](const Notification&) { Facade::reset(); };
  facade().registerMediator(first);
  facade().registerMediator(mediator("Second", {"X"}));
  log->clear();

  facade().sendNotification("X");

  // Second still gets X, so the old instance and its observers last until the send is over. The
  // next access then finds a new, empty facade.
  EXPECT_EQ(*log, (QStringList{"First:X", "Second:X"}));
  EXPECT_FALSE(facade().hasMediator("First"));
}

}  // namespace
