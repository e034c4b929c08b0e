#pragma once

// The sharing mediator on a display root with prompts, the social-platform and analytics
// extensions as fakes and a local HTTP server as the image and account servers.

#include "BridgeKit.h"
#include "physics/AppStr.h"
#include "physics/Locale.h"
#include "physics/command/AlertViewCommand.h"
#include "physics/mediator/ShareMediator.h"
#include "physics/mediator/UMengMediator.h"
#include "physics/model/ThridPartyProxy.h"
#include "physics/view/alert/AlertViewAbstract.h"
#include "physics/view/alert/PromptsAlertView.h"
#include "platform/device/DeviceInfo.h"
#include "platform/display/TextField.h"
#include "support/LayeredScene.h"

namespace sharekit {

using physics::command::AlertViewCommand;

// The prompt now shown, or "(none)".
inline QString shownPrompt() {
  const auto box = AlertViewCommand::promptsAlertView();
  if (!box || AlertViewCommand::alertViewAbstract() != box) return QStringLiteral("(none)");
  // An empty text takes the field out of view and leaves its old text in it.
  const auto& field = box->bodyTextField();
  return field->parentObject() ? field->text() : QString();
}

inline QString text(const char* key) {
  return physics::Locale::getInstance().getProperty(QString::fromLatin1(key));
}

// Registers the proxy and the two mediators as the phone's start-up does (the proxy in the
// model step, the sharing mediator before the analytics one in the view step).
inline std::shared_ptr<physics::mediator::ShareMediator> startSharing() {
  auto& facade = platform::mvc::Facade::getInstance();
  if (!facade.hasProxy(physics::model::ThridPartyProxy::NAME)) {
    facade.registerProxy(std::make_shared<physics::model::ThridPartyProxy>());
  }
  auto share = std::make_shared<physics::mediator::ShareMediator>();
  facade.registerMediator(share);
  facade.registerMediator(std::make_shared<physics::mediator::UMengMediator>());
  return share;
}

inline QStringList logLines(const testsupport::FakeNativeExtension& analytics) {
  QStringList out;
  for (const auto& e : bridgekit::callsOf(analytics, "log")) {
    out << e.params.toObject().value("mess").toString();
  }
  return out;
}

}  // namespace sharekit
