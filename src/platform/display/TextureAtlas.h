#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/Texture.h"

namespace platform::display {

// Named regions of one atlas texture, read from a TextureAtlas XML document:
//   <TextureAtlas imagePath="a.png">
//     <SubTexture name="lamp0000" x="0" y="0" width="40" height="40"
//                 frameX="-2" frameY="0" frameWidth="44" frameHeight="40"/>
//   </TextureAtlas>
// Sub-textures share the atlas image; nothing here ever releases it.
class TextureAtlas {
 public:
  TextureAtlas(std::shared_ptr<Texture> texture, const QString& xml = {});
  TextureAtlas(const QImage& image, const QString& xml);

  // False when the XML was malformed; the entries read before the fault are kept.
  bool isValid() const { return valid_; }
  const QString& errorString() const { return error_; }
  const std::shared_ptr<Texture>& texture() const { return texture_; }

  // The region of exactly this name, or none.
  std::shared_ptr<Texture> getTexture(const QString& name) const;
  // Regions whose names begin with `prefix`, sorted by name ignoring case (frame order for
  // numbered frames such as "power0000", "power0001", ...).
  std::vector<std::shared_ptr<Texture>> getTextures(const QString& prefix = {}) const;
  QStringList getNames(const QString& prefix = {}) const;

  void addRegion(const QString& name, const QRectF& region,
                 std::optional<QRectF> frame = std::nullopt);
  void removeRegion(const QString& name);

 private:
  void parse(const QString& xml);

  std::shared_ptr<Texture> texture_;
  std::map<QString, std::shared_ptr<Texture>> regions_;
  bool valid_ = true;
  QString error_;
};

}  // namespace platform::display
