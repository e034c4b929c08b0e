// The option panel and the small panel on the bench: carousel order, the ring drag, OK with
// good and refused values, input limits, the flipped bubble, and delete and repair as undo
// states.

#include <QList>

#include "BenchKit.h"
#include "physics/Locale.h"
#include "physics/base/KvLabel.h"
#include "physics/view/property/LoopDrag.h"
#include "physics/view/property/MinPropertySet.h"
#include "physics/view/property/PropertySet.h"
#include "physics/view/property/StringicStepper.h"
#include "platform/controls/Button.h"
#include "platform/controls/TextInput.h"

namespace {

using namespace benchkit;
using experimentalApparatus::NumericalItem;
using experimentalApparatus::NumericalList;
using physics::AppStr;
using physics::view::property::LoopDrag;
using physics::view::property::MinPropertySet;
using physics::view::property::PropertySet;
using physics::view::property::StringicStepper;

// An apparatus with options of its own making; it burns out when asked.
class Options : public Box {
 public:
  Options(QList<NumericalItem> items, int index) {
    numerical = std::make_shared<NumericalList>(std::move(items), index);
  }
  // The base class handles the values first, so a box that burns has still been given the data
  // that burnt it.
  void deassignData(const QList<double>& data, bool forData) override {
    Box::deassignData(data, forData);
    if (burnOnApply) isDamage = true;
  }
  void repairE() override {
    ++repairs;
    isDamage = false;
  }
  bool burnOnApply = false;
  int repairs = 0;
};

// Label and value agree by construction: ohms(3) gives 1Ω, 2Ω and 3Ω with the values 1, 2 and 3,
// so a test can work out the expected value from the text on view.
QList<NumericalItem> ohms(int n) {
  QList<NumericalItem> items;
  for (int i = 0; i < n; ++i) items.append({QString::number(i + 1) + QStringLiteral("Ω"), {double(i + 1)}});
  return items;
}

class PanelTest : public BenchTest {
 protected:
  // Puts the apparatus on the bench and taps it: its option panel opens.
  std::shared_ptr<PropertySet> open(const std::shared_ptr<Options>& a, double x = 700,
                                    double y = 700) {
    put(a, x, y);
    // The tap lands 50 right of and below the place where the apparatus was put, which for the
    // default place is 750, 750.
    tap(x + 50, y + 50);
    auto panel = std::dynamic_pointer_cast<PropertySet>(bench->minSet);
    // A fatal assertion needs a function returning void, so a missing panel is only noted here and
    // null is returned. Callers therefore check the result with ASSERT_NE before using it.
    EXPECT_NE(panel, nullptr);
    EXPECT_EQ(panel ? panel->parentObject() : nullptr, bench.get());
    return panel;
  }
  // Moves the animations only; the bench clock stands still. One frame is added so that truncation
  // cannot stop short of the end: frames(0.4) runs 25 frames where 24 would be exact.
  void frames(double seconds) {
    for (int i = 0; i < int(seconds * 60) + 1; ++i) {
      platform::anim::Juggler::main().advanceTime(1.0 / 60);
    }
  }
  static QStringList texts(const StringicStepper& s) {
    QStringList out;
    for (const auto& l : s.labels()) out << l->text();
    return out;
  }
  // Gives each label's place in the full option list, read from what the stepper attached to it,
  // which differs from its place in the carousel once the chosen option is not the first.
  static QList<int> places(const StringicStepper& s) {
    QList<int> out;
    for (const auto& l : s.labels()) out << l->attached.value("inArrayIndex").toInt();
    return out;
  }
};

TEST_F(PanelTest, CarouselStartsWithTheChosenOptionAndKnowsEachOptionsPlace) {
  struct Case {
    int n;
    int chosen;
    QStringList order;
    QList<int> index;
  };
  // The carousel is the option list turned until the chosen one is in front: label i shows option
  // (chosen + i) mod n. With six options and the third chosen, label 4 shows option (2 + 4) mod 6
  // = 0, which is 1Ω.
  const Case cases[] = {
      {1, 0, {"1Ω"}, {0}},
      {3, 0, {"1Ω", "2Ω", "3Ω"}, {0, 1, 2}},
      {6, 2, {"3Ω", "4Ω", "5Ω", "6Ω", "1Ω", "2Ω"}, {2, 3, 4, 5, 0, 1}},
      {6, 5, {"6Ω", "1Ω", "2Ω", "3Ω", "4Ω", "5Ω"}, {5, 0, 1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    StringicStepper stepper;
    stepper.setDataProvide(std::make_shared<NumericalList>(ohms(c.n), c.chosen));
    EXPECT_EQ(texts(stepper), c.order) << c.n << " options, chosen " << c.chosen;
    EXPECT_EQ(places(stepper), c.index);
    ASSERT_EQ(stepper.dataProvide.size(), c.n);
    // The stepper's own copy of the data is turned in the same way as its labels, so front() is
    // the chosen option and not the first of the list.
    EXPECT_EQ(stepper.dataProvide.front().label, c.order.front());
    EXPECT_EQ(stepper.itemKvLabel, stepper.labels().front());
    EXPECT_EQ(stepper.frontMarkers().front()->alpha(), 1);
    // Just one marker may be lit, otherwise the row would not tell which option is on view.
    for (std::size_t i = 1; i < stepper.frontMarkers().size(); ++i) {
      EXPECT_EQ(stepper.frontMarkers()[i]->alpha(), 0);
    }
  }
}

TEST_F(PanelTest, ArrowsStepRoundTheRingBothWaysAndEverySnapApplies) {
  auto box = std::make_shared<Options>(ohms(3), 0);
  const auto panel = open(box);
  ASSERT_NE(panel, nullptr);
  // Counted after the panel has opened, so that only the five steps below enter the difference.
  const int before = int(snapshots().size());
  // Left: the next option comes in from the right; right: the previous one from the left.
  const struct {
    bool left;
    QString shown;
  } steps[] = {{true, "2Ω"}, {true, "3Ω"}, {true, "1Ω"}, {false, "3Ω"}, {false, "2Ω"}};
  // Collects the value that each step should apply, in order, for one comparison at the end.
  QList<QList<double>> expected;
  for (const auto& step : steps) {
    // The label in front has to be fetched before the step; afterwards the ring's current label is
    // already the incoming one, though it has not yet slid into place.
    const auto leaving = panel->stepper()->itemKvLabel;
    // The names run against the list: prev() brings in the following option from the right, so
    // from 1Ω it leads to 2Ω, and next() brings in the preceding one from the left.
    step.left ? panel->stepper()->prev() : panel->stepper()->next();
    const auto coming = panel->stepper()->ring()->current();
    // Compared before any frame runs, while the incoming label still stands beside the outgoing
    // one. After the slide it is at 0 and the side it came from can no longer be seen.
    EXPECT_EQ(coming->x() > leaving->x(), step.left) << step.shown.toStdString();
    frames(0.4);
    EXPECT_EQ(panel->stepper()->itemKvLabel->text(), step.shown);
    EXPECT_DOUBLE_EQ(coming->x(), 0);
    // Cutting off the last character leaves the number: "3Ω" becomes 3, the value that option
    // holds.
    expected.append(QList<double>{step.shown.chopped(1).toDouble()});
  }
  // Only the last five entries are compared, one for each step, so the order of the values counts
  // as well as their number.
  EXPECT_EQ(std::vector<QList<double>>(box->applied.end() - 5, box->applied.end()),
            std::vector<QList<double>>(expected.begin(), expected.end()));
  // Each step leaves one undo state, so a pupil can take the steps back singly.
  EXPECT_EQ(int(snapshots().size()), before + 5);
}

TEST_F(PanelTest, RingIgnoresSmallMovesAndHandsOverPastItsSwapDistance) {
  auto box = std::make_shared<Options>(ohms(3), 0);
  const auto panel = open(box);
  ASSERT_NE(panel, nullptr);
  const auto& stepper = *panel->stepper();
  // Taken once, before the drag, so that all the touches below are measured from a fixed point on
  // the stage while the labels move.
  const QPointF origin = stepper.dragSurface()->localToGlobal(QPointF(0, 0));
  const auto first = stepper.labels()[0];
  const auto last = stepper.labels()[2];
  // Turns a distance along the drag surface into a stage point, 30 below the surface's top edge.
  const auto at = [&](double x) { return origin + QPointF(x, 30); };

  began(at(100).x(), at(100).y());
  moved(at(104).x(), at(104).y());
  EXPECT_EQ(first->x(), 0) << "a move inside the dead zone moved the ring";
  moved(at(110).x(), at(110).y());
  // Once the dead zone is left, the ring follows the whole distance from where the touch began:
  // 110 - 100 = 10, with nothing taken off for the dead zone.
  EXPECT_EQ(first->x(), 10);
  // Dragging to the right uncovers the left side, so the last option has to be waiting there, one
  // width to the left, for the ring to look closed.
  EXPECT_EQ(last->x(), 10 - StringicStepper::WIDTH) << "the back neighbour is not beside it";
  moved(at(125).x(), at(125).y());  // centre 21 right of the middle: not yet
  EXPECT_EQ(stepper.ring()->current(), first);
  moved(at(140).x(), at(140).y());  // 25 + 15 = 40 > 22 before this step: hand over
  EXPECT_EQ(stepper.ring()->current(), last);
  // Counted after the hand-over but before the finger is lifted, so the check below shows that the
  // release and its snap apply exactly one option.
  const int applied = int(box->applied.size());
  ended(at(140).x(), at(140).y());
  frames(0.4);
  EXPECT_EQ(stepper.itemKvLabel, last);
  // The markers keep the order of the labels, so the third one lights up for the third label.
  EXPECT_EQ(stepper.frontMarkers()[2]->alpha(), 1);
  EXPECT_EQ(stepper.frontMarkers()[0]->alpha(), 0);
  ASSERT_EQ(int(box->applied.size()), applied + 1);
  // The ring was pulled right from 1Ω, so the option before it came in, which round the ring is
  // 3Ω.
  EXPECT_EQ(box->applied.back(), QList<double>{3});
}

TEST_F(PanelTest, TapOnTheCarouselSnapsBackAndStillAppliesOnce) {
  // With a single option there is nothing to step to, so whatever is applied can come only from
  // the snap back.
  auto box = std::make_shared<Options>(ohms(1), 0);
  const auto panel = open(box);
  ASSERT_NE(panel, nullptr);
  const QPointF p = panel->stepper()->dragSurface()->localToGlobal(QPointF(100, 30));
  const int pushed = int(snapshots().size());
  tap(p.x(), p.y());
  frames(0.4);
  // The total is counted, not a difference, so this also shows that opening the panel applied
  // nothing.
  EXPECT_EQ(box->applied.size(), 1u);
  EXPECT_EQ(int(snapshots().size()), pushed + 1);
  EXPECT_EQ(bench->minSet->parentObject(), bench.get()) << "a tap on the panel closed it";
}

TEST_F(PanelTest, OkAppliesGoodValuesAndRefusesTheRest) {
  struct Case {
    const char* what;
    QList<NumericalItem> options;
    int chosen;
    QString in1, in2;
    bool accepted;
    QString label;
    QList<double> values;
  };
  // Label and data are given separately, because OK has to rewrite both and keep the units: 1 and
  // 3 entered for "0.75W,2.5V" must give "1W,3V".
  const QList<NumericalItem> lamp{{"0.75W,2.5V", {0.75, 2.5}}, {"5W,3V", {5, 3}},
                                  {"2.5W,3V", {2.5, 3}}};
  // In "0.50Ω" the text is longer than its value, 0.5. Merely replacing 0.5 by 7 inside it would
  // give "70Ω", whereas the expected label is "7Ω".
  const QList<NumericalItem> resistor{{"5Ω", {5}}, {"0.50Ω", {0.5}}};
  // A refused case names the unchanged label and no values. "1e999" is too large for a double, and
  // "second value empty" shows that one good value does not carry a bad one through.
  const Case cases[] = {
      {"two values", lamp, 0, "1", "3", true, "1W,3V", {1, 3}},
      {"two values of the third option", lamp, 2, "12.5", "6", true, "12.5W,6V", {12.5, 6}},
      {"one value", resistor, 0, "7.5", "", true, "7.5Ω", {7.5}},
      {"one value written apart from its text", resistor, 1, "7", "", true, "7Ω", {7}},
      {"empty", resistor, 0, "", "", false, "5Ω", {}},
      {"a lone point", resistor, 0, ".", "", false, "5Ω", {}},
      {"zero", resistor, 0, "0.0", "", false, "5Ω", {}},
      {"negative", resistor, 0, "-3", "", false, "5Ω", {}},
      {"not finite", resistor, 0, "1e999", "", false, "5Ω", {}},
      {"second value empty", lamp, 0, "1", "", false, "0.75W,2.5V", {}},
  };
  // Apparatus from earlier cases stay on the bench. Each new one stands 10 further right, from 300
  // to 390, and is the one that its own tap has to find.
  double x = 300;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto box = std::make_shared<Options>(c.options, c.chosen);
    const auto panel = open(box, x, 700);
    x += 10;
    ASSERT_NE(panel, nullptr);
    panel->editTriggered();
    // The edit page slides in, so its place is compared only after the movement has had time to
    // end.
    frames(0.6);
    EXPECT_EQ(panel->propertyOverlay->x(), PropertySet::EDIT_PAGE_X);
    // The text is set directly and not typed, because typing would drop the minus of "-3" and
    // leave an acceptable 3.
    panel->textInput1->setText(c.in1);
    panel->textInput2->setText(c.in2);
    const auto applied = box->applied.size();
    // Takes away any earlier prompt, so the one expected after a refusal must come from this OK.
    physics::command::AlertViewCommand::hide();
    EXPECT_EQ(panel->okTriggered(), c.accepted);
    frames(0.6);
    if (c.accepted) {
      EXPECT_EQ(panel->stepper()->itemKvLabel->text(), c.label);
      ASSERT_EQ(box->applied.size(), applied + 1);
      EXPECT_EQ(box->applied.back(), c.values);
      // The chosen index counts places in the apparatus's own list. In the stepper's turned copy
      // the same option stands in front, which is checked further down.
      const auto& item = box->numerical->items[c.chosen];
      EXPECT_EQ(item.label, c.label);
      EXPECT_EQ(item.data, c.values);
      // The other options have to stay as they were; an OK that wrote to the wrong place would
      // show here.
      for (int i = 0; i < c.options.size(); ++i) {
        if (i != c.chosen) {
          EXPECT_EQ(box->numerical->items[i], c.options[i]) << i;
        }
      }
      EXPECT_EQ(panel->stepper()->dataProvide.front().label, c.label);
      EXPECT_EQ(panel->propertyOverlay->x(), 0);
    } else {
      EXPECT_EQ(box->applied.size(), applied);
      // The whole list is compared, so a refusal must leave neither a changed label nor a changed
      // value in any option.
      EXPECT_EQ(*box->numerical, NumericalList(c.options, c.chosen));
      expectPrompt(physics::Locale::getInstance().getProperty("property_value_invalid"));
      // After a refusal the edit page stays in view, so the values can be corrected without
      // opening it again.
      EXPECT_EQ(panel->propertyOverlay->x(), PropertySet::EDIT_PAGE_X);
    }
    // The panel is taken away by hand, which lets the next case begin with a closed one whether or
    // not this one was accepted.
    bench->removeChild(bench->minSet);
  }
}

TEST_F(PanelTest, InputsTakeOnePointAndFiveCharacters) {
  auto box = std::make_shared<Options>(ohms(2), 0);
  const auto panel = open(box);
  ASSERT_NE(panel, nullptr);
  struct Case {
    QStringList typed;
    QString text;
  };
  // The point counts as one of the five characters, so 1, 2, point, 4, 5, 6 ends as "12.45". A
  // refused character is skipped and those after it still count: "a", "-", "3" leaves "3".
  const Case cases[] = {
      {{"1", ".", "5", "."}, "1.5"},
      {{".", "."}, "."},
      {{"1", "2", "3", "4", "5", "6"}, "12345"},
      {{"1", "2", ".", "4", "5", "6"}, "12.45"},
      {{"a", "-", "3"}, "3"},
  };
  for (const auto& input : {panel->textInput1, panel->textInput2}) {
    for (const Case& c : cases) {
      input->setText(QString());
      input->setRestrict(QStringLiteral("0-9."));
      // Characters go in one by one, as from a keyboard, since the rules depend on what the field
      // already holds.
      for (const QString& t : c.typed) input->insertText(t);
      EXPECT_EQ(input->text(), c.text) << c.typed.join("").toStdString();
    }
  }
}

TEST_F(PanelTest, PanelThatWouldReachUnderTheHeaderIsFlipped) {
  auto box = std::make_shared<Options>(ohms(3), 0);
  // At a height of 160 there is no room for the bubble above the apparatus, so it has to hang
  // below.
  const auto panel = open(box, 700, 160);
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->isUpright());
  const double h = panel->bgH();
  EXPECT_EQ(panel->background()->scaleY(), -1);
  // A scale of -1 mirrors the picture about its own top edge, which would put it above the panel.
  // Moving it down by its height brings it back, so a picture point at height t appears at h - t.
  EXPECT_EQ(panel->background()->y(), h);
  for (const auto& label : {panel->delBtn(), panel->editBtn(), panel->okBtn()}) {
    EXPECT_EQ(label->y(), h - 90);
  }
  EXPECT_EQ(panel->stepper()->y(), 70);
  EXPECT_EQ(panel->leftBtn()->y(), 70);
  EXPECT_EQ(panel->textInput1->y(), 80);
  // The markers stand above the option text.
  const auto& row = panel->stepper()->pageMarket();
  EXPECT_LT(row->y(), StringicStepper::HEIGHT / 2);
  // The same panel is turned back, which shows that each place is set outright by direction() and
  // not shifted from the previous one.
  panel->direction(true);
  EXPECT_EQ(panel->delBtn()->y(), 50);
  EXPECT_EQ(panel->stepper()->y(), 111);
  EXPECT_EQ(panel->textInput1->y(), 130);
  EXPECT_GT(row->y(), StringicStepper::HEIGHT / 2);
}

TEST_F(PanelTest, DeleteAndRepairEachLeaveAnUndoStateOfTheirOwn) {
  auto box = std::make_shared<Options>(ohms(2), 0);
  box->isDamage = true;
  auto panel = open(box);
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->repairBtn()->visible());
  // Counted with the panel already open, so repair and delete account for one state each after
  // this.
  const auto pushed = snapshots().size();
  panel->repairTriggered();
  EXPECT_EQ(box->repairs, 1);
  EXPECT_FALSE(panel->repairBtn()->visible());
  ASSERT_EQ(snapshots().size(), pushed + 1);
  // The state is pushed after the repair: its first record already shows the apparatus whole.
  EXPECT_FALSE(snapshots().back().front().toMap().value("isDamage").toBool());

