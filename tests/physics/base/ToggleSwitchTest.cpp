/*
 * Checks the on/off switch and its captioned form, from a tap or a write in code to the reskinned
 * buttons, the CHANGE event and the notification. A mediator registered with the facade records
 * what is sent, and a counter records CHANGE events, so each test can prove that one flip is
 * reported exactly once.
 */
#include <QVariantList>
#include <memory>

#include "BaseFixture.h"
#include "physics/PhysicsFacade.h"
#include "physics/view/component/KVLabelToggleSwitch.h"
#include "physics/view/component/KVToggleSwitch.h"
#include "platform/controls/Label.h"
#include "platform/display/Event.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/mvc/Mediator.h"
#include "platform/mvc/Notification.h"

namespace {

using physics::view::component::KVLabelToggleSwitch;
using physics::view::component::KVToggleSwitch;

// Records the bodies of one notification.
class Listener : public platform::mvc::Mediator {
 public:
  explicit Listener(QString name) : Mediator(QStringLiteral("Listener")), name_(std::move(name)) {}
  QStringList listNotificationInterests() const override { return {name_}; }
  void handleNotification(const platform::mvc::Notification& note) override {
    // Body and type are appended together, so the same index in both lists belongs to the same
    // notification.
    bodies << note.body();
    types << note.type();
  }
  QVariantList bodies;
  QStringList types;

 private:
  QString name_;
};

class ToggleSwitchTest : public basetest::BaseTest {
 protected:
  // Gives the texture a skin shows, or null if the skin is not an Image. Callers compare it by
  // pointer with the atlas texture of the expected name.
  std::shared_ptr<platform::display::Texture> shownTexture(
      const std::shared_ptr<platform::display::DisplayObject>& skin) const {
    const auto image = std::dynamic_pointer_cast<platform::display::Image>(skin);
    return image ? image->texture() : nullptr;
  }
};

TEST_F(ToggleSwitchTest, EveryWriteReskinsWithFreshImages) {
  KVToggleSwitch toggle;
  EXPECT_TRUE(toggle.isSelected());
  EXPECT_FALSE(toggle.showLabels());
  EXPECT_EQ(shownTexture(toggle.thumbButton()->defaultSkin()), texture("toggle_thumb_select"));
  EXPECT_EQ(shownTexture(toggle.onTrackButton()->defaultIcon()), texture("toggle_on_track_select"));

  toggle.setIsSelected(false);
  EXPECT_EQ(shownTexture(toggle.thumbButton()->defaultSkin()), texture("toggle_thumb"));
  EXPECT_EQ(shownTexture(toggle.onTrackButton()->defaultIcon()), texture("toggle_on_track"));
  // Holding the old skin keeps it alive, so the new image cannot be given the same address and the
  // comparison below is reliable.
  const auto before = toggle.thumbButton()->defaultSkin();
  // Writes the value it already has. The skins must still be replaced, with the same texture in a
  // new image.
  toggle.setIsSelected(false);
  EXPECT_NE(toggle.thumbButton()->defaultSkin(), before);
  EXPECT_EQ(shownTexture(toggle.thumbButton()->defaultSkin()), texture("toggle_thumb"));
  // The switch uses the two buttons made with it.
  toggle.validate();
  // Read after validate(), since the switch takes up its thumb and track during layout.
  EXPECT_EQ(toggle.thumb(), toggle.thumbButton());
  EXPECT_EQ(toggle.onTrack(), toggle.onTrackButton());
}

class LabelledSwitchTest : public ToggleSwitchTest {
 protected:
  void SetUp() override {
    ToggleSwitchTest::SetUp();
    // Registered before the switch exists, so that a notification sent while it is set up or first
    // laid out would be caught. StartsOnAndQuiet relies on this.
    listener_ = std::make_shared<Listener>(QStringLiteral("mag.showElecLine"));
    physics::PhysicsFacade::getInstance().registerMediator(listener_);
    labelled_ = std::make_shared<KVLabelToggleSwitch>();
    labelled_->setText(QStringLiteral("显示电流"));
    // The name must match the one the listener asked for, or no body is ever recorded.
    labelled_->broadCastString = QStringLiteral("mag.showElecLine");
    labelled_->setPosition(300, 400);
    labelled_->addEventListener(platform::display::Event::CHANGE,
                                [this](platform::display::Event&) { ++changes_; });
    stage_->addChild(labelled_);
    // One frame lets the switch lay itself out before a test reads positions or taps it.
    stage_->advanceFrame(1.0 / 60);
  }

  std::shared_ptr<Listener> listener_;
  std::shared_ptr<KVLabelToggleSwitch> labelled_;
  int changes_ = 0;
};

TEST_F(LabelledSwitchTest, StartsOnAndQuiet) {
  EXPECT_TRUE(labelled_->isSelect());
  EXPECT_EQ(changes_, 0);
  EXPECT_TRUE(listener_->bodies.isEmpty());
  // The caption lets touches through, so a tap on the text has to be taken by the touch area,
  // which is there although it is fully transparent.
  EXPECT_FALSE(labelled_->label()->touchable());
  EXPECT_DOUBLE_EQ(labelled_->touchArea()->alpha(), 0);
  EXPECT_DOUBLE_EQ(labelled_->toggleSwitch()->x(), 130);
  EXPECT_DOUBLE_EQ(labelled_->toggleSwitch()->y(), 12);
}

TEST_F(LabelledSwitchTest, TappingTheTextFlipsOnceAndNotifiesTheState) {
  // Local x is 20, well left of the switch, which starts at 130, so this tap cannot hit the switch
  // itself.
  tap(300 + 20, 400 + 20);  // over the caption
  EXPECT_FALSE(labelled_->isSelect());
  EXPECT_EQ(changes_, 1);
  ASSERT_EQ(listener_->bodies.size(), 1);
  // The body is the state after the flip, not the one before: the switch starts on, so the first
  // tap sends false.
  EXPECT_EQ(listener_->bodies[0], QVariant(false));
  EXPECT_TRUE(listener_->types[0].isEmpty());

  tap(300 + 20, 400 + 20);
  EXPECT_TRUE(labelled_->isSelect());
  EXPECT_EQ(changes_, 2);
  EXPECT_EQ(listener_->bodies, (QVariantList{false, true}));
}

TEST_F(LabelledSwitchTest, TappingTheSwitchItselfAlsoFlipsOnce) {
  const auto toggle = labelled_->toggleSwitch();
  // Taps are given in stage coordinates, but the switch is nested, so its centre is converted
  // first. Its left edge, for example, lies at 300 + 130 = 430.
  const QPointF centre = toggle->localToGlobal(QPointF(toggle->width() / 2, toggle->height() / 2));
  tap(centre.x(), centre.y());
  EXPECT_FALSE(labelled_->isSelect());
  // The switch handles this tap and also lies inside the captioned control; if both flipped it,
  // the state would return to on with two changes.
  EXPECT_EQ(changes_, 1);
  EXPECT_EQ(listener_->bodies, (QVariantList{false}));
}

TEST_F(LabelledSwitchTest, ChangesByCodeAreReportedToo) {
  // Writes to the inner switch without any touch: the event and the notification must follow the
  // state, not the tap.
  labelled_->toggleSwitch()->setIsSelected(false);
  EXPECT_EQ(changes_, 1);
  EXPECT_EQ(listener_->bodies, (QVariantList{false}));
}

}  // namespace
