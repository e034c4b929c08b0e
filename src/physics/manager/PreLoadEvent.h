#pragma once

#include <QString>

#include "platform/display/Event.h"

namespace physics::manager {

// Progress of the start-up loading ("progress", 0 <= progress < 1) and its end ("loadComplete").
class PreLoadEvent : public platform::display::Event {
 public:
  inline static const QString LOAD_COMPLETE = QStringLiteral("loadComplete");
  inline static const QString PROGRESS = QStringLiteral("progress");

  explicit PreLoadEvent(const QString& type, double progress = 0.0);

  // Fraction of the start-up queue loaded.
  double progress = 0.0;
};

}  // namespace physics::manager
