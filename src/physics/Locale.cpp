/*
 * Loads the XML text file chosen by TYPE into one object made on demand and answers every lookup
 * from it. TYPE has to be set before the first getInstance, because the constructor reads it once
 * and a later change shows only after resetForTests has dropped the object. Number and error-code
 * lookups all end in getProperty, so they share its key parsing and trimming.
 */
#include "physics/Locale.h"

#include <cmath>

#include "platform/io/XmlReader.h"
#include "sysutils/FileLoadUtil.h"

namespace physics {

using platform::io::XmlReader;

QString Locale::TYPE = QStringLiteral("zh_CN");
int Locale::language = 1;

std::unique_ptr<Locale>& Locale::slot() {
  static std::unique_ptr<Locale> instance;
  return instance;
}

Locale& Locale::getInstance() {
  auto& instance = slot();
  if (!instance) instance = std::make_unique<Locale>(Key());
  return *instance;
}

void Locale::resetForTests() {
  slot().reset();
}

Locale::Locale(Key) {
  QString address;
  if (TYPE == ZH_CN) {
    language = 1;
    address = QStringLiteral("app:///conf/ChineseLanguage.xml");
  } else if (TYPE == EN_US) {
    language = 2;
    address = QStringLiteral("app:///conf/EnglishLanguage.xml");
  } else {
    // Any other TYPE leaves language as it was and the texts empty, so getPropertyAsNumber then
    // gives 0.
    return;
  }
  // The build ships both files; a missing or broken one leaves every text empty.
  if (const auto bytes = sysutils::FileLoadUtil::load(address)) {
    XmlReader::Result parsed = XmlReader::parse(*bytes);
    if (parsed.root) languageXML_ = std::move(*parsed.root);
  }
}

QString Locale::getProperty(const QString& text) const {
  QString key = text;
  const qsizetype open = text.indexOf(QLatin1String("${"));
  const qsizetype close = text.lastIndexOf(QLatin1Char('}'));
  // In "a${speed}b" open is 1 and close is 8, so mid(3, 5) takes "speed". "${}" gives an empty
  // key, answered by the next line.
  if (open >= 0 && close > open + 1) key = text.mid(open + 2, close - open - 2);
  if (key.isEmpty()) return {};
  // Texts are written indented or on lines of their own; the blanks around them are not text.
  return languageXML_.childText(key).trimmed();
}

double Locale::getPropertyAsNumber(const QString& text) const {
  const QString value = getProperty(text);
  if (value.isEmpty()) return 0.0;
  bool ok = false;
  const double number = value.toDouble(&ok);
  return ok ? number : std::nan("");
}

QString Locale::getErrorCode(const QString& code) const {
  return getProperty(QStringLiteral("code_") + code);
}

QString Locale::getErrorCode(qint64 code) const {
  return getErrorCode(QString::number(code));
}

}  // namespace physics
