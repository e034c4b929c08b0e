/*
 * Reads SubTexture elements into a sorted map from name to texture and looks them up by exact name
 * or by prefix. Both constructors end in the same one, which sets the atlas texture before
 * parsing, because addRegion cuts each entry out of it. Regions can also be added or removed by
 * hand later, and lookups hand out shared pointers, so a texture outlives its removal from the
 * map.
 */
#include "platform/display/TextureAtlas.h"

#include <QXmlStreamReader>
#include <algorithm>

namespace platform::display {

TextureAtlas::TextureAtlas(std::shared_ptr<Texture> texture, const QString& xml)
    : texture_(texture ? std::move(texture) : Texture::fromImage(QImage())) {
  if (!xml.isEmpty()) parse(xml);
}

TextureAtlas::TextureAtlas(const QImage& image, const QString& xml)
    : TextureAtlas(Texture::fromImage(image), xml) {}

void TextureAtlas::parse(const QString& xml) {
  QXmlStreamReader reader(xml);
  auto number = [](const QXmlStreamAttributes& a, const char* key, bool* present = nullptr) {
    const QStringView v = a.value(QLatin1String(key));
    if (present) *present = !v.isEmpty();
    bool ok = false;
    const double d = v.toDouble(&ok);
    // A missing or unreadable attribute counts as 0 and does not make the atlas invalid.
    return ok ? d : 0.0;
  };
  while (!reader.atEnd()) {
    reader.readNext();
    if (!reader.isStartElement() || reader.name() != QLatin1String("SubTexture")) continue;
    const QXmlStreamAttributes a = reader.attributes();
    const QString name = a.value(QLatin1String("name")).toString();
    if (name.isEmpty()) continue;
    const QRectF region(number(a, "x"), number(a, "y"), number(a, "width"), number(a, "height"));
    bool hasFrame = false;
    const double fw = number(a, "frameWidth", &hasFrame);
    std::optional<QRectF> frame;
    // A frame needs a positive frameWidth; without it the other frame attributes are ignored and
    // the region's own size is used.
    if (hasFrame && fw > 0) {
      frame = QRectF(number(a, "frameX"), number(a, "frameY"), fw, number(a, "frameHeight"));
    }
    addRegion(name, region, frame);
  }
  // Malformed XML also ends the loop above, so the error is read once here, after the earlier
  // entries have been stored.
  if (reader.hasError()) {
    valid_ = false;
    error_ = reader.errorString();
  }
}

void TextureAtlas::addRegion(const QString& name, const QRectF& region,
                             std::optional<QRectF> frame) {
  // A repeated name replaces the earlier entry. The region is clipped to the atlas, so one lying
  // wholly outside becomes an empty texture, not a missing name.
  regions_[name] = Texture::fromTexture(texture_, region, frame);
}

void TextureAtlas::removeRegion(const QString& name) {
  regions_.erase(name);
}

std::shared_ptr<Texture> TextureAtlas::getTexture(const QString& name) const {
  auto it = regions_.find(name);
  return it == regions_.end() ? nullptr : it->second;
}

QStringList TextureAtlas::getNames(const QString& prefix) const {
  QStringList names;
  // Names sharing a prefix are adjacent in the sorted map, so the walk starts at the first
  // candidate and can stop at the first mismatch. Matching is case-sensitive, although the result
  // is then sorted ignoring case.
  for (auto it = regions_.lower_bound(prefix); it != regions_.end(); ++it) {
    if (!it->first.startsWith(prefix)) break;
    names.push_back(it->first);
  }
  // The map orders case-sensitively; a stable case-insensitive pass keeps ties deterministic.
  std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
  });
  return names;
}

std::vector<std::shared_ptr<Texture>> TextureAtlas::getTextures(const QString& prefix) const {
  std::vector<std::shared_ptr<Texture>> result;
  // The names come straight from the map, so at() finds each of them.
  for (const QString& name : getNames(prefix)) result.push_back(regions_.at(name));
  return result;
}

}  // namespace platform::display
