#pragma once

#include <QString>

namespace physics {

// Keys under which texture atlases and bitmap fonts are registered with the resource manager.
// Apparatus register their own atlas under these keys; the first registration of a key wins.
class TextureStr {
 public:
  TextureStr() = delete;

  inline static const QString SYSTEM_FONT = QStringLiteral("SYSTEM_FONT");
  inline static const QString TEXTURE_ATLAS1 = QStringLiteral("textureAtlas1");
  inline static const QString COMMON_ATLAS = QStringLiteral("commonAtlas");

  inline static const QString BASE_ELECTRICITY = QStringLiteral("BASE_ELECTRICITY");
  // Also the classTypeId by which the bench recognises a wire.
  inline static const QString ELEC_WIRE = QStringLiteral("ELEC_WIRE");
  inline static const QString ELEC_DRY_BATTERY = QStringLiteral("ELEC_DRY_BATTERY");
  inline static const QString ELEC_POWER = QStringLiteral("ELEC_POWER");
  inline static const QString ELEC_POWERSTUDENT = QStringLiteral("ELEC_POWERSTUDENT");
  // Shared by the needle ammeter and the sensitive galvanometer.
  inline static const QString ELEC_ELECAMPEREMETER = QStringLiteral("ELEC_ELECAMPEREMETER");
  inline static const QString INLAND_AMPERE_METER = QStringLiteral("InlandAmpereMeter");
  inline static const QString UNIVERSAL_METRE = QStringLiteral("UNIVERSAL_METRE");
  inline static const QString ELEC_RESISTANCE = QStringLiteral("ELEC_RESISTANCE");
  inline static const QString ELEC_SINGLEPLOESINGLETHROWSWITCH =
      QStringLiteral("ELEC_SINGLEPLOESINGLETHROWSWITCH");
  inline static const QString ELEC_SLIDERHEOSTAT = QStringLiteral("ELEC_SLIDERHEOSTAT");
  inline static const QString CAPACITANCE = QStringLiteral("CAPACITANCE");
  inline static const QString VARIABLE_ELEC_TRANSFORMATOR =
      QStringLiteral("VARIABLE_ELEC_TRANSFORMATOR");

  inline static const QString ELEC_TROMAGNETICMODE = QStringLiteral("ELEC_TROMAGNETICMODE");
  inline static const QString MAGNET_HS_BOARD_ELECTRI = QStringLiteral("MAGNET_HS_BOARD_ELECTRI");
  inline static const QString WIRE_RETAINING_CLIP = QStringLiteral("WIRE_RETAINING_CLIP");
  inline static const QString MAGNET_BAR = QStringLiteral("MAGNET_BAR");
  inline static const QString RECT_COID_ELECTRI = QStringLiteral("RECT_COID_ELECTRI");
  inline static const QString HIGH_VOLTAGE_POWER = QStringLiteral("HIGH_VOLTAGE_POWER");
  inline static const QString HAND_GENERATOR = QStringLiteral("HAND_GENERATOR");
  inline static const QString VDR_PAPERCLIP = QStringLiteral("VDR_PAPERCLIP");
  // Also a class name in the bench's depth tiers.
  inline static const QString SUPPORT_HAVE_MAGNET = QStringLiteral("SupportHaveMagnet");
  inline static const QString SUPPORT_HAVE_MAGNETS = QStringLiteral("SUPPORT_HAVE_MAGNETS");
  inline static const QString SIMPLE_COIL_SKIN = QStringLiteral("SimpleCoilSkin");
  inline static const QString THREE_PHASECOIL = QStringLiteral("THREE_PHASECOIL");
  inline static const QString THREE_PHASESUPPLY = QStringLiteral("THREE_PHASESUPPLY");
};

}  // namespace physics
