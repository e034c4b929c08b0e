#include "physics/model/vo/EyeDataVO.h"

namespace physics::model::vo {

EyeDataVO::EyeDataVO(QString label, QString broadCastString)
    : label(std::move(label)), broadCastString(std::move(broadCastString)) {}

QVariant EyeDataVO::toVariant() const {
  return QVariant::fromValue(*this);
}

std::optional<EyeDataVO> EyeDataVO::fromVariant(const QVariant& item) {
  if (item.metaType() != QMetaType::fromType<EyeDataVO>()) return std::nullopt;
  return item.value<EyeDataVO>();
}

}  // namespace physics::model::vo
