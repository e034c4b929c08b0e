/*
 * Shows toolbox entries as a scrolling grid of tiles and turns touches on them into requests to
 * add apparatus. New data is turned into records, sorted and laid out as fresh tiles, after any
 * running gesture has been dropped. One touch is followed at a time, from its beginning on a tile
 * to its end: a tap adds the apparatus at the stage's middle, a pull to the left lifts a copy of
 * the picture that can be dropped outside the toolbox, and other movement is left to scrolling.
 * Tile positions and hit tests use the same grid arithmetic and must change together.
 */
#include "physics/view/equipment_tool/EquipmentToolNavigationAbstract.h"

#include <QVariantMap>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "physics/AppStr.h"
#include "physics/PhysicsFacade.h"
#include "physics/SceneMain.h"
#include "physics/view/TopLevelContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"
#include "platform/mvc/Facade.h"

namespace physics::view::equipment_tool {

using platform::display::Touch;
using platform::display::TouchEvent;
using platform::display::TouchPhase;
using platform::io::XmlNode;

namespace {

// NaN is sent to infinity as well, because it compares false with everything and would break the
// ordering the sort relies on.
double sortKey(const QString& sortId) {
  bool ok = false;
  const double value = sortId.trimmed().toDouble(&ok);
  // Entries without a usable number go last.
  return ok && !std::isnan(value) ? value : std::numeric_limits<double>::infinity();
}

}  // namespace

EquipmentToolNavigationAbstract::EquipmentToolNavigationAbstract(double width, double height) {
  setSize(width, height);
}

EquipmentToolNavigationAbstract::~EquipmentToolNavigationAbstract() = default;

// Inverse of tilePosition() for points in content coordinates. Points in the margins between tiles
// give nothing; a tile owns its left and top edges but not its right and bottom ones. The index
// may lie beyond the last tile, which the caller has to check.
std::optional<int> EquipmentToolNavigationAbstract::tileIndexAt(const QPointF& p) {
  if (p.x() < 0 || p.y() < 0) return std::nullopt;
  const int row = int(std::floor(p.y() / TILE_STEP));
  const int column = int(std::floor(p.x() / TILE_STEP));
  // Past the last column the number would name a tile of the next row.
  if (column >= COLUMNS) return std::nullopt;
  const QRectF box(TILE_STEP * column + TILE_MARGIN, TILE_STEP * row + TILE_MARGIN,
                   EquipmentIcon::W_H, EquipmentIcon::W_H);
  if (p.x() < box.left() || p.x() >= box.right() || p.y() < box.top() || p.y() >= box.bottom()) {
    return std::nullopt;
  }
  return COLUMNS * row + column;
}

// Tiles fill row by row: if COLUMNS were 3, index 7 would be row 2, column 1.
QPointF EquipmentToolNavigationAbstract::tilePosition(int index) {
  const int row = index / COLUMNS;
  const int column = index % COLUMNS;
  return {TILE_MARGIN + TILE_STEP * column, TILE_MARGIN + TILE_STEP * row};
}

std::shared_ptr<EquipmentIcon> EquipmentToolNavigationAbstract::hitTestEquipmentIcon(
    const QPointF& contentPoint) const {
  const auto index = tileIndexAt(contentPoint);
  // The empty places after the last tile have valid grid numbers but no tile.
  if (!index || *index >= int(equipmentIconVector.size())) return nullptr;
  return equipmentIconVector[size_t(*index)];
}

std::vector<EquipmentIcon::Record> EquipmentToolNavigationAbstract::transformData(
    std::vector<XmlNode> list) {
  // Also replaces the stored list, so later rebuilds start from this data. The records keep the
  // list's order; sorting is left to buildView().
  xmlList = std::move(list);
  std::vector<EquipmentIcon::Record> records;
  records.reserve(xmlList.size());
  for (const XmlNode& entry : xmlList) {
    records.push_back({entry, entry.attribute(u"sortId"), entry.attribute(u"id"),
                       entry.attribute(u"icon"), entry.attribute(u"definitionName")});
  }
  return records;
}

void EquipmentToolNavigationAbstract::updateView(std::vector<XmlNode> list) {
  xmlList = std::move(list);
  buildView();
}

void EquipmentToolNavigationAbstract::buildView() {
  auto records = transformData(xmlList);
  // Sorts by number, not as text, so "2" comes before "10". Being stable, it keeps entries with
  // equal or unusable keys in the order of the list.
  std::stable_sort(records.begin(), records.end(),
                   [](const EquipmentIcon::Record& a, const EquipmentIcon::Record& b) {
                     return sortKey(a.sortId) < sortKey(b.sortId);
                   });
  equipmentXMLDataArray = std::move(records);

  // Must run while the old tiles still exist, since it takes the lifted copy off the top layer
  // through its tile.
  if (lifted_) endGesture();
  for (const auto& tile : equipmentIconVector) removeContent(tile, true);
  equipmentIconVector.clear();
  // A touch that was down but had lifted nothing is forgotten too, as its tile is gone.
  touchId_ = -1;

  int index = 0;
  for (const auto& record : equipmentXMLDataArray) {
    auto tile = std::make_shared<EquipmentIcon>(record);
    const QPointF at = tilePosition(index++);
    tile->setPosition(at.x(), at.y());
    addContent(tile);
    equipmentIconVector.push_back(std::move(tile));
  }

  // The listener sits on the panel, not on the tiles, so it outlives rebuilds and is attached just
  // once. It holds a weak pointer because the panel itself keeps it.
  if (!touchHandlerAttached_) {
    touchHandlerAttached_ = true;
    const std::weak_ptr<EquipmentToolNavigationAbstract> weak =
        sharedAs<EquipmentToolNavigationAbstract>();
    addTouchListener([weak](TouchEvent& event) {
      if (auto self = weak.lock()) self->toolLibIconTouch(event);
    });
  }
}

QSizeF EquipmentToolNavigationAbstract::measureContent(double visibleWidth, double) {
  // Rounds up so that a partly filled row counts: 7 tiles in 3 columns would give (7 + 2) / 3 = 3
  // rows. An empty toolbox has height 0, without a margin.
  const int rows = int((equipmentIconVector.size() + COLUMNS - 1) / COLUMNS);
  const double height = rows > 0 ? TILE_MARGIN + TILE_STEP * rows : 0.0;
  // NaN means that no width is given, so the grid's own width is used.
  const double width = std::isnan(visibleWidth) ? TILE_MARGIN + TILE_STEP * COLUMNS : visibleWidth;
  return {width, height};
}

// Prefers the scene this panel stands in and falls back to the current one. The result is null
// when there is neither, and callers must check for that.
std::shared_ptr<platform::display::DisplayObjectContainer>
EquipmentToolNavigationAbstract::topLayer() const {
  std::shared_ptr<SceneMain> scene = std::dynamic_pointer_cast<SceneMain>(root());
  if (!scene) scene = SceneMain::current();
  return scene ? scene->topLevelContainer : nullptr;
}

// A distance of -1 tells the receiver that the entry was tapped; a drag sends the distance from
// the grab point.
void EquipmentToolNavigationAbstract::sendAdd(const QString& definitionName, const QPointF& point,
                                              double distance) {
  platform::mvc::Facade::getInstance().sendNotification(
      AppStr::ADD_EQUIPMENT_TO_EQUIPMENT_SHELL,
      QVariantMap{{QStringLiteral("definitionName"), definitionName},
                  {QStringLiteral("footholdGlobalPoint"), point},
                  {QStringLiteral("dragDistance"), distance}});
}

void EquipmentToolNavigationAbstract::endGesture() {
  // Only detached, not disposed of, so the same copy can be lifted again by the next gesture.
  if (const auto tile = touched_.lock(); tile && lifted_) tile->dragIcon->removeFromParent();
  lifted_ = false;
  touchId_ = -1;
  touched_.reset();
}

void EquipmentToolNavigationAbstract::toolLibIconTouch(TouchEvent& event) {
  // A negative touchId_ means idle. Only a touch beginning on a tile starts a gesture; one that
  // begins in a margin is ignored here.
  if (touchId_ < 0) {
    const auto touch = event.getTouch(this, TouchPhase::Began);
    if (!touch) return;
    // Stays at -1 until the first move, which is how the end of the touch recognizes a tap.
    dragDistance_ = -1.0;
    const QPointF local = touch->getLocation(*this);
    // The touch is given relative to the panel, while the tiles are laid out in the scrolled
    // content, so the scroll offset is added.
    const auto tile = hitTestEquipmentIcon({local.x(), local.y() + verticalScrollPosition()});
    if (!tile) return;
    touchId_ = touch->id();
    touched_ = tile;
    grabPoint_ = touch->getLocation(*tile->icon);
    // The lifted copy keeps the finger's offset on the picture.
    tile->dragIcon->setPivot(grabPoint_.x(), grabPoint_.y());
    allowReflection_ = true;
    lifted_ = false;
    scrollAtTouch_ = verticalScrollPosition();
    return;
  }

  // Asks for the followed touch alone, so other fingers cannot move or end this gesture.
  const auto touch = event.getTouch(this, std::nullopt, touchId_);
  if (!touch) return;
  const auto tile = touched_.lock();
  if (!tile) {
    endGesture();
    return;
  }

  if (touch->phase() == TouchPhase::Moved) {
    const QPointF here = touch->getLocation(*tile->icon);
    dragDistance_ = std::hypot(here.x() - grabPoint_.x(), here.y() - grabPoint_.y());
    if (!lifted_) {
      // Short movement just waits for more. Once a movement has been judged wrong,
      // allowReflection_ blocks lifting until the next touch begins.
      if (dragDistance_ < DRAG_DIS || !allowReflection_) return;
      const QPointF step = touch->globalPosition() - touch->previousGlobalPosition();
      // A sample that did not move has no direction to judge.
      if (step.isNull()) return;
      const double angle = std::atan2(step.y(), step.x()) * 180.0 / std::numbers::pi;
      // Straight left is 180 or -180 degrees, hence the absolute value. A step of (-10, 3) gives
      // about 163 degrees, 17 away from left, and passes if MAX_LIFT_ANGLE_FROM_LEFT allows that
      // much. The finger must also not be to the right of where it took hold.
      if (std::abs(angle) < 180.0 - MAX_LIFT_ANGLE_FROM_LEFT || here.x() > grabPoint_.x()) {
        allowReflection_ = false;
        return;
      }
      const auto layer = topLayer();
      // Without a layer nothing is marked as lifted, so the next move tries again.
      if (!layer) return;
      layer->addChild(tile->dragIcon);
      lifted_ = true;
      // The finger now carries the copy: the list lets go of the touch and stands where it
      // stood when the finger came down.
      stopScrolling();
      setVerticalScrollPosition(scrollAtTouch_);
    }
    if (const auto layer = tile->dragIcon->parent()) {
      // Read in the layer's coordinates because the copy is the layer's child; its pivot, the
      // grabbed point, then lies under the finger.
      const QPointF at = touch->getLocation(*layer);
      tile->dragIcon->setPosition(at.x(), at.y());
    }
    return;
  }

  if (touch->phase() == TouchPhase::Ended) {
    // Taken before endGesture(), which clears lifted_. The requests are sent afterwards, so a
    // receiver that rebuilds the toolbox meets an idle panel.
    const bool wasLifted = lifted_;
    const QString name = tile->definitionName();
    const QPointF drop = touch->globalPosition();
    const double distance = dragDistance_;
    endGesture();
    // A finger released beyond the stage's edges (a mouse that left the window) would put the
    // apparatus where nobody can reach it: like a release over the toolbox, it adds nothing.
    const bool onStage = drop.x() >= 0.0 && drop.y() >= 0.0 && drop.y() < AppStr::H;
    if (wasLifted && drop.x() < TOOLBOX_LEFT && onStage) sendAdd(name, drop, distance);
    // The exact comparison works because hypot() gives no negative values. A touch that moved but
    // lifted nothing matches neither condition and adds nothing, even if it came back to a
    // distance of 0.
    if (distance == -1.0) sendAdd(name, QPointF(AppStr::W / 2.0, AppStr::H / 2.0), -1.0);
  }
}

void EquipmentToolNavigationAbstract::dispose() {
  // The lifted copy stands on the top layer, outside this panel, and would stay visible there if
  // the gesture were not ended first.
  endGesture();
  BasePanelScreen::dispose();
}

}  // namespace physics::view::equipment_tool
