#pragma once

#include <QString>
#include <memory>
#include <vector>

namespace platform::display {
class Image;
class Texture;
}  // namespace platform::display

namespace physics::base {
class BaseSprite;
class KvLabel;
}  // namespace physics::base

namespace experimentalApparatus::utils {
class DynamicSprite;
}

namespace experimentalApparatus::Electricity {

// Building blocks the circuit apparatus share: pictures from their atlases, terminal markers,
// the value labels and the number texts those labels show.
class ElecPictures {
 public:
  ElecPictures() = delete;

  // An image of the atlas region; an empty image when the region is missing, so an apparatus
  // still works without its art.
  static std::shared_ptr<platform::display::Image> image(const physics::base::BaseSprite& owner,
                                                         const QString& atlas,
                                                         const QString& region);
  // Every region whose name begins with `prefix`, in name order.
  static std::vector<std::shared_ptr<platform::display::Texture>> frames(
      const physics::base::BaseSprite& owner, const QString& atlas, const QString& prefix);
  // The same, answering touches only on its opaque pixels.
  static std::shared_ptr<platform::display::Image> touchImage(
      const physics::base::BaseSprite& owner, const QString& atlas, const QString& region);
  // A terminal marker named `name`: an open container whose origin is the terminal point,
  // holding the region's picture centred on it.
  static std::shared_ptr<utils::DynamicSprite> marker(const physics::base::BaseSprite& owner,
                                                      const QString& atlas, const QString& region,
                                                      const QString& name);
  // The ring around a value label's white glyphs.
  static constexpr unsigned kValueLabelOutline = 0x1B2733;
  static constexpr double kValueLabelOutlineWidth = 2.5;
  // The value label under an apparatus: size 30, centred in `width`, ringed dark.
  static std::shared_ptr<physics::base::KvLabel> valueLabel(const QString& text, double width);
  // A number as the labels show it: shortest round-trip digits, no exponent for whole numbers
  // ("0.75", "3", "220").
  static QString numberText(double value);
  // True for a value an option may carry: finite and above zero.
  static bool isPositiveFinite(double value);
};

}  // namespace experimentalApparatus::Electricity
