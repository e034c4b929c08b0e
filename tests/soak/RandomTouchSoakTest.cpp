// A seeded random-touch soak over the whole application: toolbox taps and drags on every tab,
// drags of apparatus, wire heads and terminals, taps and swipes anywhere, two fingers at once,
// and the clock run forward. It looks for crashes, sanitizer reports and uncaught errors.
//
// LAB_SOAK_SEED replays one run (LAB_SOAK_VERBOSE lists its actions); LAB_SOAK_ACTIONS sets its length (default 3000, about a minute
// under the sanitizers). The seed is printed first, and a failure names the action it happened
// in; so does a crash, from the abort handler below, because a sanitizer report ends in abort().

#include <QLineF>
#include <QRandomGenerator>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iostream>
#include <memory>
#include <unistd.h>
#include <vector>

#include "e2e/LabEndToEnd.h"
#include "experimentalApparatus/BASEElectricity.h"
#include "experimentalApparatus/Electricity/ElecWire.h"
#include "experimentalApparatus/_BindingPoster.h"
#include "experimentalApparatus/utils/DynamicFrameClip.h"
#include "physics/PhysicsFacade.h"
#include "physics/PhysicsMain.h"
#include "physics/SceneMain.h"
#include "physics/mediator/SceneMainMediator.h"
#include "physics/startup/StartUpFixture.h"
#include "physics/view/BodyView.h"
#include "physics/view/EquipmentShell.h"
#include "physics/view/EquipmentToolView.h"
#include "physics/view/equipment_tool/EquipmentIcon.h"
#include "physics/view/equipment_tool/EquipmentToolNavigationAbstract.h"
#include "platform/anim/Clock.h"
#include "platform/anim/ManualClock.h"
#include "platform/controls/Button.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/controls/TabBar.h"
#include "platform/controls/ToggleButton.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "support/ExpectUncaughtError.h"
#include "support/PicturePath.h"

