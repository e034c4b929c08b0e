/*
 * Supplies the rows that tie class names to the code that makes them. Control normally arrives
 * from ClassRegister::instance(), which hands over its registry while it is still being
 * initialised; the constructor goes the other way and triggers that same filling. Apparatus and
 * panel rows store a closure, so filling the table makes none of those objects; they are made when
 * the registry is asked for them by name. The rows are independent of each other, except that the
 * first of two equal names wins.
 */
#include "physics/utils/ClassRegisterManager.h"

#include "experimentalApparatus/ElecMagnetTool/Ball.h"
#include "experimentalApparatus/ElecMagnetTool/BlackNeedle.h"
#include "experimentalApparatus/ElecMagnetTool/CathodeRayTube.h"
#include "experimentalApparatus/ElecMagnetTool/ConductorWithInsulatingPillarAndMetalFoil.h"
#include "experimentalApparatus/ElecMagnetTool/DengBan.h"
#include "experimentalApparatus/ElecMagnetTool/ElectriMag100cElectri.h"
#include "experimentalApparatus/ElecMagnetTool/ElectriMag50cElectri.h"
#include "experimentalApparatus/ElecMagnetTool/ElectriMotorElectri.h"
#include "experimentalApparatus/ElecMagnetTool/ElectriScope.h"
#include "experimentalApparatus/ElecMagnetTool/ElectromagneticMode.h"
#include "experimentalApparatus/ElecMagnetTool/FixedCharge.h"
#include "experimentalApparatus/ElecMagnetTool/MwetalGauze.h"
#include "experimentalApparatus/ElecMagnetTool/ParallelPlateCondenser.h"
#include "experimentalApparatus/ElecMagnetTool/Fur.h"
#include "experimentalApparatus/ElecMagnetTool/GlassRob.h"
#include "experimentalApparatus/ElecMagnetTool/HandGenerator.h"
#include "experimentalApparatus/ElecMagnetTool/MagnetBar.h"
#include "experimentalApparatus/ElecMagnetTool/MagnetHSBoardElectri.h"
#include "experimentalApparatus/ElecMagnetTool/MagnetHorseShoe.h"
#include "experimentalApparatus/ElecMagnetTool/MagnetNeedle.h"
#include "experimentalApparatus/ElecMagnetTool/PaperClip.h"
#include "experimentalApparatus/ElecMagnetTool/RectCoidElectri.h"
#include "experimentalApparatus/ElecMagnetTool/RedNeedle.h"
#include "experimentalApparatus/ElecMagnetTool/HighVoltagePower.h"
#include "experimentalApparatus/ElecMagnetTool/RubberRod.h"
#include "experimentalApparatus/ElecMagnetTool/SensitivityGalvanometer.h"
#include "experimentalApparatus/ElecMagnetTool/SilkHandKerchief.h"
#include "experimentalApparatus/ElecMagnetTool/SolenoidElectri.h"
#include "experimentalApparatus/ElecMagnetTool/SolenoidalWinding.h"
#include "experimentalApparatus/ElecMagnetTool/SpacedCoil.h"
#include "experimentalApparatus/ElecMagnetTool/SimpleCoilSkin.h"
#include "experimentalApparatus/ElecMagnetTool/Stent.h"
#include "experimentalApparatus/ElecMagnetTool/SupportHaveMagnet.h"
#include "experimentalApparatus/ElecMagnetTool/TwoPoles.h"
#include "experimentalApparatus/ElecMagnetTool/SupportHaveMagnets.h"
#include "experimentalApparatus/ElecMagnetTool/ThreePhaseCoil.h"
#include "experimentalApparatus/ElecMagnetTool/ThreePhaseSupply.h"
#include "experimentalApparatus/ElecMagnetTool/WireRetainingClip.h"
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
#include "experimentalApparatus/StaticElectrySet.h"
#include "experimentalApparatus/Electricity/InlandAmpereMeter.h"
#include "experimentalApparatus/Electricity/UniversalMetre.h"
#include "experimentalApparatus/Electricity/VariableElecTransformator.h"
#include "experimentalApparatus/InlandStaticElectrySet.h"
#include "physics/command/equipment/ElecEquipmentToolTabBarChange.h"
#include "physics/core/MagCore.h"
#include "physics/utils/ClassRegister.h"
#include "physics/view/property/MinPropertySet.h"

