#pragma once

#include <QRectF>
#include <QString>
#include <memory>
#include <vector>

#include "physics/base/BaseSprite.h"
#include "platform/display/ClassName.h"

namespace platform::anim {
class Tween;
}
namespace platform::controls {
class TabBar;
}
namespace platform::display {
class Image;
class Quad;
class Sprite;
}  // namespace platform::display
namespace physics::base {
class BaseScale9Image;
}
namespace physics::control {
class EquipmentToolViewDragDropControl;
}

namespace physics::view::equipment_tool {
class EquipmentToolNavigationAbstract;
class EquipmentToolNavigationBasic;
class EquipmentToolNavigationSenior;
class EquipmentToolNavigationAssist;
}  // namespace physics::view::equipment_tool

namespace physics::view {

// The toolbox panel at the bench's right edge: a strip of tabs over a clipped list area that
// holds one grid per tab, a nine-slice background and the hide tab that sticks out to the left.
// The toolbox mediator sets hh (and headHeight) before init(); the bench places the view.
class EquipmentToolView : public base::BaseSprite {
  LAB_CLASS_NAME("physics.view", EquipmentToolView)
 public:
  static constexpr double WIDTH = 474.0;
  static constexpr double HEAD_HEIGHT = 120.0;
  static constexpr double NAVI_WIDTH = WIDTH - 15.0;
  static constexpr double NAVI_SLIDE_SECONDS = 0.3;
  static constexpr double TAB_LABEL_SIZE = 30.0;
  // The hide tab's x in its shown and hidden states, and its touch area's width.
  static constexpr double HIDE_BUTTON_SHOWN_X = -20.0;
  static constexpr double HIDE_BUTTON_HIDDEN_X = -37.0;
  static constexpr double HIDE_CLICK_AREA_WIDTH = 80.0;
  inline static const QString BG_NAME = QStringLiteral("EquipmentToolViewBgName");
  inline static const QString BG_TEXTURE = QStringLiteral("equipment_tool_bg");
  inline static const QString HIDE_SHOWN_TEXTURE =
      QStringLiteral("equipment_tool_view_down(right)");
  inline static const QString HIDE_SHOWN_SIZE_TEXTURE =
      QStringLiteral("equipment_tool_view_up(right)");
  inline static const QString HIDE_HIDDEN_TEXTURE = QStringLiteral("equipment_tool_view_up(left)");

  EquipmentToolView();
  ~EquipmentToolView() override;

  std::shared_ptr<equipment_tool::EquipmentToolNavigationBasic> equipmentToolNavigationBasic;
  std::shared_ptr<equipment_tool::EquipmentToolNavigationSenior> equipmentToolNavigationSenior;
  std::shared_ptr<equipment_tool::EquipmentToolNavigationAssist> equipmentToolNavigationAssist;
  std::shared_ptr<platform::controls::TabBar> tabBar;
  std::shared_ptr<platform::display::Image> hideButton;
  std::shared_ptr<platform::display::Quad> hideButtonClickArea;
  // Height of the tab strip: 120, or 0 without tabs.
  double headHeight = HEAD_HEIGHT;
  // Height of the list area; set by the mediator before init.
  double hh = 0.0;

  // Made by init.
  std::shared_ptr<base::BaseScale9Image> background;
  std::shared_ptr<platform::display::Sprite> listContainer;
  std::shared_ptr<control::EquipmentToolViewDragDropControl> dragDropControl;

  // Builds the panel and its grids from the toolbox document. Runs once.
  void init();
  bool isInitialized() const { return initialized_; }
  // Clips the list area.
  void setClipRect(const QRectF& rect);
  // 1: the hide tab's shown state; any other value: its hidden state.
  void hideBtnShow(int state = 1);
  // Slide the grid of tab 0, 1 or 2 into view (at once while the toolbox is hidden), then show
  // the toolbox.
  void showBasicNavi();
  void showSeniorNavi();
  void showAssistNavi();
  void toggleHideButton();
  void showToolScrollContainer();

  // Gives the list area a new height (the stage grew or shrank by as much): background, clip,
  // grids and the hide tab follow.
  void setListHeight(double height);

  // The grids in tab order (none before init).
  std::vector<std::shared_ptr<equipment_tool::EquipmentToolNavigationAbstract>> navigations() const;

  void dispose() override;

 private:
  void showNavi(int tab);
  std::shared_ptr<platform::display::Texture> texture(const QString& name) const;

  void stageResized();

  bool initialized_ = false;
  int hideState_ = 1;
  // The stage height the list area was last laid out for.
  double layoutH_ = 0.0;
  std::weak_ptr<platform::display::DisplayObject> resizeStage_;
  platform::display::ListenerId resizeListener_ = 0;
  std::vector<std::shared_ptr<platform::anim::Tween>> naviTweens_;
  const std::shared_ptr<const int> lifeToken_ = std::make_shared<const int>(0);
};

}  // namespace physics::view
