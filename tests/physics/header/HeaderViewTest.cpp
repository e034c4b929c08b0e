// The header bar: layout, account states, the avatar download and the notifications it sends;
// the signed-in user record; the header mediator's part that needs no server.

#include <QBuffer>
#include <QImage>

#include "physics/AppStr.h"
#include "physics/Locale.h"
#include "physics/TextureStr.h"
#include "physics/base/BaseButton.h"
#include "physics/base/BaseToggleButton.h"
#include "physics/command/AlertViewCommand.h"
#include "physics/data/UserData.h"
#include "physics/media/SoundConst.h"
#include "physics/mediator/HeaderMediator.h"
#include "physics/mediator/PopupViewMediator.h"
#include "physics/model/UserDataProxy.h"
#include "physics/view/HeaderView.h"
#include "physics/view/TopLevelContainer.h"
#include "physics/view/alert/AlertIconAssets.h"
#include "physics/view/alert/PromptsAlertView.h"
#include "physics/view/popup_view/LoginPopup.h"
#include "physics/view/popup_view/PopupViewAbstract.h"
#include "platform/data/Amf3Writer.h"
#include "platform/data/ClassAliasRegistry.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/net/HttpClient.h"
#include "support/LayeredScene.h"
#include "support/LocalHttpServer.h"
#include "support/NotificationRecorder.h"
#include "support/WaitUntil.h"

namespace {

using physics::AppStr;
using physics::data::UserData;
using physics::view::HeaderView;
using platform::display::DisplayObject;

// Encodes a picture of one flat colour as PNG in memory, so the test server can hand out bytes
// that really decode. The size is what the avatar tests recognise later: a 120 by 90 picture must
// come back as 120 by 90.
QByteArray pngOf(const QSize& size, QColor colour) {
  QImage picture(size, QImage::Format_ARGB32);
  picture.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  // QBuffer writes straight into `bytes`, so nothing has to be flushed or closed before the
  // return.
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  return bytes;
}

// The signed-in user, the login flag and the locale are statics that outlive a test. SetUp and
// TearDown both put them back, so a test may change them freely and neither inherits nor leaves a
// signed-in user.
class HeaderViewTest : public testsupport::LayeredSceneTest {
 public:
  void SetUp() override {
    // The base goes first because it provides the scene that the header is added to below.
    LayeredSceneTest::SetUp();
    UserData::isLogin = false;
    UserData::setInstance(nullptr);
    // The locale has to be in place before the header is created: the title's text and size follow
    // the locale in force at that moment, as the English title test shows.
    physics::Locale::TYPE = QStringLiteral("zh_CN");
    header = HeaderView::create();
    scene->underLevelContainer->addChild(header);
  }
  void TearDown() override {
    header.reset();
    UserData::isLogin = false;
    UserData::setInstance(nullptr);
    physics::Locale::TYPE = QStringLiteral("zh_CN");
    LayeredSceneTest::TearDown();
  }

  // Only builds a record. The process's user and the header stay untouched until signIn or
  // changeState is called with it. With `usericon` left out the record names no avatar, so the
  // gender decides the picture.
  static std::shared_ptr<UserData> user(const QString& nickname, const QString& username,
                                        int gender, const QString& usericon = {}) {
    auto record = std::make_shared<UserData>();
    record->setNickname(nickname);
    record->setUsername(username);
    record->setGender(gender);
    record->setUsericon(usericon);
    return record;
  }
  // Signs the record in as the process's user and shows it.
  void signIn(const std::shared_ptr<UserData>& record) {
    // The static user and the flag are set before changeState, so the header and the process
    // already agree on who is signed in when an avatar download starts.
    UserData::setInstance(record);
    UserData::isLogin = true;
    header->changeState(record, true);
  }
  // The texture the account button's icon shows (an image's), or none for the avatar holder.
  const DisplayObject* icon() const { return header->headButton->defaultIcon().get(); }
  std::shared_ptr<platform::display::Texture> iconTexture() const {
    // The cast gives null for an icon that is not an Image. The function then returns null instead
    // of dereferencing it, and a comparison with a real region fails as an ordinary expectation.
    const auto image =
        std::dynamic_pointer_cast<platform::display::Image>(header->headButton->defaultIcon());
    return image ? image->texture() : nullptr;
  }
  // The tests compare these textures by pointer, not by pixels, so they count on getTexture giving
  // the same object for the same name.
  std::shared_ptr<platform::display::Texture> region(const char* name) const {
    return resources->getTexture(physics::TextureStr::TEXTURE_ATLAS1, QString::fromLatin1(name));
  }
  // The account button is anchored by its right edge, 30 to the left of the divider, so a longer
  // label has to grow towards the left. With a divider at 1574 the edge lies at 1544 for a short
  // name and for a long one. Call it after anything that changes the label or the icon.
  void expectAccountEdge() const {
    const auto& button = *header->headButton;
    EXPECT_NEAR(button.x() + button.width(), HeaderView::DIVIDER_X - 30, 1e-9)
        << button.label().toStdString();
  }
  // Read through the locale rather than written out, so the expected text follows Locale::TYPE at
  // the time of the call.
  QString notLogged() const {
    return physics::Locale::getInstance().getProperty(QStringLiteral("not_logged"));
  }
  QString localVisitor() const {
    return physics::Locale::getInstance().getProperty(QStringLiteral("local_visitor"));
  }