namespace {

using experimentalApparatus::BASEElectricity;

// What the abort handler prints: the seed and the action under way, kept ready to write.
char gCurrentAction[512] = "";

// The heap may be damaged when this runs, so it writes straight to the descriptor from a buffer
// filled beforehand, without allocating or using stdio. The default action is restored before the
// signal is raised again, so the process still dies of the original signal instead of coming back
// here.
extern "C" void reportActionOnAbort(int signal) {
  const char head[] = "\nsoak: died during ";
  // sizeof counts the terminating zero, which must not be written. The result is stored only
  // because write may be declared to warn when it is ignored.
  [[maybe_unused]] ssize_t n = write(STDERR_FILENO, head, sizeof head - 1);
  n = write(STDERR_FILENO, gCurrentAction, std::strlen(gCurrentAction));
  n = write(STDERR_FILENO, "\n", 1);
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

// Holds the random source, the touch helpers and the actions that the test draws from. Actions
// look up their targets afresh each time, because earlier touches may have moved, added or removed
// them.
class RandomTouchSoakTest : public e2e::LabEndToEndTest {
 protected:
  // Random numbers from the run's seed only.
  double uniform(double low, double high) { return low + random_.generateDouble() * (high - low); }
  // Gives 0 to n - 1, and also 0 for an empty range, so callers must check that a list has entries
  // before they index it with the result.
  int below(int n) { return n <= 0 ? 0 : int(random_.bounded(quint32(n))); }
  // Reaches 20 units past each edge, so some touches fall outside the stage. The braces fix the
  // order of the two draws: x first, then y.
  QPointF anywhere() {
    return {uniform(-20, stage_->stageWidth() + 20), uniform(-20, stage_->stageHeight() + 20)};
  }
  // Stays inside the stage's top and bottom, so a drop here is far likelier to land on the bench
  // than one from anywhere().
  QPointF onBench() { return {uniform(40, 1500), uniform(150, stage_->stageHeight() - 40)}; }
  static QString text(QPointF p) {
    return QStringLiteral("(%1,%2)").arg(p.x(), 0, 'f', 1).arg(p.y(), 0, 'f', 1);
  }

  // One finger along a path, frames between the steps.
  void drag(int finger, QPointF from, QPointF to, int steps) {
    // The clock moves before each touch and a frame runs after it, so the application sees the
    // finger at distinct times and can react between steps. From x = 100 to 300 in 4 steps the
    // finger visits 150, 200, 250 and 300, so it is lifted where it last moved.
    stage_->touchBegan(finger, from.x(), from.y());
    for (int i = 1; i <= steps; ++i) {
      clock_->advance(16);
      const QPointF at = from + (to - from) * (double(i) / steps);
      stage_->touchMoved(finger, at.x(), at.y());
      frames(1);
    }
    stage_->touchEnded(finger, to.x(), to.y());
  }
  void tap(QPointF p) {
    stage_->touchBegan(1, p.x(), p.y());
    // The finger rests for 40 to 239 ms, which varies short and longer presses.
    clock_->advance(40 + below(200));
    stage_->touchEnded(1, p.x(), p.y());
  }

  // Looks through the shells on the bench and skips children of other types. The shared pointers
  // it returns keep each apparatus alive for the rest of an action, even if a touch takes it off
  // the bench.
  std::vector<std::shared_ptr<BASEElectricity>> apparatus() const {
    std::vector<std::shared_ptr<BASEElectricity>> found;
    const auto shelf = bench_->equipmentContainer();
    for (int i = 0; i < shelf->numChildren(); ++i) {
      const auto shell =
          std::dynamic_pointer_cast<physics::view::EquipmentShell>(shelf->getChildAt(i));
      if (!shell) continue;
      if (auto a = std::dynamic_pointer_cast<BASEElectricity>(shell->apparatus())) {
        found.push_back(std::move(a));
      }
    }
    return found;
  }
  std::vector<QPointF> terminals() const {
    std::vector<QPointF> points;
    for (const auto& a : apparatus()) {
      for (const auto& post : a->bPsArr) {
        // A null post and a post without a stage position are both left out, so each returned
        // point can be touched.
        if (const auto at = post ? post->stagePosition() : std::nullopt) points.push_back(*at);
      }
    }
    return points;
  }

  // The actions; each names itself (begin) before it touches anything, and answers why it did
  // nothing when there was nothing to act on.
  struct Action {
    const char* name;
    // Share of the draw: the weights in the table add up to 41, so a weight of 6 means 6 picks in
    // 41 on average.
    int weight;
    // An empty string means the action was carried out; any other text is the reason it was not.
    std::function<QString()> describeAndRun;
  };

  // Taps the hide tab at the toolbox's left edge: hides a shown toolbox, shows a hidden one.
  QString tapHideTab() {
    const auto& area = bench_->equipmentToolView->hideButtonClickArea;
    if (!area || !area->stage()) return QStringLiteral("no hide tab");
    // Measured against the stage, because touches are given in stage coordinates.
    const QRectF box = area->getBounds(stage_.get());
    const QPointF p(uniform(box.left(), box.right()), uniform(box.top(), box.bottom()));
    begin(QStringLiteral("tap the toolbox's hide tab at ") + text(p));
    tap(p);
    wait(0.5);
    return {};
  }
  // A pupil whose toolbox is away brings it back first.
  void showToolbox() {
    const auto& tools = bench_->equipmentToolView;
    // The toolbox counts as shown when a point 100 units inside it lies left of the stage's right
    // edge. Without this test the tap below would hide a toolbox that is already out.
    if (tools->localToGlobal({100, 0}).x() < stage_->stageWidth()) return;
    // The reason it may return is dropped: callers check for themselves whether they have a
    // target. The caller's own begin() later replaces the text set here.
    tapHideTab();
  }

  QString tapTab() {
    // Comes first because the positions computed below depend on where the toolbox stands.
    showToolbox();
    const auto& tabs = bench_->equipmentToolView->tabBar;
    if (!tabs || tabs->tabs().empty()) return QStringLiteral("no tabs");
    const auto& tab = tabs->tabs()[below(int(tabs->tabs().size()))];
    const QPointF p = tab->localToGlobal({tab->width() / 2, tab->height() / 2});
    begin(QStringLiteral("tap toolbox tab at ") + text(p));
    tap(p);
    wait(0.4);
    return {};
  }
  QString dragTile() {
    showToolbox();
    std::vector<std::shared_ptr<physics::view::equipment_tool::EquipmentIcon>> shown;
    for (const auto& grid : bench_->equipmentToolView->navigations()) {
      if (!grid) continue;
      for (const auto& tile : grid->equipmentIconVector) {
        // 103 is the middle of the 20 to 186 span from which the touch point is drawn below.
        const QPointF at = tile->localToGlobal({103, 103});
        // Tiles of every tab are looked at, so those off the stage or outside the screen must be
        // dropped; a finger could not reach them.
        if (tile->stage() && QRectF(0, 0, stage_->stageWidth(), stage_->stageHeight()).contains(at))
          shown.push_back(tile);
      }
    }
    if (shown.empty()) return QStringLiteral("no tile in view");
    const auto& tile = shown[below(int(shown.size()))];
    const QPointF from = tile->localToGlobal({uniform(20, 186), uniform(20, 186)});
    // One drag in five may end anywhere, even off the stage; the others aim at the bench so that
    // apparatus gets placed.
    const QPointF to = below(5) == 0 ? anywhere() : onBench();
    begin(QStringLiteral("drag tile %1 from %2 to %3")
              .arg(tile->definitionName(), text(from), text(to)));
    // Lifted sideways first, as a pupil pulls a tile out.
    stage_->touchBegan(1, from.x(), from.y());
    clock_->advance(16);
    stage_->touchMoved(1, from.x() - uniform(0, 60), from.y() + uniform(-30, 30));
    frames(1);
    drag(1, from - QPointF(30, 0), to, 2 + below(4));
    wait(0.3);
    return {};
  }
  QString tapTile() {
    showToolbox();
    const auto grids = bench_->equipmentToolView->navigations();
    if (grids.empty()) return QStringLiteral("no grids");
    // The point is chosen in the toolbox's own coordinates and then converted, so it follows the
    // toolbox wherever it stands. It may hit a tile, a gap or nothing.
    const QPointF p = bench_->equipmentToolView->localToGlobal(
        {uniform(0, physics::view::EquipmentToolView::WIDTH), uniform(0, 1400)});
    begin(QStringLiteral("tap in the toolbox at ") + text(p));
    tap(p);
    wait(0.2);
    return {};
  }
  QString dragApparatus() {
    const auto all = apparatus();
    if (all.empty()) return QStringLiteral("no apparatus");
    const auto& a = all[below(int(all.size()))];
    const QRectF box = a->getBounds(stage_.get());
    // The bounding box can include empty corners, so some of these drags start beside the drawn
    // shape.
    const QPointF from(uniform(box.left(), box.right()), uniform(box.top(), box.bottom()));
    const QPointF to = below(6) == 0 ? anywhere() : onBench();
    begin(QStringLiteral("drag %1 from %2 to %3").arg(a->className(), text(from), text(to)));
    drag(1, from, to, 1 + below(6));
    wait(0.2);
    return {};
  }
  QString dragWireHead() {
    std::vector<QPointF> heads;
    for (const auto& a : apparatus()) {
      if (const auto wire = std::dynamic_pointer_cast<experimentalApparatus::Electricity::ElecWire>(a)) {
        for (const auto& head : {wire->h1_mc, wire->h2_mc}) {
          // A head's x and y are relative to its parent, so the parent does the conversion; a head
          // without one has no place on the stage and is skipped.
          if (head && head->parentObject())
            heads.push_back(head->parentObject()->localToGlobal({head->x(), head->y()}));
        }
      }
    }
    if (heads.empty()) return QStringLiteral("no wire");
    const QPointF from = heads[below(int(heads.size()))];
    const auto posts = terminals();
    // When there are terminals, two drags in three end within 8 units of one in x and y. Purely
    // random ends would seldom meet a terminal, and few circuits would form.
    const QPointF to = !posts.empty() && below(3) != 0
                           ? posts[below(int(posts.size()))] + QPointF(uniform(-8, 8), uniform(-8, 8))
                           : onBench();
    begin(QStringLiteral("drag wire head from %1 to %2").arg(text(from), text(to)));
    drag(1, from, to, 2 + below(4));
    wait(0.3);
    return {};
  }
  QString dragTerminal() {
    const auto posts = terminals();
    if (posts.empty()) return QStringLiteral("no terminal");
    const QPointF from = posts[below(int(posts.size()))];
    const QPointF to = onBench();
    begin(QStringLiteral("drag from terminal %1 to %2").arg(text(from), text(to)));
    drag(1, from, to, 1 + below(5));
    wait(0.2);
    return {};
  }
  QString tapAnywhere() {
    const QPointF p = anywhere();
    begin(QStringLiteral("tap at ") + text(p));
    tap(p);
    wait(uniform(0.02, 0.4));
    return {};
  }
  QString swipe() {
    const QPointF from = anywhere(), to = anywhere();
    begin(QStringLiteral("swipe from %1 to %2").arg(text(from), text(to)));
    drag(1, from, to, 1 + below(8));
    wait(0.2);
    return {};
  }
  QString twoFingers() {
    const auto posts = terminals();
    const auto start = [&] {
      // With terminals present, each finger has an even chance to start on one; otherwise it
      // starts anywhere.
      return !posts.empty() && below(2) ? posts[below(int(posts.size()))] : anywhere();
    };
    // Both paths and the lifting order are settled before begin(), so the report describes the
    // whole gesture even if the first touch crashes.
    const QPointF a0 = start(), b0 = start(), a1 = onBench(), b1 = onBench();
    const bool firstUpFirst = below(2) == 0;
    begin(QStringLiteral("two fingers %1->%2 and %3->%4, %5 lifted first")
              .arg(text(a0), text(a1), text(b0), text(b1),
                   firstUpFirst ? QStringLiteral("first") : QStringLiteral("second")));
    stage_->touchBegan(1, a0.x(), a0.y());
    // A frame between the two touches lets the first one take effect while it is still the only
    // finger down.
    frames(1);
    stage_->touchBegan(2, b0.x(), b0.y());
    const int steps = 2 + below(5);
    for (int i = 1; i <= steps; ++i) {
      clock_->advance(16);
      const double t = double(i) / steps;
      const QPointF a = a0 + (a1 - a0) * t, b = b0 + (b1 - b0) * t;
      // Both fingers move before the frame runs, so the application handles two changes in one
      // frame.
      stage_->touchMoved(1, a.x(), a.y());
      stage_->touchMoved(2, b.x(), b.y());
      frames(1);
    }
    // The remaining finger stays down for a frame after the other is gone, and which one stays
    // varies, so either touch can outlive the other.
    if (firstUpFirst) {
      stage_->touchEnded(1, a1.x(), a1.y());
      frames(1);
      stage_->touchEnded(2, b1.x(), b1.y());
    } else {
      stage_->touchEnded(2, b1.x(), b1.y());
      frames(1);
      stage_->touchEnded(1, a1.x(), a1.y());
    }
    wait(0.3);
    return {};
  }
  // Taps a shown button anywhere: the tool bar, the header, a popup, an alert or a panel.
  QString tapButton() {
    std::vector<std::shared_ptr<platform::controls::Button>> shown;
    const QRectF screen(0, 0, stage_->stageWidth(), stage_->stageHeight());
    // A std::function, because the lambda has to call itself by name.
    const std::function<void(const std::shared_ptr<platform::display::DisplayObject>&)> walk =
        [&](const std::shared_ptr<platform::display::DisplayObject>& o) {
          // Returning here also skips everything inside a hidden or untouchable container, which a
          // finger could not reach either.
          if (!o || !o->visible() || !o->touchable()) return;
          if (auto button = std::dynamic_pointer_cast<platform::controls::Button>(o)) {
            // The centre decides, because that is the point tapped below.
            if (screen.contains(button->getBounds(stage_.get()).center())) shown.push_back(button);
          }
          // Not an else branch: a button that is itself a container is searched for further
          // buttons too.
          if (const auto box = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(o)) {
            for (int i = 0; i < box->numChildren(); ++i) walk(box->getChildAt(i));
          }
        };
    for (int i = 0; i < stage_->numChildren(); ++i) walk(stage_->getChildAt(i));
    if (shown.empty()) return QStringLiteral("no button shown");
    const auto& button = shown[below(int(shown.size()))];
    const QPointF p = button->getBounds(stage_.get()).center();
    begin(QStringLiteral("tap button %1 at %2").arg(button->className(), text(p)));
    tap(p);
    wait(uniform(0.1, 0.8));
    return {};
  }
  QString runClock() {
    const double seconds = uniform(0.1, 3.0);
    begin(QStringLiteral("run the clock %1 s").arg(seconds, 0, 'f', 2));
    wait(seconds);
    return {};
  }
  QString drawPicture() {
    begin(QStringLiteral("draw the stage"));
    // Runs the drawing code on whatever state the earlier actions left; a quarter of the size
    // keeps it cheap. Only a null picture fails, as the content is not compared.
    const QImage picture = stage_->drawToImage(0.25);
    EXPECT_FALSE(picture.isNull());
    return {};
  }

  // Names the action in the abort handler's buffer and in the trace of any failure.
  void begin(const QString& what) {
    // Must run before the first touch of an action, or a crash would be put down to the previous
    // text.
    current_ = QStringLiteral("action %1 of seed %2: %3").arg(index_).arg(seed_).arg(what);
    const QByteArray bytes = current_.toUtf8();
    // Text beyond 511 bytes is cut, which leaves room for the terminating zero that the handler's
    // strlen relies on.
    const size_t n = std::min(sizeof gCurrentAction - 1, size_t(bytes.size()));
    std::memcpy(gCurrentAction, bytes.constData(), n);
    gCurrentAction[n] = '\0';
  }

  QRandomGenerator random_;
  quint32 seed_ = 0;
  // A member rather than a loop variable, because begin() puts it into the text of each action.
  int index_ = 0;
  QString current_;
};

TEST_F(RandomTouchSoakTest, RandomTouchesNeverCrashOrRaise) {
  bool given = false;
  seed_ = quint32(qEnvironmentVariableIntValue("LAB_SOAK_SEED", &given));
  if (!given) seed_ = QRandomGenerator::system()->generate();
  random_.seed(seed_);
  bool counted = false;
  int actions = qEnvironmentVariableIntValue("LAB_SOAK_ACTIONS", &counted);
  // An unset or unreadable variable, zero and negative numbers all fall back to the default
  // length.
  if (!counted || actions <= 0) actions = 3000;
  // std::endl flushes, so this line is out even if the first action kills the process.
  std::cout << "soak: seed " << seed_ << ", " << actions
            << " actions (replay with LAB_SOAK_SEED=" << seed_ << ")" << std::endl;

  // The empty braces zero the structure, so no flags are set and no extra signals are blocked.
  struct sigaction onAbort {};
  onAbort.sa_handler = reportActionOnAbort;
  sigaction(SIGABRT, &onAbort, nullptr);
  sigaction(SIGSEGV, &onAbort, nullptr);

  const Action table[] = {
      {"tab", 3, [&] { return tapTab(); }},
      {"tile", 6, [&] { return dragTile(); }},
      {"toolbox tap", 2, [&] { return tapTile(); }},
      {"hide tab", 1, [&] { return tapHideTab(); }},
      {"apparatus", 6, [&] { return dragApparatus(); }},
      {"wire head", 6, [&] { return dragWireHead(); }},
      {"terminal", 3, [&] { return dragTerminal(); }},
      {"tap", 3, [&] { return tapAnywhere(); }},
      {"swipe", 2, [&] { return swipe(); }},
      {"two fingers", 3, [&] { return twoFingers(); }},
      {"button", 3, [&] { return tapButton(); }},
      {"clock", 2, [&] { return runClock(); }},
      {"picture", 1, [&] { return drawPicture(); }},
  };
  int total = 0;
  for (const Action& a : table) total += a.weight;
  // The shipped toolbox lists apparatus that are not built yet; a touch that pulls one of their
  // tiles out is refused with a prompt and this report, the handled answer. Every other error
  // fails the run.
  testsupport::ExpectUncaughtError unbuilt(
      QRegularExpression(QStringLiteral("^bench: no apparatus can be made of ")), 0);
  int placed = 0;
  int idle = 0;  // actions that found nothing to act on
  const bool verbose = qEnvironmentVariableIsSet("LAB_SOAK_VERBOSE");
  for (index_ = 0; index_ < actions; ++index_) {
    // Walks the table, taking off each weight until the pick fits. A pick of 7 passes "tab" (7 - 3
    // = 4) and stops at "tile", as 4 is less than 6. Since the pick is below the total, an entry
    // is always found.
    int pick = below(total);
    const Action* chosen = &table[0];
    for (const Action& a : table) {
      if (pick < a.weight) {
        chosen = &a;
        break;
      }
      pick -= a.weight;
    }
    // Names the kind of action first, so a crash while it still looks for a target is reported
    // too. The action's own begin() then replaces this with the exact points.
    begin(QString::fromLatin1(chosen->name));
    const QString nothing = chosen->describeAndRun();
    if (!nothing.isEmpty()) ++idle;
    if (verbose) std::cout << current_.toStdString() << (nothing.isEmpty() ? "" : " - ") << nothing.toStdString() << std::endl;
    // Also catches non-fatal failures recorded deep inside the application. The run stops there
    // because later actions would build on a state already known to be wrong.
    if (HasFailure()) {
      ADD_FAILURE() << "soak stopped at " << current_.toStdString();
      break;
    }
    // Kept as a maximum, because the number on the bench may fall again before the end.
    placed = std::max(placed, int(apparatus().size()));
  }
  // After a full run index_ equals actions; after a break it is the zero-based number of the
  // failed action, and so the count of those completed before it.
  std::cout << "soak: " << index_ << " actions, " << idle << " found nothing to act on, at most "
            << placed << " apparatus on the bench, " << apparatus().size() << " at the end"
            << std::endl;
  // From here on a crash, for instance during teardown, must not be blamed on the last action.
  std::signal(SIGABRT, SIG_DFL);
  std::signal(SIGSEGV, SIG_DFL);
  // The run did reach the bench: something was placed from the toolbox.
  EXPECT_GT(placed, 0) << "seed " << seed_;
  // The bench as the run left it, for a look.
  EXPECT_TRUE(stage_->drawToImage(0.5).save(testsupport::picturePath("soak_end.png")));
}

}  // namespace
