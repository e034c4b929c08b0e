#include "physics/view/popup_view/MyExperimentCreatePopup.h"

#include <QColor>

#include "physics/AppStr.h"
#include "physics/Locale.h"
#include "physics/TextureStr.h"
#include "physics/base/BaseButton.h"
#include "physics/base/BasePanelScreen.h"
#include "physics/base/BaseScale9Image.h"
#include "physics/data/ExperimentData.h"
#include "physics/data/UserData.h"
#include "physics/utils/StageBitmapData.h"
#include "platform/controls/TextFormat.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Event.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"

namespace physics::view::popup_view {

using platform::controls::TextInput;
using platform::display::Event;
using platform::display::TextField;

namespace {

constexpr double kMargin = 40.0;
constexpr double kTitleInputHeight = 90.0;
constexpr double kContentInputHeight = 260.0;
constexpr double kGap = 30.0;
constexpr double kBackdropMargin = 10.0;  // the backdrop is 20 larger than the picture
constexpr double kInputFontSize = 34.0;

std::shared_ptr<platform::controls::TextFormat> format(double size, QColor colour) {
  auto f = std::make_shared<platform::controls::TextFormat>();
  f->size = size;
  f->color = colour;
  return f;
}

}  // namespace

MyExperimentCreatePopup::MyExperimentCreatePopup() {
  addEventListener(Event::ADDED_TO_STAGE, [this](Event& event) {
    if (event.target() != this) return;
    const auto self = sharedAs<MyExperimentCreatePopup>();
    if (!self) return;
    platform::mvc::Facade::getInstance().sendNotification(platform::mvc::Notification::withObject(
        AppStr::EXPERIMENT_CREATE_POPUP_ADDED_TO_STAGE, self));
  });
}

MyExperimentCreatePopup::~MyExperimentCreatePopup() = default;

QString MyExperimentCreatePopup::dayText(const QDate& day) {
  return QStringLiteral("%1-%2-%3").arg(day.year()).arg(day.month()).arg(day.day());
}

QVariantMap MyExperimentCreatePopup::saveRequest(const QString& title, const QString& content,
                                                 const QDate& day, const QImage& thumbnail) {
  const QString digits = QStringLiteral("%1%2%3").arg(day.year()).arg(day.month()).arg(day.day());
  QVariantMap request{
      {QStringLiteral("dateString"), dayText(day)},
      {QStringLiteral("titleString"),
       title.isEmpty() ? Locale::getInstance().getProperty(QStringLiteral("unnamed")) + digits
                       : title},
      {QStringLiteral("contentString"),
       content.isEmpty() ? Locale::getInstance().getProperty(QStringLiteral("warm_prompt"))
                         : content},
  };
  if (!thumbnail.isNull()) {
    request.insert(QStringLiteral("bitmapDataByteArray"),
                   data::ExperimentData::pixelsOf(thumbnail));
    request.insert(QStringLiteral("bitmapWidth"), thumbnail.width());
    request.insert(QStringLiteral("bitmapHeight"), thumbnail.height());
  }
  return request;
}

void MyExperimentCreatePopup::ensureContent() {
  if (contentMade_) return;
  contentMade_ = true;
  build();
  setTitleTextFieldText(getLocaleString(QStringLiteral("save_experiment")));
  setLeftButtonLabel(getLocaleString(QStringLiteral("save")));
  setRightButtonLabel(getLocaleString(QStringLiteral("close")));
  const std::weak_ptr<MyExperimentCreatePopup> weak = sharedAs<MyExperimentCreatePopup>();
  leftButtonTriggeredCallback = [weak] {
    if (const auto self = weak.lock()) self->saveButtonTriggered();
  };

  const auto& body = bodyScrollContainer();
  const double width = body->width() - 2 * kMargin;
  const auto box = [&](double height) {
    auto skin = std::make_shared<base::BaseScale9Image>(
        getTexture(TextureStr::TEXTURE_ATLAS1, QStringLiteral("text_input")));
    skin->setSize(width, height);
    return skin;
  };
  titleInput_ = std::make_shared<TextInput>();
  titleInput_->setMaxChars(TITLE_MAX_CHARS);
  titleInput_->setPrompt(
      getLocaleString(QStringLiteral("please_enter_the_title_of_the_experiment")));
  titleInput_->setBackgroundSkin(box(kTitleInputHeight));
  titleInput_->setTextFormat(format(kInputFontSize, QColor(0xF2F4F7)));
  titleInput_->setPromptFormat(format(kInputFontSize, QColor(0x8A93A0)));
  titleInput_->setPadding(20);
  titleInput_->setSize(width, kTitleInputHeight);
  titleInput_->setPosition(kMargin, kGap);
  body->addContent(titleInput_);

  contentInput_ = std::make_shared<TextInput>();
  contentInput_->setMaxChars(CONTENT_MAX_CHARS);
  contentInput_->setMultiline(true);
  contentInput_->setWordWrap(true);
  contentInput_->setPrompt(getLocaleString(QStringLiteral("input_description")));
  contentInput_->setBackgroundSkin(box(kContentInputHeight));
  contentInput_->setTextFormat(format(kInputFontSize, QColor(0xF2F4F7)));
  contentInput_->setPromptFormat(format(kInputFontSize, QColor(0x8A93A0)));
  contentInput_->setPadding(20);
  contentInput_->setSize(width, kContentInputHeight);
  contentInput_->setPosition(kMargin, kGap * 2 + kTitleInputHeight);
  contentInput_->addEventListener(TextInput::FOCUS_IN, [weak](Event&) {
    if (const auto self = weak.lock()) self->descriptionFocused();
  });
  body->addContent(contentInput_);

  const double pictureTop = kGap * 3 + kTitleInputHeight + kContentInputHeight;
  const double pictureW = double(int(AppStr::W * THUMBNAIL_SCALE));
  const double pictureH = double(int(AppStr::H * THUMBNAIL_SCALE));
  thumbnailBackdrop_ = std::make_shared<platform::display::Quad>(
      pictureW + 2 * kBackdropMargin, pictureH + 2 * kBackdropMargin, QColor(255, 255, 255, 128));
  thumbnailBackdrop_->setPosition(kMargin, pictureTop);
  body->addContent(thumbnailBackdrop_);

  dateLabel_ =
      std::make_shared<TextField>(width - pictureW - 3 * kBackdropMargin - kGap, 60.0, QString(),
                                  QStringLiteral("Verdana"), 34.0, QColor(0xC8CED6));
  dateLabel_->setPosition(kMargin + pictureW + 2 * kBackdropMargin + kGap, pictureTop);
  dateLabel_->setTouchable(false);
  body->addContent(dateLabel_);
  day_ = QDate::currentDate();
  dateLabel_->setText(dayText(day_));
}

const std::shared_ptr<TextInput>& MyExperimentCreatePopup::titleInputText() {
  ensureContent();
  return titleInput_;
}

const std::shared_ptr<TextInput>& MyExperimentCreatePopup::contextInputText() {
  ensureContent();
  return contentInput_;
}

QString MyExperimentCreatePopup::dateText() const {
  return dateLabel_ ? dateLabel_->text() : QString();
}

void MyExperimentCreatePopup::descriptionFocused() {
  // Two spaces with the caret between them, so that typing starts inset.
  if (!contentInput_->text().isEmpty()) return;
  contentInput_->setText(QStringLiteral("  "));
  contentInput_->selectRange(1);
}

void MyExperimentCreatePopup::cameraButtonTriggered() {
  ensureContent();
  thumbnail_ = utils::StageBitmapData::getStageBitmapData(THUMBNAIL_SCALE);
  auto texture = platform::display::Texture::fromImage(thumbnail_);
  if (thumbnailImage_) {
    // The earlier picture goes with its texture.
    thumbnailImage_->setTexture(texture);
    thumbnailImage_->readjustSize();
  } else {
    thumbnailImage_ = std::make_shared<platform::display::Image>(texture);
    thumbnailImage_->setTouchable(false);
    thumbnailImage_->setPosition(thumbnailBackdrop_->x() + kBackdropMargin,
                                 thumbnailBackdrop_->y() + kBackdropMargin);
    bodyScrollContainer()->addContent(thumbnailImage_);
  }
  thumbnailBackdrop_->setSize(thumbnailImage_->width() + 2 * kBackdropMargin,
                              thumbnailImage_->height() + 2 * kBackdropMargin);
  // The day of this showing: the default title carries it.
  day_ = QDate::currentDate();
  dateLabel_->setText(dayText(day_));
}

void MyExperimentCreatePopup::saveButtonTriggered() {
  ensureContent();
  auto& facade = platform::mvc::Facade::getInstance();
  facade.sendNotification(AppStr::SEND_UMENG,
                          QVariantMap{{QStringLiteral("command"), QStringLiteral("btnclick_elec2")},
                                      {QStringLiteral("label"), QStringLiteral("保存_btn")}});
  if (!data::UserData::isLogin) {
    facade.sendNotification(AppStr::NOT_LOGIN_NOTIFICATION);
    return;
  }
  facade.sendNotification(
      AppStr::SAVE_EXPERIMENT_COMMAND,
      saveRequest(titleInput_->text(), contentInput_->text(), day_, thumbnail_));
  removeFromDisplayList();
  titleInput_->setText({});
  contentInput_->setText({});
}

}  // namespace physics::view::popup_view
