#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <memory>

#include "platform/controls/Label.h"
#include "platform/controls/TextFormat.h"
#include "platform/display/ClassName.h"

namespace platform::display {
class BitmapFont;
}

namespace physics::base {

// The named-font label of panels and apparatus readouts. It draws with the given font, else the
// resource manager's "SYSTEM_FONT", through one text format that the setters write into; set
// them before the label is first laid out.
//
// It is an open record too: callers attach further named values at run time (the option
// stepper keeps "inArrayIndex" and "o" on its labels), and `data` carries any payload.
class KvLabel : public platform::controls::Label {
  LAB_CLASS_NAME("physics.base", KvLabel)
 public:
  explicit KvLabel(std::shared_ptr<platform::display::BitmapFont> bitmapFont = nullptr);

  void setFont(std::shared_ptr<platform::display::BitmapFont> font);
  void setLetterSpacing(double value);
  // 24-bit RGB, 0xFF0000 red.
  void setColor(unsigned rgb);
  void setSize(unsigned size);
  // A dark ring around the glyphs, for labels that stand on the light bench.
  void setOutline(unsigned rgb, double width);
  using platform::controls::Label::setSize;
  // "left", "center" or "right".
  void setAlign(const QString& align);

  // The format the renderer draws with (shared with it).
  const std::shared_ptr<platform::controls::TextFormat>& format() const { return format_; }

  // Values attached by callers, by name; an absent name reads as an invalid QVariant.
  QVariantMap attached;
  QVariant data;

 private:
  void formatChanged();

  std::shared_ptr<platform::controls::TextFormat> format_;
};

}  // namespace physics::base
