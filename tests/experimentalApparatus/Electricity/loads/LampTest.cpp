// The lamp: ratings, brightness frames, burn-out with its deferred re-solve and sound, repair,
// records and restores.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <limits>
#include <vector>

#include "experimentalApparatus/Electricity/ElecLampAndHolder.h"
#include "experimentalApparatus/Electricity/ElecTestKit.h"
#include "physics/AppStr.h"
#include "physics/SoundStr.h"
#include "physics/base/KvLabel.h"
#include "physics/media/KVSoundChannel.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/io/File.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"
#include "platform/mvc/SimpleCommand.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"
#include "platform/sound/SoundEffects.h"
#include "support/ToneWav.h"
#include "support/WaitUntil.h"

// Qt 6.4's FFmpeg media plugin never frees the codec options of a decoder it opens; that leak is
// not ours and would fail every sanitizer run of these tests.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libffmpegmediaplugin.so\nleak:libavutil.so\n";
}

namespace {

using experimentalApparatus::Electricity::ElecLampAndHolder;
using physics::media::KVSoundChannel;
using platform::mvc::Facade;
using platform::sound::Sound;
using platform::sound::SoundEffects;
using testsupport::makeWav;

// Every effect channel that starts announces itself; keep them to see what played.
std::vector<std::shared_ptr<KVSoundChannel>> g_started;
class RecordStartedSounds : public platform::mvc::SimpleCommand {
 public:
  void execute(const platform::mvc::Notification& note) override {
    if (note.type() != QLatin1String("add")) return;
    if (const auto channel = note.objectAs<KVSoundChannel>()) g_started.push_back(channel);
  }
};

class LampTest : public electest::ElecBench {
 protected:
  static void SetUpTestSuite() {
    dir_ = std::make_unique<QTemporaryDir>();
    const QString path = dir_->path() + "/burn.wav";
    ASSERT_TRUE(platform::io::File::writeAtomic(path, makeWav(300)));
    auto loaded = Sound::load(path);
    ASSERT_TRUE(loaded.sound) << loaded.error.toStdString();
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return loaded.sound->state() != Sound::State::Decoding; }, 10000));
    ASSERT_EQ(loaded.sound->state(), Sound::State::Ready);
    sound_ = loaded.sound;
  }
  static void TearDownTestSuite() {
    sound_.reset();
    dir_.reset();
  }

  void SetUp() override {
    electest::ElecBench::SetUp();
    ASSERT_TRUE(sound_);
    auto& effects = SoundEffects::instance();
    effects.setForceSilent(true);
    effects.setScheduler([](int, std::function<void()>) {});  // channels end only when stopped
    Facade::reset();
    Facade::getInstance().registerCommand<RecordStartedSounds>(
        physics::AppStr::DO_SOUND_CHANNEL_COMMAND);
    manager->addSound(physics::SoundStr::LAMP_BURN_OUT, sound_);
  }
  void TearDown() override {
    auto& effects = SoundEffects::instance();
    effects.stopAll();
    effects.resetScheduler();
    effects.setForceSilent(false);
    g_started.clear();
    Facade::reset();
    electest::ElecBench::TearDown();
  }

  std::shared_ptr<ElecLampAndHolder> placedLamp() {
    auto lamp = std::make_shared<ElecLampAndHolder>();
    add(lamp, 400, 600);
    return lamp;
  }
  // Drives the lamp through a burn-out to the burnt-out hint.
  void burn(ElecLampAndHolder& lamp) {
    lamp.setWorkPower(lamp.myU * 2);
    wait(0.5);
  }

  static std::unique_ptr<QTemporaryDir> dir_;
  static std::shared_ptr<Sound> sound_;
};

std::unique_ptr<QTemporaryDir> LampTest::dir_;
std::shared_ptr<Sound> LampTest::sound_;

