/*
 * Builds the toolbox panel and keeps its parts laid out when the stage height changes. init()
 * fills three grids from the toolbox document and hands the view to a drag-drop control, whose
 * flag tells from then on whether the toolbox is shown. The tab methods go through showNavi(),
 * which moves the grids along x and then asks that control to show the toolbox. Height changes
 * pass from the stage's RESIZE event through stageResized() to setListHeight(). hh has to be set
 * before init(), since the background, clip and grids take their height from it.
 */
#include "physics/view/EquipmentToolView.h"

#include <QColor>
#include <QDebug>
#include <algorithm>

#include "physics/AppError.h"
#include "physics/AppStr.h"
#include "physics/TextureStr.h"
#include "physics/base/BaseScale9Image.h"
#include "physics/control/EquipmentToolViewDragDropControl.h"
#include "physics/model/ToolboxDocument.h"
#include "physics/view/equipment_tool/EquipmentToolNavigationAssist.h"
#include "physics/view/equipment_tool/EquipmentToolNavigationBasic.h"
#include "physics/view/equipment_tool/EquipmentToolNavigationSenior.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/controls/TabBar.h"
#include "platform/controls/TextFormat.h"
#include "platform/controls/ToggleButton.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace physics::view {

using equipment_tool::EquipmentToolNavigationAbstract;
using equipment_tool::EquipmentToolNavigationAssist;
using equipment_tool::EquipmentToolNavigationBasic;
using equipment_tool::EquipmentToolNavigationSenior;

using platform::controls::TabBar;
using platform::controls::TextFormat;
using platform::controls::ToggleButton;
using platform::display::Event;
using platform::display::Image;
using platform::display::Quad;
using platform::display::Sprite;
using platform::io::XmlNode;

namespace {

// Copies the matching nodes, so the result holds no pointers into the document. A null menu gives
// an empty list.
std::vector<XmlNode> entriesNamed(const XmlNode* menu, QStringView name) {
  std::vector<XmlNode> out;
  if (!menu) return out;
  for (const XmlNode* entry : menu->childrenNamed(name)) out.push_back(*entry);
  return out;
}

}  // namespace

EquipmentToolView::EquipmentToolView() {
  // The listeners capture this, and the one on the stage can outlive the view. Once lifeToken_ is
  // destroyed, alive expires and they return before touching a member.
  const std::weak_ptr<const int> alive = lifeToken_;
  // While on the stage, a new stage size gives the list area the height it gains or loses.
  addEventListener(Event::ADDED_TO_STAGE, [this, alive](Event&) {
    if (alive.expired()) return;
    const auto stage = this->stage();
    if (!stage) return;
    // Without this, a second ADDED_TO_STAGE would leave two listeners behind, with just the later
    // one still removable through resizeListener_.
    if (const auto old = resizeStage_.lock()) old->removeEventListener(Event::RESIZE, resizeListener_);
    resizeStage_ = stage;
    resizeListener_ = stage->addEventListener(Event::RESIZE, [this, alive](Event&) {
      if (!alive.expired()) stageResized();
    });
  });
  addEventListener(Event::REMOVED_FROM_STAGE, [this, alive](Event&) {
    if (alive.expired()) return;
    if (const auto old = resizeStage_.lock()) old->removeEventListener(Event::RESIZE, resizeListener_);
    resizeStage_.reset();
    resizeListener_ = 0;
  });
}

EquipmentToolView::~EquipmentToolView() {
  // A view destroyed while on the stage still has its listener there. If the stage went first,
  // lock() gives null and there is nothing to remove.
  if (const auto old = resizeStage_.lock()) old->removeEventListener(Event::RESIZE, resizeListener_);
}

// Works from the difference to the last layout, so a repeated event for the same height does
// nothing and a change missed while off the stage is made up at the next event. AppStr::H must
// already hold the new height. With layoutH_ 1500, AppStr::H 1600 and hh 1300, the list becomes
// 1400 high.
void EquipmentToolView::stageResized() {
  if (!initialized_ || layoutH_ <= 0) return;
  const double change = AppStr::H - layoutH_;
  if (change == 0) return;
  setListHeight(hh + change);
}

void EquipmentToolView::setListHeight(double height) {
  // Before init() just this and layoutH_ are recorded; init() then builds the parts from hh.
  hh = std::max(0.0, height);
  layoutH_ = AppStr::H;
  if (!initialized_) return;
  if (background) background->setSize(WIDTH, hh + headHeight);
  setClipRect(QRectF(0, 0, WIDTH, hh));
  // With a tab strip the grids get the whole list height; without one they get 120 less, so hh
  // 1000 gives 880.
  const double naviHeight = headHeight > 0 ? hh : hh - HEAD_HEIGHT;
  for (const auto& navi : navigations()) {
    if (navi) navi->setHeight(naviHeight);
  }
  // The hide tab's y depends on hh, so its current state is applied again.
  hideBtnShow(hideState_);
}

