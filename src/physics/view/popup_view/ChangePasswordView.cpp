/*
 * Wraps a TextInputPassWord form and turns its OK into a CHANGE_PASSWORD_COMMAND notification. The
 * view does no checking of its own and handles no answer.
 */
#include "physics/view/popup_view/ChangePasswordView.h"

#include <QVariantMap>

#include "physics/AppStr.h"
#include "physics/view/popup_view/TextInputPassWord.h"
#include "platform/mvc/Facade.h"

namespace physics::view::popup_view {

ChangePasswordView::ChangePasswordView() {
  form_ = std::make_shared<TextInputPassWord>(getLocaleString(QStringLiteral("old_password")),
                                              getLocaleString(QStringLiteral("new_password")),
                                              getLocaleString(QStringLiteral("submit")), true,
                                              true, true, true);
  // Captures nothing, so the form it is stored in holds no reference back to this view. The map
  // keys are what the command's receiver has to look up.
  form_->okButtonTriggered = [](const QString& oldPassword, const QString& newPassword) {
    platform::mvc::Facade::getInstance().sendNotification(
        AppStr::CHANGE_PASSWORD_COMMAND,
        QVariantMap{{QStringLiteral("oldpassword"), oldPassword},
                    {QStringLiteral("newpassword"), newPassword}});
  };
  addChild(form_);
}

ChangePasswordView::~ChangePasswordView() = default;

}  // namespace physics::view::popup_view