  panel->deleteTriggered();
  EXPECT_TRUE(bench->getEquipmentShellArray().empty());
  EXPECT_EQ(panel->parentObject(), nullptr);
  // The panel lets go of the deleted shell, so it cannot act on something that has left the bench.
  EXPECT_EQ(panel->currentEquipmentShell(), nullptr);
  ASSERT_EQ(snapshots().size(), pushed + 2);
  // The state of an empty bench is an empty list, and it is still pushed, so that the delete can
  // be undone.
  EXPECT_TRUE(snapshots().back().isEmpty());
  EXPECT_TRUE(soundsPlayed().contains("xiu_fu"));
  EXPECT_TRUE(soundsPlayed().contains("delete_sound"));
}

TEST_F(PanelTest, SmallPanelDeletesFromItsBubbleAndClosesOnATouchOutside) {
  auto a = put(std::make_shared<Box>(), 600, 700);
  auto b = put(std::make_shared<Box>(), 1200, 700);
  tap(650, 750);
  const auto panel = std::dynamic_pointer_cast<MinPropertySet>(bench->minSet);
  ASSERT_NE(panel, nullptr);
  // Measured on the stage over the whole panel, so no child may stick out sideways beyond the
  // bubble.
  EXPECT_EQ(panel->getBounds(stage.get()).width(), panel->bgW());
  // Outside: closed, nothing deleted.
  began(100, 1000);
  // Checked between the two halves of the touch: the panel closes as the finger goes down and does
  // not wait for it to lift.
  EXPECT_EQ(panel->parentObject(), nullptr);
  ended(100, 1000);
  EXPECT_EQ(bench->getEquipmentShellArray().size(), 2u);
  // On the bubble: deleted, and the bench without it is the newest undo state.
  tap(1250, 750);
  // The same panel object now serves the second box, so its shell has to be the new one, or the
  // delete below would remove the wrong apparatus.
  ASSERT_EQ(bench->minSet, panel);
  ASSERT_EQ(panel->currentEquipmentShell(), shellOf(b));
  const QPointF bubble = panel->background()->localToGlobal(QPointF(20, 20));
  tap(bubble.x(), bubble.y());
  ASSERT_EQ(bench->getEquipmentShellArray().size(), 1u);
  EXPECT_EQ(bench->getEquipmentShellArray().front()->apparatus(), a);
  EXPECT_EQ(snapshots().back().size(), 1);
  EXPECT_EQ(panel->parentObject(), nullptr);
}

}  // namespace

