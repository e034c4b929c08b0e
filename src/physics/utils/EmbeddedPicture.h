#pragma once

#include <QImage>
#include <QString>

namespace physics::utils {

// The loose pictures the program ships in assets/pictures/ (splash, load bar, background tile):
// each is drawn from its SVG source at the SVG's own size when it is first asked for.
class EmbeddedPicture {
 public:
  EmbeddedPicture() = delete;

  // The picture of that base name ("main_bg"): the SVG drawn at its size, else a PNG of that
  // name; a null image (and a log line) when neither can be read.
  static QImage load(const QString& baseName);
};

}  // namespace physics::utils
