/*
 * Hands out text renderers from one process-wide factory slot. Creation reads the slot at each
 * call, so a newly installed factory affects later renderers only and those already handed out
 * stay as they are.
 */
#include "platform/controls/TextRendererFactory.h"

#include "platform/controls/TextFieldTextRenderer.h"

namespace platform::controls {

namespace {
TextRendererFactory::Function& installed() {
  static TextRendererFactory::Function factory;
  return factory;
}
}  // namespace

std::shared_ptr<ITextRenderer> TextRendererFactory::create() {
  if (const auto& factory = installed()) {
    if (auto renderer = factory()) return renderer;
  }
  return TextFieldTextRenderer::create();
}

void TextRendererFactory::setDefault(Function factory) {
  installed() = std::move(factory);
}

bool TextRendererFactory::hasCustomDefault() {
  return static_cast<bool>(installed());
}

}  // namespace platform::controls