  std::shared_ptr<HeaderView> header;
};

TEST_F(HeaderViewTest, LayoutFollowsTheBackgroundAndTheDivider) {
  // Vertical expectations are derived from the background's texture, so they move along with the
  // artwork. The horizontal ones, such as 2048 and 1574, are fixed numbers.
  const double h = region("title_bg")->height();
  EXPECT_DOUBLE_EQ(AppStr::HEADER_VIEW_HEIGHT, h);
  EXPECT_DOUBLE_EQ(header->background()->width(), 2048);
  EXPECT_DOUBLE_EQ(header->width(), 2048);
  EXPECT_DOUBLE_EQ(header->height(), h);
  // Children in their order.
  const std::vector<const DisplayObject*> order = {
      header->background().get(), header->logoBackground().get(), header->logoToggle().get(),
      header->title().get(),      header->muteToggle().get(),     header->setButton().get(),
      header->divider().get(),    header->headButton.get()};
  // Fatal on purpose: the loop below asks for a child at each index of `order`, which must not run
  // past the real children.
  ASSERT_EQ(header->numChildren(), int(order.size()));
  for (size_t i = 0; i < order.size(); ++i)
    EXPECT_EQ(header->getChildAt(int(i)).get(), order[i]) << i;

  const auto& logo = *header->logoToggle();
  EXPECT_DOUBLE_EQ(logo.x(), 10);
  // The height h - 30 together with y = 15 leaves 15 free above and below, so the logo is centred
  // in the bar.
  EXPECT_DOUBLE_EQ(logo.height(), h - 30);
  EXPECT_DOUBLE_EQ(logo.y(), 15);
  EXPECT_DOUBLE_EQ(header->logoBackground()->width(), logo.width() + 30);
  EXPECT_DOUBLE_EQ(header->logoBackground()->height(), h);
  EXPECT_DOUBLE_EQ(header->title()->x(), 10 + logo.width() + 60);
  EXPECT_EQ(header->title()->text(), "DIduvi");
  EXPECT_EQ(header->title()->fontSize(), 45);
  EXPECT_TRUE(header->title()->bold());

  const auto& divider = *header->divider();
  EXPECT_DOUBLE_EQ(divider.x(), 1574);
  EXPECT_DOUBLE_EQ(divider.y(), h / 2 - divider.height() / 2);
  const auto& mute = *header->muteToggle();
  const auto& set = *header->setButton();
  EXPECT_DOUBLE_EQ(set.x() - (mute.x() + mute.width()), 60);
  const double right = 1574 + divider.width();
  // The two buttons are centred as a pair in the space right of the divider. If the divider were 4
  // wide, `right` would be 1578, the free space 470 and the pair's middle 1578 + 235 = 1813. The
  // divisions may round, hence the tolerance.
  EXPECT_NEAR((mute.x() + set.x() + set.width()) / 2, right + (2048 - right) / 2, 1e-9);
  EXPECT_DOUBLE_EQ(mute.y(), h / 2 - mute.height() / 2);

  EXPECT_EQ(header->headButton->label(), notLogged());
  EXPECT_EQ(iconTexture(), region("head_button_up"));
  expectAccountEdge();
  // The button is centred by the height of its icon, not by its own height, which the label could
  // change.
  EXPECT_DOUBLE_EQ(header->headButton->y(), h / 2 - region("head_button_up")->height() / 2);
}

TEST_F(HeaderViewTest, EnglishTitleIsSmallerAndReadsTheEnglishName) {
  physics::Locale::TYPE = QStringLiteral("en_US");
  // A second header is needed because the fixture's own was built under zh_CN. TearDown restores
  // the locale.
  const auto english = HeaderView::create();
  EXPECT_EQ(english->title()->fontSize(), 30);
  EXPECT_EQ(english->title()->text(), "VE Zederuzuvo Dar");
}

TEST_F(HeaderViewTest, ChangeStateTable) {
  struct Case {
    const char* name;
    const char* nickname;
    const char* username;
    int gender;
    bool isLogin;
    const char* label;  // "" = the not-signed-in text
    const char* icon;
  };
  const Case cases[] = {
      {"nickname, man", "小明", "ming@school.cn", 1, true, "小明", "header_man"},
      {"no nickname: the username", "", "hong@school.cn", 2, true, "hong@school.cn", "header_lady"},
      {"gender unset reads as the lady", "Anonymous Reader With A Long Name", "", 0, true,
       "Anonymous Reader With A Long Name", "header_lady"},
      {"signed out", "小明", "", 1, false, "", "head_button_up"},
  };
  // One header goes through all the rows in turn, so a row also checks that the label and icon of
  // the row before are replaced. The last one signs out from a lady's picture and must end at the
  // default icon.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto record =
        user(QString::fromUtf8(c.nickname), QString::fromUtf8(c.username), c.gender);
    // In the signed-out row the record is still the process's user while changeState gets null. A
    // header that took its label from the static record would show the nickname there and fail.
    UserData::setInstance(record);
    UserData::isLogin = c.isLogin;
    header->changeState(c.isLogin ? record : nullptr, c.isLogin);
    EXPECT_EQ(header->headButton->label(), *c.label ? QString::fromUtf8(c.label) : notLogged());
    EXPECT_EQ(iconTexture(), region(c.icon));
    expectAccountEdge();
  }
  // The default avatars are three quarters of the account icon.
  EXPECT_DOUBLE_EQ(header->manPicture()->width(), region("head_button_up")->width() * 0.75);
  EXPECT_DOUBLE_EQ(header->ladyPicture()->height(), region("head_button_up")->height() * 0.75);
  // changeHeader swaps the picture alone, without a record, and works although the last row left
  // the header signed out. 1 gives the man; 7 gives the lady, as 0 and 2 did in the table.
  header->changeHeader(1);
  EXPECT_EQ(iconTexture(), region("header_man"));
  header->changeHeader(7);
  EXPECT_EQ(iconTexture(), region("header_lady"));
}

