// Renders a bench-like scene headless and prints the median frame time and the cost of
// hit-testing one touch against it.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QRandomGenerator>
#include <QtMath>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

#include "BenchKit.h"
#include "platform/display/Canvas.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/TextureAtlas.h"

using namespace platform::display;

namespace {

using benchkit::median;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// An atlas of 20 regions drawn in code, with its XML.
TextureAtlas makeAtlas() {
  QImage sheet(1024, 1024, QImage::Format_ARGB32_Premultiplied);
  sheet.fill(Qt::transparent);
  QPainter p(&sheet);
  p.setRenderHint(QPainter::Antialiasing);
  QString xml = "<TextureAtlas imagePath=\"bench.png\">";
  QRandomGenerator rng(7);
  // Packs the regions in rows: x and y mark the next free corner and rowH the tallest region of
  // the row so far. Widths and heights run from 60 to 199, so a full row takes at least five and
  // the 20 regions end by y = 2 + 3 * 201 + 199 = 804, clear of the rope at 999.
  int x = 2, y = 2, rowH = 0;
  for (int i = 0; i < 20; ++i) {
    const int w = 60 + rng.bounded(140);
    const int h = 60 + rng.bounded(140);
    // The 2 is the gap kept between regions and to the right edge, so that smoothed sampling at a
    // border does not pick up the neighbour. At x = 900 a width of 140 gives 1042 and starts a new
    // row.
    if (x + w + 2 > 1024) {
      x = 2;
      y += rowH + 2;
      rowH = 0;
    }
    QLinearGradient g(x, y, x + w, y + h);
    g.setColorAt(0, QColor::fromHsv(i * 18, 160, 240));
    g.setColorAt(1, QColor::fromHsv(i * 18, 200, 140));
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(x + 1, y + 1, w - 2, h - 2), 12, 12);
    // Names are padded to four digits, such as part0007, so their alphabetical order is their
    // number order.
    xml += QString("<SubTexture name=\"part%1\" x=\"%2\" y=\"%3\" width=\"%4\" height=\"%5\"/>")
               .arg(i, 4, 10, QChar('0'))
               .arg(x)
               .arg(y)
               .arg(w)
               .arg(h);
    x += w + 2;
    rowH = std::max(rowH, h);
  }
  // A rope picture for the wires.
  p.setBrush(QColor(40, 40, 40));
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(QRectF(2, 1000, 16, 10), 3, 3);
  p.setBrush(QColor(220, 60, 30));
  p.drawEllipse(QRectF(6, 1002, 6, 6));
  // The region spans 999 to 1011 around a rope drawn from 1000 to 1010, which leaves a clear row
  // on both sides for its soft edge.
  xml += "<SubTexture name=\"rope\" x=\"2\" y=\"999\" width=\"16\" height=\"12\"/>";
  xml += "</TextureAtlas>";
  // The painter has to be finished before the sheet is handed on, as a QImage should not be copied
  // while it is being painted.
  p.end();
  return TextureAtlas(sheet, xml);
}

// The canvas stays in the scene while drawWire() rewrites its contents, so moving a wire means
// changing points and calling drawWire() again.
struct Wire {
  std::shared_ptr<Canvas> line;
  QPointF points[6];
};

// The rope of a wire: a straight piece to the first midpoint, quadratic pieces through the
// midpoints of six points, a straight piece to the end.
void drawWire(Wire& w, const std::shared_ptr<Texture>& rope) {
  Canvas& c = *w.line;
  c.clear();
  c.lineTexture(10, rope);
  c.moveTo(w.points[0].x(), w.points[0].y());
  for (int i = 1; i <= 5; ++i) {
    const QPointF mid = (w.points[i - 1] + w.points[i]) / 2;
    // The points act as control points and the curve passes through the midpoints, so neighbouring
    // pieces share a tangent and join without a kink. At i = 1 the control point is also the
    // start, which makes that piece straight.
    c.quadraticCurveTo(w.points[i - 1].x(), w.points[i - 1].y(), mid.x(), mid.y());
  }
  c.lineTo(w.points[5].x(), w.points[5].y());
}

}  // namespace

