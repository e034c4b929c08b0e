#pragma once

#include <functional>
#include <memory>

#include "platform/controls/ITextRenderer.h"

namespace platform::controls {

// The replaceable default text renderer of the whole control set. Labels, buttons, inputs and
// headers without a factory of their own ask it for their renderers; the application installs
// its named-font renderer here at start-up.
class TextRendererFactory {
 public:
  using Function = std::function<std::shared_ptr<ITextRenderer>()>;

  // A renderer from the installed factory (the device-font renderer when none is installed or
  // the installed one answers none).
  static std::shared_ptr<ITextRenderer> create();
  // An empty function restores the device-font renderer.
  static void setDefault(Function factory);
  static bool hasCustomDefault();
};

}  // namespace platform::controls
