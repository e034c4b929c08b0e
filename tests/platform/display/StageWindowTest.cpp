#include <gtest/gtest.h>

#include <QApplication>
#include <QBrush>
#include <QDir>
#include <QMouseEvent>
#include <cmath>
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

// The whole stage stays in view at every window size: scaled to fit both width and height,
// centred, and touches map through the same transformation both ways.
TEST(StageWindow, FitsTheWholeStageIntoEveryWindow) {
  struct Case {
    QSizeF window;
    double stageHeight;
    double scale;
    QPointF offset;
  };
  const Case cases[] = {
      {{1024, 768}, 1536, 0.5, {0, 0}},
      {{1440, 900}, 1536, 900.0 / 1536, {120, 0}},
      {{1920, 1080}, 1536, 1080.0 / 1536, {240, 0}},
      {{1024, 1024}, 1536, 0.5, {0, 128}},
      {{800, 1280}, 1536, 800.0 / 2048, {0, 340}},
      {{1440, 900}, 1152, 1440.0 / 2048, {0, 45}},  // laid out for 1920 x 1080
      {{3840, 1080}, 1152, 1080.0 / 1152, {960, 0}},
      {{1920, 1080}, 1152, 0.9375, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.window.width() << " x " << c.window.height() << ", stage "
                                    << c.stageHeight);
    const QTransform t = StageWindow::stageToWidget(c.window, c.stageHeight);
    EXPECT_NEAR(t.m11(), c.scale, 1e-9);
    EXPECT_NEAR(t.m22(), c.scale, 1e-9);
    EXPECT_NEAR(t.dx(), c.offset.x(), 1e-6);
    EXPECT_NEAR(t.dy(), c.offset.y(), 1e-6);
    // Every corner of the stage lies inside the window; one side touches its edges.
    const QRectF shown = t.mapRect(QRectF(0, 0, 2048, c.stageHeight));
    const QRectF window(QPointF(0, 0), c.window);
    EXPECT_TRUE(window.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(shown));
    EXPECT_TRUE(std::abs(shown.width() - window.width()) < 1e-6 ||
                std::abs(shown.height() - window.height()) < 1e-6);
    // Both ways: the window's centre is the stage's centre, and points come back unchanged.
    const QTransform back = t.inverted();
    const QPointF centre = back.map(window.center());
    EXPECT_NEAR(centre.x(), 1024, 1e-6);
    EXPECT_NEAR(centre.y(), c.stageHeight / 2, 1e-6);
    for (const QPointF p : {QPointF(0, 0), QPointF(2048, c.stageHeight), QPointF(1574, 112)}) {
      const QPointF round = back.map(t.map(p));
      EXPECT_NEAR(round.x(), p.x(), 1e-6);
      EXPECT_NEAR(round.y(), p.y(), 1e-6);
    }
  }
}

// A stage laid out for one height keeps it; the window shows all of it with the margins
// filled, and a click lands where the pupil sees it.
TEST(StageWindow, AKeptStageIsShownWholeWithMarginsAndTouchedWhereSeen) {
  displaytest::ClockGuard guard;
  auto stage = std::make_shared<Stage>(2048, 1536);
  stage->setColor(Qt::white);
  stage->setKeepsHeight(true);
  StageWindow window(stage);
  window.setMarginBrush(QBrush(Qt::green));
  // A marker in each corner of the stage.
  struct Marker {
    QPointF at;
    std::shared_ptr<Quad> quad;
  };
  std::vector<Marker> markers;
  for (const QPointF at : {QPointF(0, 0), QPointF(1948, 0), QPointF(0, 1436), QPointF(1948, 1436)}) {
    auto quad = std::make_shared<Quad>(100, 100, Qt::blue);
    quad->setPosition(at.x(), at.y());
    stage->addChild(quad);
    markers.push_back({at, quad});
  }
  // Past the stage's right edge: never shown in a margin.
  auto outside = std::make_shared<Quad>(400, 400, Qt::red);
  outside->setPosition(2100, 600);
  stage->addChild(outside);
  std::vector<QPointF> touched;
  markers[3].quad->addTouchListener([&](TouchEvent& e) {
    for (const auto& t : e.getTouches(markers[3].quad, TouchPhase::Began))
      touched.push_back(t->globalPosition());
  });
  window.show();
  const QString folder = QStringLiteral(LAB_APP_DIR) + "/test-pictures";
  QDir().mkpath(folder);
  for (const QSize size : {QSize(1440, 900), QSize(1920, 1080), QSize(1024, 1024), QSize(800, 1280)}) {
    SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
    window.resize(size);
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(stage->stageHeight(), 1536);
    const QImage shot = window.grab().toImage();
    shot.save(folder + QStringLiteral("/window-%1x%2.png").arg(size.width()).arg(size.height()));
    ASSERT_EQ(shot.size(), size);
    for (const Marker& m : markers) {
      const QPoint p = window.toWidget(m.at + QPointF(50, 50)).toPoint();
      EXPECT_EQ(QColor(shot.pixel(p)), QColor(Qt::blue)) << m.at.x() << "," << m.at.y();
    }
    // The margins (or the stage's own white where there are none) at the window's edges.
    const QRectF shown = window.stageToWidget().mapRect(QRectF(0, 0, 2048, 1536));
    for (const QPoint p : {QPoint(2, size.height() / 2), QPoint(size.width() / 2, 2),
                           QPoint(size.width() - 3, size.height() / 2),
                           QPoint(size.width() / 2, size.height() - 3)}) {
      const bool margin = !shown.adjusted(1, 1, -1, -1).contains(p);
      EXPECT_EQ(QColor(shot.pixel(p)), margin ? QColor(Qt::green) : QColor(Qt::white))
          << p.x() << "," << p.y();
    }
    for (int x = 0; x < size.width(); x += 7)
      for (int y = 0; y < size.height(); y += 7)
        ASSERT_NE(QColor(shot.pixel(x, y)), QColor(Qt::red)) << x << "," << y;
    // A click on the bottom-right marker as drawn reaches it at its stage position.
    touched.clear();
    const QPointF target(1998, 1486);
    const QPointF at = window.toWidget(target);
    QMouseEvent press(QEvent::MouseButtonPress, at, window.mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, window.mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &release);
    ASSERT_EQ(touched.size(), 1u);
    EXPECT_NEAR(touched[0].x(), target.x(), 1e-6);
    EXPECT_NEAR(touched[0].y(), target.y(), 1e-6);
  }
}

}  // namespace
