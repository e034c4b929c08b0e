/*
 * Answers platform questions by asking DeviceInfo afresh and comparing exact platform texts, so
 * case matters.
 */
#include "physics/OS.h"

#include "platform/device/DeviceInfo.h"

namespace physics {

QString OS::osType() {
  return platform::device::DeviceInfo::osType();
}

bool OS::isDesktopWithScreenWindow(const QString& type) {
  return type == WINDOWS || type == MAC || type == WINDOWS8;
}

}  // namespace physics
