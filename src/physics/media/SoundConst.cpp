/*
 * Defines the global effects volume, which starts with sound on.
 */
#include "physics/media/SoundConst.h"

namespace physics::media {

int SoundConst::volume = 1;

}  // namespace physics::media
