#include "platform/data/AmfObject.h"

namespace platform::data {

AmfObject::AmfObject(QString alias, QVariantMap members)
    : alias_(std::move(alias)), members_(std::move(members)) {}

AmfObjectPtr AmfObject::create(QString alias, QVariantMap members) {
  return std::make_shared<AmfObject>(std::move(alias), std::move(members));
}

}  // namespace platform::data