TEST_F(LampTest, EachRatingGivesItsLabelHotResistanceAndIndex) {
  const auto lamp = placedLamp();
  ASSERT_TRUE(lamp->numerical);
  ASSERT_EQ(lamp->numerical->items.size(), 7);
  struct Case {
    const char* label;
    double ohms;
  } cases[] = {{"0.75W,2.5V", 8.333333}, {"2.5W,3V", 3.6},   {"5W,3V", 1.8},
               {"10W,6V", 3.6},          {"25W,36V", 51.84}, {"15W,220V", 3226.666667},
               {"100W,220V", 484.0}};
  // Created with the first rating, as the record of a new lamp says.
  EXPECT_EQ(lamp->label->text(), "0.75W,2.5V");
  EXPECT_EQ(lamp->numIndex(), 0u);
  EXPECT_EQ(lamp->category(), "worker");
  for (int i = 6; i >= 0; --i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.label);
    const int before = solves(lamp.get());
    lamp->deassignData(lamp->numerical->items.at(i).data);
    EXPECT_EQ(lamp->numerical->items.at(i).label, c.label);
    EXPECT_EQ(lamp->label->text(), c.label);
    EXPECT_NEAR(lamp->Resistance, c.ohms, 1e-6);
    EXPECT_EQ(lamp->myR, lamp->Resistance);
    EXPECT_EQ(lamp->numIndex(), unsigned(i));
    EXPECT_EQ(lamp->numerical->index, i);
    EXPECT_EQ(solves(lamp.get()), before + 1);
  }
  // Values typed in the panel that match no option: applied, index 0, chosen index unchanged.
  lamp->numerical->index = 4;
  lamp->deassignData({1.5, 4.5});
  EXPECT_EQ(lamp->label->text(), "1.5W,4.5V");
  EXPECT_DOUBLE_EQ(lamp->Resistance, 13.5);
  EXPECT_EQ(lamp->numIndex(), 0u);
  EXPECT_EQ(lamp->numerical->index, 4);
}

TEST_F(LampTest, ValuesThatGiveNoFiniteResistanceAreNotApplied) {
  const auto lamp = placedLamp();
  lamp->deassignData({2.5, 3});
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const QList<double> cases[] = {
      {0, 3},         {2.5, 0}, {0, 0}, {-2.5, 3}, {2.5, -3},        {nan, 3},
      {2.5, inf},     {inf, 3}, {2.5},  {},        {1e-300, 1e-200},  // U² / P underflows to 0
      {1e-300, 1e200}};                                               // and overflows here
  for (const auto& data : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::vector<double>(data.begin(), data.end())));
    const int before = solves(lamp.get());
    lamp->deassignData(data);
    EXPECT_EQ(lamp->Resistance, 3.6);
    EXPECT_EQ(lamp->myU, 3.0);
    EXPECT_EQ(lamp->label->text(), "2.5W,3V");
    EXPECT_EQ(lamp->numIndex(), 1u);
    EXPECT_EQ(solves(lamp.get()), before);
    // The lamp still lights by its kept rating.
    lamp->setWorkPower(3.0);
    EXPECT_EQ(lamp->brightnessFrame(), 9);
    EXPECT_FALSE(lamp->isDamage);
  }
}

TEST_F(LampTest, BrightnessStepsWithTheVoltageRatioForEitherPolarity) {
  const auto lamp = placedLamp();  // 0.75 W, 2.5 V
  ASSERT_EQ(lamp->brightnessFrames(), 12);
  struct Case {
    double volts;
    int frame;
  } cases[] = {{0.0, 0}, {0.24, 0}, {0.25, 0}, {0.5, 1},  {1.25, 4},  {-1.25, 4},
               {2.5, 9}, {-2.5, 9}, {2.9, 10}, {3.0, 11}, {-3.0, 11}, {0.26, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.volts);
    lamp->setWorkPower(c.volts);
    EXPECT_EQ(lamp->brightnessFrame(), c.frame);
    EXPECT_TRUE(lamp->lamp->visible());
    EXPECT_FALSE(lamp->isDamage);
  }
  // An alternating supply flips the sign every frame; the frame holds.
  for (int i = 0; i < 6; ++i) {
    lamp->setWorkPower(i % 2 ? 2.5 : -2.5);
    EXPECT_EQ(lamp->brightnessFrame(), 9);
  }
  EXPECT_TRUE(engine->calls.size() == 1u);  // only its arrival; results ask for nothing
}

