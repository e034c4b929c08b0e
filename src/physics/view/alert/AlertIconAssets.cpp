/*
 * Makes prompt icons on first request and hands out the same objects afterwards. The getters fill
 * the empty slots of one static holder, and resetForTests empties them again, so a later request
 * builds a new icon.
 */
#include "physics/view/alert/AlertIconAssets.h"

#include <QCoreApplication>

#include "physics/TextureStr.h"
#include "physics/manager/RManager.h"
#include "physics/view/loading/Loading.h"
#include "platform/display/Image.h"

namespace physics::view::alert {

using platform::display::DisplayObject;

namespace {

struct Icons {
  std::shared_ptr<DisplayObject> failureFace;
  std::shared_ptr<DisplayObject> successfulFace;
  std::shared_ptr<DisplayObject> loading;
};

Icons& icons() {
  static Icons held;
  // Runs once, on the first call. If no application object exists by then, nothing is registered
  // and later calls do not try again.
  static const bool registered = [] {
    // The spinner and faces hold pictures: let them go while the application object exists.
    if (QCoreApplication::instance()) qAddPostRoutine(&AlertIconAssets::resetForTests);
    return true;
  }();
  (void)registered;
  return held;
}

std::shared_ptr<DisplayObject> face(const QString& region) {
  // A missing region gives an empty picture, never a failing prompt.
  return std::make_shared<platform::display::Image>(
      manager::RManager::getInstance()->getTexture(TextureStr::TEXTURE_ATLAS1, region));
}

}  // namespace

std::shared_ptr<DisplayObject> AlertIconAssets::failureFace() {
  auto& icon = icons().failureFace;
  if (!icon) icon = face(QStringLiteral("failure_face"));
  return icon;
}

std::shared_ptr<DisplayObject> AlertIconAssets::successfulFace() {
  auto& icon = icons().successfulFace;
  if (!icon) icon = face(QStringLiteral("successful_face"));
  return icon;
}

std::shared_ptr<DisplayObject> AlertIconAssets::loading() {
  auto& icon = icons().loading;
  if (!icon) icon = std::make_shared<physics::view::loading::Loading>();
  return icon;
}

void AlertIconAssets::resetForTests() {
  Icons& held = icons();
  for (auto* icon : {&held.failureFace, &held.successfulFace, &held.loading}) {
    // Taken off its parent first: dropping only the pointer held here would leave the old icon
    // showing in its prompt. An empty slot is skipped, so a reset before any use does no harm.
    if (*icon) (*icon)->removeFromParent();
    icon->reset();
  }
}

}  // namespace physics::view::alert
