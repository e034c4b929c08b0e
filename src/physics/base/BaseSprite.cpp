/*
 * Forwards resource and language requests from display classes to the shared managers, and turns a
 * delete request into a notification. The shortcuts keep no state, so a caller gets the manager's
 * answer as it stands at the moment of the call. removeAndDispose only announces the parent
 * through the facade; it detaches nothing itself, so the removal is up to whoever handles the
 * notification.
 */
#include "physics/base/BaseSprite.h"

#include "physics/AppStr.h"
#include "physics/Locale.h"
#include "physics/manager/RManager.h"
#include "physics/media/KVSound.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"

namespace physics::base {

using manager::RManager;

BaseSprite::BaseSprite() = default;
BaseSprite::~BaseSprite() = default;

bool BaseSprite::addBitmapFont(const QString& name,
                               std::shared_ptr<platform::display::BitmapFont> font) {
  return RManager::getInstance()->addBitmapFont(name, std::move(font));
}

bool BaseSprite::addTextureAtlas(const QString& name,
                                 std::shared_ptr<platform::display::Texture> picture,
                                 const QString& description) {
  return RManager::getInstance()->addTextureAtlas(name, std::move(picture), description);
}

bool BaseSprite::addTextureAtlas(const QString& name, const QImage& picture,
                                 const QString& description) {
  return RManager::getInstance()->addTextureAtlas(name, picture, description);
}

std::shared_ptr<platform::display::Image> BaseSprite::getImage(const QString& atlasName,
                                                               const QString& name) const {
  return RManager::getInstance()->getImage(atlasName, name);
}

std::shared_ptr<platform::display::Texture> BaseSprite::getTextureByName(
    const QString& name) const {
  return RManager::getInstance()->getTextureByName(name);
}

std::shared_ptr<platform::display::Texture> BaseSprite::getTexture(const QString& atlasName,
                                                                   const QString& name) const {
  return RManager::getInstance()->getTexture(atlasName, name);
}

std::vector<std::shared_ptr<platform::display::Texture>> BaseSprite::getTextures(
    const QString& atlasName, const QString& prefix) const {
  return RManager::getInstance()->getTextures(atlasName, prefix);
}

std::shared_ptr<platform::display::BitmapFont> BaseSprite::getBitmapFont(
    const QString& name) const {
  return RManager::getInstance()->getBitmapFont(name);
}

std::shared_ptr<media::KVSound> BaseSprite::getSound(const QString& name) const {
  return RManager::getInstance()->getSound(name);
}

QString BaseSprite::getLocaleString(const QString& key) const {
  return Locale::getInstance().languageXML().childText(key);
}

double BaseSprite::getPropertyAsNumber(const QString& key) const {
  return Locale::getInstance().getPropertyAsNumber(key);
}

void BaseSprite::removeAndDispose() {
  // Through the plain link: a child added in its parent's constructor has no shared link.
  auto* container = parentObject();
  // The parent link is a plain pointer, but the notification carries shared ownership.
  // weak_from_this().lock() obtains it and gives null, rather than throwing, when no shared_ptr
  // owns the parent; the cast then yields the DisplayObject pointer that receivers expect.
  const std::shared_ptr<platform::display::DisplayObject> target =
      container ? std::dynamic_pointer_cast<platform::display::DisplayObject>(
                      container->weak_from_this().lock())
                : nullptr;
  // Covers a missing parent and also one that no shared_ptr owns or that is already being
  // destroyed, since its weak link no longer locks.
  if (!target) return;
  // The local target keeps the parent alive until the send returns, even if a handler drops it
  // from the display tree.
  platform::mvc::Facade::getInstance().sendNotification(
      platform::mvc::Notification::withObject(AppStr::DEL_ONE_EQUIPMENT, target));
}

}  // namespace physics::base
