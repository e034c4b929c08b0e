#pragma once

#include <QColor>
#include <QString>
#include <memory>

namespace platform::display {

// A named label font. Labels name it like a bitmap font; it draws with a device font family at
// its own size and weight. Fonts are registered once by name and the first registration wins.
class BitmapFont {
 public:
  // A text field whose size is NATIVE_SIZE uses the font's own size.
  static constexpr double NATIVE_SIZE = -1.0;

  BitmapFont(QString name, QString family, double size, bool bold = false);

  const QString& name() const { return name_; }
  const QString& family() const { return family_; }
  double size() const { return size_; }
  bool bold() const { return bold_; }

  // False (and nothing changed) when the name is taken or the font is empty.
  static bool registerFont(const std::shared_ptr<BitmapFont>& font);
  static std::shared_ptr<BitmapFont> get(const QString& name);
  static void unregisterFont(const QString& name);

 private:
  QString name_;
  QString family_;
  double size_;
  bool bold_;
};

}  // namespace platform::display
