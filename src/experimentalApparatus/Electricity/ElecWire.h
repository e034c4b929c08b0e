#pragma once

#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "experimentalApparatus/BASEElectricity.h"
#include "experimentalApparatus/IElecWire.h"
#include "platform/display/ClassName.h"
#include "platform/display/EventDispatcher.h"

namespace platform::anim {
class IAnimatable;
}

namespace platform::display {
class Canvas;
class Texture;
class TouchEvent;
}  // namespace platform::display

namespace experimentalApparatus::utils {
class CustomStandardMaterial;
class DynamicFrameClip;
}  // namespace experimentalApparatus::utils

namespace experimentalApparatus::Electricity {

// A wire of the bench: two heads that the pupil drags one at a time and a sagging rope of six
// points between them. A dropped head snaps to the nearest terminal below the wire; a bound
// head follows its terminal. While the engine gives the wire a current and the show-current
// switch is on, dots run along the line in the direction of the current.
//
// The bench never moves a wire as a whole: only the heads move, in the wire's coordinates.
class ElecWire : public experimentalApparatus::BASEElectricity,
                 public experimentalApparatus::IElecWire {
  LAB_CLASS_NAME("experimentalApparatus.Electricity", ElecWire)
 public:
  // Head frames that apparatus pick in bindWire. Frame 0 is the free look of h2_mc, frame 1
  // that of h1_mc.
  static constexpr int BATTERY_RIGHT = 2;
  static constexpr int BATTERY_LEFT = 3;
  static constexpr int LAMP_RIGHT = 4;
  static constexpr int LAMP_LEFT = 5;
  static constexpr int SLIDE_BOTM_LEFT = 6;
  static constexpr int SLIDE_BOTM_RIGHT = 7;
  static constexpr int SLIDE_TOP_LEFT = 8;
  static constexpr int SLIDE_TOP_RIGHT = 9;

  // The atlas of the line pictures (plain line and dot frames of both colours).
  static const QString LINE_ATLAS;
  // Width of the drawn line.
  static constexpr double LINE_WIDTH = 10.0;

  ElecWire();
  ~ElecWire() override;

  // The global show-current switch. Until the switch object carries the flag itself it lives
  // here; off until set.
  static bool showElecLine();
  static void setShowElecLine(bool value);

  // The heads; each carries its terminal ("h1_mc", "h2_mc") in `bindinger`.
  std::shared_ptr<utils::DynamicFrameClip> h1_mc;
  std::shared_ptr<utils::DynamicFrameClip> h2_mc;

  // IElecWire.
  double getWorkingTime() const override;

  // Contract.
  bool isWrie() const override { return true; }
  std::optional<QPointF> dragDropPoint() const override { return QPointF(-92.0, 0.0); }
  // Outside touch handling only the heads count, and a hit answers the wire itself.
  std::shared_ptr<platform::display::DisplayObject> hitTest(const QPointF& localPoint,
                                                            bool forTouch = false) override;

  // Engine results: the branch current, positive from h1_mc toward h2_mc, turns the dots on;
  // setWorkElecDel (a pruned wire) stops them and draws the plain line.
  void setWorkElec(double amperes) override;
  void setWorkElecDel(double value) override;
  // Re-settles the line after a head was moved.
  void followLinkObj() override;

  QVariantMap getData() override;
  void setData(const QVariantMap& record) override;

  // ---- What the last drawing showed (for inspection) ----
  struct LinePiece {
    QPointF control;  // equals `end` for the closing straight piece
    QPointF end;
    bool curve = true;
  };
  // The rope: h1_mc, the four inner points, h2_mc, in the wire's coordinates.
  std::array<QPointF, 6> ropePoints() const;
  // The pieces of the last drawn line, starting at h1_mc.
  const std::vector<LinePiece>& linePieces() const { return pieces_; }
  // The picture of the last drawn line; dotsShown tells whether it was a dot picture.
  std::shared_ptr<platform::display::Texture> lineTexture() const;
  bool dotsShown() const { return dotsShown_; }
  bool isSettling() const { return settleListener_ != 0; }

 protected:
  // The plain line picture and the five dot pictures of one colour.
  struct LineStyle {
    QString plain;
    QStringList dots;
  };
  explicit ElecWire(LineStyle style);

  // Which five dot pictures, and which plain line picture.
  virtual QStringList getLineStyleBmpClassNameArr() const;
  virtual QString bitmapClass() const;

  void added(platform::display::Event& event) override;
  void removed(platform::display::Event& event) override;

 private:
  struct RopePoint {
    int n = 0;
    double x = 0.0;
    double y = 0.0;
    double sx = 0.0;
    double sy = 0.0;
  };

  static LineStyle defaultStyle();
  std::shared_ptr<utils::DynamicFrameClip> makeHead(const QString& name, int frame);

  // One rope step and drawing.
  void draw();
  void ropeStep();
  std::shared_ptr<utils::CustomStandardMaterial> plainMaterial();
  std::shared_ptr<utils::CustomStandardMaterial> dotMaterial();

  // Settling: a frame handler that draws for 21 frames after the last restart.
  void restartSettling();
  void settleFrame();
  void stopSettling();
  void stopDots();
  void stopRestoreTicker();

  void headTouched(int head, platform::display::TouchEvent& event);
  void moveHeadTo(utils::DynamicFrameClip& head, const QPointF& stagePoint);
  void keepOnBench(utils::DynamicFrameClip& head);
  void raiseShell();
  void anchorPanelAt(const utils::DynamicFrameClip& head);
  std::shared_ptr<utils::DynamicFrameClip> head(int index) const;
  // Straight rope from head to head, at rest.
  void straightenRope();
  bool restoreRope(const QVariant& recorded);

  LineStyle style_;
  std::shared_ptr<platform::display::Canvas> line_;
  std::array<RopePoint, 4> inner_;
  std::shared_ptr<utils::CustomStandardMaterial> plain_;
  std::vector<std::shared_ptr<utils::CustomStandardMaterial>> dotMaterials_;
  std::vector<std::shared_ptr<utils::CustomStandardMaterial>> dotMaterialsReversed_;
  // The dot list in use: forward for positive current, reversed otherwise.
  bool dotsForward_ = true;
  bool dotsOn_ = false;
  double dotSpeed_ = 0.0;
  double dotCount_ = 0.0;
  bool dotsShown_ = false;
  std::shared_ptr<utils::CustomStandardMaterial> lastMaterial_;
  std::vector<LinePiece> pieces_;
  // The rope as the line was last flattened.
  std::array<QPointF, 6> drawnPoints_{};
  bool lineDrawn_ = false;

  int settleCount_ = 0;
  platform::display::ListenerId settleListener_ = 0;
  platform::display::ListenerId dotListener_ = 0;
  std::shared_ptr<platform::anim::IAnimatable> restoreTicker_;
  std::shared_ptr<platform::anim::IAnimatable> restoreStopper_;

  // The head under the finger: 1 or 2, 0 for none.
  int currentHead_ = 0;
  qint64 createdAt_ = 0;
};

}  // namespace experimentalApparatus::Electricity