// Adds a local HTTP server with fixed answers, so that the avatar downloads take the real network
// path without leaving the machine.
class HeaderAvatarTest : public HeaderViewTest {
 protected:
  void SetUp() override {
    HeaderViewTest::SetUp();
    ASSERT_TRUE(server.isListening());
    server.route("/face.png", {200, {{"Content-Type", "image/png"}}, pngOf({120, 90}, Qt::red)});
    server.route("/other.png", {200, {{"Content-Type", "image/png"}}, pngOf({60, 60}, Qt::blue)});
    server.route("/slow.png", {200, {}, pngOf({80, 80}, Qt::green), 300});
    // The page is answered with status 200, so the request itself succeeds and the refusal has to
    // come from what was received.
    server.route("/page.html", {200, {{"Content-Type", "text/html"}}, "<html>no picture</html>"});
  }
  QString at(const char* path) const { return server.url(QString::fromLatin1(path)).toString(); }
  // Runs the event loop until no avatar download is left.
  static bool downloadsDone() {
    // The count belongs to the process-wide client. It is zero at once when no download was
    // started, so this also works for addresses that are refused before any request. Callers
    // assert the result, because a wait that runs out must not pass for a finished download.
    return testsupport::waitUntil(
        [] { return platform::net::HttpClient::instance().pendingCount() == 0; });
  }

  testsupport::LocalHttpServer server;
};

