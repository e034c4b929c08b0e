/*
 * Loads an audio file, decodes it to PCM in the background and hands out channels that play it.
 * load() checks the file and calls startDecoding(); decoder signals then feed takeBuffer() until
 * finishDecoding() settles the state as Ready or Failed. Only the first outcome counts, whether it
 * is success, an error, the size limit or the time-out. Channels and callbacks that came early
 * wait in two lists, which finishDecoding() empties, channels first.
 */
#include "platform/sound/Sound.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include "platform/sound/SoundChannel.h"
#include "platform/sound/SoundEffects.h"

namespace platform::sound {

namespace {

bool looksLikeAudio(const QByteArray& head) {
  if (head.startsWith("ID3")) return true;  // mp3 with a tag
  // An mp3 frame opens with eleven set bits: FF FB passes because FB & E0 is E0.
  if (head.size() >= 2 && uchar(head[0]) == 0xFF && (uchar(head[1]) & 0xE0) == 0xE0) {
    return true;  // an mp3 frame header
  }
  if (head.startsWith("RIFF") && head.mid(8, 4) == "WAVE") return true;
  return head.startsWith("OggS") || head.startsWith("fLaC");
}

}  // namespace

Sound::Sound(Key, QString path) : path_(std::move(path)) {}

Sound::~Sound() {
  if (decoder_) decoder_->disconnect();
}

Sound::LoadResult Sound::load(const QString& path) {
  const QFileInfo info(path);
  if (path.isEmpty() || !info.isFile()) return {nullptr, QStringLiteral("no file: ") + path};
  if (info.size() == 0) return {nullptr, QStringLiteral("empty file: ") + path};
  if (info.size() > kMaxFileBytes) return {nullptr, QStringLiteral("file too large: ") + path};
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {nullptr, file.errorString()};
  // Twelve bytes are enough for the longest test, RIFF with WAVE at offset 8.
  if (!looksLikeAudio(file.read(12))) return {nullptr, QStringLiteral("not audio: ") + path};
  file.close();

  // The sound must be owned by a shared_ptr before decoding starts, since startDecoding() calls
  // weak_from_this().
  auto sound = std::make_shared<Sound>(Key(), path);
  sound->startDecoding();
  if (sound->state_ == State::Failed) return {nullptr, sound->error_};
  return {sound, {}};
}

void Sound::startDecoding() {
  SoundEffects& effects = SoundEffects::instance();
  decoder_ = io::makeLater<QAudioDecoder>();
  // The state is set directly here, as nobody can be waiting yet: load() has not handed the sound
  // out.
  if (!decoder_->isSupported()) {
    state_ = State::Failed;
    error_ = QStringLiteral("no audio decoder on this system");
    decoder_.reset();
    return;
  }
  decoder_->setAudioFormat(effects.decodeFormat());
  decoder_->setSource(QUrl::fromLocalFile(path_));

  // The handlers hold the sound weakly, so a running decoder or the pending time-out does not keep
  // an abandoned sound alive.
  const std::weak_ptr<Sound> weak = weak_from_this();
  QAudioDecoder* decoder = decoder_.get();
  QObject::connect(decoder, &QAudioDecoder::bufferReady, decoder, [weak, decoder] {
    if (auto self = weak.lock()) self->takeBuffer(decoder->read());
  });
  QObject::connect(decoder, &QAudioDecoder::finished, decoder, [weak] {
    if (auto self = weak.lock()) self->finishDecoding(true, {});
  });
  QObject::connect(decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), decoder,
                   [weak, decoder](QAudioDecoder::Error) {
                     if (auto self = weak.lock())
                       self->finishDecoding(false, decoder->errorString());
                   });
  // Some back ends report nothing at all for a file they cannot read.
  effects.schedule(effects.decodeTimeoutMs(), [weak] {
    // Harmless after a normal finish, because finishDecoding() returns at once when the state is
    // no longer Decoding.
    if (auto self = weak.lock()) self->finishDecoding(false, QStringLiteral("decoding timed out"));
  });
  decoder->start();
}

void Sound::takeBuffer(const QAudioBuffer& buffer) {
  if (state_ != State::Decoding || !buffer.isValid()) return;
  // The first valid buffer fixes the format; later buffers in another format are skipped, since
  // mixed samples could not be played as one block.
  if (!format_.isValid()) format_ = buffer.format();
  if (buffer.format() != format_) return;
  if (pcm_.size() + buffer.byteCount() > kMaxPcmBytes) {
    finishDecoding(false, QStringLiteral("sound too long"));
    return;
  }
  pcm_.append(buffer.constData<char>(), buffer.byteCount());
}

void Sound::finishDecoding(bool ok, const QString& error) {
  if (state_ != State::Decoding) return;
  // A decoder may finish without delivering a single usable buffer, and that counts as a failure.
  if (ok && (pcm_.isEmpty() || !format_.isValid())) {
    ok = false;
    error_ = QStringLiteral("no audio in ") + path_;
  } else {
    error_ = error;
  }
  state_ = ok ? State::Ready : State::Failed;
  if (ok) {
    // durationForBytes gives microseconds: 1500000 becomes 1500 ms.
    durationMs_ = double(format_.durationForBytes(qint32(pcm_.size()))) / 1000.0;
  } else {
    pcm_.clear();
  }
  if (decoder_) {
    // Disconnected before stop() so that stopping cannot signal back into this object. This often
    // runs inside one of the decoder's own signals, hence the deferred deletion chosen with
    // makeLater.
    decoder_->disconnect();
    decoder_->stop();
    decoder_.reset();
  }

  // Keep this alive while callers react: one of them may drop the last reference.
  const auto self = shared_from_this();
  // Both lists are moved out before anyone is told, so a reaction that calls back into this sound
  // cannot disturb the loops.
  auto channels = std::move(waitingChannels_);
  waitingChannels_.clear();
  for (const auto& weak : channels) {
    if (auto channel = weak.lock()) channel->soundDecoded();
  }
  auto waiters = std::move(waiters_);
  waiters_.clear();
  for (auto& [owner, fn] : waiters) {
    if (fn && io::isOwnerAlive(owner)) fn(ok);
  }
}

std::shared_ptr<SoundChannel> Sound::play(double startTimeMs, int loops) {
  // A failed sound gives null. Otherwise a negative start becomes 0 and a loop count below 1
  // becomes 1, and a sound still decoding returns a channel that begins later.
  if (state_ == State::Failed) return nullptr;
  auto channel = std::make_shared<SoundChannel>(SoundChannel::Key(), shared_from_this(),
                                                std::max(0.0, startTimeMs), std::max(1, loops));
  SoundEffects::instance().addActive(channel);
  if (state_ == State::Ready) {
    channel->begin();
  } else {
    waitingChannels_.push_back(channel);
  }
  return channel;
}

void Sound::whenDecoded(io::Owner owner, std::function<void(bool ok)> fn) {
  if (state_ == State::Decoding) {
    waiters_.emplace_back(std::move(owner), std::move(fn));
    return;
  }
  const bool ok = state_ == State::Ready;
  // The outcome is already known, but it is still delivered through the scheduler rather than
  // inside this call.
  SoundEffects::instance().schedule(0, [owner = std::move(owner), fn = std::move(fn), ok] {
    if (fn && io::isOwnerAlive(owner)) fn(ok);
  });
}

}  // namespace platform::sound
