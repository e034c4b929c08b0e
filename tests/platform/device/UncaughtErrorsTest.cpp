/*
 * Makes listeners, delayed calls and mediators throw, and checks that the error text reaches
 * UncaughtErrors while the handlers after the failing one still run. The harness tests then check
 * the test support itself: an uncaught error fails the running test unless an ExpectUncaughtError
 * scope is there to collect it. Scopes nest, and an error goes to the innermost one that accepts
 * it. The error handler and the facade are shared by the whole program, so the tests that change
 * them put them back.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/anim/Juggler.h"
#include "platform/device/UncaughtErrors.h"
#include "platform/display/Event.h"
#include "platform/display/Sprite.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Mediator.h"
#include "support/ExpectUncaughtError.h"

using platform::device::UncaughtErrors;

namespace {

// These tests provoke errors on purpose.
struct CollectErrors {
  // Tells the harness that an error is due; without this scope the provoked error would fail the
  // test even though the handler below collects its text.
  testsupport::ExpectUncaughtError expected;
  QStringList texts;
  CollectErrors() {
    UncaughtErrors::setHandler([this](const QString& text) { texts << text; });
  }
  // The handler captures this object, so it is cleared here, while texts still exists; members are
  // destroyed after the destructor's body.
  ~CollectErrors() { UncaughtErrors::setHandler({}); }
};

class ThrowingMediator : public platform::mvc::Mediator {
 public:
  ThrowingMediator(QString name, bool fail, int* calls)
      : Mediator(std::move(name)), fail_(fail), calls_(calls) {}
  QStringList listNotificationInterests() const override { return {"ping"}; }
  void handleNotification(const platform::mvc::Notification&) override {
    // Counts before it may throw, so the counter shows that the notification arrived even where
    // handling it failed.
    ++*calls_;
    if (fail_) throw std::runtime_error("mediator failed");
  }

 private:
  bool fail_;
  // Not owned: it points at a local counter of the test, which has to outlive the mediator's use.
  int* calls_;
};

}  // namespace

// A failing handler is reported and the handlers after it still run, at each entry point.
TEST(UncaughtErrors, EventListenerFailureIsReportedAndDispatchGoesOn) {
  CollectErrors errors;
  auto sprite = std::make_shared<platform::display::Sprite>();
  int later = 0;
  sprite->addEventListener("custom", [](platform::display::Event&) {
    throw std::runtime_error("listener failed");
  });
  // Added after the throwing listener, so it runs only if the dispatch survives that failure.
  sprite->addEventListener("custom", [&](platform::display::Event&) { ++later; });
  sprite->dispatchEventWith("custom");
  EXPECT_EQ(later, 1);
  ASSERT_EQ(errors.texts.size(), 1);
  EXPECT_EQ(errors.texts[0], "listener failed");
}

TEST(UncaughtErrors, JugglerEntryFailureIsReportedAndOthersAdvance) {
  CollectErrors errors;
  platform::anim::Juggler juggler;
  int ran = 0;
  juggler.delayCall({}, 0.1, [] { throw std::runtime_error("delayed call failed"); });
  juggler.delayCall({}, 0.1, [&] { ++ran; });
  // One step of 0.2 passes both delays of 0.1, so the throwing call and the counting one fall due
  // in the same advance.
  juggler.advanceTime(0.2);
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(errors.texts, QStringList{"delayed call failed"});
}

TEST(UncaughtErrors, FacadeObserverFailureIsReportedAndOthersHear) {
  CollectErrors errors;
  platform::mvc::Facade::reset();
  auto& facade = platform::mvc::Facade::getInstance();
  int first = 0, second = 0;
  facade.registerMediator(std::make_shared<ThrowingMediator>("a", true, &first));
  facade.registerMediator(std::make_shared<ThrowingMediator>("b", false, &second));
  facade.sendNotification("ping");
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(errors.texts, QStringList{"mediator failed"});
  // The mediators hold pointers to first and second, so the facade is reset before those locals go
  // out of scope.
  platform::mvc::Facade::reset();
}

namespace {
// Raises an uncaught error by the ordinary route: the listener throws, and the dispatch reports
// the error instead of passing the exception on to the caller.
void throwFromListener(const char* text) {
  auto sprite = std::make_shared<platform::display::Sprite>();
  sprite->addEventListener("boom", [text](platform::display::Event&) {
    throw std::runtime_error(text);
  });
  sprite->dispatchEventWith("boom");
}
// The scope opens and closes inside this function, so the failure it raises on closing falls
// within the statement that EXPECT_NONFATAL_FAILURE watches.
void expectOneAndRaiseNone() { testsupport::ExpectUncaughtError expected; }
void expectTwoAndRaiseOne() {
  testsupport::ExpectUncaughtError expected(2);
  throwFromListener("only one");
}
}  // namespace

// The test harness: an error nobody expected fails the running test, with its text, whatever
// handler the application has installed.
TEST(UncaughtErrorsHarness, AnUnexpectedErrorFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(throwFromListener("nobody expected this"),
                          "uncaught error: nobody expected this");
  // A handler that swallows everything must not hide the error from the harness.
  UncaughtErrors::setHandler([](const QString&) {});
  EXPECT_NONFATAL_FAILURE(throwFromListener("under a handler"), "uncaught error: under a handler");
  UncaughtErrors::setHandler({});
}

TEST(UncaughtErrorsHarness, AnExpectedErrorIsCollectedInTheInnermostScope) {
  testsupport::ExpectUncaughtError outer;
  {
    testsupport::ExpectUncaughtError inner;
    throwFromListener("inner");
    EXPECT_EQ(inner.texts(), QStringList{"inner"});
  }
  throwFromListener("outer");
  EXPECT_EQ(outer.texts(), QStringList{"outer"});
}

TEST(UncaughtErrorsHarness, AnExpectedErrorThatNeverComesFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(expectOneAndRaiseNone(), "expected at least 1 uncaught error(s), got 0");
  EXPECT_NONFATAL_FAILURE(expectTwoAndRaiseOne(), "expected at least 2 uncaught error(s), got 1");
}

namespace {
void allowOnlySounds() {
  // The second argument is the least number of errors, and 0 lets the scope close without
  // complaint when no sound error came.
  testsupport::ExpectUncaughtError sounds(QRegularExpression("^no sound"), 0);
  throwFromListener("no sound stored as \"click\"");
  throwFromListener("something else broke");
}
}  // namespace

TEST(UncaughtErrorsHarness, AScopeWithAPatternLetsOtherErrorsFail) {
  // The macro demands exactly one failure, so this also shows that the matching sound error raised
  // none.
  EXPECT_NONFATAL_FAILURE(allowOnlySounds(), "uncaught error: something else broke");
  // Has no pattern, so it takes the error that the inner scope turns down.
  testsupport::ExpectUncaughtError any;
  {
    testsupport::ExpectUncaughtError sounds(QRegularExpression("^no sound"), 0);
    throwFromListener("no sound stored as \"click\"");
    throwFromListener("a different error");
    EXPECT_EQ(sounds.texts(), QStringList{"no sound stored as \"click\""});
  }
  EXPECT_EQ(any.texts(), QStringList{"a different error"});
}