TEST_F(HeaderAvatarTest, AvatarShowsThroughTheMask) {
  const auto record = user(QStringLiteral("小明"), {}, 1, at("/face.png"));
  signIn(record);
  // The download is asynchronous: the event loop has not run since signIn, so the picture cannot
  // have arrived yet.
  EXPECT_TRUE(header->isLoadingAvatar());
  // Until the picture comes the icon stays as it was.
  EXPECT_EQ(iconTexture(), region("head_button_up"));
  ASSERT_TRUE(testsupport::waitUntil([&] { return !header->isLoadingAvatar(); }));
  ASSERT_FALSE(record->userIconBitmapData.isNull());
  // The record keeps the picture in its full size; fitting it to the mask is left to the display
  // object.
  EXPECT_EQ(record->userIconBitmapData.size(), QSize(120, 90));
  ASSERT_NE(header->avatarHolder(), nullptr);
  EXPECT_EQ(icon(), header->avatarHolder().get());
  // The pressed state has to carry the same holder, or the avatar would give way to another icon
  // while the button is held down.
  EXPECT_EQ(header->headButton->iconForState(platform::controls::ButtonState::Down),
            header->avatarHolder());
  const double maskW = region("head_button_mask")->width();
  EXPECT_NEAR(header->avatar()->width(), maskW, 1e-9);  // aspect kept
  // The picture fills the mask's width and its height follows: 90 / 120 = 0.75, so a mask 80 wide
  // would give an avatar 60 high.
  EXPECT_NEAR(header->avatar()->height(), maskW * 90 / 120, 1e-9);
  expectAccountEdge();
  scene->underLevelContainer->setY(0);
  savePicture(QStringLiteral("header_signed_in"), 1.0);

  // The same user without avatar: the picture is dropped, the gender's shows.
  record->setUsericon(QString());
  // The record is the same object as before, so the header has to notice the missing address
  // itself and discard the picture it stored there earlier.
  header->changeState(record, true);
  EXPECT_TRUE(record->userIconBitmapData.isNull());
  EXPECT_EQ(iconTexture(), region("header_man"));
  // Signed out after an avatar: the default head icons.
  UserData::isLogin = false;
  // The instance is still the record here; the flag and the arguments alone say that nobody is
  // signed in.
  header->changeState(nullptr, false);
  EXPECT_EQ(header->headButton->label(), notLogged());
  EXPECT_EQ(iconTexture(), region("head_button_up"));
}

