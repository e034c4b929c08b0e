#pragma once

#include <QString>
#include <functional>

namespace physics::model::vo {

// One social-platform login button of the login popup: its text (also the button's name), the
// normal and pressed pictures (first atlas) and what a press does.
struct ThridPartyLoginButtonVO {
  QString label;
  // Called with the button's name when the button is triggered.
  std::function<void(const QString& label)> triggered;
  QString defaultSkin;
  QString downSkin;
  bool touchAble = true;
};

}  // namespace physics::model::vo
