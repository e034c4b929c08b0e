#pragma once

#include <QString>
#include <QVariant>

#include "platform/display/Event.h"

namespace physics::view {

// An event of the bench: the blank-area tap.
class CommonEvent : public platform::display::Event {
 public:
  inline static const QString CLICK_BLANK_AREA = QStringLiteral("clickBlankArea");

  explicit CommonEvent(QString type, bool bubbles = false, QVariant data = {});
};

}  // namespace physics::view
