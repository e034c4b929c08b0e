/*
 * Supplies the toolbox document as an XML tree, from a replacement file if a usable one exists and
 * otherwise from the text compiled in here. The first EXPERIMENT_XML call runs load, which passes
 * the file's bytes to decodeExternal; that unwraps them layer by layer and answers a document or
 * an error text. An error is logged, shown on the stage and followed by the built-in document. Two
 * function-local slots hold the shared state: the loaded document and a weak reference to the
 * error box. The box can appear only if the stage is set before that first call.
 */
#include "physics/model/ToolboxDocument.h"

#include <QColor>
#include <QDebug>
#include <QStringDecoder>
#include <optional>

#include "physics/AppStr.h"
#include "platform/data/Amf3Reader.h"
#include "platform/data/AmfObject.h"
#include "platform/data/AmfValue.h"
#include "platform/data/Base64.h"
#include "platform/data/ClassAliasRegistry.h"
#include "platform/data/Zlib.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/io/AppPaths.h"
#include "platform/io/File.h"
#include "platform/io/XmlReader.h"

namespace physics::model {

using platform::io::XmlNode;

namespace {

// Element names pick the tab: free = Basic, paid = Senior, assist = Assist.
const char kBuiltInXml[] = R"(<?xml version="1.0" encoding="utf-8"?>
<root>
  <menu name="DIduvi" ename="VE Zederuzuvo Dar">
    <free id="1" sortId="1" name="银色导线" ename="   Silver wire" icon="wire" definitionName="experimentalApparatus.Electricity::ElecWire"/>
    <free id="2" sortId="2" name="红色导线" ename="Red Wire" icon="red_wire" definitionName="experimentalApparatus.Electricity::ElecWireRed"/>
    <free id="3" sortId="3" name="灯泡" ename=" Bulb" icon="elec_lamp_and_holder" definitionName="experimentalApparatus.Electricity::ElecLampAndHolder"/>
    <free id="4" sortId="7" name="开关" ename=" Switch" icon="switch" definitionName="experimentalApparatus.Electricity::ElecSinglePloeSingleThrowSwitch"/>
    <free id="5" sortId="5" name="干电池" ename="  Battery" icon="dry_cell" definitionName="experimentalApparatus.Electricity::DryBattery"/>
    <free id="6" sortId="6" name="电池组" ename="   Battery Packs" icon="battery_holder" definitionName="experimentalApparatus.Electricity::BatteryHolder"/>
    <free id="7" sortId="8" name="双掷开关" ename="  SPDT Switch" icon="spdt_switch" definitionName="experimentalApparatus.Electricity::ElecSinglePloeDoubleThrowSwitch"/>
    <paid id="8" sortId="21" name="蓄电池" ename="Storage Battery" icon="battery" definitionName="experimentalApparatus.Electricity::Battery"/>
    <paid id="9" sortId="13" name="滑动变阻器" ename="Sliding Rheostat" icon="potentiometer" definitionName="experimentalApparatus.Electricity::ElecSlideRheostat"/>
    <paid id="10" sortId="11" name="电流表" ename="  Ammeter" icon="ammeter" definitionName="experimentalApparatus.Electricity::ElecAmpereMeter"/>
    <paid id="11" sortId="12" name="电压表" ename="  Voltmeter" icon="voltmeter" definitionName="experimentalApparatus.Electricity::ElecVoltmeter"/>
    <paid id="12" sortId="17" name="学生电源" ename="   Student Power" icon="power" definitionName="experimentalApparatus.Electricity::ElecPowerStudent"/>
    <free id="13" sortId="9" name="电阻器" ename="  Resistance" icon="resistance" definitionName="experimentalApparatus.Electricity::ElecResistance"/>
    <free id="14" sortId="10" name="二极管" ename="Diode" icon="diode" definitionName="experimentalApparatus.Electricity::ElecTwo"/>
    <paid id="15" sortId="14" name="电容器" ename="   Capacitor" icon="capacitance" definitionName="experimentalApparatus.Electricity::Capacitance"/>
    <paid id="27" sortId="15" name="可拆变压器" ename="   Transformer" icon="transformer" definitionName="experimentalApparatus.Electricity::VariableElecTransformator"/>
    <paid id="16" sortId="35" name="欧洲电能表" ename="  EurMeter" icon="euro_meter" definitionName="experimentalApparatus.Electricity::ElecEnergyEURO"/>
    <paid id="17" sortId="36" name="美国电能表" ename="USMeter" icon="USA_meter" definitionName="experimentalApparatus.Electricity::ElecEnergyUSA"/>
    <paid id="18" sortId="19" name="或门集成电路" ename="   OR Gate IC" icon="or_gate" definitionName="experimentalApparatus.Electricity::ElecOr"/>
    <paid id="19" sortId="20" name="与门集成电路" ename="   AND Gate IC" icon="and_gate" definitionName="experimentalApparatus.Electricity::ElecAnd"/>
    <paid id="20" sortId="18" name="数字多用电表" ename="  Multimeter" icon="multimeter" definitionName="experimentalApparatus.Electricity::UniversalMetre"/>
    <free id="21" sortId="4" name="蓝色导线" ename="  Blue Wire" icon="blue_wire" definitionName="experimentalApparatus.Electricity::ElecWireBlue"/>
    <paid id="25" sortId="10" name="国标电流表" ename="   GB Ammeter" icon="inland_ampere_meter" definitionName="experimentalApparatus.Electricity::InlandAmpereMeter"/>
    <paid id="26" sortId="10.5" name="国标电压表" ename="   GB Voltmeter" icon="inland_voltmeter" definitionName="experimentalApparatus.Electricity::InlandVoltmeter"/>
    <paid id="148" sortId="14.5" name="国标电能表" ename="EurMeter" icon="elecEnergy4" definitionName="experimentalApparatus.Electricity::ElecEnergy4"/>
    <free id="151" sortId="22" name="玻璃棒" ename="Glass Rod" icon="glass_rod" definitionName="experimentalApparatus.ElecMagnetTool::GlassRob"/>
    <free id="152" sortId="23" name="丝绸" ename="Silk" icon="silk" definitionName="experimentalApparatus.ElecMagnetTool::SilkHandKerchief"/>
    <free id="153" sortId="24" name="橡胶棒" ename="Rubber Rod" icon="rubber_rod" definitionName="experimentalApparatus.ElecMagnetTool::RubberRod"/>
    <free id="154" sortId="25" name="毛皮" ename="Fur" icon="fur" definitionName="experimentalApparatus.ElecMagnetTool::Fur"/>
    <free id="155" sortId="26" name="通草球" ename="Pith Ball" icon="pith_ball" definitionName="experimentalApparatus.ElecMagnetTool::Ball"/>
    <paid id="156" sortId="37" name="带绝缘柱的导体" ename="Conductors on Insulating Stands" icon="induction_conductors" definitionName="experimentalApparatus.ElecMagnetTool::ConductorWithInsulatingPillarAndMetalFoil"/>
    <paid id="171" sortId="38" name="指针验电器" ename="Pointer Electroscope" icon="pointer_electroscope" definitionName="experimentalApparatus.ElecMagnetTool::ElectriScope"/>
    <free id="172" sortId="27" name="验电器" ename="Leaf Electroscope" icon="leaf_electroscope" definitionName="experimentalApparatus.ElecMagnetTool::HollowBallElectroscope"/>
    <paid id="173" sortId="39" name="库仑扭秤" ename="Coulomb Balance" icon="coulomb_balance" definitionName="experimentalApparatus.ElecMagnetTool::CoulombBalance"/>
    <assist id="174" sortId="2" name="绝缘支架" ename="Insulating Holder" icon="insulating_frame" definitionName="experimentalApparatus.ElecMagnetTool::InsulatingFrame"/>
    <free id="175" sortId="28" name="带正电物体" ename="Positive Body" icon="positive_object" definitionName="experimentalApparatus.ElecMagnetTool::PositiveObject"/>
    <free id="176" sortId="29" name="带负电物体" ename="Negative Body" icon="negative_object" definitionName="experimentalApparatus.ElecMagnetTool::NegativeObject"/>
    <paid id="177" sortId="40" name="正电荷" ename="Positive Charge" icon="positive_charge" definitionName="experimentalApparatus.ElecMagnetTool::PositiveCharge"/>
    <paid id="178" sortId="41" name="金属网罩" ename="Metal Gauze Cage" icon="metal_gauze" definitionName="experimentalApparatus.ElecMagnetTool::MwetalGauze"/>
    <paid id="179" sortId="42" name="平行板电容器" ename="Parallel-Plate Capacitor" icon="parallel_plate_capacitor" definitionName="experimentalApparatus.ElecMagnetTool::ParallelPlateCondenser"/>
    <assist id="180" sortId="3" name="电介质" ename="Dielectric Slab" icon="dielectric_slab" definitionName="experimentalApparatus.ElecMagnetTool::Electrolyte"/>
    <free id="158" sortId="30" name="条形磁铁" ename="Bar Magnet" icon="magnet_bar" definitionName="experimentalApparatus.ElecMagnetTool::MagnetBar"/>
    <free id="159" sortId="31" name="蹄形磁铁" ename="Horseshoe Magnet" icon="magnet_horseshoe" definitionName="experimentalApparatus.ElecMagnetTool::MagnetHorseShoe"/>
    <free id="160" sortId="32" name="小磁针" ename="Compass" icon="compass" definitionName="experimentalApparatus.ElecMagnetTool::MagnetNeedle"/>
    <free id="161" sortId="33" name="回形针" ename="Paper Clip" icon="paper_clip" definitionName="experimentalApparatus.ElecMagnetTool::PaperClip"/>
    <free id="110" sortId="110" name="100匝电磁铁" ename="100-Turn Electromagnet" icon="electromagnet_100" definitionName="experimentalApparatus.ElecMagnetTool::ElectriMag100cElectri"/>
    <free id="111" sortId="111" name="50匝电磁铁" ename="50-Turn Electromagnet" icon="electromagnet_50" definitionName="experimentalApparatus.ElecMagnetTool::ElectriMag50cElectri"/>
    <free id="112" sortId="112" name="通电螺线管" ename="Solenoid" icon="solenoid" definitionName="experimentalApparatus.ElecMagnetTool::SolenoidalWinding"/>
    <paid id="113" sortId="113" name="大线圈" ename="Large Coil" icon="coil_big" definitionName="experimentalApparatus.ElecMagnetTool::SpacedCoil"/>
    <paid id="114" sortId="114" name="小线圈" ename="Small Coil" icon="coil_small" definitionName="experimentalApparatus.ElecMagnetTool::SolenoidElectri"/>
    <paid id="181" sortId="43" name="灵敏电流计" ename="Sensitive Galvanometer" icon="galvanometer" definitionName="experimentalApparatus.ElecMagnetTool::SensitivityGalvanometer"/>
    <paid id="182" sortId="44" name="高压电源" ename="High-Voltage Supply" icon="high_voltage_power" definitionName="experimentalApparatus.vdrMagnetic::HighVoltagePower"/>
    <paid id="183" sortId="45" name="阴极射线管" ename="Cathode-Ray Tube" icon="cathode_ray_tube" definitionName="experimentalApparatus.ElecMagnetTool::CathodeRayTube"/>
    <paid id="100" sortId="100" name="等势线描绘板" ename="Equipotential Board" icon="equipotential_board" definitionName="experimentalApparatus.ElecMagnetTool::DengBan"/>
    <paid id="120" sortId="120" name="自感线圈" ename="Self-Induction Coil" icon="self_induction_coil" definitionName="experimentalApparatus.ElecMagnetTool::SimpleCoilSkin"/>
    <paid id="130" sortId="130" name="导体切割磁感线" ename="Rod Between Two Poles" icon="two_poles" definitionName="experimentalApparatus.ElecMagnetTool::TwoPoles"/>
    <paid id="131" sortId="131" name="手摇发电机" ename="Hand Generator" icon="hand_generator" definitionName="experimentalApparatus.ElecMagnetTool::HandGenerator"/>
    <paid id="132" sortId="132" name="直流电动机模型" ename="DC Motor Model" icon="electric_motor" definitionName="experimentalApparatus.ElecMagnetTool::ElectriMotorElectri"/>
    <paid id="133" sortId="133" name="通电矩形线圈" ename="Rectangular Coil in a Field" icon="rect_coil" definitionName="experimentalApparatus.ElecMagnetTool::RectCoidElectri"/>
    <paid id="134" sortId="134" name="通电导体摆动" ename="Swinging Conductor" icon="swinging_conductor" definitionName="experimentalApparatus.ElecMagnetTool::ElectromagneticMode"/>
    <paid id="135" sortId="135" name="导轨滚动导体" ename="Rolling Conductor on Rails" icon="rolling_conductor" definitionName="experimentalApparatus.ElecMagnetTool::MagnetHSBoardElectri"/>
    <paid id="136" sortId="136" name="悬挂导体受力" ename="Hanging Conductor in a Field" icon="hanging_conductor" definitionName="experimentalApparatus.ElecMagnetTool::SupportHaveMagnet"/>
    <paid id="140" sortId="140" name="三相电源" ename="Three-Phase Supply" icon="three_phase_supply" definitionName="experimentalApparatus.ElecMagnetTool::ThreePhaseSupply"/>
    <paid id="141" sortId="141" name="三相电机线圈" ename="Three-Phase Coil" icon="three_phase_coil" definitionName="experimentalApparatus.ElecMagnetTool::ThreePhaseCoil"/>
    <paid id="142" sortId="142" name="分段导体" ename="Segmented Conductor" icon="segmented_conductor" definitionName="experimentalApparatus.ElecMagnetTool::SupportHaveMagnets"/>
    <paid id="143" sortId="143" name="平行导线" ename="Parallel Wires" icon="parallel_wires" definitionName="experimentalApparatus.ElecMagnetTool::WireRetainingClip"/>
    <assist id="157" sortId="1" name="支架" ename="Stand" icon="pith_ball_stand" definitionName="experimentalApparatus.ElecMagnetTool::Stent"/>
  </menu>
</root>
)";

// An empty slot means not loaded yet. As a function-local static it is constructed on first use,
// so it does not depend on the initialization order of other files.
std::optional<XmlNode>& documentSlot() {
  static std::optional<XmlNode> slot;
  return slot;
}

// The reference is weak: the stage keeps the box alive, and the slot expires once the box is
// released.
std::weak_ptr<platform::display::DisplayObject>& errorBoxSlot() {
  static std::weak_ptr<platform::display::DisplayObject> slot;
  return slot;
}

// Parses the compiled-in text anew on each call. Both callers are in load, whose result is then
// kept in the document slot.
XmlNode parseBuiltIn() {
  auto parsed = platform::io::XmlReader::parse(ToolboxDocument::builtInXml());
  if (!parsed.ok()) {
    // Cannot happen with the text above; an empty toolbox beats a crash all the same.
    qWarning().noquote() << "built-in toolbox document unreadable:" << parsed.error;
    // A lone root without a menu: code that walks the entries finds none.
    return XmlNode(QStringLiteral("root"));
  }
  // ok() has been checked above, so root holds a node here and can be moved out instead of copying
  // the tree.
  return std::move(*parsed.root);
}

}  // namespace

