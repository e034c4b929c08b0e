#pragma once

#include <QString>
#include <memory>

#include "physics/base/BaseSprite.h"
#include "physics/interfaces/IPropertySet.h"
#include "physics/view/property/PanelStageWatch.h"
#include "platform/display/ClassName.h"

namespace physics::base {
class KvLabel;
}

namespace physics::view::property {

// The small panel: a bubble whose only action is delete (a touch that begins on the delete
// label or on the background and ends there). A touch that begins outside the bubble closes it.
//
// Apparatus with a panel of their own extend this class: they name their picture through the
// protected constructor, add their controls (moving delBtn as they need) and may override
// direction. A touch on a control of their own does not delete.
class MinPropertySet : public base::BaseSprite, public interfaces::IPropertySet {
  LAB_CLASS_NAME("cn.com.kivrel.physics.view.property", MinPropertySet)
 public:
  // The name apparatus records give for this panel.
  inline static const QString CLASS_NAME = staticQualifiedClassName();
  inline static const QString DEFAULT_SKIN = QStringLiteral("toolset_pop_small");
  static constexpr unsigned DELETE_TEXT_SIZE = 40;

  MinPropertySet();
  ~MinPropertySet() override;

  void setCurrentEquipmentShell(const std::shared_ptr<EquipmentShell>& shell) override;
  std::shared_ptr<EquipmentShell> currentEquipmentShell() const override;
  double bgW() const override;
  double bgH() const override;
  void direction(bool up) override;

  // The last direction given (true before the first).
  bool isUpright() const { return up_; }
  const std::shared_ptr<base::KvLabel>& deleteLabel() const { return delBtn; }
  const std::shared_ptr<platform::display::DisplayObject>& background() const {
    return background_;
  }

 protected:
  // Builds the panel on the named picture of the first atlas.
  explicit MinPropertySet(const QString& backgroundSkin);
  // The name of the background picture.
  virtual QString getBackgroundSkin() const { return skin_; }
  // Delete: asks the bench to remove the apparatus, records the bench for undo, closes.
  void deleteEquipment();

  std::shared_ptr<base::KvLabel> delBtn;
  std::weak_ptr<EquipmentShell> _currentTarget;

 private:
  void touched(platform::display::TouchEvent& event);

  QString skin_;
  std::shared_ptr<platform::display::DisplayObject> background_;
  bool up_ = true;
  PanelStageWatch watch_;
};

}  // namespace physics::view::property
