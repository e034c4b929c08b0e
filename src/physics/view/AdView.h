#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <memory>
#include <optional>

#include "physics/base/BaseSprite.h"
#include "platform/display/ClassName.h"

namespace platform::display {
class Image;
class Sprite;
class TouchEvent;
}  // namespace platform::display

namespace physics::view {

// The start-up advert: the downloaded picture, unscaled and centred on the stage, with a close
// button on its top-right corner. A tap on the picture opens the advert's web page in the
// browser and leaves the advert up; the close button takes it away. Only the picture and the
// button take touches: the bench and the header bar under it stay usable.
class AdView : public base::BaseSprite {
  LAB_CLASS_NAME("physics.view", AdView)
 public:
  // The largest picture shown; larger ones (or bytes that are no picture) show nothing.
  static constexpr int MAX_SIDE = 4096;

  AdView(QByteArray bytes, QString clickurl);
  ~AdView() override;

  // Decodes the picture (or takes `decoded`, the same bytes already decoded) and lays the view
  // out; false when the bytes are no picture, which leaves the view empty.
  bool build(std::optional<QImage> decoded = std::nullopt);

  QByteArray by;
  QString clickurl;
  std::shared_ptr<platform::display::Sprite> imgSP;
  std::shared_ptr<platform::display::Sprite> avclose;

  bool hasPicture() const { return picture_ != nullptr; }

 private:
  void touched(platform::display::TouchEvent& event);
  void close();

  std::shared_ptr<platform::display::Image> picture_;
};

}  // namespace physics::view
