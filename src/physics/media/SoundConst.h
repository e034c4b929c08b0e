#pragma once

#include <QString>

namespace physics::media {

// Types of "doSoundChanelCommand" and the global effects volume.
class SoundConst {
 public:
  SoundConst() = delete;

  inline static const QString ADD = QStringLiteral("add");
  inline static const QString REMOVE = QStringLiteral("remove");
  inline static const QString SET_MUTE = QStringLiteral("set_mute");

  // 1 sound on, 0 muted; a channel that starts while it is 0 starts muted.
  static int volume;
};

}  // namespace physics::media
