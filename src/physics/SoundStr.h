#pragma once

#include <QString>
#include <QStringList>

namespace physics {

// Sound effect names; each is stored at start from "sounds/" + name + ".mp3", in this order.
class SoundStr {
 public:
  SoundStr() = delete;

  inline static const QString BURN_OUT = QStringLiteral("burnOut");
  inline static const QString LAMP_BURN_OUT = QStringLiteral("lampBurnOut");
  inline static const QString DAO_XIAN_LIAN_JIE = QStringLiteral("dao_xian_lian_jie");
  inline static const QString DELETE_SOUND = QStringLiteral("delete_sound");
  inline static const QString TUO_CHU_DONG_XI = QStringLiteral("tuo_chu_dong_xi");
  inline static const QString XIU_FU = QStringLiteral("xiu_fu");

  // Every effect, in the order they are stored at start.
  static QStringList all() {
    return {BURN_OUT, LAMP_BURN_OUT, DAO_XIAN_LIAN_JIE, DELETE_SOUND, TUO_CHU_DONG_XI, XIU_FU};
  }
};

}  // namespace physics
