#pragma once

#include <QHash>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <memory>
#include <optional>
#include <vector>

#include "experimentalApparatus/ApparatusRef.h"
#include "experimentalApparatus/EABase.h"
#include "experimentalApparatus/NumericalList.h"
#include "platform/display/ClassName.h"

namespace platform::display {
class DisplayObject;
class Event;
}  // namespace platform::display

namespace platform::data {
class AmfObject;
}

namespace physics::media {
class KVSound;
}

namespace experimentalApparatus {

namespace utils {
class DynamicSprite;
}

class _BindingPoster;
class BASEElectricity;

// Lists of apparatus that the engines hand out; they do not keep the apparatus alive.
using ApparatusList = std::vector<std::weak_ptr<BASEElectricity>>;
using SharedApparatusList = std::shared_ptr<ApparatusList>;

// Every apparatus of the system, and the inner parts of composites: membership of the circuit
// (terminals, the fields the engine reads and writes), the option list, damage and repair, the
// calls that ask the engine for a new solution, and factories of invisible hit areas.
//
// Members that the engine or the terminals look up by name and that only some classes have are
// virtual here with a default that means "absent" (no-op, false, zero, none).
class BASEElectricity : public EABase {
  LAB_CLASS_NAME("experimentalApparatus", BASEElectricity)
 public:
  BASEElectricity();
  ~BASEElectricity() override;

  // ---- Fields ----
  // Shows the hit areas that getCirSP and getRectSP make.
  bool debug_ = false;
  // Identity, kept in the record.
  QString uid;
  // The element is open (switch open, supply off): the engine drops it.
  bool isBreak = false;
  // Ohms of the element's branch.
  double Resistance = 0.000001;
  // Every terminal in creation order, hidden joining terminals of composites included.
  std::vector<std::shared_ptr<_BindingPoster>> bPsArr;
  // The same terminals by the name of their marker (the later of two equal names wins).
  QHash<QString, std::shared_ptr<_BindingPoster>> owenBindingers;
  // Volts: the EMF of the branch; it raises bposter0 above bposter1 at no load.
  double Power = 0.0;
  // Set and recorded by the student supply.
  bool send_AC = false;
  // Written by the engine: survived pruning in the last full solve.
  bool valid = false;
  // Overload ratio above which meters and lamps burn out.
  double over_power = 1.2;
  // Burnt out.
  bool isDamage = false;
  // The option list of the property panel; none without options.
  NumericalPtr numerical;
  // "ELEC_WIRE" on wires.
  QString classTypeId;
  // Written by the engine: the loop the element was last solved in.
  QString huiUID = QStringLiteral("0");
  // The last record made by getData or given to setData.
  QVariantMap objectData;
  // The stored snapshot record the bench rebuilt this apparatus from (an undo or redo step, an
  // opened experiment); a repair marks it so a later rebuild from it brings the repair back.
  std::weak_ptr<platform::data::AmfObject> restoredRecord;
  // Anchor of the property panels and the burnt-out hint, in own coordinates.
  QPointF proSet;
  // Written by the engine on every collected apparatus: its part list and apparatus list.
  SharedApparatusList allCompArrT;
  SharedApparatusList staCompArrT;
  // Locked (an unplugged hardware source, a shielded body): the engine skips it and wire heads
  // never snap to it.
  bool isLock = false;
  // A composite: the engine solves the parts of zuheCompArr in its place. The composite owns
  // its parts.
  bool isZuHe = false;
  std::vector<std::shared_ptr<BASEElectricity>> zuheCompArr;
  // On a part of a composite: the composite.
  ApparatusRef zuheBox;

  // ---- Operations ----
  // Asked at the end of a bench drag; true removes the apparatus.
  virtual bool bindEquipment() { return false; }
  // Called after a wire head snapped to `post`, one of this apparatus' terminals.
  virtual void bindWire(const std::shared_ptr<_BindingPoster>& post,
                        const std::shared_ptr<platform::display::DisplayObject>& head);
  // Applies one option's data; `forData` on a restore. The base throws AppError
  // "must override": every apparatus with options overrides it.
  virtual void deassignData(const QList<double>& data, bool forData = false);
  // Bound wire heads follow the terminals (skipped on wires).
  void dragIng() override;
  // A full re-solve of the circuit (nothing off the stage or without an engine).
  virtual void diyChanged();
  // Re-solve only the stored loop that holds `component` (this apparatus when none).
  virtual void update_power(std::shared_ptr<BASEElectricity> component = nullptr,
                            bool hasSetCoilPower = false);
  // diyChanged; the shell calls it after a restore.
  virtual void update_res();
  // Releases every terminal from whatever it is joined to.
  void break_wai();
  // Burns out: isDamage at once, broken_animation when given, a full re-solve 10 ms later
  // (never after the apparatus left the stage).
  virtual void broken(std::optional<QVariantList> animation = std::nullopt);
  // Repairs: isDamage false, reContent, then a full re-solve.
  virtual void repairE();
  // {uid, isDamage, classType}, also kept in objectData.
  QVariantMap getData() override;
  // uid from the record; objectData = the record.
  void setData(const QVariantMap& record) override;
  // Bound wire heads move onto their terminals.
  void updateBinds();

  // Hit areas, each a new DynamicSprite. Colours are 24-bit RGB.
  std::shared_ptr<utils::DynamicSprite> create_bposter_skin();
  std::shared_ptr<utils::DynamicSprite> getCirSP(double radius, unsigned colour = 0xFF0000,
                                                 double opacity = 1.0);
  std::shared_ptr<utils::DynamicSprite> getRectSP(const QRectF& rect, unsigned colour = 0xFF0000);
  std::shared_ptr<utils::DynamicSprite> getRealCirSP(double radius, unsigned colour = 0xFF0000,
                                                     double opacity = 0.5);
  // `opacity` is whole: 0 fully transparent (still touchable), 1 opaque.
  std::shared_ptr<utils::DynamicSprite> getRealRectSP(const QRectF& rect,
                                                      unsigned colour = 0xFF0000, int opacity = 0);

