/*
 * Passes the textures and frame rate straight to MovieClip; both optional head flags start empty.
 */
#include "experimentalApparatus/utils/DynamicFrameClip.h"

namespace experimentalApparatus::utils {

DynamicFrameClip::DynamicFrameClip(
    std::vector<std::shared_ptr<platform::display::Texture>> textures, double fps)
    : MovieClip(std::move(textures), fps) {}

}  // namespace experimentalApparatus::utils
