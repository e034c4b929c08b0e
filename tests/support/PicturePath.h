#pragma once

#include <QDir>
#include <QString>

namespace testsupport {

// Where a test writes a picture for a look: <build>/test-pictures/<name>, the folder made on
// first use. Never a fixed path outside the build tree. Needs LAB_APP_DIR (the build folder),
// which every test executable defines.
inline QString picturePath(const QString& name) {
  const QString folder = QStringLiteral(LAB_APP_DIR "/test-pictures");
  QDir().mkpath(folder);
  return folder + QLatin1Char('/') + name;
}

}  // namespace testsupport