  // Puts a wire head on the terminal of `marker` and snaps it; the head counts as bound
  // (isNearToBinding) whatever the snapping answered.
  void linkWire(const std::shared_ptr<platform::display::DisplayObject>& head,
                const std::shared_ptr<platform::display::DisplayObject>& marker);

  // ---- Results and hooks of the circuit engine (no-ops unless overridden) ----
  virtual void setWorkPower(double volts);
  virtual void setWorkElec(double amperes);
  // Wires: called when pruned.
  virtual void setWorkElecDel(double value);
  // Called when pruned.
  virtual void setDef();
  // Composites (and pruned wires): after the loops are solved.
  virtual void caculateOver();
  // Composites: after each solved loop that holds one of their parts.
  virtual void caculateBranchOver();
  // Wires: re-settle the line after a head was moved.
  virtual void followLinkObj();

  // ---- Members of single classes that the engine uses after an exact class test ----
  // SimpleCoilSkin.
  virtual void setPower12(double volts);
  virtual bool hasSetCoilPower() const { return false; }
  virtual void setHasSetCoilPower(bool value);
  virtual double maxResistance() const { return 100000000.0; }
  virtual double minResistance() const { return 0.000001; }
  // Declared by the coil only; a setter elsewhere does nothing.
  virtual bool isDianCiZhenDang() const { return false; }
  virtual void setIsDianCiZhenDang(bool value);
  // Capacitance.
  virtual void stopCharge();
  virtual void startCharge();
  virtual double Vu() const { return 0.0; }
  virtual void setVu(double volts);
  virtual bool has_set_Vu() const { return false; }
  virtual void setHas_set_Vu(bool value);
  // ElecPowerStudent (its ticker and, for wire heads, its terminal groups).
  virtual int power_mode() const { return 0; }
  virtual void start_jp();
  virtual void stop_jp();
  virtual QString get_group(const std::shared_ptr<_BindingPoster>& terminal);
  // The terminal to join instead of `terminal`; the base answers `terminal`.
  virtual std::shared_ptr<_BindingPoster> qie(const QString& side,
                                              const std::shared_ptr<_BindingPoster>& terminal);
  virtual bool lHave() const { return false; }
  virtual bool rHave() const { return false; }
  virtual bool isFan() const { return false; }
  // UniversalMetre.
  virtual int mode() const { return 0; }
  virtual void setWorkRes(double ohms);
  // ElecSlideRheostat.
  virtual QList<double> link_resistanceArr() const { return {}; }

  // ---- Helpers ----
  // The terminal of a named marker member ("bposter0", "h1_mc"), or none.
  std::shared_ptr<_BindingPoster> terminalOf(const QString& memberName) const;
  // The display root, child 0 of the stage; none off the stage.
  std::shared_ptr<platform::display::DisplayObject> displayRoot() const;

  // Expires when the apparatus is destroyed; what ApparatusRef watches.
  std::weak_ptr<const void> lifetime() const { return lifeToken_; }

  // The shared atlas of every electrical apparatus.
  static const QString BASE_ELECTRICITY_ATLAS;

 protected:
  // Markers whose terminals are released and detached on removal.
  std::vector<std::shared_ptr<platform::display::DisplayObject>> bindPosterAry;
  // Played by playSound.
  std::shared_ptr<physics::media::KVSound> burnSound;

  // Plays burnSound once, when set and VOLUME is 1.
  void playSound();
  // The position of the option labelled `label`, also stored as the chosen index; 0 (and the
  // index unchanged) when there is none.
  int dataIndex(const QString& label);
  // Makes a terminal of `marker` (owned electrically by `body`, this apparatus when none),
  // lists it in bPsArr and, for a marker, in owenBindingers under the marker's name; the
  // marker turns fully transparent, carries the terminal in `bindinger` and becomes a member
  // of that name unless one is declared.
  std::shared_ptr<_BindingPoster> addBinPoster(
      const std::shared_ptr<platform::display::DisplayObject>& marker, const QString& name,
      const BASEElectricity* body = nullptr);
  // The same for a wire head: isConductor, and the head keeps its opacity.
  std::shared_ptr<_BindingPoster> addBinWirePoster(
      const std::shared_ptr<platform::display::DisplayObject>& head, const QString& name);

  // Runs the base handler, then diyChanged.
  void added(platform::display::Event& event) override;
  // Leaves the bench: links to it cleared, bindPosterAry released, own touch listeners
  // removed, its display tree released with its pictures.
  void removed(platform::display::Event& event) override;
  // Second removal handler: every terminal released, then a full re-solve.
  virtual void vdr_remove(platform::display::Event& event);
  virtual void broken_animation(const QVariantList& animation);
  // Re-arms the apparatus after repairE cleared the damage.
  virtual void reContent();

  bool hasLayoutPoint(const QString& name) const override;
  void setLayoutPoint(const QString& name, const QPointF& point) override;

  // Registers an atlas packed by the build (assets/<fileBase>.png and its description) under
  // `key`, once per resource manager; false when it was there already or cannot be read.
  static bool registerPackedAtlas(const QString& key, const QString& fileBase);

 private:
  bool onStage() const;
  std::shared_ptr<const int> lifeToken_ = std::make_shared<const int>(0);
  platform::display::ListenerId vdrRemoveListener_ = 0;
};

}  // namespace experimentalApparatus
