#pragma once

#include <QString>

namespace physics {

// The program's version text, built into the program; sent with account requests and compared
// with the update feed.
class Version {
 public:
  Version() = delete;

  static QString getVersion();
};

}  // namespace physics
