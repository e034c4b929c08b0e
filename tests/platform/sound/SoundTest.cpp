/*
 * Loads generated sound files, waits with waitUntil for the decoder, and checks the states,
 * lengths and end callbacks of the channels that play() returns. The fixture forces silent output
 * and swaps the sound system's timers for a plain list, so a channel's time runs out only when a
 * test calls runAll(), and delays can be checked as numbers. SoundEffects is one instance shared
 * by the tests, so each fixture undoes its settings afterwards.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <cmath>

#include "platform/io/File.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"
#include "platform/sound/SoundEffects.h"
#include "support/WaitUntil.h"

using platform::io::File;
using platform::sound::Sound;
using platform::sound::SoundChannel;
using platform::sound::SoundEffects;
using testsupport::waitUntil;

// Qt 6.4's FFmpeg media plugin never frees the codec options of a decoder it opens; that leak is
// not ours and would fail every sanitizer run of these tests. Its short stacks show only the
// FFmpeg allocator, and nothing of ours calls FFmpeg directly.
extern "C" const char* __lsan_default_suppressions() {
  // LeakSanitizer finds this function by its unmangled name and reads one leak:pattern per line,
  // hence the newline after each entry.
  return "leak:libffmpegmediaplugin.so\nleak:libavutil.so\n";
}

namespace {

// A 16-bit mono PCM WAV file of a sine tone.
QByteArray makeWav(int durationMs, int sampleRate = 44100) {
  // The product is taken in int, which at the default rate holds for up to about 48 s. For 250 ms
  // it gives 44100 * 250 / 1000 = 11025 samples, or 22050 bytes.
  const int samples = sampleRate * durationMs / 1000;
  QByteArray data(samples * 2, Qt::Uninitialized);
  for (int i = 0; i < samples; ++i) {
    // The peak of 8000 stays well inside the 16-bit range, so the conversion cannot overflow.
    const auto v = qint16(8000 * std::sin(2 * M_PI * 440.0 * i / sampleRate));
    qToLittleEndian(v, data.data() + 2 * i);
  }
  QByteArray wav;
  const auto u32 = [&](quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    wav.append(b, 4);
  };
  const auto u16 = [&](quint16 v) {
    char b[2];
    qToLittleEndian(v, b);
    wav.append(b, 2);
  };
  wav += "RIFF";
  // The RIFF size counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk, 8 of
  // the data header, then the samples. For 250 ms that is 36 + 22050 = 22086.
  u32(36 + data.size());
  wav += "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(sampleRate);
  // Bytes per second: one channel of two-byte samples. The block size and bit depth that follow
  // must agree with it.
  u32(sampleRate * 2);
  u16(2);
  u16(16);
  wav += "data";
  u32(data.size());
  wav += data;
  return wav;
}

// Timers of the sound system, run by hand.
struct ManualScheduler {
  struct Task {
    int delayMs;
    std::function<void()> fn;
  };
  std::vector<Task> tasks;
  void runAll() {
    // A callback may schedule more work, so each batch is moved out before it runs; pushing into
    // the vector being iterated would invalidate the loop. Tasks run in the order they were added,
    // whatever their delays, and a task that always schedules another would keep this from
    // returning.
    while (!tasks.empty()) {
      auto now = std::move(tasks);
      tasks.clear();
      for (auto& t : now) t.fn();
    }
  }
};

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& effects = SoundEffects::instance();
    effects.setForceSilent(true);
    effects.setScheduler([this](int delayMs, std::function<void()> fn) {
      scheduler_.tasks.push_back({delayMs, std::move(fn)});
    });
  }
  void TearDown() override {
    auto& effects = SoundEffects::instance();
    // Some tests leave a channel playing, as the volume test does; ending it here keeps it out of
    // the next test's activeChannelCount().
    effects.stopAll();
    // The installed scheduler captures this fixture, so it must not outlive it in the shared
    // instance.
    effects.resetScheduler();
    effects.setForceSilent(false);
  }

  QString writeFile(const QString& name, const QByteArray& bytes) {
    const QString path = dir_.path() + QLatin1Char('/') + name;
    // ASSERT_TRUE needs a function returning void, so a failed write is recorded here and the path
    // is returned all the same.
    EXPECT_TRUE(File::writeAtomic(path, bytes));
    return path;
  }

  // A decoded 250 ms effect; the decode watchdog it scheduled is dropped.
  std::shared_ptr<Sound> readySound(int durationMs = 250) {
    auto loaded =
        Sound::load(writeFile(QStringLiteral("tone%1.wav").arg(durationMs), makeWav(durationMs)));
    EXPECT_TRUE(loaded.sound) << loaded.error.toStdString();
    if (!loaded.sound) return nullptr;
    EXPECT_TRUE(waitUntil([&] { return loaded.sound->state() != Sound::State::Decoding; }));
    EXPECT_EQ(loaded.sound->state(), Sound::State::Ready) << loaded.sound->error().toStdString();
    // Tests can then expect the timer of their first play() at tasks[0], with nothing before it.
    scheduler_.tasks.clear();
    return loaded.sound;
  }

  QTemporaryDir dir_;
  ManualScheduler scheduler_;
};

TEST_F(SoundTest, FilesThatCannotBeSoundsFailAtOnce) {
  struct Case {
    const char* what;
    QString path;
  } cases[] = {
      {"missing", dir_.path() + "/missing.mp3"},
      {"empty", writeFile("empty.mp3", {})},
      {"text", writeFile("text.mp3", "hello, this is not audio")},
      {"folder", dir_.path()},
  };
  for (const auto& c : cases) {
    // The refusal comes from load() itself, with no sound object and no wait for a decoder.
    const auto loaded = Sound::load(c.path);
    EXPECT_EQ(loaded.sound, nullptr) << c.what;
    EXPECT_FALSE(loaded.error.isEmpty()) << c.what;
  }
}

// The first 12 bytes, "RIFF", the size and "WAVE", are intact, so load() accepts the file and the
// failure shows only in decoding.
TEST_F(SoundTest, UndecodableAudioFailsAndPlaysNothing) {
  // The right first bytes, then nothing a decoder can use.
  QByteArray broken = makeWav(100).left(12) + QByteArray(64, '\x7f');
  auto loaded = Sound::load(writeFile("broken.wav", broken));
  ASSERT_TRUE(loaded.sound);
  // The decoder may give up by itself; if it stays silent the watchdog ends the wait.
  waitUntil([&] { return loaded.sound->state() != Sound::State::Decoding; }, 200);
  ASSERT_FALSE(scheduler_.tasks.empty());
  EXPECT_EQ(scheduler_.tasks[0].delayMs, SoundEffects::instance().decodeTimeoutMs());
  // Fires the watchdog without waiting out its delay. If the decoder has already given up, the
  // state must still be Failed afterwards.
  scheduler_.runAll();
  EXPECT_EQ(loaded.sound->state(), Sound::State::Failed);
  EXPECT_FALSE(loaded.sound->error().isEmpty());
  EXPECT_EQ(loaded.sound->play(), nullptr);
}

TEST_F(SoundTest, SilentChannelEndsAfterTheSoundsLengthAndCallsBack) {
  auto sound = readySound(250);
  ASSERT_TRUE(sound);
  EXPECT_NEAR(sound->durationMs(), 250.0, 1.0);

  int ended = 0;
  // Held until the test ends, because a callback whose owner is gone is not called.
  auto owner = std::make_shared<int>(0);
  auto channel = sound->play();
  ASSERT_TRUE(channel);
  channel->onEnd(owner, [&] { ++ended; });
  EXPECT_TRUE(channel->isPlaying());
  EXPECT_TRUE(channel->isSilent());
  EXPECT_EQ(SoundEffects::instance().activeChannelCount(), 1);
  ASSERT_EQ(scheduler_.tasks.size(), 1u);
  EXPECT_EQ(scheduler_.tasks[0].delayMs, 250);
  EXPECT_EQ(ended, 0) << "nothing ends inside play()";

  scheduler_.runAll();
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(channel->isPlaying());
  EXPECT_EQ(SoundEffects::instance().activeChannelCount(), 0);
}

TEST_F(SoundTest, StartTimeAndLoopsSetTheLength) {
  auto sound = readySound(250);
  ASSERT_TRUE(sound);
  // The expected length is what remains after the start time, once per loop, with 0 loops counting
  // as one. Starting at 100 with 2 loops gives (250 - 100) * 2 = 300, so the offset applies to
  // every pass. A start at or past the end gives 0, and a negative one counts as 0.
  struct Case {
    double startMs;
    int loops;
    int lengthMs;
  } cases[] = {{0, 0, 250},   {0, 1, 250}, {100, 0, 150}, {0, 3, 750},
               {100, 2, 300}, {250, 0, 0}, {900, 4, 0},   {-50, 0, 250}};
  for (const auto& c : cases) {
    // The previous round's timer stays in the list after stop() and would break the size check
    // below.
    scheduler_.tasks.clear();
    auto channel = sound->play(c.startMs, c.loops);
    ASSERT_TRUE(channel);
    EXPECT_NEAR(channel->playLengthMs(), c.lengthMs, 1.0) << c.startMs << "/" << c.loops;
    ASSERT_EQ(scheduler_.tasks.size(), 1u);
    EXPECT_NEAR(scheduler_.tasks[0].delayMs, c.lengthMs, 1.0) << c.startMs << "/" << c.loops;
    channel->stop();
  }
}

TEST_F(SoundTest, StopEndsWithoutCallbackAndStopAllWithIt) {
  auto sound = readySound();
  ASSERT_TRUE(sound);
  int endedA = 0;
  int endedB = 0;
  int endedC = 0;
  auto a = sound->play();
  auto b = sound->play();
  auto c = sound->play();
  // An empty owner ties the callback to nothing, unlike an owner that has expired.
  a->onEnd({}, [&] { ++endedA; });
  b->onEnd({}, [&] { ++endedB; });
  c->onEnd({}, [&] { ++endedC; });
  EXPECT_EQ(SoundEffects::instance().activeChannelCount(), 3) << "one sound, three channels";

  a->stop();
  EXPECT_FALSE(a->isPlaying());
  EXPECT_EQ(SoundEffects::instance().activeChannelCount(), 2);
  SoundEffects::instance().stopAll();
  EXPECT_EQ(SoundEffects::instance().activeChannelCount(), 0);
  scheduler_.runAll();  // the timers of stopped channels find nothing to do
  // Checked after the old timers have run, so a late timer that called back a second time would
  // show here.
  EXPECT_EQ(endedA, 0);
  EXPECT_EQ(endedB, 1);
  EXPECT_EQ(endedC, 1);
}

TEST_F(SoundTest, DroppedChannelPlaysOnAndAGoneOwnerHearsNothing) {
  auto sound = readySound();
  ASSERT_TRUE(sound);
  int kept = 0;
  int gone = 0;
  {
    auto owner = std::make_shared<int>(0);
    auto channel = sound->play();
    channel->onEnd({}, [&] { ++kept; });
    channel->onEnd(owner, [&] { ++gone; });
  }  // both the channel handle and the second owner are gone
  EXPECT_EQ(SoundEffects::instance().activeChannelCount(), 1);
  scheduler_.runAll();
  EXPECT_EQ(kept, 1);
  EXPECT_EQ(gone, 0);
}

TEST_F(SoundTest, VolumeIsClampedAndKept) {
  auto sound = readySound();
  ASSERT_TRUE(sound);
  auto channel = sound->play();
  EXPECT_EQ(channel->volume(), 1.0);
  // NaN compares false with both bounds, so a plain clamp would let it through; here it must
  // become 0. The last case shows that the channel still takes normal values afterwards.
  struct Case {
    double set;
    double expected;
  } cases[] = {{0.25, 0.25}, {0.0, 0.0}, {1.5, 1.0}, {-1.0, 0.0}, {NAN, 0.0}, {0.8, 0.8}};
  for (const auto& c : cases) {
    channel->setVolume(c.set);
    EXPECT_DOUBLE_EQ(channel->volume(), c.expected) << c.set;
  }
}

TEST_F(SoundTest, PlayWhileDecodingStartsOnceDecoded) {
  // Loaded directly, since readySound() would wait for the decoder and leave nothing to play
  // early.
  auto loaded = Sound::load(writeFile("early.wav", makeWav(120)));
  ASSERT_TRUE(loaded.sound);
  auto channel = loaded.sound->play();
  ASSERT_TRUE(channel) << "a sound still decoding still gives a channel";
  int ended = 0;
  channel->onEnd({}, [&] { ++ended; });
  ASSERT_TRUE(waitUntil([&] { return loaded.sound->state() != Sound::State::Decoding; }));
  ASSERT_EQ(loaded.sound->state(), Sound::State::Ready);
  EXPECT_EQ(channel->state(), SoundChannel::State::Playing);
  // The decode watchdog is still in the list and runs along with the end timer; it must not
  // disturb a sound that is already decoded.
  scheduler_.runAll();
  EXPECT_EQ(ended, 1);
}

TEST_F(SoundTest, DecodesMp3Effects) {
  const QString sox = QStandardPaths::findExecutable("sox");
  if (sox.isEmpty()) GTEST_SKIP() << "sox is needed to make an mp3";
  const QString path = dir_.path() + "/tuo_chu_dong_xi.mp3";
  QProcess make;
  make.start(sox, {"-n", "-r", "44100", "-c", "1", path, "synth", "0.3", "sine", "660"});
  ASSERT_TRUE(make.waitForFinished(10000));
  // An installed sox may lack mp3 support, which skips the test instead of failing it.
  if (make.exitCode() != 0 || !QFile::exists(path)) GTEST_SKIP() << "sox cannot write mp3";

  auto loaded = Sound::load(path);
  ASSERT_TRUE(loaded.sound) << loaded.error.toStdString();
  ASSERT_TRUE(waitUntil([&] { return loaded.sound->state() != Sound::State::Decoding; }));
  ASSERT_EQ(loaded.sound->state(), Sound::State::Ready) << loaded.sound->error().toStdString();
  // mp3 frames pad the tone a little.
  EXPECT_GE(loaded.sound->durationMs(), 290);
  // The tone is 300 ms long, so this leaves up to 100 ms for padding.
  EXPECT_LE(loaded.sound->durationMs(), 400);
}

}  // namespace
