/*
 * Checks that muting silences playing effects, that unmuting gives back the volumes they had, and
 * that ended channels leave the registry. Playing a wrapper taken from the manager creates a
 * channel, which is announced by a notification; the command registered for it updates the proxy
 * whose count the tests read. Mute requests travel the same route, so the command and proxy must
 * be registered before anything plays. The fixture decodes one tone for the whole suite and holds
 * back the scheduled callbacks, so a sound ends when a test says so. The last test stands apart
 * and decodes the real effect files.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "physics/AppError.h"
#include "physics/AppStr.h"
#include "physics/SoundStr.h"
#include "physics/command/DoSoundChannelCommand.h"
#include "physics/manager/RManagerImpl.h"
#include "physics/media/KVSound.h"
#include "physics/media/KVSoundChannel.h"
#include "physics/media/SoundConst.h"
#include "physics/model/SoundChannelProxy.h"
#include "platform/io/File.h"
#include "platform/mvc/Facade.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"
#include "platform/sound/SoundEffects.h"
#include "support/ToneWav.h"
#include "support/WaitUntil.h"

// Qt 6.4's FFmpeg media plugin never frees the codec options of a decoder it opens; that leak is
// not ours and would fail every sanitizer run of these tests.
extern "C" const char* __lsan_default_suppressions() {
  // LeakSanitizer looks this function up by name. Each line of the returned text is one rule,
  // matched against the frames of a leak's stack, so both library names need their own leak:
  // prefix.
  return "leak:libffmpegmediaplugin.so\nleak:libavutil.so\n";
}

namespace {

using physics::AppError;
using physics::AppStr;
using physics::SoundStr;
using physics::command::DoSoundChannelCommand;
using physics::manager::RManagerImpl;
using physics::media::KVSoundChannel;
using physics::media::SoundConst;
using physics::model::SoundChannelProxy;
using platform::mvc::Facade;
using platform::mvc::Notification;
using platform::sound::Sound;
using platform::sound::SoundChannel;
using platform::sound::SoundEffects;
using testsupport::makeWav;

// The decoded sound is shared by the suite because decoding is slow to wait for; the facade, proxy
// and manager are renewed for each test so that no registered channel carries over.
class MuteTest : public ::testing::Test {
 protected:
  // An assertion that fails here returns early and leaves sound_ null. SetUp checks for that
  // before it dereferences the pointer.
  static void SetUpTestSuite() {
    dir_ = new QTemporaryDir();
    const QString path = dir_->path() + "/tone.wav";
    ASSERT_TRUE(platform::io::File::writeAtomic(path, makeWav(200)));
    auto loaded = Sound::load(path);
    ASSERT_TRUE(loaded.sound) << loaded.error.toStdString();
    // Decoding goes on after load returns. The wait ends on success and on failure alike, so the
    // state still has to be compared with Ready afterwards.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return loaded.sound->state() != Sound::State::Decoding; }, 10000));
    ASSERT_EQ(loaded.sound->state(), Sound::State::Ready);
    // The shared pointer sits on the heap so that the suite can drop its reference in
    // TearDownTestSuite, rather than during static destruction at process exit.
    sound_ = new std::shared_ptr<Sound>(loaded.sound);
  }
  // Deleting the QTemporaryDir removes the folder with the tone in it, so the sound is let go
  // first. Both deletes are harmless on null after a setup that stopped early.
  static void TearDownTestSuite() {
    delete sound_;
    sound_ = nullptr;
    delete dir_;
    dir_ = nullptr;
  }

  void SetUp() override {
    ASSERT_TRUE(sound_);
    auto& effects = SoundEffects::instance();
    effects.setForceSilent(true);
    // Callbacks are collected and their delay is ignored, so no channel ends while a test is still
    // looking at it. The lambda holds this, which is why TearDown has to replace the scheduler
    // before the fixture goes away.
    effects.setScheduler(
        [this](int, std::function<void()> fn) { tasks_.push_back(std::move(fn)); });
    // Clears what an earlier test registered, so the new proxy starts with a count of 0.
    Facade::reset();
    Facade::getInstance().registerCommand<DoSoundChannelCommand>(AppStr::DO_SOUND_CHANNEL_COMMAND);
    proxy_ = std::make_shared<SoundChannelProxy>();
    Facade::getInstance().registerProxy(proxy_);
    manager_ = RManagerImpl::create();
    manager_->addSound(SoundStr::TUO_CHU_DONG_XI, *sound_);
  }
  void TearDown() override {
    auto& effects = SoundEffects::instance();
    effects.stopAll();
    effects.resetScheduler();
    effects.setForceSilent(false);
    Facade::reset();
    // This is a static that Facade::reset does not own. A test that ends muted, as the one on
    // ended channels does, leaves it at 0, and the next test expects to start from 1.
    SoundConst::volume = 1;
  }

  // Ends every channel that is playing (silent channels end on their timer).
  void endAllSounds() {
    // A callback may schedule another one. The batch is moved out first, so that such a push
    // cannot invalidate the loop over it, and the outer loop goes on until nothing new has
    // arrived.
    while (!tasks_.empty()) {
      auto now = std::move(tasks_);
      tasks_.clear();
      for (auto& fn : now) fn();
    }
  }

  std::shared_ptr<SoundChannel> play() {
    return manager_->getSound(SoundStr::TUO_CHU_DONG_XI)->play();
  }

  // A body of 1 mutes and 0 unmutes; the notification's type, not its name, tells the command
  // which action is meant.
  void setMute(int body) {
    Facade::getInstance().sendNotification(AppStr::DO_SOUND_CHANNEL_COMMAND, body,
                                           SoundConst::SET_MUTE);
  }

  static QTemporaryDir* dir_;
  static std::shared_ptr<Sound>* sound_;
  // Callbacks waiting for endAllSounds, in the order they were scheduled.
  std::vector<std::function<void()>> tasks_;
  // The same object the facade holds, so its count and mute flag show what the command did.
  std::shared_ptr<SoundChannelProxy> proxy_;
  std::shared_ptr<RManagerImpl> manager_;
};

QTemporaryDir* MuteTest::dir_ = nullptr;
std::shared_ptr<Sound>* MuteTest::sound_ = nullptr;

// The trap is the second mute: if it stored the current volume again, it would store 0, and the
// unmute would bring back 0 instead of 0.3.
TEST_F(MuteTest, MuteAndUnmuteRestoreEachChannelsOwnVolumeAlsoWhenMutedTwice) {
  struct Case {
    const char* label;
    std::vector<int> mutes;  // bodies of "set_mute" sent before the final unmute
  } cases[] = {
      {"once", {1}},
      {"twice", {1, 1}},
      {"mute, unmute, mute", {1, 0, 1}},
  };
  for (const Case& c : cases) {
    const auto quiet = play();
    const auto loud = play();
    ASSERT_TRUE(quiet && loud) << c.label;
    // Two different volumes, neither of them 1, so restoring one common value to both channels
    // would fail.
    quiet->setVolume(0.3);
    loud->setVolume(0.8);
    for (int body : c.mutes) setMute(body);
    EXPECT_EQ(quiet->volume(), 0.0) << c.label;
    EXPECT_EQ(loud->volume(), 0.0) << c.label;
    EXPECT_TRUE(proxy_->mute()) << c.label;
    EXPECT_EQ(SoundConst::volume, 0) << c.label;
    setMute(0);
    EXPECT_DOUBLE_EQ(quiet->volume(), 0.3) << c.label;
    EXPECT_DOUBLE_EQ(loud->volume(), 0.8) << c.label;
    EXPECT_FALSE(proxy_->mute()) << c.label;
    EXPECT_EQ(SoundConst::volume, 1) << c.label;
    // Ends this round's two channels, so the next round starts with none playing.
    endAllSounds();
  }
}

TEST_F(MuteTest, AnEffectStartedWhileMutedIsSilentFromItsStart) {
  // No channel exists yet, so the mute has to be remembered and applied when one is created.
  setMute(1);
  const auto channel = play();
  ASSERT_TRUE(channel);
  EXPECT_EQ(channel->volume(), 0.0);
  EXPECT_EQ(proxy_->soundChannelCount(), 1u);
  // The channel has been at 0 since its start. Muting again must not take that 0 for its own
  // volume, or the unmute would not reach 1.
  setMute(1);
  setMute(0);
  EXPECT_DOUBLE_EQ(channel->volume(), 1.0);
}

TEST_F(MuteTest, EndedChannelsLeaveTheRegistryAndLaterMutesPassThemBy) {
  const auto first = play();
  const auto second = play();  // the same effect twice at once: two channels
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_EQ(proxy_->soundChannelCount(), 2u);
  setMute(1);
  EXPECT_EQ(first->volume(), 0.0);
  EXPECT_EQ(second->volume(), 0.0);
  // Both channels are back at 1 before they end, which gives the last check a value that a later
  // mute would visibly change.
  setMute(0);

  endAllSounds();
  EXPECT_FALSE(first->isPlaying());
  EXPECT_EQ(proxy_->soundChannelCount(), 0u);
  setMute(1);
  // Still 1 although mute is on: the ended channel is out of the registry, so the mute did not
  // reach it.
  EXPECT_DOUBLE_EQ(first->volume(), 1.0);
}

TEST_F(MuteTest, OneWrapperPlaysAgainAndAgain) {
  const auto kept = manager_->getSound(SoundStr::TUO_CHU_DONG_XI);
  // Each lookup gives a new wrapper; kept stays alive during the comparison, so its address cannot
  // be reused.
  EXPECT_NE(kept, manager_->getSound(SoundStr::TUO_CHU_DONG_XI));
  const auto a = kept->play();
  endAllSounds();
  const auto b = kept->play();
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  // The count is 1, not 2, because the first channel left when it ended.
  EXPECT_EQ(proxy_->soundChannelCount(), 1u);
  EXPECT_GT(kept->length(), 0.0);
}

TEST_F(MuteTest, RemovingAChannelThatIsNotRegisteredDoesNothing) {
  const auto channel = play();
  ASSERT_EQ(proxy_->soundChannelCount(), 1u);
  // Made while nobody handles "add", so the registry never heard of it.
  Facade::getInstance().removeCommand(AppStr::DO_SOUND_CHANNEL_COMMAND);
  // The stray wraps the same channel as the registered entry. Removal therefore has to go by the
  // wrapper: matching the inner channel would take out the wrong entry.
  const auto stray = KVSoundChannel::create(channel);
  // The handler has to be back before the REMOVE is sent, or the test would pass without the
  // command ever running.
  Facade::getInstance().registerCommand<DoSoundChannelCommand>(AppStr::DO_SOUND_CHANNEL_COMMAND);
  Facade::getInstance().sendNotification(
      Notification::withObject(AppStr::DO_SOUND_CHANNEL_COMMAND, stray, SoundConst::REMOVE));
  EXPECT_EQ(proxy_->soundChannelCount(), 1u);
  EXPECT_TRUE(stray->channel());  // not disposed
  EXPECT_TRUE(channel->isPlaying());
}

TEST_F(MuteTest, ASoundThatGivesNoChannelRegistersNothing) {
  // The right first bytes, then nothing a decoder can use.
  const QString path = dir_->path() + "/broken.wav";
  ASSERT_TRUE(platform::io::File::writeAtomic(path, makeWav(100).left(12) + QByteArray(64, 0x7f)));
  auto loaded = Sound::load(path);
  // The loader may refuse the file at once or accept it and fail while decoding; both outcomes are
  // allowed, and the branches below expect different results for them.
  if (loaded.sound) {
    endAllSounds();  // the decode watchdog gives up on it at once
    ASSERT_EQ(loaded.sound->state(), Sound::State::Failed);
  }
  manager_->addSound(QStringLiteral("broken"), loaded.sound);
  if (loaded.sound) {
    EXPECT_EQ(manager_->getSound(QStringLiteral("broken"))->play(), nullptr);
  } else {
    // With a null sound stored under the name, playing raises an error, while a sound that failed
    // to decode just gives a null channel.
    EXPECT_THROW(manager_->getSound(QStringLiteral("broken"))->play(), AppError);
  }
  EXPECT_EQ(proxy_->soundChannelCount(), 0u);
}

TEST_F(MuteTest, PlayingANameWithNothingStoredRaises) {
  EXPECT_THROW(manager_->getSound(QStringLiteral("unknown"))->play(), AppError);
  EXPECT_EQ(proxy_->soundChannelCount(), 0u);
}

// Runs without the fixture, so neither the silent mode nor the collected callbacks apply here.
TEST(SoundFiles, EveryEffectHasItsFileAndDecodes) {
  const QStringList names = SoundStr::all();
  EXPECT_EQ(names,
            (QStringList{SoundStr::BURN_OUT, SoundStr::LAMP_BURN_OUT, SoundStr::DAO_XIAN_LIAN_JIE,
                         SoundStr::DELETE_SOUND, SoundStr::TUO_CHU_DONG_XI, SoundStr::XIU_FU}));
  // Stored as start-up stores them: in order, from the install folder's sounds/.
  const auto manager = RManagerImpl::create();
  std::vector<std::shared_ptr<Sound>> sounds;
  for (const QString& name : names) {
    // The source folder is checked for the file, but the sound is loaded from the application
    // folder, so a file that was not copied over fails as well.
    EXPECT_TRUE(QFile::exists(QStringLiteral(LAB_SOURCE_DIR "/sounds/") + name + ".mp3"))
        << name.toStdString();
    auto loaded = Sound::load(QStringLiteral(LAB_APP_DIR "/sounds/") + name + ".mp3");
    EXPECT_TRUE(loaded.sound) << name.toStdString() << ": " << loaded.error.toStdString();
    manager->addSound(name, loaded.sound);
    sounds.push_back(loaded.sound);
  }
  for (std::size_t i = 0; i < sounds.size(); ++i) {
    // A failed load was already reported in the first loop; skipping it here avoids a null
    // dereference and lets the others be checked.
    if (!sounds[i]) continue;
    ASSERT_TRUE(testsupport::waitUntil([&] { return sounds[i]->state() != Sound::State::Decoding; },
                                       10000));
    EXPECT_EQ(sounds[i]->state(), Sound::State::Ready) << names[i].toStdString();
    EXPECT_EQ(manager->getSound(names[i])->sound(), sounds[i]);
  }
}

}  // namespace
