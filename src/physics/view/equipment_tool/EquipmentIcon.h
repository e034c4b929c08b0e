#pragma once

#include <QString>
#include <memory>

#include "physics/base/BaseSprite.h"
#include "platform/display/ClassName.h"
#include "platform/io/XmlNode.h"

namespace platform::display {
class Image;
class TextField;
}  // namespace platform::display

namespace physics::base {
class BaseScale9Image;
}

namespace physics::view::equipment_tool {

// One tile of a toolbox grid: background, the apparatus picture and its label. It also makes
// the copy of the picture that the drag-out gesture lifts (dragIcon), so lifting creates no
// display object. A picture missing from the atlas leaves the tile without one.
class EquipmentIcon : public base::BaseSprite {
  LAB_CLASS_NAME("physics.view.equipment_tool", EquipmentIcon)
 public:
  static constexpr double W_H = 206.0;
  // The picture stands this much above the tile's centre.
  static constexpr double ICON_RAISE = 30.0;
  // Space between the label's bottom edge and the tile's.
  static constexpr double LABEL_BOTTOM = 20.0;
  inline static const QString BG_TEXTURE = QStringLiteral("equipment_icon_bg");
  inline static const QString LABEL_FONT = QStringLiteral("Verdana");

  // One toolbox entry: the element and the attributes the toolbox uses, as texts.
  struct Record {
    platform::io::XmlNode xml;
    QString sortId;
    QString id;
    QString icon;
    QString definitionName;
  };

  explicit EquipmentIcon(Record dataObject);
  ~EquipmentIcon() override;

  // The label for the build's language: ename in English, name in Chinese, else nothing.
  static QString labelFor(const platform::io::XmlNode& entry, const QString& localeType);

  const QString& definitionName() const { return dataObject.definitionName; }

  const Record dataObject;
  std::shared_ptr<base::BaseScale9Image> background;
  std::shared_ptr<platform::display::Image> icon;
  std::shared_ptr<platform::display::Image> dragIcon;
  std::shared_ptr<platform::display::TextField> label;

  // Also takes a lifted copy off the top layer.
  void dispose() override;
};

}  // namespace physics::view::equipment_tool
