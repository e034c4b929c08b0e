#pragma once

#include <QString>
#include <memory>

namespace physics {

// The build's subject category, read once from conf/version.xml ("6": electromagnetism).
class VersionData {
 public:
  static VersionData& getInstance();
  // Forgets the instance so the next getInstance reads the file again (tests).
  static void resetForTests();

  const QString& cateid() const { return cateid_; }

  class Key {
    friend class VersionData;
    Key() = default;
  };
  explicit VersionData(Key);

 private:
  static std::unique_ptr<VersionData>& slot();

  QString cateid_;
};

}  // namespace physics
