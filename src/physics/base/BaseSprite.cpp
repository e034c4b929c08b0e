#include "physics/base/BaseSprite.h"

#include <cxxabi.h>

#include <QHash>
#include <cstdlib>
#include <typeindex>
#include <typeinfo>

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

namespace {

QString demangle(const std::type_info& type) {
  // One thread; the cache only saves the demangler's allocation on every class test.
  static QHash<std::type_index, QString> cache;
  const auto found = cache.constFind(std::type_index(type));
  if (found != cache.constEnd()) return *found;
  int status = 0;
  char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  QString name = QString::fromLatin1(status == 0 && readable ? readable : type.name());
  std::free(readable);
  cache.insert(std::type_index(type), name);
  return name;
}

}  // namespace

BaseSprite::BaseSprite() = default;
BaseSprite::~BaseSprite() = default;

QString BaseSprite::cppTypeName() const {
  return demangle(typeid(*this));
}

QString BaseSprite::className() const {
  return classFromCppName(cppTypeName());
}

QString BaseSprite::qualifiedClassName() const {
  return qualifiedFromCppName(cppTypeName());
}

QString BaseSprite::classText() const {
  return QStringLiteral("[object ") + className() + QLatin1Char(']');
}

QString BaseSprite::classFromCppName(const QString& cppName) {
  const qsizetype cut = cppName.lastIndexOf(QLatin1String("::"));
  return cut < 0 ? cppName : cppName.mid(cut + 2);
}

QString BaseSprite::qualifiedFromCppName(const QString& cppName) {
  const qsizetype cut = cppName.lastIndexOf(QLatin1String("::"));
  if (cut < 0) return cppName;
  QString package = cppName.left(cut);
  package.replace(QLatin1String("::"), QLatin1String("."));
  return package + QLatin1String("::") + cppName.mid(cut + 2);
}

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
  const std::shared_ptr<platform::display::DisplayObject> target =
      container ? std::dynamic_pointer_cast<platform::display::DisplayObject>(
                      container->weak_from_this().lock())
                : nullptr;
  if (!target) return;
  platform::mvc::Facade::getInstance().sendNotification(
      platform::mvc::Notification::withObject(AppStr::DEL_ONE_EQUIPMENT, target));
}

}  // namespace physics::base
