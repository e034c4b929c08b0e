#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <optional>

namespace physics::model::vo {

// One display option of the tool bar's eye button: the switch's caption and the notification
// the switch sends with its on/off state.
class EyeDataVO {
 public:
  EyeDataVO() = default;
  EyeDataVO(QString label, QString broadCastString);

  QString label;
  QString broadCastString;

  // As an item of a list collection, and back; none when the item holds no EyeDataVO.
  QVariant toVariant() const;
  static std::optional<EyeDataVO> fromVariant(const QVariant& item);

  friend bool operator==(const EyeDataVO&, const EyeDataVO&) = default;
};

}  // namespace physics::model::vo

Q_DECLARE_METATYPE(physics::model::vo::EyeDataVO)
