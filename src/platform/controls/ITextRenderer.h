#pragma once

#include <QSizeF>
#include <QString>
#include <limits>
#include <memory>

#include "platform/controls/TextFormat.h"

namespace platform::display {
class DisplayObject;
}

namespace platform::controls {

// What controls need of a text renderer: the text, its shared format, a measurement and a box
// to lay the text out in. The application may install its own renderer (a named-font one)
// through TextRendererFactory; every label of the control set then uses it.
class ITextRenderer {
 public:
  static constexpr double UNBOUNDED = std::numeric_limits<double>::infinity();

  virtual ~ITextRenderer() = default;

  // The display object that draws the text (usually the renderer itself).
  virtual std::shared_ptr<display::DisplayObject> displayObject() = 0;

  virtual QString text() const = 0;
  virtual void setText(const QString& text) = 0;
  // The format is shared, not copied: it is read again on every measure and layout.
  virtual std::shared_ptr<TextFormat> textFormat() const = 0;
  virtual void setTextFormat(std::shared_ptr<TextFormat> format) = 0;
  virtual bool wordWrap() const = 0;
  virtual void setWordWrap(bool value) = 0;

  // The size the text needs, wrapped at maxWidth when word wrap is on.
  virtual QSizeF measureText(double maxWidth = UNBOUNDED) = 0;
  // The box the text is drawn in, from the renderer's origin.
  virtual void setTextBox(double width, double height) = 0;
};

}  // namespace platform::controls
