#include "physics/data/ExperimentData.h"

namespace physics::data {

ExperimentData::ExperimentData() : AmfObject(ALIAS) {}

}  // namespace physics::data
