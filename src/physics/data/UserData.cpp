#include "physics/data/UserData.h"

namespace physics::data {

UserData::UserData() : AmfObject(ALIAS) {}

}  // namespace physics::data
