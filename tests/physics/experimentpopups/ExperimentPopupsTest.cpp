// The save popup, the list of saved experiments and its rows on a display root with its layers.

#include <QDate>
#include <QTemporaryDir>

#include "physics/SoundStr.h"
#include "physics/data/BenchSnapshot.h"
#include "physics/data/ExperimentData.h"
#include "physics/data/UserData.h"
#include "physics/model/PhysicsDataProxy.h"
#include "physics/view/popup_view/ExperimentView.h"
#include "physics/view/popup_view/MyExperimentCreatePopup.h"
#include "physics/view/popup_view/MyExperimentPopup.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/Touch.h"
#include "platform/io/AppPaths.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundEffects.h"
#include "support/LayeredScene.h"
#include "support/NotificationRecorder.h"

namespace {

using physics::AppStr;
using physics::data::ExperimentData;
using physics::data::UserData;
using physics::model::PhysicsDataProxy;
using physics::view::popup_view::ExperimentView;
using physics::view::popup_view::MyExperimentCreatePopup;
using physics::view::popup_view::MyExperimentPopup;
using physics::view::popup_view::PopupViewAbstract;

// Fixture for both popups: it adds a signed-in user 7, a storage folder, the data proxy and a
// notification recorder to the layered scene. GoogleTest builds a new fixture object for each
// test, so each one starts with an empty folder and an empty recorder.
class ExperimentPopupsTest : public testsupport::LayeredSceneTest {
 protected:
  void SetUp() override {
    testsupport::LayeredSceneTest::SetUp();
    ASSERT_TRUE(storage.isValid());
    // Set before the first record is written or listed, because experiment paths are built from
    // this folder.
    platform::io::AppPaths::setStorageDir(storage.path());
    ExperimentData::resetForTests();
    // Dropping the instance first means that getInstance() below cannot hand back a user set up by
    // an earlier test.
    UserData::setInstance(nullptr);
    UserData::isLogin = true;
    UserData::getInstance()->setUserid(7);
    // The delete sound, as start-up stores it, played silently.
    platform::sound::SoundEffects::instance().setForceSilent(true);
    auto loaded =
        platform::sound::Sound::load(QStringLiteral(LAB_APP_DIR "/sounds/delete_sound.mp3"));
    ASSERT_TRUE(loaded.sound) << loaded.error.toStdString();
    resources->addSound(physics::SoundStr::DELETE_SOUND, loaded.sound);
    auto& facade = physics::PhysicsFacade::getInstance();
    proxy = std::make_shared<PhysicsDataProxy>();
    facade.registerProxy(proxy);
    // Stands in the facade as a mediator for these four notifications, so a test can count what a
    // popup sent and read the body it sent along.
    recorder = std::make_shared<testsupport::NotificationRecorder>(
        QStringList{AppStr::SAVE_EXPERIMENT_COMMAND, AppStr::NOT_LOGIN_NOTIFICATION,
                    AppStr::SEND_UMENG, AppStr::OPEN_EXPERIMENT_COMMAND});
    facade.registerMediator(recorder);
  }
  void TearDown() override {
    // Sounds are stopped before silence is lifted, otherwise a delete sound still running could
    // become audible.
    platform::sound::SoundEffects::instance().stopAll();
    platform::sound::SoundEffects::instance().setForceSilent(false);
    UserData::isLogin = false;
    UserData::setInstance(nullptr);
    ExperimentData::resetForTests();
    testsupport::LayeredSceneTest::TearDown();
  }
  // An experiment file of user 7.
  void saved(const QString& id, const QString& title, const QString& content = "c") {
    // Writes straight through the proxy, without the save command and its delay, so the file
    // exists when this returns. An ASSERT that fails in here leaves only this helper, and the
    // calling test runs on.
    ExperimentData record;
    record.setName(id);
    record.setTitle(title);
    record.setContent(content);
    // Four bytes for each pixel: 4 * 4 * 3 = 48 bytes for a picture of 4 by 3. The size has to
    // agree with the width and height below, or the row would show no thumbnail.
    record.setBitmapDataByteArray(QByteArray(4 * 4 * 3, '\x60'));
    record.setBitmapWidth(4);
    record.setBitmapHeight(3);
    record.setEquipmentShellDataArray(physics::data::BenchSnapshot::store(QVariantList{}));
    ASSERT_TRUE(PhysicsDataProxy::writeExperimentData(record, 7));
  }
  std::shared_ptr<MyExperimentPopup> shownList() {
    auto list = PopupViewAbstract::create<MyExperimentPopup>();
    // The rows are built from the files present at this call, so a test saves its records before
    // it asks for the list.
    list->loginView();
    list->addToDisplayList(true);
    // Lets the popup finish appearing, so that positions read afterwards are the ones a tap will
    // meet.
    frames(40);
    return list;
  }
  static QPointF centreOf(const platform::display::DisplayObject& o) {
    // The result goes to the stage's touch calls and hit test as it is, so it has to be in stage
    // coordinates.
    return o.getBounds(nullptr).center();
  }

