#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>

#include "platform/io/XmlNode.h"

namespace physics {

// The language texts: one file of the build's language, read whole on first use. Each child
// element of its root is one text, the element name being the key.
class Locale {
 public:
  inline static const QString EN_US = QStringLiteral("en_US");
  inline static const QString ZH_CN = QStringLiteral("zh_CN");

  // The language of the build; layouts and requests read it.
  static QString TYPE;
  // 1 Chinese, 2 English; set when the language file is read.
  static int language;

  static Locale& getInstance();
  // Forgets the instance so the next getInstance reads the file again (tests).
  static void resetForTests();

  // The parsed file; languageXML().childText(key) is the text of a key.
  const platform::io::XmlNode& languageXML() const { return languageXML_; }

  // The text of a key. A text holding "${" and later "}" names the key between the first "${"
  // and the last "}"; any other text is the key itself. An absent key gives the empty text.
  QString getProperty(const QString& text) const;
  // getProperty as a number: the empty text is 0, text that is no number is NaN.
  double getPropertyAsNumber(const QString& text) const;
  // The message of an account-server error code (key "code_" + code).
  QString getErrorCode(const QString& code) const;
  QString getErrorCode(qint64 code) const;

  class Key {
    friend class Locale;
    Key() = default;
  };
  explicit Locale(Key);

 private:
  static std::unique_ptr<Locale>& slot();

  platform::io::XmlNode languageXML_;
};

}  // namespace physics