const QString& ToolboxDocument::builtInXml() {
  // Converted from UTF-8 once and kept, which lets the function answer a reference that stays
  // valid for the run.
  static const QString text = QString::fromUtf8(kBuiltInXml);
  return text;
}

// Loads at most once, also when the file was bad: the fallback document fills the slot like a good
// one. The error box therefore appears once, and a file replaced during the run has no effect
// until the next start, unless resetForTests empties the slot.
XmlNode ToolboxDocument::EXPERIMENT_XML() {
  auto& slot = documentSlot();
  if (!slot) slot = load();
  // Returning by value copies the node; moving it out of the slot would leave later callers an
  // emptied document.
  return *slot;
}

// Undoes the layers in order: zlib, typed object, Base64, UTF-8, XML. Each step needs the result
// of the one before, and the first failure returns with a text that tells the step, such as
// "inflate: " or "base64: ". It touches neither the slots nor the stage, so it can be called on
// bytes alone.
ToolboxDocument::Decoded ToolboxDocument::decodeExternal(const QByteArray& fileBytes) {
  using namespace platform::data;
  // The limit applies to the inflated size, since a small compressed file can expand to many times
  // its length. The 4 MiB allowed for the file say little about what comes out, so the output has
  // its own cap of 16 MiB.
  const ByteResult inflated = Zlib::uncompress(fileBytes, MAX_INFLATED_BYTES);
  if (!inflated.ok()) return {{}, QStringLiteral("inflate: ") + inflated.error};

  Amf3Reader::Options options;
  // A class name that the registry does not know is no error: the object is read as a plain one
  // and its "data" field can still be found below.
  options.unknownAlias = Amf3Reader::UnknownAlias::ReadAsPlainObject;
  // Bytes after the first object do not make the file fail.
  options.allowTrailingBytes = true;
  // Depth and element count are bounded separately, because a short input can nest deeply and a
  // flat one can be very wide. One object with a text field stays far below both bounds.
  options.maxDepth = 32;
  options.maxElements = 10000;
  const Amf3Reader reader(ClassAliasRegistry::global(), options);
  const Amf3Reader::Result object = reader.read(inflated.bytes);
  if (!object.ok()) return {{}, QStringLiteral("typed object: ") + object.error};

  QVariant data;
  // The object arrives in one of two shapes, a plain map or a typed object, and both are asked for
  // the same field. Another kind of value, such as a bare number, leaves data invalid and fails
  // the type test below.
  if (object.value.typeId() == QMetaType::QVariantMap) {
    data = object.value.toMap().value(QStringLiteral("data"));
  } else if (const AmfObjectPtr typed = AmfValue::object(object.value)) {
    data = typed->value(QStringLiteral("data"));
  }
  // Shared objects that refer to each other in a ring would keep one another alive, so the graph
  // is cleared here. This comes after data has been taken out and before the next return, so a
  // document without a text field is cleaned up too.
  if (object.cyclic) AmfValue::clearGraph(object.value);
  // Catches a missing field as well, since that leaves data invalid.
  if (data.typeId() != QMetaType::QString) return {{}, QStringLiteral("no text field \"data\"")};

  // Line breaks and spaces inside the Base64 text are accepted, so a wrapped text decodes like one
  // on a single line.
  const ByteResult text =
      Base64::decode(data.toString().toLatin1(), Base64::Mode::IgnoreWhitespace);
  // toLatin1 turns characters outside Latin-1 into '?', which the decoder refuses.
  if (!text.ok()) return {{}, QStringLiteral("base64: ") + text.error};

  QStringDecoder utf8(QStringDecoder::Utf8);
  // The decoder converts when its result becomes a QString, so the declared type matters: with
  // auto the conversion would still be pending when hasError is asked, and bad bytes would go
  // unnoticed.
  const QString xmlText = utf8(text.bytes);
  if (utf8.hasError()) return {{}, QStringLiteral("document is not UTF-8")};
  // The root and the menu hold the entries.
  auto parsed = platform::io::XmlReader::parse(xmlText, MAX_ENTRIES + 2);
  // The limit passed to the parser is 3000 + 2 = 3002 elements. With one root and one menu, 3000
  // entries still fit; one more is refused and ends here with the parser's error.
  if (!parsed.ok()) return {{}, QStringLiteral("xml: ") + parsed.error};
  // The empty error text is what makes ok() true.
  return {std::move(*parsed.root), {}};
}

