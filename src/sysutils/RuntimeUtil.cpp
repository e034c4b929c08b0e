/*
 * Hands the runtime folder lookup to the platform layer's RuntimeInfo unchanged.
 */
#include "sysutils/RuntimeUtil.h"

#include "platform/device/RuntimeInfo.h"

namespace sysutils {

std::optional<QString> RuntimeUtil::getRuntimeDir() {
  return platform::device::RuntimeInfo::runtimeDir();
}

}  // namespace sysutils
