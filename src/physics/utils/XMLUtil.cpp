/*
 * Loads an XML file by address and moves its parsed root element out to the caller.
 */
#include "physics/utils/XMLUtil.h"

#include "platform/io/AppPaths.h"
#include "platform/io/XmlReader.h"

namespace physics::utils {

using platform::io::AppPaths;
using platform::io::XmlNode;
using platform::io::XmlReader;

XmlNode XMLUtil::readXML(const QString& url) {
  // A bare path such as conf/version.xml gains the scheme; a full address stays as given.
  const QString address =
      AppPaths::isAppAddress(url) ? url : QString::fromLatin1(AppPaths::kAppScheme) + url;
  XmlReader::Result result = XmlReader::readFile(address);
  if (!result.root) return XmlNode();
  return std::move(*result.root);
}

}  // namespace physics::utils
