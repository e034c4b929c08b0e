/*
 * Finds an ancestor of a display object by walking up the parent links and comparing class-name
 * texts exactly.
 */
#include "shared/DisplayUtil.h"

#include "platform/display/DisplayObjectContainer.h"

namespace shared {

QString DisplayUtil::classNameText(const platform::display::DisplayObject& object) {
  return object.classText();
}

std::shared_ptr<platform::display::DisplayObjectContainer> DisplayUtil::getParenFromName(
    const platform::display::DisplayObject& object, const QString& text) {
  // The object itself is not tested; without a parent the result is null.
  for (auto parent = object.parent(); parent; parent = parent->parent()) {
    if (classNameText(*parent) == text) return parent;
  }
  return nullptr;
}

}  // namespace shared
