#include "physics/Version.h"

namespace physics {

namespace {

// The contents of version.dat, compiled in. Raise it with every release.
constexpr char kVersionDat[] = "0.1.0";

}  // namespace

QString Version::getVersion() {
  static const QString version = QString::fromUtf8(kVersionDat).trimmed();
  return version;
}

}  // namespace physics
