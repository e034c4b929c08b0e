/*
 * Builds the pictures, terminal markers and labels that the apparatus constructors assemble, and
 * formats and checks the numbers they show. The functions keep no state: textures come from the
 * owner passed in, and adding the result as a child and placing it is left to the caller.
 */
#include "experimentalApparatus/Electricity/ElecPictures.h"

#include <QLocale>
#include <cmath>

#include "experimentalApparatus/utils/DynamicSprite.h"
#include "physics/base/BaseSprite.h"
#include "physics/base/KvLabel.h"
#include "physics/utils/SceneDraw2.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"

namespace experimentalApparatus::Electricity {

using platform::display::Image;
using platform::display::Texture;

std::shared_ptr<Image> ElecPictures::image(const physics::base::BaseSprite& owner,
                                           const QString& atlas, const QString& region) {
  auto picture = std::make_shared<Image>(owner.getTexture(atlas, region));
  picture->setName(region);
  return picture;
}

std::shared_ptr<Image> ElecPictures::touchImage(const physics::base::BaseSprite& owner,
                                                const QString& atlas, const QString& region) {
  std::shared_ptr<Image> picture;
  const auto texture = owner.getTexture(atlas, region);
  if (texture && !texture->isNull()) {
    const QImage& pixels = texture->regionImage();
    picture = physics::utils::SceneDraw2::getNoAlphaImage(pixels);
    if (pixels.width() > 0 && texture->width() > 0) {
      // The new image is sized in raw pixels, so it is scaled to the size the texture reports: 100
      // pixels for a texture width of 200 gives 2. The check above avoids dividing by zero.
      picture->setScale(texture->width() / pixels.width());
    }
  } else {
    picture = image(owner, atlas, region);
  }
  picture->setName(region);
  return picture;
}

std::vector<std::shared_ptr<Texture>> ElecPictures::frames(const physics::base::BaseSprite& owner,
                                                           const QString& atlas,
                                                           const QString& prefix) {
  // The order matters to callers that pick frames by index, such as the lamp, where the index is
  // the brightness step.
  return owner.getTextures(atlas, prefix);
}

std::shared_ptr<utils::DynamicSprite> ElecPictures::marker(const physics::base::BaseSprite& owner,
                                                           const QString& atlas,
                                                           const QString& region,
                                                           const QString& name) {
  auto marker = std::make_shared<utils::DynamicSprite>();
  marker->setName(name);
  auto picture = image(owner, atlas, region);
  // A 20 by 10 picture sits at (-10, -5), so a position given to the marker is the terminal point
  // itself, not a corner.
  picture->setPosition(-picture->width() / 2.0, -picture->height() / 2.0);
  marker->addChild(picture);
  return marker;
}

std::shared_ptr<physics::base::KvLabel> ElecPictures::valueLabel(const QString& text,
                                                                 double width) {
  auto label = std::make_shared<physics::base::KvLabel>();
  label->setSize(30u);
  // White on the light bench needs a dark ring to be read.
  label->setOutline(kValueLabelOutline, kValueLabelOutlineWidth);
  label->setAlign(QStringLiteral("center"));
  label->setWidth(width);
  label->setText(text);
  label->setTouchable(false);
  return label;
}

QString ElecPictures::numberText(double value) {
  // Below 1e15 a double holds whole numbers exactly and the cast to qint64 is in range; a cast out
  // of range would be undefined. 220.0 becomes "220" and -0.0 becomes "0", while 0.75, NaN and
  // infinities take the general format.
  if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15) {
    return QString::number(qint64(value));
  }
  return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

bool ElecPictures::isPositiveFinite(double value) {
  // Zero, negative numbers, NaN and both infinities fail.
  return std::isfinite(value) && value > 0.0;
}

}  // namespace experimentalApparatus::Electricity