TEST_F(LampTest, BurnOutRunsTheAnimationReSolvesLaterAndShowsTheHintAtTheEnd) {
  for (const int volume : {1, 0}) {
    SCOPED_TRACE(volume);
    physics::AppStr::VOLUME = volume;
    g_started.clear();
    const auto lamp = placedLamp();
    lamp->setWorkPower(2.5);
    engine->calls.clear();

    lamp->setWorkPower(3.01);
    EXPECT_TRUE(lamp->isDamage);
    EXPECT_FALSE(lamp->lamp->visible());
    EXPECT_EQ(lamp->animation->parent().get(), lamp.get());
    EXPECT_EQ(lamp->getChildIndex(lamp->animation), lamp->numChildren() - 1);  // on top
    EXPECT_EQ(lamp->animation->currentFrame(), 0);
    EXPECT_EQ(lamp->tisi()->parent(), nullptr);
    EXPECT_EQ(g_started.size(), volume == 1 ? 1u : 0u);
    // Recorded burnt from the moment it burns, before its hint shows.
    EXPECT_EQ(lamp->getData().value("isDamage"), true);
    // Never inside the solve that found the overload: 10 ms later.
    EXPECT_TRUE(engine->calls.empty());
    wait(0.009);
    EXPECT_TRUE(engine->calls.empty());
    wait(0.002);
    EXPECT_EQ(solves(lamp.get()), 1);

    // Further results change nothing: a burning lamp neither lights nor burns again.
    lamp->setWorkPower(0.0);
    lamp->setWorkPower(100.0);
    EXPECT_EQ(g_started.size(), volume == 1 ? 1u : 0u);
    EXPECT_FALSE(lamp->lamp->visible());

    // Ten frames at 30 a second; the broken bulb stays, the hint comes above it.
    wait(0.2);
    EXPECT_EQ(lamp->tisi()->parent(), nullptr);
    wait(0.2);
    const int last = lamp->animation->numFrames() - 1;
    EXPECT_EQ(last, 9);
    EXPECT_EQ(lamp->animation->currentFrame(), last);
    ASSERT_EQ(lamp->tisi()->parent().get(), lamp.get());
    // Standing on its bottom centre at the panel anchor.
    const auto hint = lamp->tisi();
    EXPECT_EQ(hint->localToGlobal({hint->width() / 2, hint->height()}),
              lamp->localToGlobal(lamp->proSet));
    EXPECT_EQ(lamp->proSet, QPointF(107, -104));
    EXPECT_EQ(lamp->getData().value("isDamage"), true);
    EXPECT_EQ(solves(lamp.get()), 1);
    lamp->setWorkPower(2.5);
    EXPECT_EQ(solves(lamp.get()), 1);
    remove(std::dynamic_pointer_cast<kit::DynamicSprite>(lamp->parent()));
    engine->calls.clear();
  }
}

TEST_F(LampTest, RepairBringsTheBulbBackAndReSolvesAtOnce) {
  const auto lamp = placedLamp();
  burn(*lamp);
  ASSERT_TRUE(lamp->tisi()->parent());
  engine->calls.clear();

  lamp->repairE();
  EXPECT_FALSE(lamp->isDamage);
  EXPECT_EQ(lamp->tisi()->parent(), nullptr);
  EXPECT_EQ(lamp->animation->parent(), nullptr);
  EXPECT_EQ(lamp->animation->currentFrame(), 0);
  EXPECT_TRUE(lamp->lamp->visible());
  EXPECT_EQ(solves(lamp.get()), 1);
  // The new solve lights it again; a later overload burns it again.
  lamp->setWorkPower(2.5);
  EXPECT_EQ(lamp->brightnessFrame(), 9);
  lamp->setWorkPower(3.5);
  EXPECT_TRUE(lamp->isDamage);
  wait(0.5);
  EXPECT_TRUE(lamp->tisi()->parent());
}

TEST_F(LampTest, RemovedWhileBurningNothingItScheduledRuns) {
  const auto lamp = placedLamp();
  const auto shell = std::dynamic_pointer_cast<kit::DynamicSprite>(lamp->parent());
  lamp->setWorkPower(10.0);
  ASSERT_TRUE(lamp->isDamage);
  remove(shell);
  const int afterRemoval = solves(lamp.get());
  wait(1.0);
  EXPECT_EQ(solves(lamp.get()), afterRemoval);
  EXPECT_EQ(lamp->tisi()->parent(), nullptr);
  EXPECT_FALSE(platform::anim::Juggler::main().contains(lamp->animation.get()));
}