  QTemporaryDir storage;
  std::shared_ptr<PhysicsDataProxy> proxy;
  std::shared_ptr<testsupport::NotificationRecorder> recorder;
};

TEST_F(ExperimentPopupsTest, EmptyInputsGiveTheDefaultTitleAndDescription) {
  // A month and a day of one digit each show that neither is padded: the title suffix becomes
  // 202637 and the date 2026-3-7.
  const QDate day(2026, 3, 7);
  const QString unnamed = physics::Locale::getInstance().getProperty("unnamed");
  const QString warm = physics::Locale::getInstance().getProperty("warm_prompt");
  // Without these two checks a missing locale entry would make the expected defaults empty, and
  // the cases below would prove little.
  ASSERT_FALSE(unnamed.isEmpty());
  ASSERT_FALSE(warm.isEmpty());
  struct Case {
    QString title, content, wantTitle, wantContent;
  } cases[] = {
      {"", "", unnamed + "202637", warm},
      {"t", "", "t", warm},
      {"", "  ", unnamed + "202637", "  "},  // a focused empty description keeps its spaces
      {"t", "d", "t", "d"},
  };
  for (const Case& c : cases) {
    // The last argument is an empty picture, so the request must carry no bitmap keys at all,
    // rather than keys with empty values.
    const QVariantMap request = MyExperimentCreatePopup::saveRequest(c.title, c.content, day, {});
    EXPECT_EQ(request.value("titleString").toString(), c.wantTitle);
    EXPECT_EQ(request.value("contentString").toString(), c.wantContent);
    EXPECT_EQ(request.value("dateString").toString(), "2026-3-7");
    EXPECT_FALSE(request.contains("bitmapDataByteArray"));
  }
  QImage picture(3, 2, QImage::Format_ARGB32);
  picture.fill(Qt::red);
  const QVariantMap withPicture = MyExperimentCreatePopup::saveRequest("t", "d", day, picture);
  // 3 by 2 pixels at 4 bytes each make 24 bytes.
  EXPECT_EQ(withPicture.value("bitmapDataByteArray").toByteArray().size(), 24);
  EXPECT_EQ(withPicture.value("bitmapWidth"), 3);
  EXPECT_EQ(withPicture.value("bitmapHeight"), 2);
}

TEST_F(ExperimentPopupsTest, TheSavePopupTakesAPictureLimitsItsInputsAndSaves) {
  auto popup = PopupViewAbstract::create<MyExperimentCreatePopup>();
  // The picture is taken before the popup is shown. The expected sizes are cut to whole units:
  // 2048 * 0.15 = 307.2 gives 307, and 1536 * 0.15 = 230.4 gives 230.
  popup->cameraButtonTriggered();
  EXPECT_EQ(popup->thumbnail().width(), int(2048 * 0.15));
  EXPECT_EQ(popup->thumbnail().height(), int(1536 * 0.15));
  EXPECT_EQ(popup->dateText(), MyExperimentCreatePopup::dayText(QDate::currentDate()));
  popup->addToDisplayList(true);
  frames(40);
  // Typing stops at 20 and 100 characters.
  popup->titleInputText()->insertText(QString(30, QChar(0x6C34)));
  // 30 characters went in with a single insert, so the limit has to cut the inserted text and not
  // merely block further typing.
  EXPECT_EQ(popup->titleInputText()->text().size(), 20);
  popup->contextInputText()->insertText(QString(120, 'x'));
  EXPECT_EQ(popup->contextInputText()->text().size(), 100);
  // The description must be empty again here, since the two spaces appear only when an empty field
  // takes the focus.
  popup->contextInputText()->setText({});
  // Focusing the empty description gives two spaces, the caret after the first.
  popup->contextInputText()->setFocus();
  EXPECT_EQ(popup->contextInputText()->text(), "  ");
  popup->contextInputText()->clearFocus();

  popup->saveButtonTriggered();
  const auto saves = recorder->of(AppStr::SAVE_EXPERIMENT_COMMAND);
  // Stops the test before front() would be called on an empty list.
  ASSERT_EQ(saves.size(), 1u);
  const QVariantMap request = saves.front().body.toMap();
  EXPECT_EQ(request.value("titleString").toString(), QString(20, QChar(0x6C34)));
  // The spaces outlive the loss of focus and count as content, so the default description does not
  // replace them.
  EXPECT_EQ(request.value("contentString").toString(), "  ");
  EXPECT_EQ(request.value("bitmapWidth"), int(2048 * 0.15));
  EXPECT_EQ(recorder->of(AppStr::SEND_UMENG).size(), 1u);
  // After a save the popup has left the stage and both inputs are empty, so nothing typed is
  // carried into the next showing.
  EXPECT_FALSE(popup->stage());
  EXPECT_TRUE(popup->titleInputText()->text().isEmpty());
  EXPECT_TRUE(popup->contextInputText()->text().isEmpty());
}

TEST_F(ExperimentPopupsTest, SavingWithoutASignedInUserAsksForALoginAndStaysOpen) {
  UserData::isLogin = false;
  auto popup = PopupViewAbstract::create<MyExperimentCreatePopup>();
  popup->addToDisplayList(true);
  popup->saveButtonTriggered();
  // The login notification takes the place of the save command: one is sent, the other is not, and
  // the popup keeps its place on the stage.
  EXPECT_EQ(recorder->of(AppStr::NOT_LOGIN_NOTIFICATION).size(), 1u);
  EXPECT_TRUE(recorder->of(AppStr::SAVE_EXPERIMENT_COMMAND).empty());
  EXPECT_TRUE(popup->stage());
}

TEST_F(ExperimentPopupsTest, TheSavePopupIsFilledFromTheCurrentExperimentWhenShown) {
  // The popup looks up the file of the current id, so this id and the one passed to saved() below
  // must be the same.
  ExperimentData::setNAME("555");
  auto popup = PopupViewAbstract::create<MyExperimentCreatePopup>();
  popup->titleInputText()->setText("left over");
  popup->addToDisplayList(true);
  EXPECT_TRUE(popup->titleInputText()->text().isEmpty());  // no file yet
  // Filling happens when the popup is added, so it has to be taken off and added again to pick up
  // the new file.
  popup->removeFromDisplayList();
  saved("555", "circuit", "two cells");
  popup->addToDisplayList(true);
  EXPECT_EQ(popup->titleInputText()->text(), "circuit");
  EXPECT_EQ(popup->contextInputText()->text(), "two cells");
}

TEST_F(ExperimentPopupsTest, TheListShowsTheNewestFirstOrSaysWhyItIsEmpty) {
  const QString nothing =
      physics::Locale::getInstance().getProperty("you_have_not_saved_experiments");
  auto list = shownList();
  EXPECT_TRUE(list->rows().empty());
  EXPECT_EQ(list->messageText(), nothing);
  list->removeFromDisplayList();

  saved("1000000000001", "older");
  // The larger id counts as the newer one. The proxy lists ids in ascending order, and the popup
  // shows them the other way round.
  saved("1000000000002", "newer");
  list->loginView();
  list->addToDisplayList(true);
  frames(40);
  const auto rows = list->rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->experimentData->title(), "newer");
  EXPECT_EQ(rows[1]->experimentData->title(), "older");
  EXPECT_TRUE(list->messageText().isEmpty());
  EXPECT_GT(rows[1]->y(), rows[0]->y());
  EXPECT_NE(rows[0]->thumbnail(), nullptr);
  EXPECT_EQ(rows[0]->thumbnail()->name(), "tesmarolimage");