namespace physics::utils {

// The reference returned by instance() is dropped, as the call is made for its effect. The first
// use runs registerClasses() on the shared registry, and later managers find it filled.
// registerClasses() must therefore not create a manager, or it would re-enter instance() in the
// middle of its static initialisation.
ClassRegisterManager::ClassRegisterManager() {
  ClassRegister::instance();
}

// Writes only through `registry`, which may be the shared one or a separate ClassRegister. The
// results of the calls are ignored, so a refused row gives no sign: if two rows had the same name,
// the second would be dropped and lookups would keep making the first class. Running this again on
// a filled registry changes nothing, because every name is already taken.
void ClassRegisterManager::registerClasses(ClassRegister& registry) {
  namespace elec = experimentalApparatus::Electricity;
  // Apparatus, by the names toolbox entries and stored records carry.
  // Each under the name it declares (LAB_CLASS_NAME); the registry refuses a class without one.
  registry.registerApparatus<elec::DryBattery>();
  // The key is T::staticQualifiedClassName() and the closure calls std::make_shared<T>(), so a row
  // needs the complete type and a default constructor. Changing the name a class declares changes
  // its key here too, and a stored record with the old name then gets null from createApparatus().
  registry.registerApparatus<elec::ElecLampAndHolder>();
  registry.registerApparatus<elec::ElecPower>();
  registry.registerApparatus<elec::ElecResistance>();
  registry.registerApparatus<elec::ElecSinglePloeSingleThrowSwitch>();
  registry.registerApparatus<elec::ElecSlideRheostat>();
  registry.registerApparatus<elec::ElecWire>();
  // The registry's template compares the type of &T::qualifiedClassName with a member pointer of T
  // itself. For a class that merely inherits the function, that type names the base, so the row
  // does not compile. Without this check such a class would go in under its base's name, and add()
  // would refuse whichever of the two came second.
  registry.registerApparatus<elec::ElecWireRed>();
  registry.registerApparatus<elec::Capacitance>();
  registry.registerApparatus<elec::ElecAmpereMeter>();
  registry.registerApparatus<elec::ElecPowerStudent>();
  registry.registerApparatus<elec::InlandAmpereMeter>();
  registry.registerApparatus<elec::UniversalMetre>();
  registry.registerApparatus<elec::VariableElecTransformator>();

  namespace em = experimentalApparatus::ElecMagnetTool;
  registry.registerApparatus<em::Ball>();
  registry.registerApparatus<em::ConductorWithInsulatingPillarAndMetalFoil>();
  // No include above carries this class's name, nor those of Electrolyte, HollowBallElectroscope,
  // InsulatingFrame, NegativeObject, PositiveCharge and PositiveObject. They arrive through other
  // headers, so an include that matches no row, such as FixedCharge.h, may still be needed.
  registry.registerApparatus<em::CoulombBalance>();
  registry.registerApparatus<em::ElectriScope>();
  registry.registerApparatus<em::Electrolyte>();
  registry.registerApparatus<em::Fur>();
  registry.registerApparatus<em::GlassRob>();
  registry.registerApparatus<em::HollowBallElectroscope>();
  registry.registerApparatus<em::InsulatingFrame>();
  registry.registerApparatus<em::MwetalGauze>();
  registry.registerApparatus<em::NegativeObject>();
  registry.registerApparatus<em::ParallelPlateCondenser>();
  registry.registerApparatus<em::PositiveCharge>();
  registry.registerApparatus<em::PositiveObject>();
  registry.registerApparatus<em::MagnetBar>();
  registry.registerApparatus<em::MagnetHorseShoe>();
  registry.registerApparatus<em::MagnetNeedle>();
  registry.registerApparatus<em::PaperClip>();
  registry.registerApparatus<em::ElectriMag100cElectri>();
  registry.registerApparatus<em::ElectriMag50cElectri>();
  registry.registerApparatus<em::SolenoidalWinding>();
  registry.registerApparatus<em::SpacedCoil>();
  registry.registerApparatus<em::SolenoidElectri>();
  registry.registerApparatus<em::RubberRod>();
  registry.registerApparatus<em::SensitivityGalvanometer>();
  registry.registerApparatus<em::HighVoltagePower>();
  registry.registerApparatus<em::CathodeRayTube>();
  registry.registerApparatus<em::DengBan>();
  registry.registerApparatus<em::RedNeedle>();
  registry.registerApparatus<em::BlackNeedle>();
  registry.registerApparatus<em::SilkHandKerchief>();
  registry.registerApparatus<em::SimpleCoilSkin>();
  registry.registerApparatus<em::Stent>();
  registry.registerApparatus<em::TwoPoles>();
  registry.registerApparatus<em::HandGenerator>();
  registry.registerApparatus<em::ElectriMotorElectri>();
  registry.registerApparatus<em::RectCoidElectri>();
  registry.registerApparatus<em::ElectromagneticMode>();
  registry.registerApparatus<em::ThreePhaseSupply>();
  registry.registerApparatus<em::ThreePhaseCoil>();
  registry.registerApparatus<em::WireRetainingClip>();
  registry.registerApparatus<em::SupportHaveMagnets>();
  registry.registerApparatus<em::MagnetHSBoardElectri>();
  // Lookups compare the whole name, case included, so this entry and SupportHaveMagnets stay
  // separate although they differ by one letter.
  registry.registerApparatus<em::SupportHaveMagnet>();
  // The panel the charged bodies name.
  registry.registerPropertyPanel<experimentalApparatus::StaticElectrySet>(
      em::StaticElectriBC::STATIC_ELECTRY_SET);

  // The toolbox tab command the bench configuration names.
  registry.registerToolboxTabCommand<command::equipment::ElecEquipmentToolTabBarChange>(
      command::equipment::ElecEquipmentToolTabBarChange::QUALIFIED_NAME);

  // Unlike the other rows, this one stores access to a single shared object, so repeated magCore()
  // calls do not make new ones. The lambda puts off getInstance() until the name is asked for,
  // which keeps MagCore's construction out of the registry's own initialisation.
  registry.registerMagCore(core::MagCore::QUALIFIED_NAME,
                           [] { return core::MagCore::getInstance(); });
  // The small panel, by the name an apparatus may give for it.
  registry.registerPropertyPanel<view::property::MinPropertySet>(
      view::property::MinPropertySet::CLASS_NAME);
  // The key is the text passed in; the template still requires the class to declare a name of its
  // own but does not compare the two. Whatever asks for this panel must use the text of this
  // constant. createPropertyPanel() makes a new panel each time, while createApparatus() with the
  // same name logs a line and returns null, because the kind differs.
  registry.registerPropertyPanel<experimentalApparatus::InlandStaticElectrySet>(
      experimentalApparatus::InlandStaticElectrySet::CLASS_NAME);
  // Further apparatus and the property panels they name join this table as they are built.
}

}  // namespace physics::utils
