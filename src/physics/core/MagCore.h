#pragma once

#include <QString>
#include <memory>

namespace physics::core {

// The show-current switch of the circuit apparatus: one per process, made by the display root
// for the electricity and electromagnetism editions (or by the first wire that asks). Making it
// registers its two commands: "mag.showElecLine" sets the switch, "mag.onBatteryChanged"
// hands the power accessory's state to the hardware power source.
class MagCore {
 public:
  inline static const QString SHOW_ELEC_LINE = QStringLiteral("mag.showElecLine");
  inline static const QString ON_BATTERY_CHANGED = QStringLiteral("mag.onBatteryChanged");
  // The name the class registry knows it by.
  inline static const QString QUALIFIED_NAME =
      QStringLiteral("cn.com.kivrel.physics.core::MagCore");

  // The first call makes it and registers "mag.showElecLine" and "mag.onBatteryChanged".
  static std::shared_ptr<MagCore> getInstance();
  static bool hasInstance();
  // Forgets the instance; the next getInstance makes and registers again (tests).
  static void resetForTests();

  class Key {
    friend class MagCore;
    Key() = default;
  };
  explicit MagCore(Key);

  // Wires draw their moving current dots only while this is on; on at first.
  bool showElecLine() const { return showElecLine_; }
  void setShowElecLine(bool value) { showElecLine_ = value; }

 private:
  static std::shared_ptr<MagCore>& slot();

  bool showElecLine_ = true;
};

}  // namespace physics::core
