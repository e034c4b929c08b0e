#pragma once

#include <QImage>
#include <QString>
#include <memory>
#include <vector>

#include "platform/display/EventDispatcher.h"
#include "platform/display/Texture.h"

namespace platform::display {
class BitmapFont;
class Image;
}  // namespace platform::display

namespace platform::sound {
class Sound;
}

namespace physics::media {
class KVSound;
}

namespace physics::manager {

// The resource manager: texture atlases and bitmap fonts registered once by name, textures and
// images looked up in them, sounds by name. Dispatches PreLoadEvent "progress" while the frame
// atlases load and "loadComplete" once both are registered.
//
// Lookups in an atlas that is not registered, and getImage of a region that no lookup finds,
// throw AppError; the uncaught-error handler catches it where events are dispatched.
class IRManager : public platform::display::EventDispatcher {
 public:
  // False (and the first kept) when the name is taken or the font is null. The font's own name
  // should be `name`: text fields find it by that name too.
  virtual bool addBitmapFont(const QString& name,
                             std::shared_ptr<platform::display::BitmapFont> font) = 0;
  // Registers an atlas of the picture's regions described by a TextureAtlas XML text. False
  // when the name is taken (the first stays), or when no atlas can be made (no picture, no or
  // a broken description); both outcomes are logged.
  virtual bool addTextureAtlas(const QString& name,
                               std::shared_ptr<platform::display::Texture> picture,
                               const QString& description) = 0;
  bool addTextureAtlas(const QString& name, const QImage& picture, const QString& description) {
    return addTextureAtlas(name, textureOf(picture), description);
  }
  // addTextureAtlas, then the name joins the atlases searched last by getTexture, whether or not
  // it was registered.
  virtual bool addTextureAtlasInCommon(const QString& name,
                                       std::shared_ptr<platform::display::Texture> picture,
                                       const QString& description) = 0;
  bool addTextureAtlasInCommon(const QString& name, const QImage& picture,
                               const QString& description) {
    return addTextureAtlasInCommon(name, textureOf(picture), description);
  }

  virtual std::shared_ptr<platform::display::BitmapFont> getBitmapFont(
      const QString& name) const = 0;
  // The region named exactly `name`; else the first, ignoring case, whose name begins with it;
  // else the region of that exact name in the common atlases; else null.
  virtual std::shared_ptr<platform::display::Texture> getTexture(const QString& atlasName,
                                                                 const QString& name) const = 0;
  // A picture of the start-up queue by its file base name ("texture_atlas1"), or null.
  virtual std::shared_ptr<platform::display::Texture> getTextureByName(
      const QString& name) const = 0;
  // A new image of getTexture; throws AppError "<atlas>:<name>找不到" when there is none.
  virtual std::shared_ptr<platform::display::Image> getImage(const QString& atlasName,
                                                             const QString& name) const = 0;
  // Every region whose name begins with `prefix`, in ascending name order ignoring case.
  virtual std::vector<std::shared_ptr<platform::display::Texture>> getTextures(
      const QString& atlasName, const QString& prefix) const = 0;
  // A new wrapper of the sound stored under the name on every call; playing it throws AppError
  // when nothing is stored there.
  virtual std::shared_ptr<media::KVSound> getSound(const QString& name) const = 0;
  virtual void addSound(const QString& name, std::shared_ptr<platform::sound::Sound> sound) = 0;

 private:
  static std::shared_ptr<platform::display::Texture> textureOf(const QImage& picture) {
    return picture.isNull() ? nullptr : platform::display::Texture::fromImage(picture);
  }
};

}  // namespace physics::manager
