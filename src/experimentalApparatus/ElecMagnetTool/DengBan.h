#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVariantMap>
#include <memory>
#include <optional>

#include "experimentalApparatus/BASEElectricity.h"
#include "platform/display/ClassName.h"

namespace platform::display {
class Image;
class Sprite;
}  // namespace platform::display

namespace experimentalApparatus {
class BaseElecResistance;
class BaseElecWire;
}  // namespace experimentalApparatus

namespace experimentalApparatus::ElecMagnetTool {

class BaseNeedle;
class RedNeedle;
class BlackNeedle;

// The equipotential board: two electrodes on conducting paper fed by a source, and two probe
// needles joined through a meter. A composite of the circuit engine: bar1_ (1 ohm) between the
// electrodes, whose voltage the solver hands back, and bar2_ (1 ohm) in the needle loop, a
// hidden source whose EMF follows the potential difference of the two needle tips.
//
// Placed new, it brings its needles, a 3 V source, an ammeter and four wires onto the bench
// 200 ms later and wires them; restored, it finds its needles again by uid. A needle that is
// missing then, or deleted by hand later, is put back at its first place. Deleting the board
// deletes its needles and their wires to the meter. It holds its needles weakly.
class DengBan : public BASEElectricity {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", DengBan)
 public:
  inline static const QString ATLAS = QStringLiteral("DengBan");
  static constexpr double SET_UP_SECONDS = 0.2;
  // Nearest a tip counts as lying to an electrode: a tip on an electrode stays finite.
  static constexpr double MIN_TIP_DISTANCE = 1.0;
  static constexpr double MARK_RADIUS = 5.0;
  inline static const QRectF dianRect{50, 16, 550, 263};
  // The electrodes' midpoint, and the electrodes relative to it.
  inline static const QPointF M{321.5, 133};
  inline static const QPointF E0{-215.5, 0};
  inline static const QPointF E1{215.5, 0};
  // Where the set-up puts what it adds, from the board's stage origin.
  inline static const QPointF RED_PLACE{65, -60};
  inline static const QPointF BLACK_PLACE{630, -60};
  inline static const QPointF POWER_PLACE{303, 301};
  inline static const QPointF METER_PLACE{338, -231};
  static constexpr double ADD_DRAG_DISTANCE = 200.0;

  DengBan();
  ~DengBan() override;

  std::optional<QPointF> footholdGlobalPoint() const override;
  std::optional<QPointF> delBtnPoint() const override { return QPointF(307, -15); }

  // {uid, isDamage, classType} and, once known, redNeedle_uid and blackNeedle_uid.
  QVariantMap getData() override;
  // Not new from now on; the needles of the record are looked for at the set-up.
  void setData(const QVariantMap& record) override;

  // bar1_'s voltage from the solver: kept, then the needle loop follows.
  void setWorkPowerFunc(double volts);
  // bar2_'s EMF from the two tips, then a re-solve of its loop; nothing before the set-up.
  void needleMoves();
  // A white dot at the needle's tip when the tip lies in the marking area.
  void addBiaoJi(const BaseNeedle& needle);
  // One of its needles was deleted from `bench`: it is put back (the board stays usable).
  void needleDeleted(physics::view::BodyView& bench);

  // Board units; positive towards bposter1, 0 on the bisector of the electrodes.
  static double potentialAt(const QPointF& boardPoint);
  // The potential at a needle's tip; 0 for a needle that is missing or off the stage.
  double potentialOf(const BaseNeedle* needle) const;

  std::shared_ptr<RedNeedle> redNeedle() const { return redNeedle_.lock(); }
  std::shared_ptr<BlackNeedle> blackNeedle() const { return blackNeedle_.lock(); }
  bool isNew() const { return isNew_; }
  bool initialised() const { return initialised_; }
  double un() const { return un_; }
  // How many marks the board carries (the dots of biaoJiLayer, in board units).
  int markCount() const;

  void deletedFromBench(physics::view::BodyView& bench) override;

  const std::shared_ptr<BaseElecResistance> bar1_;
  const std::shared_ptr<BaseElecResistance> bar2_;
  std::shared_ptr<platform::display::Image> ban;
  std::shared_ptr<platform::display::Sprite> biaoJiLayer;
  std::shared_ptr<utils::DynamicSprite> bposter0;
  std::shared_ptr<utils::DynamicSprite> bposter1;
  std::shared_ptr<utils::DynamicSprite> bposter2;
  std::shared_ptr<utils::DynamicSprite> bposter3;

 protected:
  void added(platform::display::Event& event) override;

 private:
  std::shared_ptr<physics::view::BodyView> benchView() const;
  void setUp();
  // The first set-up: needles, source, meter and wires.
  void addOthers(physics::view::BodyView& bench);
  // Adds the needles that are missing from the bench at their first places.
  void addMissingNeedles(physics::view::BodyView& bench);
  // Joins the needles to bar2_'s ends.
  void addXuni();
  QPointF boardPointOf(const QPointF& stagePoint) const;

  std::weak_ptr<RedNeedle> redNeedle_;
  std::weak_ptr<BlackNeedle> blackNeedle_;
  // The inner links of each needle: from its terminal and from its hidden end to bar2_.
  struct Links {
    std::shared_ptr<BaseElecWire> top;
    std::shared_ptr<BaseElecWire> bottom;
  };
  Links redLinks_;
  Links blackLinks_;
  // The needle uids of the applied record, until the set-up has found the needles.
  QString recordRedUid_;
  QString recordBlackUid_;
  double un_ = 0.0;
  bool isNew_ = true;
  bool initialised_ = false;
  bool setUpPending_ = false;
};

}  // namespace experimentalApparatus::ElecMagnetTool
