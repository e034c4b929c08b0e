#pragma once

#include <QColor>
#include <memory>

namespace platform::display {
class Canvas;
class Texture;
}  // namespace platform::display

namespace experimentalApparatus::utils {

// A textured line material that a wire keeps and reuses across redraws. Clearing or releasing
// a line never destroys it: its release does nothing, and the texture stays as long as the
// material is held.
class CustomStandardMaterial {
 public:
  explicit CustomStandardMaterial(std::shared_ptr<platform::display::Texture> texture);

  const std::shared_ptr<platform::display::Texture>& texture() const { return texture_; }
  // The colour set on the material (white by default).
  const QColor& color() const { return color_; }
  void setColor(const QColor& color) { color_ = color; }

  // Makes this material the line style of `canvas`.
  void applyTo(platform::display::Canvas& canvas, double width, double alpha = 1.0) const;
  void dispose() {}

 private:
  std::shared_ptr<platform::display::Texture> texture_;
  QColor color_ = Qt::white;
};

}  // namespace experimentalApparatus::utils
