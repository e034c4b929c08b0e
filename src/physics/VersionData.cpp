/*
 * Makes the instance on the first getInstance call and keeps it in one static pointer that
 * getInstance and resetForTests share.
 */
#include "physics/VersionData.h"

#include "physics/utils/XMLUtil.h"

namespace physics {

std::unique_ptr<VersionData>& VersionData::slot() {
  static std::unique_ptr<VersionData> instance;
  return instance;
}

VersionData& VersionData::getInstance() {
  auto& instance = slot();
  if (!instance) instance = std::make_unique<VersionData>(Key());
  return *instance;
}

void VersionData::resetForTests() {
  // Destroys the object, so references obtained from getInstance earlier must not be used again.
  slot().reset();
}

VersionData::VersionData(Key) {
  const platform::io::XmlNode root = utils::XMLUtil::readXML(QStringLiteral("conf/version.xml"));
  cateid_ = root.childText(u"cateid").trimmed();
}

}  // namespace physics
