#pragma once

#include <QImage>
#include <cstdlib>

namespace testsupport {

// How many pixels of two pictures of one size differ by more than `tolerance` in a colour
// channel (edge pixels of a picture blitted on whole pixels differ that way from a direct one).
inline int differingPixels(const QImage& a, const QImage& b, int tolerance = 40) {
  int n = 0;
  for (int y = 0; y < a.height() && y < b.height(); ++y) {
    for (int x = 0; x < a.width() && x < b.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      if (std::abs(qRed(p) - qRed(q)) > tolerance || std::abs(qGreen(p) - qGreen(q)) > tolerance ||
          std::abs(qBlue(p) - qBlue(q)) > tolerance) {
        ++n;
      }
    }
  }
  return n;
}

}  // namespace testsupport
