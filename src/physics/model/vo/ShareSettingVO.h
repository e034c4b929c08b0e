#pragma once

#include <QStringList>

namespace physics::model::vo {

// The share targets: three parallel lists of target names and the up and down picture names
// (first atlas) of their buttons in the share fan.
class ShareSettingVO {
 public:
  QStringList shareType;
  QStringList shareDefaultSkinArray;
  QStringList shareDownSkinArray;
};

}  // namespace physics::model::vo