// A picture that can't be had is logged and gives null, so code that reads a size from the result
// has to test it first.
std::shared_ptr<platform::display::Texture> EquipmentToolView::texture(const QString& name) const {
  try {
    auto found = getTexture(TextureStr::TEXTURE_ATLAS1, name);
    if (!found) qWarning().noquote() << "toolbox: no picture" << name;
    return found;
  } catch (const AppError& error) {
    qWarning().noquote() << "toolbox:" << error.message();
    return nullptr;
  }
}

std::vector<std::shared_ptr<EquipmentToolNavigationAbstract>> EquipmentToolView::navigations()
    const {
  // The basic grid stands for all three here. Their order must match the tab numbers showNavi()
  // compares with.
  if (!equipmentToolNavigationBasic) return {};
  return {equipmentToolNavigationBasic, equipmentToolNavigationSenior,
          equipmentToolNavigationAssist};
}

void EquipmentToolView::init() {
  if (initialized_) return;
  initialized_ = true;
  layoutH_ = AppStr::H;

  background = std::make_shared<base::BaseScale9Image>(texture(BG_TEXTURE));
  background->setSize(WIDTH, hh + headHeight);
  background->setName(BG_NAME);
  addChild(background);

  tabBar = std::make_shared<TabBar>();
  tabBar->setGap(0);
  tabBar->setWidth(WIDTH);
  // The view owns the tab bar and the bar keeps the factory, so a strong pointer would form a
  // cycle. sharedAs() also rules out calling init() from the constructor, where no shared_ptr owns
  // the view yet.
  const std::weak_ptr<EquipmentToolView> weakSelf = sharedAs<EquipmentToolView>();
  tabBar->setTabFactory([weakSelf](int index) {
    auto tab = std::make_shared<ToggleButton>();
    const auto self = weakSelf.lock();
    if (!self) return tab;
    const QString n = index == 0 ? QStringLiteral("1") : QStringLiteral("2");
    tab->setDefaultSkin(
        std::make_shared<Image>(self->texture(QStringLiteral("equipment_tool_button_down") + n)));
    tab->setDefaultSelectedSkin(
        std::make_shared<Image>(self->texture(QStringLiteral("equipment_tool_button_up") + n)));
    tab->setDefaultLabelFormat(TextFormat::make(platform::display::TextField::DEFAULT_FONT,
                                                TAB_LABEL_SIZE, QColor(0xFF, 0xFF, 0xFF), false,
                                                platform::display::HAlign::Center));
    return tab;
  });
  addChild(tabBar);

  listContainer = std::make_shared<Sprite>();
  listContainer->setY(headHeight);
  setClipRect(QRectF(0, 0, WIDTH, hh));
  addChild(listContainer);

  // A grid assigned before init() is kept and just filled and placed.
  if (!equipmentToolNavigationBasic) {
    equipmentToolNavigationBasic = std::make_shared<EquipmentToolNavigationBasic>(NAVI_WIDTH, hh);
  }
  if (!equipmentToolNavigationSenior) {
    equipmentToolNavigationSenior = std::make_shared<EquipmentToolNavigationSenior>(NAVI_WIDTH, hh);
  }
  if (!equipmentToolNavigationAssist) {
    equipmentToolNavigationAssist = std::make_shared<EquipmentToolNavigationAssist>(NAVI_WIDTH, hh);
  }
  const XmlNode document = model::ToolboxDocument::EXPERIMENT_XML();
  // menu points into document, which therefore has to live until the last updateView() below.
  const XmlNode* menu = document.child(u"menu");
  equipmentToolNavigationBasic->updateView(entriesNamed(menu, u"free"));
  equipmentToolNavigationSenior->updateView(entriesNamed(menu, u"paid"));
  equipmentToolNavigationAssist->updateView(entriesNamed(menu, u"assist"));
  // The basic grid starts centred at 474 / 2 - 459 / 2 = 7.5; the other two wait at x 474, where
  // the clip rectangle ends.
  equipmentToolNavigationBasic->setX(WIDTH / 2 - NAVI_WIDTH / 2);
  equipmentToolNavigationSenior->setX(WIDTH);
  equipmentToolNavigationAssist->setX(WIDTH);
  for (const auto& grid : navigations()) listContainer->addChild(grid);

  dragDropControl = std::make_shared<control::EquipmentToolViewDragDropControl>();
  // Runs before hideButton and hideButtonClickArea are made below, so the control can't count on
  // them during this call.
  dragDropControl->addDragDrop(sharedAs<EquipmentToolView>());

  hideButton = std::make_shared<Image>(texture(HIDE_SHOWN_TEXTURE));
  hideButton->setTouchable(false);
  addChild(hideButton);
  // Has to come before the click area is placed, which takes its y from the button.
  hideBtnShow(1);

  const auto sizeTexture = texture(HIDE_SHOWN_SIZE_TEXTURE);
  const double areaW = sizeTexture ? sizeTexture->width() : 0.0;
  const double areaH = sizeTexture ? sizeTexture->height() : 0.0;
  hideButtonClickArea = std::make_shared<Quad>(HIDE_CLICK_AREA_WIDTH, areaH, QColor(0, 0, 0, 0));
  // Lines up the area's right edge with that of the sizing picture at the shown position: for a
  // picture 40 wide, x is -20 - 80 + 40 = -60 and the area ends at 20.
  hideButtonClickArea->setPosition(HIDE_BUTTON_SHOWN_X - HIDE_CLICK_AREA_WIDTH + areaW,
                                   hideButton->y());
  addChild(hideButtonClickArea);
}