TEST_F(HeaderAvatarTest, LateOrForeignPicturesAreDropped) {
  struct Case {
    const char* name;
    // Receives the fixture and the record as arguments, so the lambdas in the table need no
    // captures.
    std::function<void(HeaderAvatarTest&, const std::shared_ptr<UserData>&)> meanwhile;
  };
  const Case cases[] = {
      {"logout while loading",
       [](HeaderAvatarTest& t, const std::shared_ptr<UserData>&) {
         UserData::isLogin = false;
         UserData::setInstance(nullptr);
         t.header->changeState(nullptr, false);
       }},
      {"another user signs in meanwhile",
       [](HeaderAvatarTest& t, const std::shared_ptr<UserData>&) {
         // This user has no avatar and starts no download of its own, so the one still pending
         // belongs to the first user.
         t.signIn(user(QStringLiteral("小红"), {}, 2));
       }},
      {"the same user changes avatar meanwhile",
       [](HeaderAvatarTest&, const std::shared_ptr<UserData>& record) {
         // changeState is not called, so the header is not told of the change and does not ask for
         // the new address. The old picture can only be turned away by a check made when it
         // arrives.
         record->setUsericon(QStringLiteral("https://example.invalid/new.png"));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto record = user(QStringLiteral("小明"), {}, 1, at("/slow.png"));
    signIn(record);
    // Runs before the event loop gets another turn, so the change always comes ahead of the slow
    // answer.
    c.meanwhile(*this, record);
    // Taken after the change and before the answer: it is the icon that the late picture must
    // leave alone. Holding the shared pointer keeps that icon alive, so equal pointers really mean
    // the same object.
    const auto after = header->headButton->defaultIcon();
    ASSERT_TRUE(downloadsDone());
    EXPECT_TRUE(record->userIconBitmapData.isNull());
    EXPECT_EQ(header->headButton->defaultIcon(), after);
    EXPECT_NE(icon(), header->avatarHolder().get());
  }
}

TEST_F(HeaderAvatarTest, OnlyPicturesFromTheWebAreTaken) {
  // The first three are not web addresses; the last is one, but leads to a page instead of a
  // picture. Both kinds must end in the same state.
  for (const QString& address :
       {QStringLiteral("file:///etc/passwd"), QStringLiteral("ftp://example.invalid/a.png"),
        QStringLiteral("not an address"), at("/page.html")}) {
    SCOPED_TRACE(address.toStdString());
    const auto record = user(QStringLiteral("小明"), {}, 2, address);
    signIn(record);
    ASSERT_TRUE(downloadsDone());
    EXPECT_TRUE(record->userIconBitmapData.isNull());
    // A failed load changes nothing.
    EXPECT_EQ(iconTexture(), region("head_button_up"));
    // The name does not wait for the avatar and shows even when the picture fails.
    EXPECT_EQ(header->headButton->label(), "小明");
  }
  // Exactly one request shows that the page was really fetched, so that case tests the content,
  // and that a failed load is not tried again.
  EXPECT_EQ(server.requestCount("/page.html"), 1);
}

TEST_F(HeaderViewTest, ControlsSendTheirNotifications) {
  const QStringList names{AppStr::LOGO_BUTTON_TRIGGERED, AppStr::SHOW_LOGIN_PANEL_NOTIFICATION,
                          AppStr::DO_SOUND_CHANNEL_COMMAND,
                          physics::mediator::PopupViewMediator::SET_BUTTON};
  // The recorder listens beside the real receivers, so the test sees the notifications and the
  // commands still take effect.
  auto recorder = std::make_shared<testsupport::NotificationRecorder>(names);
  platform::mvc::Facade::getInstance().registerMediator(recorder);
  scene->underLevelContainer->setY(0);

  tapCentreOf(*header->logoToggle());
  tapCentreOf(*header->logoToggle());
  const auto logos = recorder->of(AppStr::LOGO_BUTTON_TRIGGERED);
  ASSERT_EQ(logos.size(), 2u);
  EXPECT_EQ(logos[0].body, QVariant(false));  // before the flip
  EXPECT_EQ(logos[1].body, QVariant(true));

  // The mute toggle: the command runs (it is in the facade's table) and mutes, then unmutes.
  tapCentreOf(*header->muteToggle());
  EXPECT_EQ(physics::media::SoundConst::volume, 0);
  tapCentreOf(*header->muteToggle());
  // The volume is a process-wide value, so the second tap also leaves the sound on for later
  // tests.
  EXPECT_EQ(physics::media::SoundConst::volume, 1);
  const auto mutes = recorder->of(AppStr::DO_SOUND_CHANNEL_COMMAND);
  ASSERT_EQ(mutes.size(), 2u);
  // The body counts the opposite way to the volume: 1 asks for mute and gives volume 0, 0 asks for
  // sound and gives volume 1.
  EXPECT_EQ(mutes[0].body.toInt(), 1);
  EXPECT_EQ(mutes[1].body.toInt(), 0);
  for (const auto& note : mutes) EXPECT_EQ(note.type, "set_mute");

  tapCentreOf(*header->headButton);
  tapCentreOf(*header->setButton());
  ASSERT_EQ(recorder->of(AppStr::SHOW_LOGIN_PANEL_NOTIFICATION).size(), 1u);
  EXPECT_FALSE(recorder->of(AppStr::SHOW_LOGIN_PANEL_NOTIFICATION)[0].body.isValid());
  EXPECT_EQ(recorder->of(physics::mediator::PopupViewMediator::SET_BUTTON).size(), 1u);
  // Two logo taps, two mute taps, one login and one settings tap make six. The total catches a
  // control that sends one of the other recorded names as well.
  EXPECT_EQ(recorder->notes.size(), 6u);
}

TEST_F(HeaderViewTest, HeaderPicture) {
  savePicture(QStringLiteral("header_signed_out"), 1.0);
}

// ---- The record ----

TEST(UserDataTest, FieldsConvertAndTheKeyStaysOutOfTheTypedMembers) {
  // Starts from no user, because the instance is static and may be left over from elsewhere in the
  // process. getInstance then creates a record on demand and keeps returning it.
  UserData::setInstance(nullptr);
  const auto first = UserData::getInstance();
  EXPECT_EQ(UserData::getInstance(), first);
  UserData::setInstance(nullptr);
  EXPECT_NE(UserData::getInstance(), first);  // a fresh one after none

  UserData record;
  EXPECT_EQ(record.userid(), 0);
  // isNull rather than isEmpty: a nickname that was never set can be told from one set to an empty
  // text.
  EXPECT_TRUE(record.nickname().isNull());
  // setField converts to the type of the field: the text 42 becomes a number, 2.0 becomes 2, and
  // the number 7 becomes text. It returns false for a name it does not know and keeps nothing of
  // it.
  EXPECT_TRUE(record.setField(QStringLiteral("userid"), QStringLiteral("42")));
  EXPECT_TRUE(record.setField(QStringLiteral("gender"), 2.0));
  EXPECT_TRUE(record.setField(QStringLiteral("nickname"), 7));
  EXPECT_TRUE(record.setField(QStringLiteral("userkey"), QStringLiteral("s3cr3t-key")));
  EXPECT_FALSE(record.setField(QStringLiteral("password"), QStringLiteral("x")));
  EXPECT_EQ(record.userid(), 42);
  EXPECT_EQ(record.gender(), 2);
  EXPECT_EQ(record.nickname(), "7");
  EXPECT_EQ(record.userkey(), "s3cr3t-key");
  // The key was accepted and reads back through userkey(), yet it is not among the members that
  // contains() sees.
  EXPECT_FALSE(record.contains(QStringLiteral("userkey")));
  EXPECT_FALSE(record.contains(QStringLiteral("password")));

  // The typed-object writing never carries the key.
  platform::data::ClassAliasRegistry aliases;
  aliases.registerClassAlias<UserData>(UserData::ALIAS);
  auto typed = std::make_shared<UserData>();
  typed->setUserid(42);
  typed->setUserkey(QStringLiteral("s3cr3t-key"));
  const auto bytes = platform::data::Amf3Writer(aliases).write(
      QVariant::fromValue(platform::data::AmfObjectPtr(typed)));
  // Must be fatal: output left empty by a failed write would pass both checks below without
  // proving anything.
  ASSERT_TRUE(bytes.ok());
  EXPECT_FALSE(bytes.bytes.contains("s3cr3t-key"));
  EXPECT_FALSE(bytes.bytes.contains("userkey"));

  // A record read with the key among its members gives it up when it is put in.
  auto stored = std::make_shared<UserData>();
  // setValue puts the key directly among the members, past the handling in setField. setInstance
  // is the step that moves it: afterwards it is gone from the members and readable through
  // userkey().
  stored->setValue(QStringLiteral("userkey"), QStringLiteral("old-key"));
  UserData::setInstance(stored);
  EXPECT_FALSE(stored->contains(QStringLiteral("userkey")));
  EXPECT_EQ(UserData::getInstance()->userkey(), "old-key");
  UserData::setInstance(nullptr);
}

TEST(UserDataTest, ToolboxLookupByClassName) {
  const auto wire = UserData::getXmlDataFromClassType(
      QStringLiteral("experimentalApparatus.Electricity::ElecWire"));
  // The lookup returns an optional, so it has to hold a value before the arrow below may be used.
  ASSERT_TRUE(wire.has_value());
  EXPECT_EQ(wire->value("nodeName").toString(), "free");
  EXPECT_EQ(wire->value("id").toString(), "1");
  EXPECT_EQ(wire->value("name").toString(), "银色导线");
  EXPECT_EQ(wire->value("definitionName").toString(),
            "experimentalApparatus.Electricity::ElecWire");
  // The package part is the same as the wire's, so this shows that the whole class name has to
  // match.
  EXPECT_FALSE(UserData::getXmlDataFromClassType(
      QStringLiteral("experimentalApparatus.Electricity::NoSuchThing")));
  EXPECT_FALSE(UserData::getXmlDataFromClassType(QString()));
}

// ---- The header mediator, without a server ----

class HeaderMediatorTest : public HeaderViewTest {
 protected:
  void SetUp() override {
    HeaderViewTest::SetUp();
    auto& facade = platform::mvc::Facade::getInstance();
    // The recorder has to be registered before the header mediator, which asks for the guest login
    // as soon as it is registered. Registered later, it would miss that notification.
    recorder = std::make_shared<testsupport::NotificationRecorder>(
        QStringList{AppStr::QUICK_LOGIN_COMMAND, AppStr::SEND_UMENG});
    facade.registerMediator(recorder);
    // The proxy and the popup mediator are in place before the header mediator too, so its first
    // request already finds the guest account.
    facade.registerProxy(std::make_shared<physics::model::UserDataProxy>());
    facade.registerMediator(std::make_shared<physics::mediator::PopupViewMediator>());
    facade.registerMediator(std::make_shared<physics::mediator::HeaderMediator>(header));
    router = facade.retrieveMediatorAs<physics::mediator::PopupViewMediator>(
        physics::mediator::PopupViewMediator::NAME);
  }
  std::shared_ptr<testsupport::NotificationRecorder> recorder;
  std::shared_ptr<physics::mediator::PopupViewMediator> router;
};

TEST_F(HeaderMediatorTest, StartsByAskingForTheGuestWhomTheLocalAccountSignsIn) {
  // The test does nothing first: the request was sent during SetUp, when the mediator was
  // registered.
  EXPECT_EQ(recorder->of(AppStr::QUICK_LOGIN_COMMAND).size(), 1u);
  // Until the account server's guest login exists, the local guest account answers at once.
  EXPECT_TRUE(UserData::isLogin);
  EXPECT_EQ(UserData::getInstance()->userid(), physics::model::UserDataProxy::LOCAL_GUEST_USERID);
  EXPECT_EQ(header->headButton->label(), localVisitor());
  EXPECT_EQ(physics::command::AlertViewCommand::alertViewAbstract(), nullptr) << "nothing waits";
  EXPECT_TRUE(scene->topLevelContainer->getPopupViewAbstractArray().empty());

  // The mediator passes the number on to the header, where 1 means the man's picture.
  platform::mvc::Facade::getInstance().sendNotification(
      physics::mediator::HeaderMediator::CHANGE_HEADER, 1);
  EXPECT_EQ(iconTexture(), region("header_man"));
}

TEST_F(HeaderMediatorTest, NotSignedInPromptsThenOpensTheLogin) {
  platform::mvc::Facade::getInstance().sendNotification(AppStr::NOT_LOGIN_NOTIFICATION);
  const auto box = physics::command::AlertViewCommand::promptsAlertView();
  ASSERT_EQ(physics::command::AlertViewCommand::alertViewAbstract(), box);
  EXPECT_EQ(box->bodyTextField()->text(),
            physics::Locale::getInstance().getProperty(QStringLiteral("login_first")));
  EXPECT_EQ(box->bodyDisplayObject(), physics::view::alert::AlertIconAssets::failureFace());
  // The prompt comes alone at first. The login opens only after the clock has been moved on and
  // the prompt has gone.
  EXPECT_EQ(router->loginPopup(), nullptr);
  advance(1010);
  ASSERT_NE(router->loginPopup(), nullptr);
  // Having a popup object is not enough; a parent shows that it was really put on the stage.
  EXPECT_NE(router->loginPopup()->parentObject(), nullptr);
  EXPECT_EQ(physics::command::AlertViewCommand::alertViewAbstract(), nullptr);
  EXPECT_FALSE(benchTakesTouches());
}

TEST_F(HeaderMediatorTest, SignOutClosesEverythingAndAsksForTheGuestAgain) {
  // Replaces the local guest that SetUp signed in, so that signing out has a different user to
  // remove.
  signIn(user(QStringLiteral("小明"), {}, 1));
  platform::mvc::Facade::getInstance().sendNotification(AppStr::SHOW_LOGIN_PANEL_NOTIFICATION,
                                                        true);
  platform::mvc::Facade::getInstance().sendNotification(
      physics::mediator::PopupViewMediator::SET_BUTTON);
  physics::command::AlertViewCommand::show();
  // Makes sure there is something to close, or the checks after the sign-out would pass on an
  // empty stage. The alert shown above is tracked by AlertViewCommand and is not one of these two.
  ASSERT_EQ(scene->topLevelContainer->getPopupViewAbstractArray().size(), 2u);
  // Drops the guest request recorded during SetUp; with it the count after the sign-out would be 2
  // instead of 1.
  recorder->notes.clear();

  platform::mvc::Facade::getInstance().sendNotification(AppStr::LOGIN_OUT);
  EXPECT_EQ(physics::command::AlertViewCommand::alertViewAbstract(), nullptr);
  EXPECT_TRUE(scene->topLevelContainer->getPopupViewAbstractArray().empty());
  EXPECT_EQ(recorder->of(AppStr::QUICK_LOGIN_COMMAND).size(), 1u);
  // The guest asked for is the local one: the user who left is gone.
  EXPECT_TRUE(UserData::isLogin);
  EXPECT_EQ(UserData::getInstance()->userid(), physics::model::UserDataProxy::LOCAL_GUEST_USERID);
  EXPECT_EQ(header->headButton->label(), localVisitor());
  // Open popups keep touches from the bench, so closing them has to give the touches back.
  EXPECT_TRUE(benchTakesTouches());
}

}  // namespace
