#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <memory>
#include <string>
#include <vector>

#include "DisplayTestSupport.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "platform/window/StageWindow.h"

using namespace platform::display;
using platform::window::StageWindow;

namespace {

TEST(StageWindow, ScalesTheStageAndTurnsTheMouseIntoTouches) {
  displaytest::ClockGuard guard;
  auto stage = std::make_shared<Stage>();
  StageWindow window(stage);
  window.resize(1024, 640);
  window.show();
  QCoreApplication::processEvents();
  EXPECT_DOUBLE_EQ(stage->stageHeight(), 1280);  // 2048 x 640 / 1024
  EXPECT_DOUBLE_EQ(window.stageScale(), 0.5);

  auto button = std::make_shared<Quad>(200, 100, Qt::red);
  button->setPosition(400, 200);
  stage->addChild(button);
  std::vector<std::string> log;
  button->addTouchListener([&](TouchEvent& e) {
    for (const auto& t : e.getTouches(button)) {
      log.push_back(touchPhaseName(t->phase()).toStdString() + " " +
                    std::to_string(static_cast<int>(t->globalX())) + "," +
                    std::to_string(static_cast<int>(t->globalY())));
    }
  });
  auto send = [&](QEvent::Type type, QPointF pos, Qt::MouseButton button,
                  Qt::MouseButtons buttons) {
    QMouseEvent ev(type, pos, window.mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&window, &ev);
  };
  send(QEvent::MouseMove, {210, 110}, Qt::NoButton, Qt::NoButton);
  send(QEvent::MouseButtonPress, {250, 125}, Qt::LeftButton, Qt::LeftButton);
  send(QEvent::MouseMove, {260, 130}, Qt::NoButton, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, {260, 130}, Qt::LeftButton, Qt::NoButton);
  send(QEvent::MouseButtonPress, {250, 125}, Qt::RightButton, Qt::RightButton);  // not a touch
  EXPECT_EQ(log, (std::vector<std::string>{"hover 420,220", "began 500,250", "moved 520,260",
                                           "ended 520,260", "hover 520,260"}));

  // The window paints the same stage, scaled.
  const QImage shot = window.grab().toImage();
  EXPECT_EQ(QColor(shot.pixel(250, 125)), QColor(Qt::red));
  EXPECT_EQ(QColor(shot.pixel(150, 125)), QColor(stage->color()));

  // The frame loop advances the stage.
  int frames = 0;
  stage->addEventListener(Event::ENTER_FRAME, [&](Event&) { ++frames; });
  window.start();
  EXPECT_TRUE(window.isRunning());
  QElapsedTimer t;
  t.start();
  while (frames < 2 && t.elapsed() < 2000)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  window.stop();
  EXPECT_GE(frames, 2);
}

}  // namespace
