/*
 * Parses the sheet's XML once into a list of regions, then cuts pixels out on demand. Each lookup
 * walks that list and copies from the shared sheet, so a returned picture has its own pixels.
 */
#include "physics/utils/PNGManager.h"

#include <QPainter>
#include <QVariantList>

#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/io/XmlNode.h"
#include "platform/io/XmlReader.h"

namespace physics::utils {

namespace {

QVariantMap toObject(const platform::io::XmlNode& node) {
  QVariantMap out;
  out.insert(QStringLiteral("nodeName"), node.name());
  // An attribute called nodeName would replace the element's name, as insert() overwrites.
  for (const auto& [key, value] : node.attributes()) out.insert(key, value);
  // Text content counts as a child of its own, ahead of the elements.
  QVariantList children;
  if (!node.text().isEmpty()) children.append(node.text());
  for (const auto& child : node.children()) children.append(toObject(child));
  if (!children.isEmpty()) out.insert(QStringLiteral("childArr"), children);
  return out;
}

}  // namespace

PNGManager::PNGManager(const QImage& sheet, const QByteArray& xml)
    : sheet_(sheet.convertToFormat(QImage::Format_ARGB32_Premultiplied)) {
  const auto parsed = platform::io::XmlReader::parse(xml);
  // Leaves the region list empty, so later lookups find nothing.
  if (!parsed.ok()) return;
  valid_ = true;
  for (const auto& child : parsed.root->children()) {
    regions_.push_back({child.attribute(u"name"), toObject(child)});
  }
}

std::optional<QImage> PNGManager::getBitmapData(const QString& name) const {
  for (const auto& region : regions_) {
    // This is a prefix match: with "ball10" listed before "ball1", asking for "ball1" yields
    // "ball10".
    if (!region.name.startsWith(name)) continue;
    if (region.description.isEmpty()) return std::nullopt;
    const auto& d = region.description;
    const int w = d.value(QStringLiteral("width")).toInt();
    const int h = d.value(QStringLiteral("height")).toInt();
    // A missing or non-numeric size reads as 0 and is refused. The product is taken in 64 bits
    // because int could overflow; 8192 x 8192 is exactly the limit and passes.
    if (w <= 0 || h <= 0 || static_cast<qint64>(w) * h > 64LL * 1024 * 1024) return std::nullopt;
    QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Shifts the sheet so the region lands at the origin: with x 100 and y 40, sheet pixel (100,
    // 40) falls on (0, 0). The rest is clipped.
    painter.drawImage(
        QPointF(-d.value(QStringLiteral("x")).toDouble(), -d.value(QStringLiteral("y")).toDouble()),
        sheet_);
    painter.end();
    return out;
  }
  return std::nullopt;
}

std::shared_ptr<platform::display::Image> PNGManager::getBitmap(const QString& name) const {
  const auto data = getBitmapData(name);
  if (!data) return nullptr;
  return std::make_shared<platform::display::Image>(platform::display::Texture::fromImage(*data));
}

}  // namespace physics::utils
