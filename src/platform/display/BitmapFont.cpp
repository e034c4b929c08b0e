#include "platform/display/BitmapFont.h"

#include <QHash>

namespace platform::display {

namespace {
QHash<QString, std::shared_ptr<BitmapFont>>& registry() {
  static QHash<QString, std::shared_ptr<BitmapFont>> fonts;
  return fonts;
}
}  // namespace

BitmapFont::BitmapFont(QString name, QString family, double size, bool bold)
    : name_(std::move(name)), family_(std::move(family)), size_(size), bold_(bold) {}

bool BitmapFont::registerFont(const std::shared_ptr<BitmapFont>& font) {
  if (!font || font->name().isEmpty()) return false;
  auto& fonts = registry();
  if (fonts.contains(font->name())) return false;
  fonts.insert(font->name(), font);
  return true;
}

std::shared_ptr<BitmapFont> BitmapFont::get(const QString& name) {
  return registry().value(name);
}

void BitmapFont::unregisterFont(const QString& name) {
  registry().remove(name);
}

}  // namespace platform::display
