#pragma once

#include <QString>
#include <QVariantMap>

namespace physics::model::vo {

// The body of "send_umeng": one analytics event, as a plain record {command, label}.
struct UMengEventVO {
  inline static const QString COMMAND = QStringLiteral("command");
  inline static const QString LABEL = QStringLiteral("label");

  QString command;
  QString label;

  QVariantMap toMap() const { return {{COMMAND, command}, {LABEL, label}}; }
  static UMengEventVO fromMap(const QVariantMap& record) {
    return {record.value(COMMAND).toString(), record.value(LABEL).toString()};
  }
};

}  // namespace physics::model::vo