namespace {

TEST_F(PanelTest, LabelsActOnATapOfTheirOwn) {
  auto box = std::make_shared<Options>(ohms(2), 0);
  const auto panel = open(box);
  ASSERT_NE(panel, nullptr);
  // Taps the middle of a label and then gives the page 0.6 seconds to slide, so the next label is
  // tapped where it comes to rest.
  const auto tapOn = [&](const DisplayObject& o) {
    const QPointF p = o.localToGlobal(QPointF(o.width() / 2, o.height() / 2));
    tap(p.x(), p.y());
    frames(0.6);
  };
  tapOn(*panel->editBtn());
  EXPECT_EQ(panel->propertyOverlay->x(), PropertySet::EDIT_PAGE_X);
  EXPECT_EQ(panel->textInput1->text(), "1");
  // The text is also kept with the apparatus's shell, apart from the input field itself.
  EXPECT_EQ(shellOf(box)->propertySetData.value("textInput1Text"), "1");
  tapOn(*panel->cancelBtn());
  EXPECT_EQ(panel->propertyOverlay->x(), 0);
  tapOn(*panel->editBtn());
  panel->textInput1->setText("4");
  tapOn(*panel->okBtn());
  EXPECT_EQ(box->applied.back(), QList<double>{4});
  EXPECT_EQ(panel->propertyOverlay->x(), 0);
  tapOn(*panel->delBtn());
  EXPECT_TRUE(bench->getEquipmentShellArray().empty());
}

}  // namespace