void EquipmentToolView::setClipRect(const QRectF& rect) {
  if (listContainer) listContainer->setClipRect(rect);
}

void EquipmentToolView::hideBtnShow(int state) {
  hideState_ = state;
  if (!hideButton) return;
  const bool shown = state == 1;
  const auto picture = texture(shown ? HIDE_SHOWN_TEXTURE : HIDE_HIDDEN_TEXTURE);
  // The shown state is centred by the height of its companion picture.
  const auto sizing = shown ? texture(HIDE_SHOWN_SIZE_TEXTURE) : picture;
  hideButton->setTexture(picture);
  // The two states' pictures may differ in size, and the image would otherwise keep the earlier
  // one's.
  hideButton->readjustSize();
  const double h = sizing ? sizing->height() : 0.0;
  hideButton->setPosition(shown ? HIDE_BUTTON_SHOWN_X : HIDE_BUTTON_HIDDEN_X,
                          hh / 2 - h / 2 + headHeight);
}

void EquipmentToolView::showBasicNavi() {
  showNavi(0);
}

void EquipmentToolView::showSeniorNavi() {
  showNavi(1);
}

void EquipmentToolView::showAssistNavi() {
  showNavi(2);
}

// Grids before the chosen tab go to the left, later ones to the right: tab 1 sends grid 0 to -474,
// centres grid 1 and sends grid 2 to 474.
void EquipmentToolView::showNavi(int tab) {
  const auto grids = navigations();
  if (grids.empty()) return;
  // A slide still running would go on writing x against the new targets.
  for (const auto& running : naviTweens_) running->stop();
  naviTweens_.clear();
  // Read before showToolScrollContainer() below, which would otherwise make a hidden toolbox count
  // as shown.
  const bool animate = dragDropControl && dragDropControl->toolScrollContainerIsShow;
  for (int i = 0; i < int(grids.size()); ++i) {
    const auto& grid = grids[size_t(i)];
    const double target = i == tab ? WIDTH / 2 - grid->width() / 2 : (i < tab ? -WIDTH : WIDTH);
    if (!animate) {
      grid->setX(target);
      continue;
    }
    const std::weak_ptr<EquipmentToolNavigationAbstract> weak = grid;
    naviTweens_.push_back(platform::anim::Juggler::main().tween(
        grid->owner(), NAVI_SLIDE_SECONDS,
        [weak] {
          const auto g = weak.lock();
          return g ? g->x() : 0.0;
        },
        [weak](double x) {
          if (const auto g = weak.lock()) g->setX(x);
        },
        target));
    naviTweens_.back()->setTransition(platform::anim::Transition::EaseOut);
  }
  showToolScrollContainer();
}

void EquipmentToolView::toggleHideButton() {
  if (!dragDropControl) return;
  // The control's flag decides, not hideState_, which just records the hide tab's picture.
  if (dragDropControl->toolScrollContainerIsShow) {
    dragDropControl->hideToolScrollContainer();
  } else {
    dragDropControl->showToolScrollContainer();
  }
}

void EquipmentToolView::showToolScrollContainer() {
  if (dragDropControl) dragDropControl->showToolScrollContainer();
}

void EquipmentToolView::dispose() {
  // Slides are stopped and the drag-drop control detached before the base class disposes of the
  // view.
  for (const auto& running : naviTweens_) running->stop();
  naviTweens_.clear();
  if (dragDropControl) dragDropControl->removeDragDrop();
  BaseSprite::dispose();
}

}  // namespace physics::view
