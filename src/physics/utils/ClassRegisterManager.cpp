#include "physics/utils/ClassRegisterManager.h"

#include "experimentalApparatus/Electricity/Capacitance.h"
#include "experimentalApparatus/Electricity/DryBattery.h"
#include "experimentalApparatus/Electricity/ElecAmpereMeter.h"
#include "experimentalApparatus/Electricity/ElecLampAndHolder.h"
#include "experimentalApparatus/Electricity/ElecPower.h"
#include "experimentalApparatus/Electricity/ElecPowerStudent.h"
#include "experimentalApparatus/Electricity/ElecResistance.h"
#include "experimentalApparatus/Electricity/ElecSinglePloeSingleThrowSwitch.h"
#include "experimentalApparatus/Electricity/ElecSlideRheostat.h"
#include "experimentalApparatus/Electricity/ElecWire.h"
#include "experimentalApparatus/Electricity/ElecWireRed.h"
#include "experimentalApparatus/Electricity/InlandAmpereMeter.h"
#include "experimentalApparatus/Electricity/UniversalMetre.h"
#include "experimentalApparatus/Electricity/VariableElecTransformator.h"
#include "experimentalApparatus/InlandStaticElectrySet.h"
#include "physics/command/equipment/ElecEquipmentToolTabBarChange.h"
#include "physics/core/MagCore.h"
#include "physics/utils/ClassRegister.h"
#include "physics/view/property/MinPropertySet.h"

namespace physics::utils {

namespace {

const QString kElectricity = QStringLiteral("experimentalApparatus.Electricity::");

}  // namespace

ClassRegisterManager::ClassRegisterManager() {
  ClassRegister::instance();
}

void ClassRegisterManager::registerClasses(ClassRegister& registry) {
  namespace elec = experimentalApparatus::Electricity;
  // Apparatus, by the names toolbox entries and stored records carry.
  registry.registerApparatus<elec::Capacitance>(kElectricity + QStringLiteral("Capacitance"));
  registry.registerApparatus<elec::DryBattery>(kElectricity + QStringLiteral("DryBattery"));
  registry.registerApparatus<elec::ElecAmpereMeter>(kElectricity +
                                                    QStringLiteral("ElecAmpereMeter"));
  registry.registerApparatus<elec::ElecLampAndHolder>(kElectricity +
                                                      QStringLiteral("ElecLampAndHolder"));
  registry.registerApparatus<elec::ElecPower>(kElectricity + QStringLiteral("ElecPower"));
  registry.registerApparatus<elec::ElecPowerStudent>(kElectricity +
                                                     QStringLiteral("ElecPowerStudent"));
  registry.registerApparatus<elec::ElecResistance>(kElectricity + QStringLiteral("ElecResistance"));
  registry.registerApparatus<elec::ElecSinglePloeSingleThrowSwitch>(
      kElectricity + QStringLiteral("ElecSinglePloeSingleThrowSwitch"));
  registry.registerApparatus<elec::ElecSlideRheostat>(kElectricity +
                                                      QStringLiteral("ElecSlideRheostat"));
  registry.registerApparatus<elec::ElecWire>(kElectricity + QStringLiteral("ElecWire"));
  registry.registerApparatus<elec::ElecWireRed>(kElectricity + QStringLiteral("ElecWireRed"));
  registry.registerApparatus<elec::InlandAmpereMeter>(kElectricity +
                                                      QStringLiteral("InlandAmpereMeter"));
  registry.registerApparatus<elec::UniversalMetre>(kElectricity + QStringLiteral("UniversalMetre"));
  registry.registerApparatus<elec::VariableElecTransformator>(
      kElectricity + QStringLiteral("VariableElecTransformator"));

  // The toolbox tab command the bench configuration names.
  registry.registerToolboxTabCommand<command::equipment::ElecEquipmentToolTabBarChange>(
      command::equipment::ElecEquipmentToolTabBarChange::QUALIFIED_NAME);

  registry.registerMagCore(core::MagCore::QUALIFIED_NAME,
                           [] { return core::MagCore::getInstance(); });
  // The small panel, by the name an apparatus may give for it.
  registry.registerPropertyPanel<view::property::MinPropertySet>(
      view::property::MinPropertySet::CLASS_NAME);
  registry.registerPropertyPanel<experimentalApparatus::InlandStaticElectrySet>(
      experimentalApparatus::InlandStaticElectrySet::CLASS_NAME);
  // Further apparatus and the property panels they name join this table as they are built.
}

}  // namespace physics::utils
