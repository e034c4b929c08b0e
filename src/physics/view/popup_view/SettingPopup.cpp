#include "physics/view/popup_view/SettingPopup.h"

#include "physics/AppStr.h"
#include "physics/TextureStr.h"
#include "physics/base/BaseButton.h"
#include "physics/base/BasePanelScreen.h"
#include "physics/base/BaseScale9Image.h"

namespace physics::view::popup_view {

namespace {
constexpr double kRowGap = 30.0;
constexpr double kRowLabelSize = 30.0;
}  // namespace

void SettingPopup::fill(const QString& titleKey) {
  StandInPopup::fill(titleKey);
  const auto& body = bodyScrollContainer();
  const double rowH = BUTTON_HEIGHT * AppStr::H / AppStr::HH;
  double y = contentBottom() + 2 * kRowGap;
  const auto row = [&](const QString& key) {
    auto button = std::make_shared<base::BaseButton>();
    button->setDefaultSkin(std::make_shared<base::BaseScale9Image>(
        getTexture(TextureStr::TEXTURE_ATLAS1, QStringLiteral("have_a_border_button_up"))));
    button->setDownSkin(std::make_shared<base::BaseScale9Image>(
        getTexture(TextureStr::TEXTURE_ATLAS1, QStringLiteral("have_a_border_button_down"))));
    button->textFormat->size = kRowLabelSize;
    button->setLabel(getLocaleString(key));
    button->setSize(BUTTON_WIDTH, rowH);
    // Nothing behind it yet.
    button->setIsEnabled(false);
    button->setPosition(body->width() / 2 - BUTTON_WIDTH / 2, y);
    y += rowH + kRowGap;
    body->addContent(button);
    return button;
  };
  changePasswordButton = row(QStringLiteral("modify_password"));
  logOutButton = row(QStringLiteral("exit_the_current_account"));
}

}  // namespace physics::view::popup_view
