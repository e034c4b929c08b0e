/*
 * Drives buttons and toggle buttons with touches and hover on a stage, and checks the events they
 * send, the state they are in and the skin they show. The two fixtures keep one control each and
 * record its events through listeners that write to fixture members, which is why the stage is
 * emptied before those members go away. The layout and label tests use a button without a stage
 * and call validate() themselves. State can be read right after an input, but skins and positions
 * are read after validate() has applied the changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlsTestSupport.h"
#include "platform/controls/Button.h"
#include "platform/controls/TextFieldTextRenderer.h"
#include "platform/controls/TextRendererFactory.h"
#include "platform/controls/ToggleButton.h"
#include "platform/display/Event.h"

using namespace platform::controls;
using namespace platform::display;
using controlstest::quad;

namespace {

// A 200 x 100 button at (100, 100) on the stage that counts its events.
class ButtonFixture : public ::testing::Test, public controlstest::StageFixture {
 protected:
  // Before the members the handlers write to go away.
  void TearDown() override { stage->removeChildren(); }
  // The listeners are attached last, so nothing the set-up itself causes is counted.
  void SetUp() override {
    button = std::make_shared<Button>();
    button->setDefaultSkin(up);
    button->setDownSkin(down);
    button->setDisabledSkin(disabled);
    button->setPosition(100, 100);
    stage->addChild(button);
    button->addEventListener(Event::TRIGGERED, [this](Event&) { ++triggered; });
    button->addEventListener(Button::STATE_CHANGE, [this](Event&) { ++stateChanges; });
  }

  // The button gets no size of its own and takes that of the skins, so on the stage it covers x
  // from 100 to 300 and y from 100 to 200.
  std::shared_ptr<Quad> up = quad(200, 100, Qt::gray);
  std::shared_ptr<Quad> down = quad(200, 100, Qt::darkGray);
  std::shared_ptr<Quad> disabled = quad(200, 100, Qt::lightGray);
  std::shared_ptr<Button> button;
  int triggered = 0;
  int stateChanges = 0;
};

TEST_F(ButtonFixture, TriggersOnlyOnReleaseInsideAfterBeginningOnIt) {
  struct Case {
    const char* name;
    QPointF begin;
    QPointF end;
    int expected;
  };
  const Case cases[] = {
      {"begin inside, end inside", {150, 150}, {250, 180}, 1},
      {"begin inside, end outside", {150, 150}, {600, 600}, 0},
      {"begin outside, end inside", {600, 600}, {150, 150}, 0},
      {"begin inside, end on the edge outside", {150, 150}, {300, 150}, 0},
  };
  for (const Case& c : cases) {
    // One button serves all cases, so the count starts again for each, and the check for Up below
    // also makes sure that no press leaks into the next case.
    triggered = 0;
    stage->touchBegan(0, c.begin.x(), c.begin.y());
    stage->touchMoved(0, c.end.x(), c.end.y());
    stage->touchEnded(0, c.end.x(), c.end.y());
    // In the edge case the release is at x = 300, which is 100 + 200: the right edge itself no
    // longer belongs to the button.
    EXPECT_EQ(triggered, c.expected) << c.name;
    EXPECT_EQ(button->currentState(), ButtonState::Up) << c.name;
  }
}

TEST_F(ButtonFixture, ShowsTheDownSkinWhilePressedInsideOnly) {
  stage->touchBegan(0, 150, 150);
  button->validate();
  EXPECT_EQ(button->currentState(), ButtonState::Down);
  EXPECT_EQ(button->currentSkin(), down);
  stage->touchMoved(0, 700, 700);  // rolled off
  button->validate();
  EXPECT_EQ(button->currentState(), ButtonState::Up);
  EXPECT_EQ(button->currentSkin(), up);
  stage->touchMoved(0, 160, 160);  // back on
  EXPECT_EQ(button->currentState(), ButtonState::Down);
  stage->touchEnded(0, 160, 160);
  EXPECT_EQ(triggered, 1);
  EXPECT_EQ(stateChanges, 4);  // down, up, down, up
}

TEST_F(ButtonFixture, ReleaseOverAnObjectOnTopDoesNotTrigger) {
  auto cover = quad(50, 50, Qt::red);
  // The cover spans x 250 to 300 and y 120 to 170. The release at (260, 130) is thus within the
  // button's bounds, but the topmost object there is the cover, and that decides.
  cover->setPosition(250, 120);  // over the button's right part
  stage->addChild(cover);
  stage->touchBegan(0, 150, 150);
  stage->touchEnded(0, 260, 130);
  EXPECT_EQ(triggered, 0);
}

TEST_F(ButtonFixture, DisabledTakesNoTouchAndShowsItsDisabledSkin) {
  button->setIsEnabled(false);
  button->validate();
  EXPECT_EQ(button->currentState(), ButtonState::Disabled);
  EXPECT_EQ(button->currentSkin(), disabled);
  // Disabling is a state change of its own, so the count is taken after it; from here on the tap
  // must add nothing.
  const int changesBefore = stateChanges;
  tap(150, 150);
  EXPECT_EQ(triggered, 0);
  EXPECT_EQ(button->currentState(), ButtonState::Disabled);
  EXPECT_EQ(stateChanges, changesBefore);
  // It still covers what lies under it.
  auto hit = stage->hitTest(QPointF(150, 150), true);
  // The hit may be a part inside the button, so the test asks whether the button contains it
  // instead of comparing the two.
  EXPECT_TRUE(button->contains(hit.get()));

  button->setIsEnabled(true);
  EXPECT_EQ(button->currentState(), ButtonState::Up);
  tap(150, 150);
  EXPECT_EQ(triggered, 1);
}

TEST_F(ButtonFixture, DisablingWhilePressedCancelsTheTouch) {
  stage->touchBegan(0, 150, 150);
  button->setIsEnabled(false);
  // Enabled again before the release on purpose: a button that was still disabled would not
  // trigger anyway, and the test would say nothing about the cancelled touch.
  button->setIsEnabled(true);
  stage->touchEnded(0, 150, 150);
  EXPECT_EQ(triggered, 0);
}

TEST_F(ButtonFixture, HoverStateFollowsThePointer) {
  auto hover = quad(200, 100, Qt::blue);
  button->setHoverSkin(hover);
  stage->hover(0, 150, 150);
  button->validate();
  EXPECT_EQ(button->currentState(), ButtonState::Hover);
  EXPECT_EQ(button->currentSkin(), hover);
  // The pointer moves to a place outside the button, with no touch involved.
  stage->hover(0, 900, 900);
  EXPECT_EQ(button->currentState(), ButtonState::Up);
}

TEST(ButtonLayout, MeasuresTheLargerOfSkinAndContentAndStretchesTheSkin) {
  auto skin = quad(130, 64);
  auto owned = std::make_shared<Button>();
  Button& b = *owned;
  b.setDefaultSkin(skin);
  b.validate();
  EXPECT_DOUBLE_EQ(b.width(), 130);
  EXPECT_DOUBLE_EQ(b.height(), 64);

  b.setSize(300, 90);
  b.validate();
  EXPECT_DOUBLE_EQ(skin->width(), 300);
  EXPECT_DOUBLE_EQ(skin->height(), 90);
  // Back to measured: the skin's own size counts, not the size it was stretched to.
  b.setSize(Control::NaN, Control::NaN);
  // NaN marks a dimension as not set, so the button measures again. The skin is still 300 wide
  // from the last layout; measuring that instead of its first size would give 300, not 130.
  b.validate();
  EXPECT_DOUBLE_EQ(b.width(), 130);

  auto icon = quad(40, 30);
  b.setDefaultIcon(icon);
  b.setLabel(QStringLiteral("a long label for the measure"));
  b.setGap(10);
  b.setPadding(5);
  b.validate();
  const auto renderer = b.labelTextRenderer();
  const QSizeF text = renderer->measureText();
  // The content is the icon (40), the gap (10), the text and the padding of 5 on both sides (10).
  // A text 100 wide would need 160 and win over the skin's 130; one 50 wide would need 110 and
  // lose.
  EXPECT_DOUBLE_EQ(b.width(), std::max(130.0, 40 + 10 + text.width() + 10));
  // Icon left of the label, the pair centred.
  const double left = (b.width() - (40 + 10 + text.width())) / 2.0;
  EXPECT_NEAR(icon->x(), left, 1e-9);
  // The label starts after the icon's 40 and the gap's 10, hence 50 to the right of the icon.
  EXPECT_NEAR(renderer->displayObject()->x(), left + 50, 1e-9);
}

TEST(ButtonLayout, LabelOffsetMovesOnlyTheLabel) {
  auto owned = std::make_shared<Button>();
  Button& b = *owned;
  b.setDefaultSkin(quad(100, 100));
  b.setLabel(QStringLiteral("x"));
  b.validate();
  const auto label = b.labelTextRenderer()->displayObject();
  // The position is copied before the offset is set, since label points to the live object that
  // the next validate() moves.
  const QPointF before(label->x(), label->y());
  b.setLabelOffsetY(70);
  b.validate();
  EXPECT_DOUBLE_EQ(label->x(), before.x());
  EXPECT_DOUBLE_EQ(label->y(), before.y() + 70);
}

TEST(ButtonLabel, FormatObjectChangedAfterCreationIsUsedWhenFirstShown) {
  // A button whose factory hands its renderer the button's own format object: changes made to
  // it before the first layout show up.
  auto format = TextFormat::make(QStringLiteral("Verdana"), 25, Qt::white);
  auto owned = std::make_shared<Button>();
  Button& b = *owned;
  // The lambda copies the shared pointer, not the format, so the factory, the renderer and this
  // test all work on one object.
  b.setLabelFactory([format] { return TextFieldTextRenderer::create(format); });
  b.setLabel(QStringLiteral("OK"));
  // The label is already set at this point, but the renderer takes size and colour from the format
  // only when validate() lays it out.
  format->size = 40;
  format->color = QColor(0xA3A3A3);
  b.validate();
  auto renderer = std::dynamic_pointer_cast<TextFieldTextRenderer>(b.labelTextRenderer());
  ASSERT_TRUE(renderer);
  // Compares pointers: a copy with equal values would not pass.
  EXPECT_EQ(renderer->textFormat(), format);
  EXPECT_DOUBLE_EQ(renderer->textField()->fontSize(), 40);
  EXPECT_EQ(renderer->textField()->color(), QColor(0xA3A3A3));
}

TEST(ButtonLabel, ComesFromTheReplaceableDefaultRenderer) {
  int made = 0;
  // The default factory is shared by all controls of the process, and this one holds a reference
  // to a local variable, so it must be taken out again before the test returns.
  TextRendererFactory::setDefault([&made] {
    ++made;
    auto r = TextFieldTextRenderer::create(
        TextFormat::make(QStringLiteral("SYSTEM_FONT"), 30, Qt::white));
    return r;
  });
  auto owned = std::make_shared<Button>();
  Button& b = *owned;
  b.setLabel(QStringLiteral("x"));
  b.validate();
  EXPECT_EQ(made, 1);
  EXPECT_EQ(b.labelTextRenderer()->textFormat()->font, QStringLiteral("SYSTEM_FONT"));
  // An empty function puts the built-in default back. The button made after it must leave the
  // count at 1.
  TextRendererFactory::setDefault({});
  std::make_shared<Button>()->validate();
  EXPECT_EQ(made, 1);
}

// Keeps a toggle button of 100 x 50 at the stage's origin and logs each event together with the
// selection at that moment, so one comparison covers both the order of events and when the flip
// takes place.
class ToggleFixture : public ::testing::Test, public controlstest::StageFixture {
 protected:
  // Before the members the handlers write to go away.
  void TearDown() override { stage->removeChildren(); }
  void SetUp() override {
    toggle = std::make_shared<ToggleButton>();
    toggle->setDefaultSkin(quad(100, 50, Qt::gray));
    toggle->setPosition(0, 0);
    stage->addChild(toggle);
    toggle->addEventListener(Event::CHANGE, [this](Event&) {
      log.push_back(std::string("change:") + (toggle->isSelected() ? "on" : "off"));
    });
    toggle->addEventListener(Event::TRIGGERED, [this](Event&) {
      log.push_back(std::string("triggered:") + (toggle->isSelected() ? "on" : "off"));
    });
  }
  std::shared_ptr<ToggleButton> toggle;
  std::vector<std::string> log;
};

TEST_F(ToggleFixture, ChangeFiresOncePerFlip) {
  tap(50, 25);
  // The trigger is reported first, with the old state; then the flip.
  EXPECT_EQ(log, (std::vector<std::string>{"triggered:off", "change:on"}));
  log.clear();
  toggle->setIsSelected(true);  // same value: nothing
  EXPECT_TRUE(log.empty());
  // A change made in code reports the change alone; triggered comes only from a touch.
  toggle->setIsSelected(false);
  EXPECT_EQ(log, (std::vector<std::string>{"change:off"}));
  log.clear();
  stage->touchBegan(0, 50, 25);
  stage->touchEnded(0, 500, 500);  // released outside: no flip
  EXPECT_TRUE(log.empty());
  // With toggling off a tap still triggers, but the selection stays as it was and no change is
  // reported.
  toggle->setIsToggle(false);
  tap(50, 25);
  EXPECT_EQ(log, (std::vector<std::string>{"triggered:off"}));
}

TEST_F(ToggleFixture, SelectedSkinsFallBackToTheDefaultSelectedThenTheDefault) {
  auto selectedUp = quad(100, 50, Qt::green);
  auto selectedDefault = quad(100, 50, Qt::darkGreen);
  auto downSkin = quad(100, 50, Qt::black);
  toggle->setDownSkin(downSkin);
  toggle->setIsSelected(true);
  toggle->validate();
  // Selected, but without any selected skin yet, so the search ends at the plain default skin.
  // Each setter below adds a more specific skin, which then takes over.
  EXPECT_EQ(toggle->currentSkin(), toggle->defaultSkin());
  toggle->setDefaultSelectedSkin(selectedDefault);
  toggle->validate();
  EXPECT_EQ(toggle->currentSkin(), selectedDefault);
  toggle->setSelectedUpSkin(selectedUp);
  toggle->validate();
  EXPECT_EQ(toggle->currentSkin(), selectedUp);
  stage->touchBegan(0, 50, 25);
  toggle->validate();
  // Pressed while selected: the default selected skin, not the unselected down skin.
  EXPECT_EQ(toggle->currentSkin(), selectedDefault);
  // Closes the open touch. This is also a tap that flips the selection, which is why it comes
  // after the last check.
  stage->touchEnded(0, 50, 25);
}

TEST_F(ToggleFixture, HandlerMayRemoveTheButtonWhileItTriggers) {
  // The handler captures the fixture, not the shared pointer; a captured pointer would make the
  // button own itself and the check at the end could not pass.
  toggle->addEventListener(Event::TRIGGERED, [this](Event&) { toggle->removeFromParent(); });
  std::weak_ptr<ToggleButton> weak = toggle;
  tap(50, 25);
  EXPECT_FALSE(toggle->parent());
  // The button has already left the stage, so this was the last owner. Expiry shows that neither
  // the stage nor the touch handling kept a reference.
  toggle.reset();
  EXPECT_TRUE(weak.expired());
}

}  // namespace