TEST_F(LampTest, RecordsRoundTripAndABurntLampComesBackBurntAndSilent) {
  const auto lamp = placedLamp();
  lamp->deassignData(lamp->numerical->items.at(3).data);  // 10 W, 6 V
  lamp->setWorkPower(6.0);
  QVariantMap whole = lamp->getData();
  EXPECT_EQ(whole.keys(), (QStringList{"animationCurrentFrame", "classType", "containsAnimation",
                                       "isDamage", "lampVisible", "numIndex", "uid"}));
  EXPECT_EQ(whole.value("classType"), "experimentalApparatus.Electricity::ElecLampAndHolder");
  EXPECT_EQ(whole.value("numIndex"), 3u);
  EXPECT_EQ(whole.value("lampVisible"), true);
  EXPECT_EQ(whole.value("containsAnimation"), false);
  EXPECT_EQ(whole.value("isDamage"), false);
  EXPECT_EQ(lamp->objectData, whole);

  // A rebuild: the shell hands over the live option list, then the record.
  const auto again = placedLamp();
  again->numerical = lamp->numerical;
  again->setData(whole);
  EXPECT_EQ(again->uid, lamp->uid);
  EXPECT_EQ(again->numIndex(), 3u);
  EXPECT_DOUBLE_EQ(again->Resistance, 3.6);
  EXPECT_EQ(again->label->text(), "10W,6V");
  EXPECT_FALSE(again->isDamage);
  EXPECT_TRUE(again->lamp->visible());

  burn(*lamp);
  g_started.clear();
  const QVariantMap burnt = lamp->getData();
  EXPECT_EQ(burnt.value("isDamage"), true);
  EXPECT_EQ(burnt.value("lampVisible"), false);
  EXPECT_EQ(burnt.value("containsAnimation"), true);
  EXPECT_EQ(burnt.value("animationCurrentFrame"), 9);

  const auto restored = placedLamp();
  restored->numerical = lamp->numerical;
  restored->setData(burnt);
  const int afterRestore = solves(restored.get());
  EXPECT_TRUE(restored->isDamage);
  EXPECT_FALSE(restored->lamp->visible());
  // It burns again, and every sound that started is stopped at once.
  ASSERT_EQ(g_started.size(), 1u);
  ASSERT_TRUE(g_started[0]->channel());
  EXPECT_FALSE(g_started[0]->channel()->isPlaying());
  wait(0.011);
  EXPECT_EQ(solves(restored.get()), afterRestore + 1);  // the deferred re-solve
  wait(0.5);
  EXPECT_TRUE(restored->tisi()->parent());
  EXPECT_EQ(restored->getData().value("isDamage"), true);

  // Repaired, the record it was rebuilt from says whole too.
  restored->repairE();
  EXPECT_EQ(restored->objectData.value("isDamage"), false);
  EXPECT_EQ(restored->objectData.value("uid"), lamp->uid);
}

TEST_F(LampTest, ASnapshotTakenWhileTheBurnPlaysRestoresABurntLamp) {
  // Taken at moments between the burn-out and the hint (10 frames at 30 a second).
  for (const double after : {0.0, 0.011, 0.2, 0.32}) {
    SCOPED_TRACE(after);
    const auto lamp = placedLamp();
    lamp->setWorkPower(lamp->myU * 2);
    wait(after);
    ASSERT_EQ(lamp->tisi()->parent(), nullptr) << "the hint is not up yet";
    const QVariantMap record = lamp->getData();
    EXPECT_EQ(record.value("isDamage"), true);

    const auto restored = placedLamp();
    restored->numerical = lamp->numerical;
    restored->setData(record);
    EXPECT_TRUE(restored->isDamage);
    EXPECT_FALSE(restored->lamp->visible());
    // Later results neither light it nor burn it again, and the hint comes.
    restored->setWorkPower(restored->myU);
    EXPECT_EQ(restored->brightnessFrame(), 0);
    wait(0.5);
    EXPECT_TRUE(restored->tisi()->parent());
    EXPECT_EQ(restored->getData().value("isDamage"), true);
    for (const auto& l : {lamp, restored}) {
      remove(std::dynamic_pointer_cast<kit::DynamicSprite>(l->parent()));
    }
  }
}

TEST_F(LampTest, ABoundHeadShowsTheHolderPictureAndFollowsTheLamp) {
  const auto lamp = placedLamp();
  const auto shell = std::dynamic_pointer_cast<kit::DynamicSprite>(lamp->parent());
  const auto wire = std::make_shared<electest::FramedElecWire>();
  add(wire);
  ASSERT_TRUE(wire->drop(wire->h1_mc, electest::stagePointOf(*lamp, "bposter0")));
  ASSERT_TRUE(wire->drop(wire->h2_mc, electest::stagePointOf(*lamp, "bposter1")));
  EXPECT_EQ(wire->h1_mc->currentFrame(), 5);
  EXPECT_EQ(wire->h2_mc->currentFrame(), 4);
  EXPECT_EQ(wire->h1_mc->alpha(), 1.0);
  EXPECT_EQ(electest::stagePointOf(*lamp, "bposter0"), QPointF(430, 635));
  EXPECT_EQ(electest::stagePointOf(*lamp, "bposter1"), QPointF(584, 635));
  shell->setPosition(100, 300);
  lamp->dragIng();
  EXPECT_EQ(wire->h1_mc->localToGlobal({0, 0}), QPointF(130, 335));
  EXPECT_EQ(wire->h2_mc->localToGlobal({0, 0}), QPointF(284, 335));
}

}  // namespace