  UserData::isLogin = false;
  // Called while the list is on show: the rows go and the message changes at once, with no frames
  // in between.
  list->loginView();
  EXPECT_TRUE(list->rows().empty());
  EXPECT_EQ(list->messageText(), physics::Locale::getInstance().getProperty("please_login_first"));
}

TEST_F(ExperimentPopupsTest, ATapOnTheThumbnailOpensAndOnDeleteDeletesAtOnce) {
  saved("11", "first");
  saved("12", "second");
  auto list = shownList();
  auto rows = list->rows();
  ASSERT_EQ(rows.size(), 2u);

  // A touch that travels 15 units or more does nothing.
  const QPointF button = centreOf(*rows[0]->deleteButton());
  stage->touchBegan(1, button.x(), button.y());
  // The move covers exactly 15 units, the smallest distance that no longer counts as a tap. Both
  // the row and its file must survive it.
  stage->touchMoved(1, button.x(), button.y() + 15);
  stage->touchEnded(1, button.x(), button.y() + 15);
  EXPECT_EQ(list->rows().size(), 2u);
  EXPECT_EQ(proxy->getExperimentDataVector(7).size(), 2u);

  // Delete: the file goes at the tap, the row after its 0.3 s.
  tap(centreOf(*rows[0]->deleteButton()));
  // The proxy reads the folder again for this count, so it shows the file is gone while the row is
  // still on screen.
  EXPECT_EQ(proxy->getExperimentDataVector(7).size(), 1u);
  EXPECT_EQ(list->rows().size(), 2u);
  frames(30);
  ASSERT_EQ(list->rows().size(), 1u);
  EXPECT_TRUE(list->stage());

  // The thumbnail: opens that experiment and closes the list.
  const QPointF picture = centreOf(*list->rows()[0]->thumbnail());
  // Checks first that the picture itself receives the touch, so a failure here tells a covered
  // thumbnail from a tap that was not handled.
  const auto hit = stage->hitTest(picture, true);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->name().toStdString(), "tesmarolimage");
  tap(picture);
  const auto opened = recorder->of(AppStr::OPEN_EXPERIMENT_COMMAND);
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_FALSE(list->stage());
  // The recorder has been listening since SetUp, so this single entry covers the deletion and the
  // opening together.
  EXPECT_EQ(recorder->of(AppStr::SEND_UMENG).size(), 1u);
}

TEST_F(ExperimentPopupsTest, ARowWithoutAFittingPictureShowsNone) {
  ExperimentData record;
  record.setName("13");
  record.setTitle("odd");
  // A picture of 4 by 3 needs 48 bytes and gets 10. The record is still written and listed; only
  // the thumbnail is left out, as a null pointer.
  record.setBitmapDataByteArray(QByteArray(10, '\x01'));
  record.setBitmapWidth(4);
  record.setBitmapHeight(3);
  ASSERT_TRUE(PhysicsDataProxy::writeExperimentData(record, 7));
  auto list = shownList();
  ASSERT_EQ(list->rows().size(), 1u);
  EXPECT_EQ(list->rows()[0]->thumbnail(), nullptr);
}

}  // namespace
