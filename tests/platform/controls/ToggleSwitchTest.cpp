#include <gtest/gtest.h>

#include "ControlsTestSupport.h"
#include "platform/controls/ToggleButton.h"
#include "platform/controls/ToggleGroup.h"
#include "platform/controls/ToggleSwitch.h"
#include "platform/display/Event.h"

using namespace platform::controls;
using namespace platform::display;
using controlstest::quad;

namespace {

// An app-style switch: thumb and on-track made once with the switch and handed out by the
// factories, the labels hidden, on at start, and a fresh look on every write of isSelected.
class SkinnedSwitch : public ToggleSwitch {
 public:
  SkinnedSwitch()
      : thumbButton(std::make_shared<Button>()), trackButton(std::make_shared<Button>()) {
    setThumbFactory([this] { return thumbButton; });
    setOnTrackFactory([this] { return trackButton; });
    setShowLabels(false);
    setIsSelected(true);
  }
  void setIsSelected(bool value) override {
    ToggleSwitch::setIsSelected(value);
    ++writes;
    thumbButton->setDefaultSkin(quad(36, 36, value ? Qt::green : Qt::gray));
    trackButton->setDefaultIcon(quad(76, 36, value ? Qt::darkGreen : Qt::darkGray));
  }
  std::shared_ptr<Button> thumbButton;
  std::shared_ptr<Button> trackButton;
  int writes = 0;
};

class SwitchFixture : public ::testing::Test, public controlstest::StageFixture {
 protected:
  // Before the members the handlers write to go away.
  void TearDown() override { stage->removeChildren(); }
  void SetUp() override {
    toggle = std::make_shared<SkinnedSwitch>();
    toggle->setPosition(100, 100);
    stage->addChild(toggle);
    toggle->addEventListener(Event::CHANGE, [this](Event&) { ++changes; });
    toggle->validate();
  }
  std::shared_ptr<SkinnedSwitch> toggle;
  int changes = 0;
};

TEST_F(SwitchFixture, StartsOnWithItsOwnButtonsAndTheThumbAtTheRight) {
  EXPECT_TRUE(toggle->isSelected());
  EXPECT_EQ(toggle->thumb(), toggle->thumbButton);
  EXPECT_EQ(toggle->onTrack(), toggle->trackButton);
  // The track's picture is its icon, so the switch takes the icon's size.
  EXPECT_DOUBLE_EQ(toggle->width(), 76);
  EXPECT_DOUBLE_EQ(toggle->height(), 36);
  EXPECT_DOUBLE_EQ(toggle->thumb()->x(), 76 - 36);
}

TEST_F(SwitchFixture, TapFlipsOnceAndSlidesTheThumb) {
  tap(110, 118);
  EXPECT_FALSE(toggle->isSelected());
  EXPECT_EQ(changes, 1);
  advance(0.2);
  EXPECT_DOUBLE_EQ(toggle->thumb()->x(), 0);
  tap(170, 118);
  EXPECT_TRUE(toggle->isSelected());
  EXPECT_EQ(changes, 2);
  // A press that ends off the switch changes nothing.
  stage->touchBegan(0, 110, 118);
  stage->touchEnded(0, 900, 900);
  EXPECT_EQ(changes, 2);
}

TEST_F(SwitchFixture, EveryWriteReskinsButOnlyFlipsDispatchChange) {
  const int before = toggle->writes;
  const auto oldSkin = toggle->thumbButton->defaultSkin();
  toggle->setIsSelected(true);  // same value
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(toggle->writes, before + 1);
  EXPECT_NE(toggle->thumbButton->defaultSkin(), oldSkin);
  toggle->setIsSelected(false);
  EXPECT_EQ(changes, 1);
  toggle->validate();
  advance(0.2);
  EXPECT_DOUBLE_EQ(toggle->thumb()->x(), 0);
}

TEST_F(SwitchFixture, DraggingTheThumbPastTheMiddleSelectsThatSide) {
  drag({170, 118}, {105, 118});
  EXPECT_FALSE(toggle->isSelected());
  EXPECT_EQ(changes, 1);
  // A short drag that stays on the same side springs back without a change.
  drag({110, 118}, {125, 118});
  EXPECT_FALSE(toggle->isSelected());
  EXPECT_EQ(changes, 1);
  advance(0.2);
  EXPECT_DOUBLE_EQ(toggle->thumb()->x(), 0);
}

TEST_F(SwitchFixture, DisabledIgnoresTaps) {
  toggle->setIsEnabled(false);
  tap(110, 118);
  EXPECT_TRUE(toggle->isSelected());
  EXPECT_EQ(changes, 0);
}

TEST(ToggleGroupTest, KeepsOneSelectedAndReportsEachChangeOnce) {
  controlstest::StageFixture f;
  auto group = std::make_shared<ToggleGroup>();
  std::vector<std::shared_ptr<ToggleButton>> buttons;
  for (int i = 0; i < 3; ++i) {
    auto b = std::make_shared<ToggleButton>();
    b->setDefaultSkin(quad(100, 40));
    b->setPosition(i * 150.0, 0);
    f.stage->addChild(b);
    group->addItem(b);
    buttons.push_back(b);
  }
  int changes = 0;
  group->addEventListener(Event::CHANGE, [&](Event&) { ++changes; });
  EXPECT_EQ(group->selectedIndex(), 0);
  EXPECT_TRUE(buttons[0]->isSelected());
  f.tap(160, 20);
  EXPECT_EQ(group->selectedIndex(), 1);
  EXPECT_FALSE(buttons[0]->isSelected());
  EXPECT_TRUE(buttons[1]->isSelected());
  EXPECT_EQ(changes, 1);
  f.tap(160, 20);  // the selected one stays selected
  EXPECT_TRUE(buttons[1]->isSelected());
  EXPECT_EQ(changes, 1);
  group->setSelectedIndex(2);
  group->setSelectedIndex(2);
  EXPECT_EQ(changes, 2);
  EXPECT_TRUE(buttons[2]->isSelected());
}

}  // namespace
