#pragma once

#include <QString>

#include "platform/controls/Panel.h"
#include "platform/display/ClassName.h"

namespace platform::controls {

// A panel used as a screen: it may know the id under which a navigator shows it.
class PanelScreen : public Panel {
  LAB_CLASS_NAME("platform.controls", PanelScreen)
 public:
  PanelScreen();

  const QString& screenID() const { return screenID_; }
  void setScreenID(const QString& id) { screenID_ = id; }

 private:
  QString screenID_;
};

}  // namespace platform::controls
