#pragma once

#include <QPointF>
#include <memory>
#include <optional>
#include <vector>

#include "physics/base/BasePanelScreen.h"
#include "physics/view/equipment_tool/EquipmentIcon.h"
#include "platform/display/ClassName.h"
#include "platform/io/XmlNode.h"

namespace platform::display {
class TouchEvent;
class DisplayObjectContainer;
}  // namespace platform::display

namespace physics::view::equipment_tool {

// One toolbox tab: a vertically scrolling grid of tiles, two per row, sorted by sortId. A tile
// is found under a touch by arithmetic, not by searching. A leftward drag on a tile lifts a
// copy of its picture into the top layer, and releasing it over the bench (left of the toolbox)
// asks for the apparatus there; a tap without movement asks for it in the middle of the stage.
class EquipmentToolNavigationAbstract : public base::BasePanelScreen {
  LAB_CLASS_NAME("physics.view.equipment_tool", EquipmentToolNavigationAbstract)
 public:
  static constexpr double TILE_STEP = 226.0;  // tile and gap
  static constexpr double TILE_MARGIN = 20.0;
  static constexpr int COLUMNS = 2;
  static constexpr double DRAG_DIS = 15.0;
  // Move steps within this many degrees of due left may lift the copy.
  static constexpr double MAX_LIFT_ANGLE_FROM_LEFT = 45.0;
  // Stage x left of which a released copy lands on the bench.
  static constexpr double TOOLBOX_LEFT = 2048.0 - 474.0;

  EquipmentToolNavigationAbstract(double width, double height);
  ~EquipmentToolNavigationAbstract() override;

  std::vector<platform::io::XmlNode> xmlList;
  std::vector<EquipmentIcon::Record> equipmentXMLDataArray;
  std::vector<std::shared_ptr<EquipmentIcon>> equipmentIconVector;

  // Keeps the entries as xmlList and answers their records, in document order.
  std::vector<EquipmentIcon::Record> transformData(std::vector<platform::io::XmlNode> list);
  // Replaces the entries and builds the tiles anew.
  void updateView(std::vector<platform::io::XmlNode> list);

  // The tile number under a point of the content (grid coordinates plus the vertical scroll
  // position), whether or not that many tiles exist; none between and outside the tiles.
  static std::optional<int> tileIndexAt(const QPointF& contentPoint);
  // The top-left corner of tile number `index` in the content.
  static QPointF tilePosition(int index);
  std::shared_ptr<EquipmentIcon> hitTestEquipmentIcon(const QPointF& contentPoint) const;

  // State of the present drag-out gesture (tests and diagnostics).
  double dragDistance() const { return dragDistance_; }
  bool isCopyLifted() const { return lifted_; }

  void dispose() override;

 protected:
  QSizeF measureContent(double visibleWidth, double visibleHeight) override;

 private:
  void buildView();
  void toolLibIconTouch(platform::display::TouchEvent& event);
  void endGesture();
  std::shared_ptr<platform::display::DisplayObjectContainer> topLayer() const;
  void sendAdd(const QString& definitionName, const QPointF& point, double distance);

  bool touchHandlerAttached_ = false;
  int touchId_ = -1;
  std::weak_ptr<EquipmentIcon> touched_;
  QPointF grabPoint_;
  double dragDistance_ = -1.0;
  bool allowReflection_ = false;
  bool lifted_ = false;
  // The list's scroll position when the present touch began.
  double scrollAtTouch_ = 0.0;
};

}  // namespace physics::view::equipment_tool
