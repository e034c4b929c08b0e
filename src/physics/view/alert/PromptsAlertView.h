#pragma once

#include <QString>
#include <memory>

#include "physics/view/alert/AlertViewAbstract.h"
#include "platform/display/ClassName.h"

namespace physics::view::alert {

// The prompt box: a 350 x 350 "alert_bg" body without title bar or buttons, holding a short
// text and an optional icon above it.
class PromptsAlertView : public AlertViewAbstract {
  LAB_CLASS_NAME("physics.view.alert", PromptsAlertView)
 public:
  inline static const QString NAME = QStringLiteral("PromptsAlertView");
  static constexpr double SIZE = 350.0;

  PromptsAlertView();

 protected:
  std::shared_ptr<platform::display::DisplayObject> alertBackgroundSkin() override;
  std::shared_ptr<platform::display::DisplayObject> alertBackgroundTitleSkin() override;
  std::shared_ptr<base::BaseButton> okButton() override;
  std::shared_ptr<base::BaseButton> cancelButton() override;
  void buttonTriggered(platform::display::Event& event) override;
};

}  // namespace physics::view::alert
