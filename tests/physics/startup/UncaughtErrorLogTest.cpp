/*
 * Checks what reaches the debug output when a display listener throws: a framed report while the
 * entry object is alive, and a single plain notice after it is gone. Each test installs the
 * logger, starts a capture and then throws, in that order, so the capture holds only the output of
 * the error.
 */
#include <memory>

#include "StartUpFixture.h"
#include "physics/AppError.h"
#include "physics/PhysicsFacade.h"
#include "physics/PhysicsMain.h"
#include "physics/command/PhysicsLogCommand.h"
#include "platform/display/Event.h"
#include "platform/display/Sprite.h"
#include "platform/mvc/Notification.h"
#include "support/ExpectUncaughtError.h"

namespace {

using physics::command::PhysicsLogCommand;
using startuptest::MessageCapture;

class UncaughtErrorLogTest : public startuptest::StartUpTest {
 protected:
  // The logger step as start-up runs it, with an entry object in place.
  void installLogger() {
    entry_ = std::make_shared<physics::PhysicsMain>();
    physics::PhysicsFacade::getInstance().main = entry_;
    auto command = std::make_shared<PhysicsLogCommand>();
    command->execute(platform::mvc::Notification(QStringLiteral("START_UP")));
  }
  // An error thrown by a display listener: the runtime reports it and goes on.
  static void throwFromListener(const QString& message) {
    auto sprite = std::make_shared<platform::display::Sprite>();
    sprite->addEventListener(QStringLiteral("boom"), [message](platform::display::Event&) {
      throw physics::AppError(message);
    });
    sprite->dispatchEventWith(QStringLiteral("boom"));
  }

  // The facade's main does not keep the entry object alive, so resetting this member ends it.
  std::shared_ptr<physics::PhysicsMain> entry_;
};

TEST_F(UncaughtErrorLogTest, AnUncaughtErrorIsWrittenFramedToTheDebugOutput) {
  testsupport::ExpectUncaughtError thrown;  // the error under test
  installLogger();
  MessageCapture capture;
  throwFromListener(QStringLiteral("textureAtlas1:lamp找不到"));
  // Three separate messages, in the order written; only the middle one carries the error text.
  const QStringList expected = {
      QStringLiteral("\t\t\n"),
      QStringLiteral(">>>>>>>>>>>报错---->\n【textureAtlas1:lamp找不到】\n<<<<<<<<<<<<<<<\n\n\n"),
      QStringLiteral("\n\t\t")};
  EXPECT_EQ(capture.texts(QStringLiteral("default")), expected);
  EXPECT_EQ(PhysicsLogCommand::debugLines(QStringLiteral("textureAtlas1:lamp找不到")), expected);
}

TEST_F(UncaughtErrorLogTest, OnceTheEntryObjectIsGoneOnlyThePlainNoticeRemains) {
  testsupport::ExpectUncaughtError thrown;  // the error under test
  installLogger();
  entry_.reset();
  // Started after the reset, so that output from the entry object's destruction would not be
  // counted in the one expected line.
  MessageCapture capture;
  throwFromListener(QStringLiteral("late"));
  const QStringList lines = capture.texts(QStringLiteral("default"));
  ASSERT_EQ(lines.size(), 1);
  EXPECT_EQ(lines[0], QStringLiteral("uncaught error: late"));
}

}  // namespace
