#include "shared/M.h"

#include <QDateTime>
#include <QRandomGenerator>

#include "platform/display/DisplayObjectContainer.h"

namespace shared {

std::vector<std::shared_ptr<platform::display::DisplayObject>> M::getAllChildren(
    const platform::display::DisplayObjectContainer& container) {
  return container.children();
}

QString M::getUniqueID() {
  static quint64 counter = 0;
  // The random part keeps ids apart from an earlier run's even when the clock was set back.
  static const quint32 run = QRandomGenerator::system()->generate();
  return QStringLiteral("%1_%2_%3")
      .arg(QDateTime::currentMSecsSinceEpoch())
      .arg(++counter)
      .arg(run, 8, 16, QLatin1Char('0'));
}

}  // namespace shared
