/*
 * Keeps a process-wide count of live objects beside each object's alias and members. Every
 * constructor adds one and the destructor takes one off; the defaulted assignments leave the count
 * alone, since no object begins or ends there.
 */
#include "platform/data/AmfObject.h"

#include <atomic>

namespace platform::data {

namespace {

// Atomic so that objects may come and go on several threads; relaxed order is enough because no
// other data is published through the count.
std::atomic<qsizetype> liveObjects{0};

}  // namespace

AmfObject::AmfObject(QString alias, QVariantMap members)
    : alias_(std::move(alias)), members_(std::move(members)) {
  liveObjects.fetch_add(1, std::memory_order_relaxed);
}

AmfObject::AmfObject(const AmfObject& other)
    : alias_(other.alias_), unregisteredAlias_(other.unregisteredAlias_), members_(other.members_) {
  liveObjects.fetch_add(1, std::memory_order_relaxed);
}

// The moved-from object still gets destroyed and counted down, so the new one must be counted too.
AmfObject::AmfObject(AmfObject&& other) noexcept
    : alias_(std::move(other.alias_)),
      unregisteredAlias_(std::move(other.unregisteredAlias_)),
      members_(std::move(other.members_)) {
  liveObjects.fetch_add(1, std::memory_order_relaxed);
}

AmfObject::~AmfObject() {
  liveObjects.fetch_sub(1, std::memory_order_relaxed);
}

qsizetype AmfObject::liveCount() {
  return liveObjects.load(std::memory_order_relaxed);
}

AmfObjectPtr AmfObject::create(QString alias, QVariantMap members) {
  return std::make_shared<AmfObject>(std::move(alias), std::move(members));
}

}  // namespace platform::data