// Tells two cases apart: no file is an ordinary state and gives the built-in document without a
// message, while a file that exists but fails at some step is reported before the same fallback.
XmlNode ToolboxDocument::load() {
  const QString path = platform::io::AppPaths::resolve(FILE_ADDRESS);
  if (path.isEmpty() || !platform::io::File::exists(path)) return parseBuiltIn();
  // An empty result covers both a failed read and a file above 4 * 1024 * 1024 = 4194304 bytes,
  // and both get the same error text. The size is bounded before decoding starts.
  const auto bytes = platform::io::File::readBytes(path, MAX_FILE_BYTES);
  Decoded decoded = bytes ? decodeExternal(*bytes)
                          : Decoded{{}, QStringLiteral("cannot be read or is too large")};
  if (decoded.ok()) return std::move(decoded.document);
  // The log gets the failed step and its cause; the box on the stage shows only the fixed
  // ERROR_TEXT.
  qWarning().noquote() << "toolBox.xml:" << decoded.error;
  showErrorBox();
  return parseBuiltIn();
}

// Puts a 400 by 400 box on the stage. Nothing here takes it down again, and load goes on to the
// built-in document without waiting for the user.
void ToolboxDocument::showErrorBox() {
  using namespace platform::display;
  // AppStr's reference to the stage has to be locked first, so the stage may be gone or not set
  // yet; then the text goes to the log and no box is made.
  const auto stage = AppStr::sceneStage.lock();
  if (!stage) {
    qWarning().noquote() << ERROR_TEXT << "(no stage to show it on)";
    return;
  }
  auto box = std::make_shared<Sprite>();
  // Without this the box could take the touches meant for whatever lies under it.
  box->setTouchable(false);
  // Children are drawn in the order they are added: the grey background first, the text over it.
  // Both have the full size of the box.
  box->addChild(std::make_shared<Quad>(ERROR_BOX_SIZE, ERROR_BOX_SIZE, QColor(0x99, 0x99, 0x99)));
  auto text = std::make_shared<TextField>(ERROR_BOX_SIZE, ERROR_BOX_SIZE, ERROR_TEXT);
  text->setWordWrap(true);
  text->setHAlign(HAlign::Left);
  text->setVAlign(VAlign::Top);
  box->addChild(text);
  // Above everything, for the rest of the run.
  stage->addChild(box);
  // The stage holds the box by now; the slot only lets errorBox find it again after the local
  // pointer is gone.
  errorBoxSlot() = box;
}

// Null before an error has been shown, after resetForTests, and once the box has been released.
std::shared_ptr<platform::display::DisplayObject> ToolboxDocument::errorBox() {
  return errorBoxSlot().lock();
}

// The next EXPERIMENT_XML call looks for the file again. A box already on the stage stays there;
// only the reference to it is dropped.
void ToolboxDocument::resetForTests() {
  documentSlot().reset();
  errorBoxSlot().reset();
}

}  // namespace physics::model
