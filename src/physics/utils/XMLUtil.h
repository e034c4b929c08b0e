#pragma once

#include <QString>

#include "platform/io/XmlNode.h"

namespace physics::utils {

class XMLUtil {
 public:
  XMLUtil() = delete;

  // The root element of the XML file at `url` in the install folder ("conf/version.xml" or
  // "app:///conf/version.xml"), read as UTF-8 with or without a byte-order mark. A missing or
  // malformed file gives a null node.
  static platform::io::XmlNode readXML(const QString& url);
};

}  // namespace physics::utils
