#pragma once

#include <QString>

#include "platform/data/AmfObject.h"

namespace physics::data {

// The saved-experiment record, stored as a typed object under its class alias.
// For now only the alias is fixed (files of saved experiments are read and written under it);
// the members are kept as the typed object's open members.
class ExperimentData : public platform::data::AmfObject {
 public:
  inline static const QString ALIAS = QStringLiteral("cn.com.kivrel.physics.data::ExperimentData");

  ExperimentData();
};

}  // namespace physics::data
