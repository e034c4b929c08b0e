/*
 * Hands the progress to the base event and its own field.
 */
#include "physics/manager/PreLoadEvent.h"

namespace physics::manager {

PreLoadEvent::PreLoadEvent(const QString& type, double progress)
    : Event(type, false, progress), progress(progress) {}

}  // namespace physics::manager
