#include "physics/mediator/SettingToolMediator.h"

#include "physics/view/SettingToolView.h"

namespace physics::mediator {

SettingToolMediator::SettingToolMediator(std::shared_ptr<view::SettingToolView> view)
    : Mediator(NAME, std::move(view)) {}

std::shared_ptr<view::SettingToolView> SettingToolMediator::view() const {
  return viewComponentAs<view::SettingToolView>();
}

}  // namespace physics::mediator
