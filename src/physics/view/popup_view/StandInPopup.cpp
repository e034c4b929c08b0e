/*
 * Fills a placeholder popup with a title, a close button and one centred message in the scrolling
 * body. contentBottom() depends on fill() having created that message.
 */
#include "physics/view/popup_view/StandInPopup.h"

#include "physics/base/BasePanelScreen.h"
#include "platform/display/TextField.h"

namespace physics::view::popup_view {

namespace {
constexpr double kMessageInset = 60.0;
constexpr double kMessageTop = 80.0;
constexpr double kMessageSize = 32.0;
constexpr unsigned kMessageColor = 0xCCCCCC;
}  // namespace

void StandInPopup::fill(const QString& titleKey) {
  setTitleTextFieldText(getLocaleString(titleKey));
  setRightButtonLabel(getLocaleString(QStringLiteral("close")));
  const auto& body = bodyScrollContainer();
  // Insets both sides equally: a body 800 wide gives a message 680 wide. Its height starts at 0
  // and grows with the wrapped lines.
  const double width = body->width() - 2 * kMessageInset;
  message_ = std::make_shared<platform::display::TextField>(width, 0, getLocaleString(MESSAGE_KEY),
                                                            QStringLiteral("Verdana"), kMessageSize,
                                                            QColor(kMessageColor));
  message_->setWordWrap(true);
  message_->setAutoSize(platform::display::AutoSize::Vertical);
  message_->setHAlign(platform::display::HAlign::Center);
  message_->setTouchable(false);
  message_->setPosition(kMessageInset, kMessageTop);
  body->addContent(message_);
}

// Returns 0 before fill(); afterwards a message 74 high ends at 80 + 74 = 154.
double StandInPopup::contentBottom() const {
  return message_ ? message_->y() + message_->height() : 0.0;
}

// Ignores the data and only counts the call.
void StandInPopup::knockDoor(const QVariant&) {
  ++refreshCount_;
}

}  // namespace physics::view::popup_view
