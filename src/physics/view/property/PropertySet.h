#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "physics/base/BaseSprite.h"
#include "physics/interfaces/IPropertySet.h"
#include "physics/view/property/PanelStageWatch.h"
#include "platform/display/ClassName.h"

namespace platform::anim {
class Tween;
}
namespace platform::controls {
class Button;
class TextInput;
}  // namespace platform::controls
namespace platform::display {
class Sprite;
}
namespace physics::base {
class KvLabel;
}

namespace physics::view::property {

class StringicStepper;

// The option panel of apparatus with an option list: a carousel of the options (applied as
// they snap to the centre), delete, repair while the apparatus is burnt out, and an edit page
// on which new values for the shown option are typed. A touch that begins outside the panel
// closes it; whatever was applied stays applied.
class PropertySet : public base::BaseSprite, public interfaces::IPropertySet {
  LAB_CLASS_NAME("physics.view.property", PropertySet)
 public:
  static constexpr double EDIT_PAGE_X = -376.0;
  static constexpr double SLIDE_SECONDS = 0.5;
  static constexpr double HINT_CHECK_SECONDS = 0.15;
  static constexpr int MAX_CHARS = 5;
  static constexpr unsigned LABEL_TEXT_SIZE = 40;
  static constexpr unsigned UNIT_TEXT_SIZE = 45;
  // A label takes touches over at least this area around its text, so short words stay easy
  // to hit.
  static constexpr double MIN_TOUCH_WIDTH = 90.0;
  static constexpr double MIN_TOUCH_HEIGHT = 60.0;

  PropertySet();
  ~PropertySet() override;

  void setCurrentEquipmentShell(const std::shared_ptr<EquipmentShell>& shell) override;
  std::shared_ptr<EquipmentShell> currentEquipmentShell() const override;
  double bgW() const override;
  double bgH() const override;
  void direction(bool up) override;
  // Stops the running page slide.
  void killTween();

  // The two pages side by side; x 0 shows the main page, EDIT_PAGE_X the edit page.
  const std::shared_ptr<platform::display::Sprite> propertyOverlay;
  const std::shared_ptr<platform::controls::TextInput> textInput1;
  const std::shared_ptr<platform::controls::TextInput> textInput2;

  // The parts a pupil touches.
  const std::shared_ptr<StringicStepper>& stepper() const { return stepper_; }
  const std::shared_ptr<base::KvLabel>& delBtn() const { return delBtn_; }
  const std::shared_ptr<base::KvLabel>& editBtn() const { return editBtn_; }
  const std::shared_ptr<base::KvLabel>& repairBtn() const { return repairBtn_; }
  const std::shared_ptr<base::KvLabel>& okBtn() const { return okBtn_; }
  const std::shared_ptr<base::KvLabel>& cancelBtn() const { return cancelBtn_; }
  const std::shared_ptr<base::KvLabel>& label1() const { return label1_; }
  const std::shared_ptr<base::KvLabel>& label2() const { return label2_; }
  const std::shared_ptr<platform::controls::Button>& leftBtn() const { return leftBtn_; }
  const std::shared_ptr<platform::controls::Button>& rightBtn() const { return rightBtn_; }
  const std::shared_ptr<platform::display::DisplayObject>& background() const {
    return background_;
  }
  bool isUpright() const { return up_; }

  // The pupil's actions, as the labels run them.
  void editTriggered();
  // False when a value is refused: the panel stays on the edit page and says why.
  bool okTriggered();
  void cancelTriggered();
  void repairTriggered();
  void deleteTriggered();

  // A value typed into an input, or none when it cannot be applied: empty, a lone ".", zero,
  // negative or not a finite number.
  static std::optional<double> parseValue(const QString& text);
  // The option text for new values: each value in its shortest decimal form followed by the
  // unit of the old text ("5Ω" + [7] -> "7Ω"; "0.75W,2.5V" + [1, 3] -> "1W,3V").
  static QString optionText(const QString& oldText, const QList<double>& values);
  static QString formatValue(double value);

 private:
  void layoutInputs();
  void applyOption(const QList<double>& values);
  void slideTo(double x);
  void hintCheck();
  void restrictInput(platform::controls::TextInput& input);
  void labelTouched(platform::display::TouchEvent& event);
  // The action label on view under a stage point, or none.
  std::shared_ptr<base::KvLabel> labelAt(const QPointF& stagePoint) const;

  std::shared_ptr<platform::display::DisplayObject> background_;
  std::shared_ptr<platform::display::Sprite> window_;
  std::shared_ptr<StringicStepper> stepper_;
  std::shared_ptr<base::KvLabel> delBtn_;
  std::shared_ptr<base::KvLabel> editBtn_;
  std::shared_ptr<base::KvLabel> repairBtn_;
  std::shared_ptr<base::KvLabel> okBtn_;
  std::shared_ptr<base::KvLabel> cancelBtn_;
  std::shared_ptr<base::KvLabel> label1_;
  std::shared_ptr<base::KvLabel> label2_;
  std::shared_ptr<platform::controls::Button> leftBtn_;
  std::shared_ptr<platform::controls::Button> rightBtn_;
  std::weak_ptr<EquipmentShell> shell_;
  std::weak_ptr<EquipmentShell> _prewEquipmentShell;
  std::shared_ptr<platform::anim::Tween> slide_;
  std::weak_ptr<base::KvLabel> pressed_;
  bool up_ = true;
  PanelStageWatch watch_;
  const std::shared_ptr<const int> lifeToken_ = std::make_shared<const int>(0);
};

}  // namespace physics::view::property
