/*
 * Defines the shared event type names and the event constructor. Types are compared as strings, so
 * other names work equally well. A new event has no target until it is dispatched.
 */
#include "platform/display/Event.h"

#include <utility>

namespace platform::display {

// Initialisation order across source files is not fixed, so static initialisers elsewhere must not
// rely on these names.
const QString Event::ADDED = QStringLiteral("added");
const QString Event::ADDED_TO_STAGE = QStringLiteral("addedToStage");
const QString Event::REMOVED = QStringLiteral("removed");
const QString Event::REMOVED_FROM_STAGE = QStringLiteral("removedFromStage");
const QString Event::ENTER_FRAME = QStringLiteral("enterFrame");
const QString Event::RESIZE = QStringLiteral("resize");
const QString Event::TOUCH = QStringLiteral("touch");
const QString Event::COMPLETE = QStringLiteral("complete");
const QString Event::CHANGE = QStringLiteral("change");
const QString Event::TRIGGERED = QStringLiteral("triggered");

Event::Event(QString type, bool bubbles, QVariant data)
    : type_(std::move(type)), bubbles_(bubbles), data_(std::move(data)) {}

}  // namespace platform::display
