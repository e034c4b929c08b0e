#pragma once

#include <QString>

namespace experimentalApparatus {

// School subjects of apparatus (`subject`). Every electrical apparatus is "electricity", and
// wire heads snap only to apparatus of that subject.
class subjectType {
 public:
  subjectType() = delete;

  inline static const QString general = QStringLiteral("general");
  inline static const QString acoustics = QStringLiteral("acoustics");
  inline static const QString optics = QStringLiteral("optics");
  inline static const QString electricity = QStringLiteral("electricity");
  inline static const QString electromagnetism = QStringLiteral("electromagnetism");
  inline static const QString mechanics = QStringLiteral("mechanics");
  inline static const QString calorifics = QStringLiteral("calorifics");
};

}  // namespace experimentalApparatus