int main(int argc, char** argv) {
  // A platform chosen by the caller is kept; offscreen is just the default.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);

  const TextureAtlas atlas = makeAtlas();
  const auto parts = atlas.getTextures("part");
  const auto rope = atlas.getTexture("rope");
  auto stage = std::make_shared<Stage>(kWidth, kHeight);
  stage->setColor(QColor(0xE8, 0xE8, 0xE0));
  QRandomGenerator rng(42);
  // The seed is fixed and the draws are consumed in order, so adding or removing one changes the
  // place of all that follows and makes timings hard to compare with earlier ones.
  auto rnd = [&rng](double lo, double hi) { return lo + (hi - lo) * rng.generateDouble(); };

  auto bench = std::make_shared<Sprite>();
  stage->addChild(bench);
  std::vector<std::shared_ptr<Sprite>> clipped(2);
  for (int i = 0; i < 2; ++i) {
    clipped[static_cast<size_t>(i)] = std::make_shared<Sprite>();
    clipped[static_cast<size_t>(i)]->setPosition(i == 0 ? 1540 : 60, 140);
    clipped[static_cast<size_t>(i)]->setClipRect(QRectF(0, 0, 450, 900));
    stage->addChild(clipped[static_cast<size_t>(i)]);
  }
  for (int i = 0; i < 150; ++i) {
    auto img = std::make_shared<Image>(parts[static_cast<size_t>(i) % parts.size()]);
    // With the pivot in the middle the image turns about its centre, and setPosition() places that
    // centre.
    img->setPivot(img->width() / 2, img->height() / 2);
    img->setRotation(rnd(-M_PI, M_PI));
    img->setAlpha(rnd(0.5, 1.0));
    if (i < 20) {  // 10 in each clipped panel, some reaching past the clip
      img->setPosition(rnd(0, 500), rnd(0, 1000));
      clipped[static_cast<size_t>(i % 2)]->addChild(img);
    } else {
      img->setPosition(rnd(100, 1950), rnd(100, 1100));
      bench->addChild(img);
    }
  }
  std::vector<Wire> wires(40);
  for (auto& w : wires) {
    w.line = std::make_shared<Canvas>();
    w.line->setTouchable(false);
    const QPointF a(rnd(100, 1900), rnd(100, 1050));
    const QPointF b = a + QPointF(rnd(-500, 500), rnd(-300, 300));
    for (int k = 0; k < 6; ++k) {
      const double t = k / 5.0;
      // t runs from 0 to 1 in steps of 0.2 along the line from a to b. The sine is 0 at both ends,
      // so the wire starts at a and ends at b, while each inner point sags by its own random
      // depth.
      w.points[k] = a + (b - a) * t + QPointF(0, std::sin(t * M_PI) * rnd(20, 80));
    }
    drawWire(w, rope);
    bench->addChild(w.line);
  }
  for (int i = 0; i < 60; ++i) {
    auto label = std::make_shared<TextField>(
        200, 40, QString::fromUtf8("电流 %1.%2 A").arg(i).arg(i * 7 % 10), "Verdana", 24,
        QColor(0x20, 0x20, 0x60));
    label->setPosition(rnd(50, 1800), rnd(50, 1100));
    label->setTouchable(false);
    if (i < 4) {
      clipped[static_cast<size_t>(i % 2)]->addChild(label);
    } else {
      bench->addChild(label);
    }
  }

  QImage frame(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
  const double scale = kWidth / Stage::LOGICAL_WIDTH;
  auto renderOnce = [&] {
    QPainter qp(&frame);
    stage->paint(qp, QTransform::fromScale(scale, scale));
  };
  auto cpuMs = [] {
    timespec ts;
    // Counts the processor time of all threads of the process, so waiting shows up as wall time
    // without CPU time.
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
  };
  double lastCpu = 0;
  double lastBest = 0;
  // Returns the wall-clock median and leaves the CPU median and the fastest frame in lastCpu and
  // lastBest. The next call overwrites those, so they have to be copied first. The time of
  // before() is included in the frame; passing nullptr skips it.
  auto timeFrames = [&](int count, const std::function<void()>& before) {
    std::vector<double> ms;
    std::vector<double> cpu;
    for (int i = 0; i < count; ++i) {
      QElapsedTimer t;
      t.start();
      const double c0 = cpuMs();
      if (before) before();
      renderOnce();
      cpu.push_back(cpuMs() - c0);
      ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    lastCpu = median(cpu);
    lastBest = *std::min_element(ms.begin(), ms.end());
    return median(ms);
  };

  for (int i = 0; i < 10; ++i) renderOnce();  // warm caches (text images, flattened paths)
  const double still = timeFrames(300, nullptr);
  const double stillCpu = lastCpu;
  const double stillBest = lastBest;
  // Every wire rebuilt each frame (settling, or current dots running on all of them).
  const double moving = timeFrames(200, [&] {
    for (auto& w : wires) {
      // A tiny shift makes the geometry new each frame without changing the picture much: 200
      // frames move the point by 2 units.
      w.points[2] += QPointF(0, 0.01);
      drawWire(w, rope);
    }
  });
  const double movingBest = lastBest;
  // Beside the benchmark, in the build tree.
  frame.save(QCoreApplication::applicationDirPath() + QStringLiteral("/render_bench.png"));

  // Where the time goes: each group alone.
  std::vector<std::shared_ptr<DisplayObject>> images, lines, labels;
  for (auto* c : {bench.get(), clipped[0].get(), clipped[1].get()}) {
    for (const auto& child : c->children()) {
      if (dynamic_cast<Image*>(child.get())) images.push_back(child);
      if (dynamic_cast<Canvas*>(child.get())) lines.push_back(child);
      if (dynamic_cast<TextField*>(child.get())) labels.push_back(child);
    }
  }
  // Shows one group and times it, or with nullptr shows everything again. It reports the fastest
  // of 60 frames, the one least disturbed by other processes.
  auto only = [&](const std::vector<std::shared_ptr<DisplayObject>>* group) {
    for (auto* g : {&images, &lines, &labels}) {
      for (const auto& o : *g) o->setVisible(g == group || group == nullptr);
    }
    timeFrames(60, nullptr);
    return lastBest;
  };
  // The stage colour and empty panels alone, a cost that the figures of the single groups also
  // contain.
  const double empty = [&] {
    for (auto* g : {&images, &lines, &labels})
      for (const auto& o : *g) o->setVisible(false);
    return timeFrames(60, nullptr);
  }();
  const double imagesOnly = only(&images);
  const double linesOnly = only(&lines);
  const double labelsOnly = only(&labels);
  // Called for its effect on visibility: the hit tests below need the whole scene shown.
  only(nullptr);

  // Hit tests at random stage points, as the touch processor makes them.
  std::vector<QPointF> points;
  for (int i = 0; i < 20000; ++i) points.emplace_back(rnd(0, 2048), rnd(0, stage->stageHeight()));
  int hits = 0;
  QElapsedTimer t;
  t.start();
  // hits is printed at the end, so the calls have a used result and cannot be dropped as dead
  // code.
  for (const QPointF& p : points) hits += stage->hitTest(p, true) != stage ? 1 : 0;
  const double hitUs =
      static_cast<double>(t.nsecsElapsed()) / 1e3 / static_cast<double>(points.size());
  t.restart();
  for (size_t i = 0; i < 2000; ++i) {
    stage->touchBegan(0, points[i].x(), points[i].y());
    stage->touchEnded(0, points[i].x(), points[i].y());
  }
  // Nanoseconds become microseconds, spread over 2000 pairs and halved because a pair is two
  // samples.
  const double touchUs = static_cast<double>(t.nsecsElapsed()) / 1e3 / 2000.0 / 2.0;

  std::printf(
      "render_bench: %dx%d, 150 images (rotated, alpha), 40 textured wires, 60 labels, "
      "2 clipped panels\n",
      kWidth, kHeight);
  std::printf(
      "  frame, scene still:        median %.2f ms (best %.2f, CPU %.2f) (target <= 6 ms)\n", still,
      stillBest, stillCpu);
  std::printf("  frame, all wires redrawn:  median %.2f ms (best %.2f)\n", moving, movingBest);
  std::printf(
      "  each part alone (best):    background %.2f ms, images %.2f ms, wires %.2f ms, "
      "labels %.2f ms\n",
      empty, imagesOnly, linesOnly, labelsOnly);
  std::printf(
      "  hit test of one touch:     %.2f us (target < 20 us; %d%% of points on an object)\n", hitUs,
      hits * 100 / static_cast<int>(points.size()));
  std::printf("  touch sample (hit test + dispatch): %.2f us\n", touchUs);
  return 0;
}
