#pragma once

#include <QString>

#include "platform/data/AmfObject.h"

namespace physics::data {

// The signed-in user's record, stored as a typed object under its class alias.
// For now only the alias is fixed (files of the stored login are read and written under it);
// the members are kept as the typed object's open members.
class UserData : public platform::data::AmfObject {
 public:
  inline static const QString ALIAS = QStringLiteral("cn.com.kivrel.physics.data::UserData");

  UserData();
};

}  // namespace physics::data
