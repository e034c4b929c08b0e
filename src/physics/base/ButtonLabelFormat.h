#pragma once

#include <QString>
#include <memory>

#include "platform/controls/TextFormat.h"

namespace physics::base {

// The label preset of the application's buttons: device font Verdana, size 25, white.
class ButtonLabelFormat {
 public:
  inline static const QString FONT = QStringLiteral("Verdana");
  static constexpr double SIZE = 25.0;
  static constexpr unsigned COLOR = 0xFFFFFF;

  ButtonLabelFormat() = delete;

  // A new format with the preset.
  static std::shared_ptr<platform::controls::TextFormat> make();
};

}  // namespace physics::base
