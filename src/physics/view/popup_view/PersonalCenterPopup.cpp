#include "physics/view/popup_view/PersonalCenterPopup.h"

#include <QPainter>

#include "physics/AppStr.h"
#include "physics/Locale.h"
#include "physics/TextureStr.h"
#include "physics/base/BaseButton.h"
#include "physics/base/BaseToggleButton.h"
#include "physics/data/UserData.h"
#include "platform/anim/Juggler.h"
#include "platform/controls/TextFormat.h"
#include "platform/controls/TextInput.h"
#include "platform/controls/ToggleGroup.h"
#include "platform/display/Event.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/mvc/Facade.h"

namespace physics::view::popup_view {

using data::UserData;
using platform::controls::TextInput;
using platform::display::Event;
using platform::display::TextField;

namespace {

constexpr double kFontSize = 30.0;
constexpr double kProfessionGap = 40.0;
constexpr double kLadyOffset = 140.0;
const char* const kProfessions[] = {"student", "teacher", "parents"};
const char* const kProfessionLabels[] = {"职业_学生", "职业_老师", "职业_家长"};

std::shared_ptr<platform::controls::TextFormat> format(bool bold = false) {
  auto f = std::make_shared<platform::controls::TextFormat>();
  f->size = kFontSize;
  f->bold = bold;
  f->color = QColor(Qt::white);
  return f;
}

void notify(const QString& name, const QVariant& body = {}) {
  platform::mvc::Facade::getInstance().sendNotification(name, body);
}

void umeng(const QString& label) {
  notify(AppStr::SEND_UMENG,
         QVariantMap{{QStringLiteral("command"), QStringLiteral("btnclick_elec_user")},
                     {QStringLiteral("label"), label}});
}

}  // namespace

PersonalCenterPopup::PersonalCenterPopup() = default;
PersonalCenterPopup::~PersonalCenterPopup() = default;

std::shared_ptr<PersonalCenterPopup> PersonalCenterPopup::make() {
  auto popup = PopupViewAbstract::create<PersonalCenterPopup>();
  popup->fill();
  notify(AppStr::GET_USER_DATA_COMMAND);
  return popup;
}

std::shared_ptr<TextField> PersonalCenterPopup::lineLabel(const QString& key, double y) {
  auto field = std::make_shared<TextField>(bgW / 2.5, textInputHeight,
                                           getLocaleString(key) + QStringLiteral("："),
                                           QStringLiteral("Verdana"), kFontSize, QColor(Qt::white));
  field->setHAlign(platform::display::HAlign::Right);
  field->setVAlign(platform::display::VAlign::Center);
  field->setTouchable(false);
  field->setY(y);
  addChild(field);
  return field;
}

std::shared_ptr<base::BaseToggleButton> PersonalCenterPopup::option(const QString& key,
                                                                    const QString& up,
                                                                    const QString& down) {
  auto button = std::make_shared<base::BaseToggleButton>();
  button->setDefaultSkin(
      std::make_shared<platform::display::Quad>(textInputWidth / 3, textInputHeight, QColor(0, 0, 0, 0)));
  button->textFormat->size = kFontSize;
  button->setLabel(getLocaleString(key));
  button->setHorizontalAlign(platform::display::HAlign::Left);
  button->setIconPosition(platform::controls::IconPosition::Right);
  button->setGap(15);
  button->setDefaultIcon(std::make_shared<platform::display::Image>(
      getTexture(TextureStr::TEXTURE_ATLAS1, up)));
  button->setDefaultSelectedIcon(std::make_shared<platform::display::Image>(
      getTexture(TextureStr::TEXTURE_ATLAS1, down)));
  addChild(button);
  return button;
}

void PersonalCenterPopup::fill() {
  setTitleTextFieldText(getLocaleString(QStringLiteral("personal_center")));
  setRightButtonLabel(getLocaleString(QStringLiteral("close")));
  const std::weak_ptr<PersonalCenterPopup> weak = sharedAs<PersonalCenterPopup>();
  rightButtonTriggeredCallback = [weak] {
    if (const auto self = weak.lock()) self->closed();
  };

  const double g = bgH / 24.450048828125;
  const double column = bgW / 2 - textInputWidth / 2;
  headButton = std::make_shared<platform::display::Image>(
      getTexture(TextureStr::TEXTURE_ATLAS1, QStringLiteral("header_man")));
  headButton->setTouchable(false);
  const double avatarH = headButton->height();
  const double content = 5 * textInputHeight + 4 * g + avatarH + (g + 50);
  const double top = titleBgHeight() + ((bgH - titleBgHeight()) - content) / 2 - 50;
  headButton->setPosition(column - headButton->width() - g, top);
  addChild(headButton);

  nicknameTextInput = std::make_shared<TextInput>();
  nicknameTextInput->setMaxChars(NICKNAME_MAX_CHARS);
  nicknameTextInput->setTextFormat(format(true));
  nicknameTextInput->setSize(textInputWidth, textInputHeight);
  nicknameTextInput->setPosition(column, top + avatarH / 2 - textInputHeight / 2);
  nicknameTextInput->addEventListener(TextInput::FOCUS_IN,
                                      [](Event&) { umeng(QStringLiteral("昵称")); });
  addChild(nicknameTextInput);

  double y = top + avatarH + g + 50;
  const auto value = [&](double atY) {
    auto field = std::make_shared<TextField>(textInputWidth, textInputHeight, QString(),
                                             QStringLiteral("Verdana"), kFontSize, QColor(Qt::white));
    field->setHAlign(platform::display::HAlign::Left);
    field->setVAlign(platform::display::VAlign::Center);
    field->setTouchable(false);
    field->setPosition(column, atY);
    addChild(field);
    return field;
  };
  const auto placeLabel = [&](const QString& key, double atY) {
    auto label = lineLabel(key, atY);
    label->setX(column - label->width() - g);
  };
  placeLabel(QStringLiteral("account"), y);
  accountContentTextField = value(y);
  y += textInputHeight + g;
  placeLabel(QStringLiteral("grade"), y);
  levelContentTextField = value(y);
  y += textInputHeight + g;

  placeLabel(QStringLiteral("gender"), y);
  genderGroup = std::make_shared<platform::controls::ToggleGroup>();
  auto man = option(QStringLiteral("man"), QStringLiteral("radio_button_up(male)"),
                    QStringLiteral("radio_button_down(male)"));
  auto lady = option(QStringLiteral("lady"), QStringLiteral("radio_button_up(female)"),
                     QStringLiteral("radio_button_down(female)"));
  man->setPosition(column, y);
  lady->setPosition(column + kLadyOffset, y);
  genderGroup->addItem(man);
  genderGroup->addItem(lady);
  genderGroup->setSelectedIndex(0);
  genderGroup->addEventListener(Event::CHANGE, [weak](Event&) {
    if (const auto self = weak.lock()) self->choiceChanged(true);
  });
  y += textInputHeight + g;

  placeLabel(QStringLiteral("school"), y);
  schoolTextInput = std::make_shared<TextInput>();
  schoolTextInput->setMaxChars(SCHOOL_MAX_CHARS);
  schoolTextInput->setTextFormat(format());
  schoolTextInput->setSize(textInputWidth, textInputHeight);
  schoolTextInput->setPosition(column, y);
  schoolTextInput->addEventListener(TextInput::FOCUS_IN,
                                    [](Event&) { umeng(QStringLiteral("学校")); });
  addChild(schoolTextInput);
  auto underline = std::make_shared<platform::display::Image>(
      getTexture(TextureStr::TEXTURE_ATLAS1, QStringLiteral("line")));
  underline->setWidth(textInputWidth);
  underline->setAlpha(0.5);
  underline->setPosition(column, y + textInputHeight);
  addChild(underline);
  y += textInputHeight + g;

  placeLabel(QStringLiteral("profession"), y);
  tabBar = std::make_shared<platform::controls::ToggleGroup>();
  tabBar->setIsSelectionRequired(false);
  double x = column;
  for (const char* key : kProfessions) {
    auto button = std::make_shared<base::BaseToggleButton>();
    button->setDefaultSkin(std::make_shared<platform::display::Image>(
        getTexture(TextureStr::TEXTURE_ATLAS1, QStringLiteral("personal_center_button_up"))));
    button->setDefaultSelectedSkin(std::make_shared<platform::display::Image>(
        getTexture(TextureStr::TEXTURE_ATLAS1, QStringLiteral("personal_center_button_down"))));
    button->textFormat->size = 25;
    auto black = std::make_shared<platform::controls::TextFormat>(*button->textFormat);
    black->color = QColor(Qt::black);
    button->setDefaultLabelFormat(black);
    auto white = std::make_shared<platform::controls::TextFormat>(*button->textFormat);
    white->color = QColor(Qt::white);
    button->setDefaultSelectedLabelFormat(white);
    button->setLabel(getLocaleString(QString::fromLatin1(key)));
    button->setPosition(x, y);
    addChild(button);
    x += button->width() + kProfessionGap;
    tabBar->addItem(button);
  }
  tabBar->addEventListener(Event::CHANGE, [weak](Event&) {
    if (const auto self = weak.lock()) self->choiceChanged(false);
  });
  y += textInputHeight + g + 20;

  joinGroupButton = std::make_shared<base::BaseButton>();
  joinGroupButton->setDefaultSkin(std::make_shared<platform::display::Image>(
      getTexture(TextureStr::TEXTURE_ATLAS1, QStringLiteral("join_the_QQ_group"))));
  joinGroupButton->setPosition(bgW / 2 - joinGroupButton->width() / 2, y);
  joinGroupButton->addEventListener(Event::TRIGGERED,
                                    [](Event&) { notify(AppStr::JOIN_QQ_GROUP); });
  addChild(joinGroupButton);

  addEventListener(Event::REMOVED_FROM_STAGE, [this](Event& event) {
    if (event.target() != this) return;
    // Nothing of one user stays for the next.
    headButton->setTexture(getTexture(TextureStr::TEXTURE_ATLAS1, QStringLiteral("header_man")));
    nicknameTextInput->setText({});
    accountContentTextField->setText({});
    levelContentTextField->setText({});
    schoolTextInput->setText({});
  });
}

void PersonalCenterPopup::hideJoinGroupButton() { joinGroupButton->setVisible(false); }

void PersonalCenterPopup::showAvatar() {
  const auto record = UserData::getInstance();
  if (!record->userIconBitmapData.isNull()) {
    const auto mask = getTexture(TextureStr::TEXTURE_ATLAS1, QStringLiteral("head_mask"));
    QImage clipped;
    if (mask) {
      const QImage maskImage = mask->regionImage();
      clipped = QImage(maskImage.size(), QImage::Format_ARGB32_Premultiplied);
      clipped.fill(Qt::transparent);
      QPainter painter(&clipped);
      const QImage scaled = record->userIconBitmapData.scaledToWidth(maskImage.width(),
                                                                     Qt::SmoothTransformation);
      painter.drawImage(0, 0, scaled);
      painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
      painter.drawImage(0, 0, maskImage);
    } else {
      clipped = record->userIconBitmapData;
    }
    headButton->setTexture(platform::display::Texture::fromImage(clipped));
    return;
  }
  headButton->setTexture(getTexture(
      TextureStr::TEXTURE_ATLAS1,
      genderType == 2 ? QStringLiteral("header_lady") : QStringLiteral("header_man")));
}

void PersonalCenterPopup::fillFromRecord(bool onlyUntouched) {
  const auto record = UserData::getInstance();
  const QString nickname = record->nickname().isEmpty() ? record->username() : record->nickname();
  const int gender = record->gender() == 1 ? 1 : 2;
  int profession = -1;
  for (int i = 0; i < 3; ++i) {
    if (record->zhiwei() == getLocaleString(QString::fromLatin1(kProfessions[i]))) profession = i;
  }
  const QVariantMap was = shown_;
  const auto untouched = [&](const char* name, const QVariant& current) {
    return !onlyUntouched || was.value(QString::fromLatin1(name)) == current;
  };
  filling_ = true;
  if (untouched("nickname", nicknameTextInput->text())) {
    nicknameTextInput->setText(nickname);
    shown_.insert(QStringLiteral("nickname"), nickname);
  }
  if (untouched("schoolname", schoolTextInput->text())) {
    schoolTextInput->setText(record->schoolname());
    shown_.insert(QStringLiteral("schoolname"), record->schoolname());
  }
  if (untouched("gender", genderType)) {
    genderType = gender;
    genderGroup->setSelectedIndex(gender == 1 ? 0 : 1);
    shown_.insert(QStringLiteral("gender"), gender);
  }
  if (untouched("zhiwei", zhiwei)) {
    // Each user's own profession, or none: never the choice left by someone else.
    tabBar->setSelectedIndex(profession);
    zhiwei = profession >= 0 ? getLocaleString(QString::fromLatin1(kProfessions[profession]))
                             : record->zhiwei();
    shown_.insert(QStringLiteral("zhiwei"), zhiwei);
  }
  filling_ = false;
  accountContentTextField->setText(record->email());
  levelContentTextField->setText(Locale::language == 2
                                     ? record->groupname_en() + QLatin1Char(' ') + record->rank_en()
                                     : record->groupname() + QLatin1Char(' ') + record->rank());
  showAvatar();
}

void PersonalCenterPopup::knockDoor(const QVariant&) {
  ++refreshCount_;
  shown_.clear();
  fillFromRecord(false);
}

void PersonalCenterPopup::userDataArrived() {
  if (!parentObject()) return;
  fillFromRecord(true);
}

void PersonalCenterPopup::choiceChanged(bool gender) {
  if (gender) {
    genderType = genderGroup->selectedIndex() == 1 ? 2 : 1;
    if (UserData::getInstance()->userIconBitmapData.isNull()) showAvatar();
    if (!filling_) umeng(genderType == 1 ? QStringLiteral("性别_男") : QStringLiteral("性别_女"));
    return;
  }
  const int index = tabBar->selectedIndex();
  if (index < 0) return;
  zhiwei = getLocaleString(QString::fromLatin1(kProfessions[index]));
  if (!filling_) umeng(QString::fromUtf8(kProfessionLabels[index]));
}

QVariantMap PersonalCenterPopup::editedFields() const {
  QVariantMap edited;
  const QVariantMap now{{QStringLiteral("nickname"), nicknameTextInput->text()},
                        {QStringLiteral("gender"), genderType},
                        {QStringLiteral("schoolname"), schoolTextInput->text()},
                        {QStringLiteral("zhiwei"), zhiwei}};
  for (auto it = now.begin(); it != now.end(); ++it) {
    if (shown_.value(it.key()) != it.value()) edited.insert(it.key(), it.value());
  }
  return edited;
}

void PersonalCenterPopup::closed() {
  const QVariantMap edited = editedFields();
  if (!edited.isEmpty()) notify(AppStr::CHANGE_EDITUSER_COMMAND, edited);
  if (UserData::getInstance()->userIconBitmapData.isNull()) notify(CHANGE_HEADER, genderType);
}

}  // namespace physics::view::popup_view
