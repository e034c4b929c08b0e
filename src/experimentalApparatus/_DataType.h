/*
 * Gives the program one shared set of four category strings; the deleted constructor leaves the
 * class usable only through its static constants.
 */
#pragma once

#include <QString>

namespace experimentalApparatus {

// Category texts of apparatus (`category`).
class _DataType {
 public:
  _DataType() = delete;

  inline static const QString isConductor = QStringLiteral("conductor");
  inline static const QString isPower = QStringLiteral("power");
  inline static const QString isWorker = QStringLiteral("worker");
  inline static const QString isWorkerPower = QStringLiteral("workerPower");
};

}  // namespace experimentalApparatus
