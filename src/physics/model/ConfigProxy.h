#pragma once

#include <QString>
#include <memory>

#include "platform/io/XmlNode.h"
#include "platform/mvc/Proxy.h"

namespace platform::controls {
class ListCollection;
}

namespace physics::model {

// The bench configuration (conf/conf-elec.xml): the toolbox's tab labels, the command class
// that runs on a tab change and the display options of the tool bar's eye button. The file is
// read whole once, when the proxy is made; a missing or malformed file is logged and leaves
// every answer empty.
class ConfigProxy : public platform::mvc::Proxy {
 public:
  inline static const QString NAME = QStringLiteral("configProxy");
  inline static const QString CONFIG_ADDRESS = QStringLiteral("app:///conf/conf-elec.xml");

  ConfigProxy();

  // One record {label: the language text of the label's key} per equipment_tool/labels/label,
  // in order; a new, possibly empty, collection on every call.
  std::shared_ptr<platform::controls::ListCollection> getEquipmentToolTabBarCollection() const;
  // The qualified class name in equipment_tool's "execute"; empty when absent.
  QString getEquipmentToolTabBarExecCommand() const;
  // One EyeDataVO per data child of the inner setting's eye_button, in order. Null unless the
  // inner setting holds exactly one eye_button, and null when that one is visible="false".
  std::shared_ptr<platform::controls::ListCollection> getEyeData() const;

  // The parsed file (a null node when it could not be read).
  const platform::io::XmlNode& configXML() const { return config_; }

 private:
  platform::io::XmlNode config_;
};

}  // namespace physics::model