namespace {

// A burnt meter's tap-to-repair hint decides the repair label, whatever isDamage says.
class HintBox : public Options {
 public:
  // The hint is made but not added to the box. A test adds it when it should count as shown.
  HintBox() : Options(ohms(2), 0), hint(std::make_shared<Quad>(20, 20, Qt::red)) {}
  std::shared_ptr<DisplayObject> tisi() const override { return hint; }
  std::shared_ptr<Quad> hint;
};

TEST_F(PanelTest, HintDecidesTheRepairLabelSoonAfterThePanelOpens) {
  struct Case {
    bool damaged;
    bool hintShown;
  };
  double x = 400;
  // At first the label follows isDamage, and within 0.2 seconds it follows the hint. The first two
  // cases disagree on purpose: a damaged box without a hint loses the label, and a whole one with
  // a hint gains it.
  for (const Case& c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
    auto box = std::make_shared<HintBox>();
    box->isDamage = c.damaged;
    if (c.hintShown) box->addChild(box->hint);
    const auto panel = open(box, x, 700);
    x += 300;
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->repairBtn()->visible(), c.damaged);
    frames(0.2);
    EXPECT_EQ(panel->repairBtn()->visible(), c.hintShown)
        << "damaged " << c.damaged << ", hint " << c.hintShown;
    bench->removeChild(bench->minSet);
  }
}

}  // namespace

namespace {

TEST_F(PanelTest, EditorShowsTheValuesOfTheOptionOnView) {
  // Nothing was applied through the panel yet: the chosen option is the third.
  auto box = std::make_shared<Options>(
      QList<NumericalItem>{{"0.75W,2.5V", {0.75, 2.5}}, {"5W,3V", {5, 3}}, {"10W,6V", {10, 6}}},
      2);
  const auto panel = open(box);
  ASSERT_NE(panel, nullptr);
  panel->editTriggered();
  // Reading the first entry of the list instead of the chosen one would show 0.75 and 2.5 here.
  EXPECT_EQ(panel->textInput1->text(), "10");
  EXPECT_EQ(panel->textInput2->text(), "6");
  EXPECT_TRUE(panel->textInput2->visible());
  // The units are shown beside the inputs, so the fields hold bare numbers: "10W,6V" is split into
  // 10, W, 6 and V.
  EXPECT_EQ(panel->label1()->text(), "W");
  EXPECT_EQ(panel->label2()->text(), "V");
  EXPECT_EQ(shellOf(box)->propertySetData.value("textInput2Text"), "6");
}

}  // namespace
