#pragma once

#include <memory>

#include "physics/base/BaseSprite.h"
#include "platform/display/ClassName.h"

namespace platform::controls {
class TextInput;
}
namespace platform::net {
struct HttpResult;
}
namespace physics::base {
class BaseButton;
}

namespace physics::view::popup_view {

// The feedback form of the settings popup: a text box and a send button that posts the text to
// the account server. One request at a time; the text stays after every outcome.
class UserFeedbackView : public base::BaseSprite {
  LAB_CLASS_NAME("physics.view.popup_view", UserFeedbackView)
 public:
  static constexpr int MAX_CHARS = 100;
  static constexpr int PROMPT_MS = 1000;

  UserFeedbackView();
  ~UserFeedbackView() override;

  std::shared_ptr<platform::controls::TextInput> contentInputText;
  std::shared_ptr<base::BaseButton> submitButton;
  bool hasSend = false;

  void submitButtonTriggered();
  // True for a reply whose errcode is 0 (number or text).
  static bool isAccepted(const QString& reply);

 private:
  void replied(const platform::net::HttpResult& result);
};

}  // namespace physics::view::popup_view
