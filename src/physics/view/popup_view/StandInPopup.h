#pragma once

#include <QString>
#include <QVariant>
#include <memory>

#include "physics/view/popup_view/PopupViewAbstract.h"
#include "platform/display/ClassName.h"

namespace physics::view::popup_view {

// A popup whose real content has not been built yet: its title, a close button and a message
// telling the user that this part is not ready. It counts its refreshes, so the router that
// opens it can be checked.
class StandInPopup : public PopupViewAbstract {
  LAB_CLASS_NAME("physics.view.popup_view", StandInPopup)
 public:
  inline static const QString MESSAGE_KEY = QStringLiteral("popup_not_ready");

  // A built stand-in titled with the language text of `titleKey`.
  template <class T = StandInPopup>
  static std::shared_ptr<T> make(const QString& titleKey) {
    auto popup = PopupViewAbstract::create<T>();
    static_cast<StandInPopup&>(*popup).fill(titleKey);
    return popup;
  }

  void knockDoor(const QVariant& data = {}) override;
  int refreshCount() const { return refreshCount_; }
  const std::shared_ptr<platform::display::TextField>& message() const { return message_; }

 protected:
  // Title, close button and message; subclasses add their rows after.
  virtual void fill(const QString& titleKey);
  // Below the message: where rows of a subclass start.
  double contentBottom() const;

 private:
  std::shared_ptr<platform::display::TextField> message_;
  int refreshCount_ = 0;
};

}  // namespace physics::view::popup_view
