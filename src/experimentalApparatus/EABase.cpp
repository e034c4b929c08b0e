/*
 * Gives apparatus their shared defaults: a save record with the class name alone, empty hooks for
 * loading, dragging, deletion and stage changes, and a table of named members. A layout text is
 * applied by updateXY, which finds its display objects through that table, so they must be
 * declared first. The table holds weak references and keeps no member alive.
 */
#include "experimentalApparatus/EABase.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>

#include "platform/anim/Juggler.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Event.h"

namespace experimentalApparatus {

using platform::display::Event;

EABase::EABase() {
  // Listeners live in this object, so `this` is valid whenever they run.
  addEventListener(Event::ADDED_TO_STAGE, [this](Event& e) { added(e); });
  addEventListener(Event::REMOVED_FROM_STAGE, [this](Event& e) {
    // The hook runs before the clean-up, so work it schedules under this owner is cancelled too.
    removed(e);
    // Nothing scheduled for a removed apparatus may run later: it is not used again.
    platform::anim::Juggler::main().removeByOwner(ownerKey());
  });
}

EABase::~EABase() = default;

QString EABase::category() const {
  return category_.isEmpty() ? className() : category_;
}

QVariantMap EABase::getData() {
  return {{QStringLiteral("classType"), qualifiedClassName()}};
}

void EABase::setData(const QVariantMap&) {}

void EABase::onMoveWithOffset(double, double) {}

void EABase::dragIng() {}

void EABase::deletedFromBench(physics::view::BodyView&) {}

// Declaring a name again replaces its entry; a null object still makes the name known.
void EABase::declareMember(const QString& name,
                           const std::shared_ptr<platform::display::DisplayObject>& object) {
  members_.insert(name, object);
}

// Null for an unknown name, a name declared without a value and an object already destroyed alike.
std::shared_ptr<platform::display::DisplayObject> EABase::member(const QString& name) const {
  return members_.value(name).lock();
}

bool EABase::hasLayoutPoint(const QString&) const {
  return false;
}

void EABase::setLayoutPoint(const QString&, const QPointF&) {}

// QJsonObject iterates in key order and nothing is rolled back, so entries handled before a
// failing one keep their new places.
void EABase::updateXY() {
  const auto fail = [] { qDebug().noquote() << "updateXY is fail"; };
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(xyMessage.toUtf8(), &error);
  if (error.error != QJsonParseError::NoError || !doc.isObject()) return fail();
  const QJsonObject layout = doc.object();
  for (auto it = layout.begin(); it != layout.end(); ++it) {
    const QString& key = it.key();
    const bool point = hasLayoutPoint(key);
    // An unknown key is skipped, whereas a known key with a bad value ends the whole run.
    if (!point && !declaresMember(key)) continue;
    if (!it.value().isObject()) return fail();
    const QJsonObject place = it.value().toObject();
    const QJsonValue x = place.value(QLatin1String("x"));
    const QJsonValue y = place.value(QLatin1String("y"));
    if (!x.isDouble() || !y.isDouble()) return fail();
    if (point) {
      setLayoutPoint(key, QPointF(x.toDouble(), y.toDouble()));
      continue;
    }
    const std::shared_ptr<platform::display::DisplayObject> target = member(key);
    if (!target) return fail();
    target->setPosition(x.toDouble(), y.toDouble());
    const QJsonValue px = place.value(QLatin1String("pivotX"));
    const QJsonValue py = place.value(QLatin1String("pivotY"));
    // Pivots are optional: a missing or non-numeric one leaves the current pivot as it is.
    if (px.isDouble()) target->setPivotX(px.toDouble());
    if (py.isDouble()) target->setPivotY(py.toDouble());
  }
}

void EABase::added(Event&) {}

void EABase::removed(Event&) {}

// With several base classes the address can depend on the pointer type, so the cast fixes one base
// for a stable handle.
const void* EABase::ownerKey() const {
  return static_cast<const platform::display::EventDispatcher*>(this);
}

}  // namespace experimentalApparatus
