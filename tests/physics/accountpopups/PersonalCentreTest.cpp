// The personal centre: filled from the user record on each showing, and closing sends only
// what the user changed.

#include "physics/AppStr.h"
#include "physics/base/BaseButton.h"
#include "physics/base/BaseToggleButton.h"
#include "physics/view/popup_view/PersonalCenterPopup.h"
#include "platform/controls/TextInput.h"
#include "platform/controls/ToggleGroup.h"
#include "platform/display/TextField.h"
#include "support/LayeredScene.h"
#include "support/NotificationRecorder.h"

namespace {

using physics::AppStr;
using physics::data::UserData;
using physics::view::popup_view::PersonalCenterPopup;

class PersonalCentreTest : public testsupport::LayeredSceneTest {
 protected:
  void SetUp() override {
    LayeredSceneTest::SetUp();
    UserData::isLogin = true;
    user(42, "小红", "hong", 2, "一中", "老师");
    recorder = std::make_shared<testsupport::NotificationRecorder>(
        QStringList{AppStr::CHANGE_EDITUSER_COMMAND, PersonalCenterPopup::CHANGE_HEADER,
                    AppStr::GET_USER_DATA_COMMAND, AppStr::SEND_UMENG});
    platform::mvc::Facade::getInstance().registerMediator(recorder);
    popup = PersonalCenterPopup::make();
  }
  void TearDown() override {
    popup.reset();
    LayeredSceneTest::TearDown();
  }
  static void user(int id, const QString& nickname, const QString& username, int gender,
                   const QString& school, const QString& zhiwei) {
    auto record = std::make_shared<UserData>();
    record->setUserid(id);
    record->setField("nickname", nickname);
    record->setField("username", username);
    record->setField("email", username + "@school.test");
    record->setField("gender", gender);
    record->setField("schoolname", school);
    record->setField("zhiwei", zhiwei);
    record->setField("groupname", "初级");
    record->setField("rank", "3");
    UserData::setInstance(record);
  }
  void show() {
    popup->knockDoor();
    popup->addToDisplayList();
  }
  void close() { tapCentreOf(*popup->rightButton()); }
  std::vector<QVariantMap> edits() const {
    std::vector<QVariantMap> out;
    for (const auto& note : recorder->of(AppStr::CHANGE_EDITUSER_COMMAND)) {
      out.push_back(note.body.toMap());
    }
    return out;
  }

  std::shared_ptr<testsupport::NotificationRecorder> recorder;
  std::shared_ptr<PersonalCenterPopup> popup;
};

TEST_F(PersonalCentreTest, ShowsTheRecordAndAsksForFreshDataOnce) {
  EXPECT_EQ(recorder->of(AppStr::GET_USER_DATA_COMMAND).size(), 1u);
  show();
  EXPECT_EQ(popup->nicknameTextInput->text(), "小红");
  EXPECT_EQ(popup->accountContentTextField->text(), "hong@school.test");
  EXPECT_EQ(popup->levelContentTextField->text(), "初级 3");
  EXPECT_EQ(popup->schoolTextInput->text(), "一中");
  EXPECT_EQ(popup->genderGroup->selectedIndex(), 1);
  EXPECT_EQ(popup->tabBar->selectedIndex(), 1);
  EXPECT_EQ(popup->genderType, 2);
  savePicture(QStringLiteral("personal_centre"));
  popup->removeFromDisplayList();
  EXPECT_TRUE(popup->nicknameTextInput->text().isEmpty()) << "nothing stays for the next user";
  show();
  EXPECT_EQ(recorder->of(AppStr::GET_USER_DATA_COMMAND).size(), 1u);
}

TEST_F(PersonalCentreTest, ClosingSendsOnlyWhatChanged) {
  show();
  close();
  EXPECT_TRUE(edits().empty()) << "an unedited close sends nothing";
  ASSERT_EQ(recorder->of(PersonalCenterPopup::CHANGE_HEADER).size(), 1u);
  EXPECT_EQ(recorder->of(PersonalCenterPopup::CHANGE_HEADER)[0].body.toInt(), 2);

  show();
  popup->schoolTextInput->setText(QStringLiteral("二中"));
  popup->tabBar->setSelectedIndex(0);
  close();
  ASSERT_EQ(edits().size(), 1u);
  EXPECT_EQ(edits()[0], (QVariantMap{{"schoolname", "二中"}, {"zhiwei", "学生"}}));
}

TEST_F(PersonalCentreTest, EachUserGetsOwnChoicesAndTheReplyRefreshesUntouchedFields) {
  show();
  popup->tabBar->setSelectedIndex(2);  // 家长
  popup->removeFromDisplayList();      // signed out: nothing sent
  EXPECT_TRUE(edits().empty());

  // The next user has no profession: none is shown and none is sent.
  user(43, QString(), "ming", 1, "三中", QString());
  show();
  EXPECT_EQ(popup->nicknameTextInput->text(), "ming") << "the user name stands in";
  EXPECT_EQ(popup->tabBar->selectedIndex(), -1);
  EXPECT_EQ(popup->genderType, 1);
  popup->nicknameTextInput->setText(QStringLiteral("小明"));

  // The server's data arrives while shown: the untouched school follows it, the edited
  // nickname stays as typed.
  user(43, QStringLiteral("明明"), "ming", 1, "四中", QString());
  popup->userDataArrived();
  EXPECT_EQ(popup->schoolTextInput->text(), "四中");
  EXPECT_EQ(popup->nicknameTextInput->text(), "小明");
  close();
  ASSERT_EQ(edits().size(), 1u);
  EXPECT_EQ(edits()[0], (QVariantMap{{"nickname", "小明"}}));
}

}  // namespace
