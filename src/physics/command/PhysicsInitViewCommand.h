#pragma once

#include <QString>

#include "platform/mvc/SimpleCommand.h"

namespace physics::command {

// Start-up view set-up: on Android and iOS the sharing and analytics mediators; the fonts and
// the control set's default text renderer; then the mediators of the display root (the
// notification's object), of the popups and of the header bar, in this order.
class PhysicsInitViewCommand : public platform::mvc::SimpleCommand {
 public:
  // The device font the note font is drawn with (a CJK-capable face shipped by the system).
  inline static const QString NOTE_FONT_FAMILY = QStringLiteral("WenQuanYi Micro Hei");
  // The device face and native size behind the named font "SYSTEM_FONT".
  inline static const QString SYSTEM_FONT_FAMILY = QStringLiteral("WenQuanYi Micro Hei");
  static constexpr double SYSTEM_FONT_SIZE = 30.0;

  void execute(const platform::mvc::Notification& note) override;

  // The note font's name into AppStr::NOTE_FONT_NAME, the named font "SYSTEM_FONT" into the
  // resource manager, and a default text renderer that draws with it.
  static void initControlSkin();
};

}  // namespace physics::command
