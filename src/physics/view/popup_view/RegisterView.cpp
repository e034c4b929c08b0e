/*
 * Shows the credential form for a new account and turns its OK into a REGISTER_COMMAND
 * notification. The account and password go through LoginPopup::validate() first, and a pair that
 * fails ends in a prompt instead of a request.
 */
#include "physics/view/popup_view/RegisterView.h"

#include "physics/AppStr.h"
#include "physics/command/AlertViewCommand.h"
#include "physics/model/UrlPathStr.h"
#include "physics/view/alert/AlertIconAssets.h"
#include "physics/view/popup_view/LoginPopup.h"
#include "physics/view/popup_view/TextInputPassWord.h"
#include "platform/mvc/Facade.h"

namespace physics::view::popup_view {

RegisterView::RegisterView() {
  form_ = std::make_shared<TextInputPassWord>(
      getLocaleString(QStringLiteral("please_enter_your_email")),
      getLocaleString(QStringLiteral("please_enter_your_password")),
      getLocaleString(QStringLiteral("ok")), false, true, false, true);
  // The lambda holds a plain this, so the form must not be triggered after the view that made it
  // is gone.
  form_->okButtonTriggered = [this](const QString& a, const QString& p) {
    registerTriggered(a, p);
  };
  addChild(form_);
}

RegisterView::~RegisterView() = default;

void RegisterView::registerTriggered(const QString& account, const QString& password) {
  // An empty message means that the input passed; otherwise it is the text to show the user, and
  // nothing is sent.
  const QString message = LoginPopup::validate(account, password);
  if (!message.isEmpty()) {
    command::AlertViewCommand::popUpPrompts(message, 1000, alert::AlertIconAssets::failureFace());
    return;
  }
  // The popup stays on this page; the reply closes it or shows why it failed.
  platform::mvc::Facade::getInstance().sendNotification(
      AppStr::REGISTER_COMMAND,
      QVariantMap{{QStringLiteral("url"), model::UrlPathStr::getInstance().REGISTER_URL},
                  {QStringLiteral("email"), account},
                  {QStringLiteral("password"), password}});
  command::AlertViewCommand::popUpPrompts(getLocaleString(QStringLiteral("registering")), -1,
                                          alert::AlertIconAssets::loading());
}

}  // namespace physics::view::popup_view
