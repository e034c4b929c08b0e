#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "experimentalApparatus/utils/DynamicFields.h"
#include "platform/display/ClassName.h"
#include "platform/display/MovieClip.h"

namespace experimentalApparatus::utils {

// An open frame clip whose frame is chosen by code (setCurrentFrame); nothing plays it. The wire
// heads are such clips.
class DynamicFrameClip : public platform::display::MovieClip, public DynamicFields {
  LAB_CLASS_NAME("experimentalApparatus.utils", DynamicFrameClip)
 public:
  explicit DynamicFrameClip(std::vector<std::shared_ptr<platform::display::Texture>> textures,
                            double fps = 12.0);

  // Wire heads: the answer of the last snapping when dropped (absent until then), and whether
  // the head has been dropped at least once (absent until then).
  std::optional<bool> isNearToBinding;
  std::optional<bool> firstDrag;
};

}  // namespace experimentalApparatus::utils
