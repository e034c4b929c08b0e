#include "physics/logging/Printer.h"

#include <QDebug>

namespace physics::logging {

std::shared_ptr<ILog>& Printer::loggerSlot() {
  static std::shared_ptr<ILog> logger;
  return logger;
}

void Printer::setLogger(std::shared_ptr<ILog> logger) {
  loggerSlot() = std::move(logger);
}

void Printer::print(const QVariantList& values) {
  // Hold the logger for the call: a logger may replace itself while it prints.
  if (const std::shared_ptr<ILog> logger = loggerSlot()) {
    logger->print(QVariantList{textForm(values, QStringLiteral(" - "))});
  }
  qDebug().noquote() << textForm(values);
}

}  // namespace physics::logging
