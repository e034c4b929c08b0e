/*
 * Builds the toolbox when the mediator is registered and turns its touches and tab changes into
 * actions. The tab labels from the configuration decide the layout: with none, the toolbox takes
 * the full height and loses its tab bar; otherwise a change of tab goes out as a notification with
 * the tab bar as its object. Registration stores the ids of the listeners it adds, and removal
 * uses the same ids to take them off again. The remaining methods pass straight through to the
 * view and do nothing when there is none.
 */
#include "physics/mediator/EquipmentToolMediator.h"

#include "physics/AppStr.h"
#include "physics/model/ConfigProxy.h"
#include "physics/view/EquipmentToolView.h"
#include "physics/view/equipment_tool/EquipmentToolNavigationBasic.h"
#include "platform/controls/ListCollection.h"
#include "platform/controls/TabBar.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"

namespace physics::mediator {

using platform::controls::TabBar;
using platform::display::Event;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

EquipmentToolMediator::EquipmentToolMediator(std::shared_ptr<view::EquipmentToolView> view)
    : Mediator(NAME, std::move(view)) {}

EquipmentToolMediator::~EquipmentToolMediator() = default;

std::shared_ptr<view::EquipmentToolView> EquipmentToolMediator::view() const {
  return viewComponentAs<view::EquipmentToolView>();
}

void EquipmentToolMediator::onRegister() {
  const auto toolbox = view();
  if (!toolbox) return;
  // With no ConfigProxy registered, an empty collection stands in, which leads to the same layout
  // as a configuration without tabs.
  const auto config = facade().retrieveProxyAs<model::ConfigProxy>(model::ConfigProxy::NAME);
  const auto labels = config ? config->getEquipmentToolTabBarCollection()
                             : platform::controls::ListCollection::create();

  // Listeners hold this mediator weakly, as the facade that owns it registered it.
  std::weak_ptr<EquipmentToolMediator> me;
  // The facade supplies the owning pointer that a weak reference needs. The comparison rejects a
  // different mediator registered under the same name; in that case `me` stays empty and the
  // listeners below do nothing.
  if (auto registered = facade().retrieveMediatorAs<EquipmentToolMediator>(NAME);
      registered.get() == this) {
    me = registered;
  }

  if (labels->length() == 0) {
    // Both heights are set before init(), here and in the other branch, so that the toolbox is
    // built with them.
    toolbox->headHeight = 0;
    toolbox->hh = AppStr::H;
    toolbox->init();
    if (toolbox->tabBar) toolbox->tabBar->removeFromParent();
    if (const auto& basic = toolbox->equipmentToolNavigationBasic) {
      basic->setHeight(toolbox->hh - view::EquipmentToolView::HEAD_HEIGHT);
    }
  } else {
    toolbox->hh = AppStr::H - AppStr::HEADER_VIEW_HEIGHT - toolbox->headHeight;
    toolbox->init();
    if (toolbox->tabBar) {
      const std::weak_ptr<TabBar> bar = toolbox->tabBar;
      changeListener_ = toolbox->tabBar->addEventListener(Event::CHANGE, [me, bar](Event&) {
        const auto mediator = me.lock();
        const auto tabs = bar.lock();
        if (!mediator || !tabs) return;
        // The tab bar (the change event's current target) travels as the object.
        mediator->sendNotification(platform::mvc::Notification::withObject(
            AppStr::EQUIPMENT_TOOL_TAB_BAR_CHANGE_COMMAND, tabs));
      });
    }
  }
  // Runs for both layouts, after init() and after the change listener is attached, so a change
  // event raised by setting the labels would be reported too.
  if (toolbox->tabBar) toolbox->tabBar->setDataProvider(labels);
  if (toolbox->hideButtonClickArea) {
    hideAreaListener_ = toolbox->hideButtonClickArea->addTouchListener([me](TouchEvent& event) {
      const auto mediator = me.lock();
      const auto toolboxView = mediator ? mediator->view() : nullptr;
      if (!toolboxView) return;
      // Only the start of a touch counts, so a press that moves and ends on the tab toggles once.
      if (event.getTouch(toolboxView->hideButtonClickArea, TouchPhase::Began)) {
        mediator->toggleHideButton();
      }
    });
  }
}

void EquipmentToolMediator::onRemove() {
  const auto toolbox = view();
  if (!toolbox) return;
  // An id of 0 means that no listener was added, as happens to the change listener when there are
  // no tabs.
  if (toolbox->tabBar && changeListener_ != 0) {
    toolbox->tabBar->removeEventListener(Event::CHANGE, changeListener_);
  }
  if (toolbox->hideButtonClickArea && hideAreaListener_ != 0) {
    toolbox->hideButtonClickArea->removeEventListener(Event::TOUCH, hideAreaListener_);
  }
  // Zeroing the ids keeps a second removal from using them again.
  changeListener_ = 0;
  hideAreaListener_ = 0;
}

void EquipmentToolMediator::showBasicNavi() {
  if (const auto toolbox = view()) toolbox->showBasicNavi();
}

void EquipmentToolMediator::showSeniorNavi() {
  if (const auto toolbox = view()) toolbox->showSeniorNavi();
}

void EquipmentToolMediator::showAssistNavi() {
  if (const auto toolbox = view()) toolbox->showAssistNavi();
}

void EquipmentToolMediator::showToolScrollContainer() {
  if (const auto toolbox = view()) toolbox->showToolScrollContainer();
}

void EquipmentToolMediator::toggleHideButton() {
  if (const auto toolbox = view()) toolbox->toggleHideButton();
}

}  // namespace physics::mediator
