#pragma once

#include <QImage>
#include <QString>
#include <memory>
#include <vector>

#include "platform/display/ClassName.h"
#include "platform/display/Sprite.h"

namespace platform::display {
class BitmapFont;
class Image;
class Texture;
}  // namespace platform::display

namespace physics::media {
class KVSound;
}

namespace physics::base {

// The base of the application's display classes: a plain container with shortcuts to the
// resource manager and the language texts and the bench's delete request. Each subclass declares
// its qualified class name once (LAB_CLASS_NAME).
class BaseSprite : public platform::display::Sprite {
  LAB_CLASS_NAME("physics.base", BaseSprite)
 public:
  BaseSprite();
  ~BaseSprite() override;

  // Resource shortcuts; each answers what the resource manager answers.
  bool addBitmapFont(const QString& name, std::shared_ptr<platform::display::BitmapFont> font);
  bool addTextureAtlas(const QString& name, std::shared_ptr<platform::display::Texture> picture,
                       const QString& description);
  bool addTextureAtlas(const QString& name, const QImage& picture, const QString& description);
  std::shared_ptr<platform::display::Image> getImage(const QString& atlasName,
                                                     const QString& name) const;
  std::shared_ptr<platform::display::Texture> getTextureByName(const QString& name) const;
  std::shared_ptr<platform::display::Texture> getTexture(const QString& atlasName,
                                                         const QString& name) const;
  std::vector<std::shared_ptr<platform::display::Texture>> getTextures(const QString& atlasName,
                                                                       const QString& prefix) const;
  std::shared_ptr<platform::display::BitmapFont> getBitmapFont(const QString& name) const;
  std::shared_ptr<media::KVSound> getSound(const QString& name) const;

  // The language text of a key; "" when the language file lacks it.
  QString getLocaleString(const QString& key) const;
  // The text of a key (or "${key}" reference) read as a number.
  double getPropertyAsNumber(const QString& key) const;

  // Asks the bench to delete this object's parent (for an apparatus: its shell): sends
  // "DEL_ONE_EQUIPMENT" without type, the parent travelling as the notification's object
  // (a std::shared_ptr<platform::display::DisplayObject>). Nothing is sent without a parent.
  void removeAndDispose();
};

}  // namespace physics::base
