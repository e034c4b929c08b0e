#include "platform/sound/SoundEffects.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMediaDevices>
#include <QTimer>

#include "platform/io/AppSettings.h"
#include "platform/sound/SoundChannel.h"

namespace platform::sound {

namespace {

std::unique_ptr<SoundEffects>& holder() {
  static std::unique_ptr<SoundEffects> effects;
  return effects;
}

}  // namespace

void SoundEffects::prepareBackend() {
#ifdef Q_OS_LINUX
  // Debian's GStreamer back end cannot decode mp3 without extra plugins and then never reports
  // an end; the FFmpeg one decodes everything the effects use.
  static bool done = false;
  if (done) return;
  done = true;
  if (!qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) return;
  const QString plugin = QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                         QStringLiteral("/multimedia/libffmpegmediaplugin.so");
  if (QFileInfo::exists(plugin)) qputenv("QT_MEDIA_BACKEND", "ffmpeg");
#endif
}

SoundEffects& SoundEffects::instance() {
  auto& effects = holder();
  if (!effects) {
    prepareBackend();
    effects = std::make_unique<SoundEffects>(Key());
    // Audio sinks must be released before the application object goes.
    qAddPostRoutine(&SoundEffects::destroyInstance);
  }
  return *effects;
}

void SoundEffects::destroyInstance() {
  holder().reset();
}

SoundEffects::SoundEffects(Key) : timerContext_(std::make_unique<QObject>()) {
  resetScheduler();
}

SoundEffects::~SoundEffects() {
  // Channels end without callbacks: nobody is left to hear them.
  auto active = std::move(active_);
  active_.clear();
  for (auto& channel : active) channel->abandon();
}

bool SoundEffects::hasOutputDevice() const {
  if (forceSilent_ || io::AppSettings::value(QString::fromLatin1(kSilentKey)).toBool()) {
    return false;
  }
  return !QMediaDevices::defaultAudioOutput().isNull();
}

void SoundEffects::resetScheduler() {
  QObject* context = timerContext_.get();
  scheduler_ = [context](int delayMs, std::function<void()> fn) {
    QTimer::singleShot(std::max(0, delayMs), context, std::move(fn));
  };
}

void SoundEffects::schedule(int delayMs, std::function<void()> fn) {
  if (scheduler_) scheduler_(delayMs, std::move(fn));
}

QAudioFormat SoundEffects::decodeFormat() const {
  QAudioFormat format;
  format.setSampleRate(44100);
  format.setChannelCount(2);
  format.setSampleFormat(QAudioFormat::Int16);
  if (!hasOutputDevice()) return format;
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isFormatSupported(format)) return format;
  return device.preferredFormat();
}

void SoundEffects::stopAll() {
  // Ending a channel removes it from the list; work on a copy.
  const auto channels = active_;
  for (const auto& channel : channels) channel->finish();
}

void SoundEffects::addActive(std::shared_ptr<SoundChannel> channel) {
  active_.push_back(std::move(channel));
}

void SoundEffects::removeActive(const SoundChannel* channel) {
  std::erase_if(active_, [channel](const auto& c) { return c.get() == channel; });
}

}  // namespace platform::sound
