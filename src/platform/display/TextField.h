#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

#include "platform/display/ClassName.h"
#include "platform/display/DisplayObject.h"

namespace platform::display {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };
enum class AutoSize { None, Horizontal, Vertical, BothDirections };

// Text in a device font inside a box from (0, 0), with a 2-unit gutter on every side. The font
// name is a device family or the name of a registered BitmapFont. CJK text falls back to
// "WenQuanYi Micro Hei". The drawn text is cached as an image at the resolution it is shown at
// and remade only when a property or that resolution changes.
class TextField : public DisplayObject {
  LAB_CLASS_NAME("platform.display", TextField)
 public:
  static const QString DEFAULT_FONT;
  static const QString CJK_FALLBACK_FONT;

  TextField(double width, double height, const QString& text = {},
            const QString& fontName = DEFAULT_FONT, double fontSize = 12.0,
            const QColor& color = Qt::black, bool bold = false);

  const QString& text() const { return text_; }
  void setText(const QString& text);
  const QString& fontName() const { return fontName_; }
  void setFontName(const QString& name);
  double fontSize() const { return fontSize_; }
  void setFontSize(double size);
  const QColor& color() const { return color_; }
  void setColor(const QColor& color);
  bool bold() const { return bold_; }
  void setBold(bool value);
  // A ring of `color` `width` units wide around every glyph, under the text: keeps light text
  // legible on a light ground. A width of 0 draws none.
  const QColor& outlineColor() const { return outlineColor_; }
  double outlineWidth() const { return outlineWidth_; }
  void setOutline(const QColor& color, double width);
  HAlign hAlign() const { return hAlign_; }
  void setHAlign(HAlign value);
  VAlign vAlign() const { return vAlign_; }
  void setVAlign(VAlign value);
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool value);
  AutoSize autoSize() const { return autoSize_; }
  void setAutoSize(AutoSize value);

  // Resizes the box (the scale stays).
  void setSize(double width, double height);
  void setWidth(double value) override;
  void setHeight(double value) override;
  // The area the text itself covers, in local coordinates.
  QRectF textBounds() const;
  // The font the text is drawn with (after a registered font name is resolved).
  QFont resolvedFont() const;

  QRectF localBounds() const override;
  void render(Painter& painter) override;
  // Also drops the cached picture.
  void dispose() override;

 private:
  void changed();
  void layout() const;
  int flags() const;
  void paintText(QPainter& p) const;

  QString text_;
  QString fontName_;
  double fontSize_;
  QColor color_;
  QColor outlineColor_;
  double outlineWidth_ = 0.0;
  bool bold_;
  HAlign hAlign_ = HAlign::Center;
  VAlign vAlign_ = VAlign::Center;
  bool wordWrap_ = true;
  AutoSize autoSize_ = AutoSize::None;
  double boxW_;
  double boxH_;

  mutable bool layoutValid_ = false;
  mutable double w_ = 0.0;
  mutable double h_ = 0.0;
  mutable QRectF textBounds_;
  mutable QFont font_;
  QImage cache_;
  double cacheScale_ = 0.0;
  bool cacheValid_ = false;
};

}  // namespace platform::display
