/*
 * Lays out a text form and posts what the user typed, one request at a time. The constructor puts
 * an input field over a stretched frame and ties the button's trigger to submitButtonTriggered.
 * That method refuses empty text, raises hasSend, shows a progress prompt and posts the fields.
 * The answer comes back through replied, which lowers hasSend again and picks the prompt for the
 * outcome. hasSend is the state shared by the two halves, so a request that has been started must
 * end in replied before the button works again.
 */
#include "physics/view/popup_view/UserFeedbackView.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "physics/AppStr.h"
#include "physics/TextureStr.h"
#include "physics/base/BaseButton.h"
#include "physics/base/BaseScale9Image.h"
#include "physics/command/AlertViewCommand.h"
#include "physics/data/UserData.h"
#include "physics/model/UrlPathStr.h"
#include "physics/view/alert/AlertIconAssets.h"
#include "physics/view/popup_view/PopupViewAbstract.h"
#include "platform/controls/TextFormat.h"
#include "platform/controls/TextInput.h"
#include "platform/device/DeviceInfo.h"
#include "platform/display/Event.h"
#include "platform/net/HttpClient.h"

namespace physics::view::popup_view {

using command::AlertViewCommand;
using platform::controls::TextInput;
using platform::display::Event;

namespace {

constexpr double kBoxHeight = 300.0;
constexpr double kInputWidth = 800.0;
constexpr double kInputHeight = 250.0;
constexpr double kButtonGap = 50.0;

// Returns a new object on each call, so the typed text and the prompt can have different colours
// without one changing the other.
std::shared_ptr<platform::controls::TextFormat> format(QColor colour) {
  auto f = std::make_shared<platform::controls::TextFormat>();
  f->size = 25;
  f->color = colour;
  return f;
}

}  // namespace

UserFeedbackView::UserFeedbackView() {
  const double width = PopupViewAbstract::BUTTON_WIDTH;
  auto box = std::make_shared<base::BaseScale9Image>(
      getTexture(TextureStr::TEXTURE_ATLAS1, QStringLiteral("text_input")));
  box->setSize(width, kBoxHeight);
  // The frame is only a picture behind the field; with touch off it does not take touches itself.
  box->setTouchable(false);
  addChild(box);

  contentInputText = std::make_shared<TextInput>();
  contentInputText->setMaxChars(MAX_CHARS);
  contentInputText->setMultiline(true);
  contentInputText->setWordWrap(true);
  contentInputText->setPrompt(getLocaleString(QStringLiteral("feedback_prompt")));
  contentInputText->setTextFormat(format(QColor(0xF2F4F7)));
  contentInputText->setPromptFormat(format(QColor(0x8A93A0)));
  contentInputText->setSize(kInputWidth, kInputHeight);
  // Centres the field in the frame: vertically 300 / 2 - 250 / 2 = 25, which leaves 25 units above
  // and below.
  contentInputText->setPosition(width / 2 - kInputWidth / 2, kBoxHeight / 2 - kInputHeight / 2);
  contentInputText->addEventListener(TextInput::FOCUS_IN, [this](Event&) {
    // Two spaces with the caret between them, so that typing starts inset.
    if (!contentInputText->text().isEmpty()) return;
    contentInputText->setText(QStringLiteral("  "));
    contentInputText->selectRange(1);
  });
  addChild(contentInputText);

  submitButton = std::make_shared<base::BaseButton>();
  submitButton->setDefaultSkin(std::make_shared<base::BaseScale9Image>(
      getTexture(TextureStr::TEXTURE_ATLAS1, QStringLiteral("alert_button_up"))));
  submitButton->setDownSkin(std::make_shared<base::BaseScale9Image>(
      getTexture(TextureStr::TEXTURE_ATLAS1, QStringLiteral("alert_button_down"))));
  submitButton->textFormat->size = 30;
  submitButton->setLabel(getLocaleString(QStringLiteral("submit")));
  submitButton->setSize(width, PopupViewAbstract::BUTTON_HEIGHT * AppStr::H / AppStr::HH);
  // The button's top is at 300 + 50 = 350, measured from the top of the frame.
  submitButton->setPosition(0, kBoxHeight + kButtonGap);
  submitButton->addEventListener(Event::TRIGGERED, [this](Event&) { submitButtonTriggered(); });
  addChild(submitButton);
}

UserFeedbackView::~UserFeedbackView() = default;

// Text that is not JSON gives a null document and fails the object test, and a missing errcode is
// neither number nor string, so both count as refused. {"errcode":0} and {"errcode":"0"} pass;
// {"errcode":"00"} does not, because the text is compared exactly.
bool UserFeedbackView::isAccepted(const QString& reply) {
  if (reply.isEmpty()) return false;
  const QJsonDocument doc = QJsonDocument::fromJson(reply.toUtf8());
  if (!doc.isObject()) return false;
  const QJsonValue code = doc.object().value(QStringLiteral("errcode"));
  if (code.isDouble()) return code.toDouble() == 0;
  if (code.isString()) return code.toString() == QLatin1String("0");
  return false;
}

void UserFeedbackView::submitButtonTriggered() {
  // A press while a request is still out does nothing, not even a prompt.
  if (hasSend) return;
  const QString content = contentInputText->text();
  if (content.isEmpty()) {
    AlertViewCommand::popUpPrompts(getLocaleString(QStringLiteral("content_is_empty")), PROMPT_MS,
                                   alert::AlertIconAssets::failureFace());
    return;
  }
  // Raised only after the empty check, since that path returns without a request and nothing would
  // lower the flag again.
  hasSend = true;
  platform::net::FormEncoder::Fields fields{{QStringLiteral("cat"), QStringLiteral("1")},
                                            {QStringLiteral("contact"), QString()},
                                            {QStringLiteral("content"), content}};
  const QString os = platform::device::DeviceInfo::osType();
  if (os == QLatin1String("android")) fields.push_back({QStringLiteral("platform"), os});
  if (os == QLatin1String("ISO")) fields.push_back({QStringLiteral("platform"), QStringLiteral("ios")});
  // The user id is added only for a logged-in user; otherwise the field is left out altogether
  // rather than sent empty.
  if (data::UserData::isLogin) {
    fields.push_back(
        {QStringLiteral("userid"), QString::number(data::UserData::getInstance()->userid())});
  }
  // Shown before the post starts, so the outcome prompt from replied follows it.
  AlertViewCommand::popUpPrompts(getLocaleString(QStringLiteral("sending")), PROMPT_MS,
                                 alert::AlertIconAssets::loading());
  // The client's time-outs end a request that hangs, so the form never stays "sending".
  platform::net::HttpClient::instance().postForm(
      QUrl(model::UrlPathStr::getInstance().SEND_FEED_BACK_URL), fields, owner(),
      [this](const platform::net::HttpResult& result) { replied(result); });
}

void UserFeedbackView::replied(const platform::net::HttpResult& result) {
  // Lowered before the outcome is looked at, so the user can send again after a failure as well as
  // after a success.
  hasSend = false;
  // A request rejected as invalid gets its own message; the other transport failures fall through
  // to the general one at the end.
  if (!result.ok && result.error == platform::net::HttpErrorKind::InvalidRequest) {
    AlertViewCommand::popUpPrompts(getLocaleString(QStringLiteral("connect_error")), PROMPT_MS,
                                   alert::AlertIconAssets::failureFace());
    return;
  }
  // A successful transfer is not enough: the body must also carry an accepted errcode.
  if (result.ok && isAccepted(result.text())) {
    AlertViewCommand::popUpPrompts(getLocaleString(QStringLiteral("sending_succeed")), PROMPT_MS);
    return;
  }
  AlertViewCommand::popUpPrompts(getLocaleString(QStringLiteral("sending_failed")), PROMPT_MS,
                                 alert::AlertIconAssets::failureFace());
}

}  // namespace physics::view::popup_view
