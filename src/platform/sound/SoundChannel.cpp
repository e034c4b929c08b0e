/*
 * Plays one sound on the output device, or only keeps its timing where it can't be heard. A
 * channel leaves Waiting through begin(), which lets a QAudioSink pull from a PcmSource, or
 * through beginSilent(), which just schedules the end. Both paths lead to finish(), and the Ended
 * state makes later triggers return at once.
 */
#include "platform/sound/SoundChannel.h"

#include <QAudioSink>
#include <QMediaDevices>
#include <algorithm>
#include <cmath>

#include "platform/sound/PcmSource.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundEffects.h"

namespace platform::sound {

namespace {

// A device that stalls must not keep a channel open for ever.
constexpr int kDeviceGraceMs = 1000;

}  // namespace

SoundChannel::SoundChannel(Key, std::shared_ptr<Sound> sound, double startTimeMs, int plays)
    : sound_(std::move(sound)), startTimeMs_(startTimeMs), plays_(plays) {}

SoundChannel::~SoundChannel() {
  if (sink_) {
    sink_->disconnect();
    sink_->stop();
  }
}

// Each play counts from the start offset: a 1500 ms sound started at 500 with 2 plays lasts 2000
// ms. An undecoded sound gives 0, as does an offset past the end.
double SoundChannel::playLengthMs() const {
  if (!sound_ || sound_->durationMs() < 0) return 0;
  return std::max(0.0, sound_->durationMs() - startTimeMs_) * plays_;
}

void SoundChannel::setVolume(double volume) {
  // std::clamp would let NaN through, so NaN and infinities become 0 first.
  volume_ = std::clamp(std::isfinite(volume) ? volume : 0.0, 0.0, 1.0);
  if (sink_) sink_->setVolume(volume_);
}

void SoundChannel::onEnd(io::Owner owner, std::function<void()> fn) {
  if (state_ == State::Ended) return;
  endCallbacks_.emplace_back(std::move(owner), std::move(fn));
}

void SoundChannel::soundDecoded() {
  if (state_ != State::Waiting) return;
  if (sound_->state() == Sound::State::Ready) {
    begin();
  } else {
    // The sound turned out unplayable: the channel ends as an empty sound would.
    beginSilent(0);
  }
}

void SoundChannel::begin() {
  if (state_ != State::Waiting) return;
  const double length = playLengthMs();
  SoundEffects& effects = SoundEffects::instance();
  if (length <= 0 || !effects.hasOutputDevice()) {
    beginSilent(length);
    return;
  }
  const QAudioFormat format = sound_->format();
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (!device.isFormatSupported(format)) {
    beginSilent(length);
    return;
  }
  state_ = State::Playing;
  // Qt counts durations in microseconds: 250 ms is 250000, or byte 44100 for 16-bit stereo at
  // 44100 Hz.
  const qint64 startByte = format.bytesForDuration(qint64(startTimeMs_ * 1000.0));
  source_ = io::makeLater<PcmSource>(sound_->pcm(), startByte, plays_);
  source_->open(QIODevice::ReadOnly);
  sink_ = io::makeLater<QAudioSink>(device, format);
  sink_->setVolume(volume_);

  const std::weak_ptr<SoundChannel> weak = weak_from_this();
  QAudioSink* sink = sink_.get();
  // The weak pointer keeps the connection from prolonging the channel's life. Idle alone may be a
  // passing underrun, so it ends the channel only when the source is at its end.
  QObject::connect(sink, &QAudioSink::stateChanged, sink, [weak, sink](QAudio::State s) {
    auto self = weak.lock();
    if (!self || self->state_ != State::Playing) return;
    const bool drained = s == QAudio::IdleState && self->source_ && self->source_->atEnd();
    const bool failed = s == QAudio::StoppedState && sink->error() != QAudio::NoError;
    if (drained || failed) self->finish();
  });
  sink->start(source_.get());
  if (sink->error() != QAudio::NoError) {
    // The device refused: go on silently for the rest of the length.
    release();
    state_ = State::Waiting;
    beginSilent(length);
    return;
  }
  // Backstop for a sink that never reports its end: a 2000 ms channel is finished at 3000 ms at
  // the latest.
  effects.schedule(int(std::ceil(length)) + kDeviceGraceMs, [weak] {
    if (auto self = weak.lock()) self->finish();
  });
}

void SoundChannel::beginSilent(double lengthMs) {
  if (state_ == State::Ended) return;
  state_ = State::Playing;
  silent_ = true;
  const std::weak_ptr<SoundChannel> weak = weak_from_this();
  // With the default timer even length 0 ends from the event loop, so a caller can still register
  // onEnd() first.
  SoundEffects::instance().schedule(int(std::ceil(lengthMs)), [weak] {
    if (auto self = weak.lock()) self->finish();
  });
}

void SoundChannel::release() {
  if (sink_) {
    // Disconnecting first keeps stop() from re-entering the state handler; the source goes last
    // because the sink reads from it.
    sink_->disconnect();
    sink_->stop();
  }
  sink_.reset();
  source_.reset();
}

void SoundChannel::stop() {
  if (state_ == State::Ended) return;
  const auto self = shared_from_this();
  abandon();
  SoundEffects::instance().removeActive(this);
}

// Leaves the active list alone; stop() removes the entry itself.
void SoundChannel::abandon() {
  state_ = State::Ended;
  release();
  endCallbacks_.clear();
}

void SoundChannel::finish() {
  if (state_ == State::Ended) return;
  // Keep this alive to the end of the call: leaving the active list may drop the last reference.
  const auto self = shared_from_this();
  state_ = State::Ended;
  release();
  // Moved out so that callbacks run on a local list, after the channel has left the active one.
  // Each owner is checked just before its call, as an earlier callback may have destroyed it.
  auto callbacks = std::move(endCallbacks_);
  endCallbacks_.clear();
  SoundEffects::instance().removeActive(this);
  for (auto& [owner, fn] : callbacks) {
    if (fn && io::isOwnerAlive(owner)) fn();
  }
}

}  // namespace platform::sound
