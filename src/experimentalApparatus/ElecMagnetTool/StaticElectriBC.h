#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "experimentalApparatus/ElecMagnetTool/FieldBody.h"
#include "platform/display/ClassName.h"

namespace platform::display {
class DisplayObject;
class Event;
class ParticleEmitter;
class Sprite;
class TextField;
class TouchEvent;
}  // namespace platform::display

namespace experimentalApparatus::ElecMagnetTool {

class StaticElectriBC;
// Lists the electric pass hands out; they never keep a body alive.
using ElecBodyList = std::vector<std::weak_ptr<StaticElectriBC>>;
using SharedElecBodyList = std::shared_ptr<ElecBodyList>;
// The field probe of a pass: the field at a stage point, leaving out the entries of some uids.
using ElecVFunc = std::function<QPointF(const QPointF&, const QStringList&)>;

// Every charged body and electrostatic tool. It adds to a field body: its own charge and an
// induced number shown as a particle cloud and a number label, the contact region and charge
// point the electric pass reads, the standard touch handling that asks for passes and the rule
// pass (rubbing, hanging pith balls).
//
// Charges are held as whole tenths: every value a body takes is brought down to its tenth (a
// value a hair below a tenth, as floating-point sums give, counts as that tenth), so sharing
// and halving never lose a tenth to rounding.
class StaticElectriBC : public FieldBody {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", StaticElectriBC)
 public:
  StaticElectriBC();
  ~StaticElectriBC() override;

  static constexpr int MAX_TENTHS = 1000;
  // The charge panel that charged bodies name.
  static const QString STATIC_ELECTRY_SET;

  // ---- State ----
  // A top-level body that is not composite carries charge itself; tools and composites: false.
  bool isYuan = true;
  // Accepts an induced number.
  bool canCreateGanYingElec = false;
  // hitSP's stage box (the outline given to init) is the contact region.
  bool canhit = true;
  // Charge point, stage units.
  QPointF elecPoint;
  std::shared_ptr<platform::display::DisplayObject> gan_elecPointSP;
  // The standard touch handling asks for passes.
  bool isDragDownCheck = true;
  // isLock was set by a shielding cage in the latest pass (the next pass clears it first).
  bool shieldedByCage = false;
  // The charge shown.
  double txtNum = 0.0;
  // Rubbing mode: 1 while a fur is held, 2 while a silk is held.
  int G_R = 0;
  // Written by the electric pass.
  SharedElecBodyList allCompArr;
  SharedElecBodyList staCompArr;
  ElecBodyList friendArr;

  // ---- Operations ----
  // First call: thisObj (when unset) and compnent as a child; with a point, a number label.
  void initFirst(std::optional<QPointF> labelPoint = std::nullopt);
  // Shows the value floored to one decimal ("0", "-0.3", "2.5") when the body has a label.
  void freshNumLabel(double value);
  double ganNum() const;
  void setGanNum(double value);
  // Builds a carrier: label, charge, particle box, charge region, particles, rotate handle,
  // charge-point marker, display, and a pass 50 ms later.
  void init(const std::vector<QPointF>& points, double elecNum = 0.0, bool canRotate = false,
            std::optional<QPointF> rotatePoint = std::nullopt,
            std::optional<QPointF> chargePoint = std::nullopt,
            std::optional<QPointF> labelPoint = std::nullopt);
  void fresh_elecPoint();
  void createElecDots();
  // Particle count, txtNum, the label and txtNumChanged from the charge (or the induced number).
  void freshDotFrom_elecNum();
  // The circuit pass for the body, then the electric pass for thisObj.
  void diyChanged() override;
  virtual double elecNum() const;
  // Clamps to [-100, 100], stores and refreshes the display.
  virtual void setElecNum(double value);
  // Clamps and stores without refreshing.
  void setElecNumOnly(double value);
  // The field at the charge point after a pass.
  virtual void setElectricField(const QPointF& field);
  // Stores the induced number floored to one decimal and refreshes, when accepting.
  virtual void setGanYingElec(double ganNum);
  // The rule pass over staCompArr: rubbing and hanging.
  void freshControl();
  // Stage position of the object's origin.
  static QPointF onTurnPoint(const platform::display::DisplayObject& object);
  // Hooks of the electric pass.
  virtual void caculateBegin();
  virtual void clear_elecNum();
  // Written by the pass on bodies that take a field probe; ignored elsewhere.
  virtual void setGetElecVFunc(ElecVFunc probe);

  // Shown by the particles: the emitter's maximum, 0 without particles.
  int particleCount() const;
  // The label's text; empty without a label.
  QString labelText() const;
  bool hasNumLabel() const { return numLabel_ != nullptr; }

  // Whole tenths of a charge: floor(value x 10), a hair below a tenth counting as that tenth.
  static int tenthsOf(double value);
  // A number floored to one decimal as the labels write it; never "-0".
  static QString numberText(double value);

 protected:
  // After each display refresh, with the shown charge.
  virtual void txtNumChanged(double shown);
  // First on every touch event of the standard handling.
  virtual void onTouchBegin(platform::display::TouchEvent& event);
  void added(platform::display::Event& event) override;
  void removed(platform::display::Event& event) override;
  void startStandardTouch();
  void stopStandardTouch();
  // Raises the ball's shell and puts its suspension point on `hook` + (4, 0).
  static void hangOnHook(StaticElectriBC& ball, const platform::display::DisplayObject& hook);

  int elecTenths_ = 0;

 private:
  void standardTouch(platform::display::TouchEvent& event);

  double ganNum_ = 0.0;
  std::shared_ptr<platform::display::Sprite> numLabel_;
  std::shared_ptr<platform::display::TextField> numText_;
  std::shared_ptr<platform::display::Sprite> dotBox_;
  std::shared_ptr<platform::display::ParticleEmitter> emitter_;
  bool standardTouchOn_ = false;
  platform::display::ListenerId standardTouchListener_ = 0;
};

}  // namespace experimentalApparatus::ElecMagnetTool
