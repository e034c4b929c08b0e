/*
 * Gives the display tests small textures of one or two colours, a tolerant colour comparison with
 * a hex printer for its failure messages, and a guard around the current clock and the main
 * juggler. The guard is meant to be a local at the top of a test, so that its destructor clears up
 * whatever way the test ends.
 */
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Clock.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/ManualClock.h"
#include "platform/display/Painter.h"
#include "platform/display/Texture.h"

namespace displaytest {

using namespace platform::display;

// A texture of one colour.
inline std::shared_ptr<Texture> solidTexture(int w, int h, const QColor& color) {
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  image.fill(color);
  return Texture::fromImage(image);
}

// A texture whose left half and right half differ.
inline std::shared_ptr<Texture> splitTexture(int w, int h, const QColor& left,
                                             const QColor& right) {
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  image.fill(right);
  QPainter p(&image);
  // w / 2 rounds down, so at an odd width the right part is wider: 5 gives 2 and 3 pixels.
  p.fillRect(QRect(0, 0, w / 2, h), left);
  p.end();
  return Texture::fromImage(image);
}

// Colour comparison with a tolerance for antialiasing and filtering.
inline bool near(quint32 argb, const QColor& expected, int tolerance = 8) {
  // fromRgba keeps the alpha, which is compared like the colours; with the default tolerance an
  // expected 255 accepts 247 and above.
  const QColor c = QColor::fromRgba(argb);
  return std::abs(c.red() - expected.red()) <= tolerance &&
         std::abs(c.green() - expected.green()) <= tolerance &&
         std::abs(c.blue() - expected.blue()) <= tolerance &&
         std::abs(c.alpha() - expected.alpha()) <= tolerance;
}

inline std::string describe(quint32 argb) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%08X", argb);
  return buf;
}

// Installs a manual clock and an empty main juggler for one test.
class ClockGuard {
 public:
  ClockGuard() : clock_(std::make_shared<platform::anim::ManualClock>(0)) {
    platform::anim::Clock::setCurrent(clock_);
    platform::anim::Juggler::main().purge();
  }
  ~ClockGuard() {
    // Empties the juggler again so that clips or delayed calls of this test do not advance in the
    // next one.
    platform::anim::Juggler::main().purge();
    platform::anim::Clock::setCurrent(nullptr);
  }
  // A copy would purge the juggler and take the clock away when it ended, while the first guard
  // was still in use.
  ClockGuard(const ClockGuard&) = delete;
  ClockGuard& operator=(const ClockGuard&) = delete;
  platform::anim::ManualClock& clock() { return *clock_; }

 private:
  std::shared_ptr<platform::anim::ManualClock> clock_;
};

}  // namespace displaytest
