#pragma once

#include <QColor>
#include <QString>
#include <memory>

#include "platform/display/TextField.h"

namespace platform::controls {

// How a text renderer draws its text: a device font family (or the name of a registered
// BitmapFont), size in logical units, colour, weight and horizontal alignment in its box.
// Controls share one format object with their renderer, so a caller may change a field after
// creating the control and before it is first laid out.
struct TextFormat {
  QString font = display::TextField::DEFAULT_FONT;
  double size = 24.0;
  QColor color = Qt::black;
  bool bold = false;
  display::HAlign align = display::HAlign::Left;
  // Extra space between letters; kept for renderers that can draw it.
  double letterSpacing = 0.0;
  // A ring around the glyphs (see TextField::setOutline); width 0 draws none.
  QColor outlineColor;
  double outlineWidth = 0.0;

  static std::shared_ptr<TextFormat> make(const QString& font, double size, const QColor& color,
                                          bool bold = false,
                                          display::HAlign align = display::HAlign::Left) {
    auto f = std::make_shared<TextFormat>();
    f->font = font;
    f->size = size;
    f->color = color;
    f->bold = bold;
    f->align = align;
    return f;
  }

  // "left", "center" or "right"; anything else is left.
  static display::HAlign alignFromName(const QString& name) {
    if (name == QLatin1String("center")) return display::HAlign::Center;
    if (name == QLatin1String("right")) return display::HAlign::Right;
    return display::HAlign::Left;
  }
};

}  // namespace platform::controls
