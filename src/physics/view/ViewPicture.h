#pragma once

#include <QString>
#include <memory>

namespace platform::display {
class DisplayObject;
class Texture;
}  // namespace platform::display

namespace physics::view {

// The texture of a region, or none when the atlas (or the region) is missing.
std::shared_ptr<platform::display::Texture> findTexture(const QString& atlas, const QString& name);

// The named picture of the first atlas, or, when the atlas lacks it, a clear rectangle of the
// size the picture is drawn at, so the view keeps its shape and its touch area.
std::shared_ptr<platform::display::DisplayObject> pictureOrPlaceholder(const QString& name,
                                                                       double fallbackWidth,
                                                                       double fallbackHeight);

}  // namespace physics::view
