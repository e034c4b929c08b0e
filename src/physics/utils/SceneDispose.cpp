#include "physics/utils/SceneDispose.h"

#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"

namespace physics::utils {

using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using platform::display::Image;

namespace {

// Drops the textures shown in a subtree, children before their parent.
void releaseTextures(DisplayObject& object) {
  if (auto* container = dynamic_cast<DisplayObjectContainer*>(&object)) {
    const auto children = container->children();
    for (const auto& child : children) releaseTextures(*child);
  }
  if (auto* image = dynamic_cast<Image*>(&object)) image->setTexture(nullptr);
}

// Releases one object with its subtree. A container's own dispose already reaches every
// descendant once, so descendants are not disposed separately.
void release(const std::shared_ptr<DisplayObject>& object) {
  if (object->isDisposed()) return;
  releaseTextures(*object);
  object->dispose();
}

}  // namespace

void SceneDispose::disposeAll(const std::shared_ptr<DisplayObject>& object) {
  if (!object) return;
  auto* container = dynamic_cast<DisplayObjectContainer*>(object.get());
  if (container == nullptr) {
    release(object);
    return;
  }
  // Handlers run by dispose may change the list; work on the children as they were.
  const auto children = container->children();
  for (const auto& child : children) release(child);
}

}  // namespace physics::utils
