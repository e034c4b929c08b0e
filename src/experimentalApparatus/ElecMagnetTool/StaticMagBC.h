#pragma once

#include <QPointF>
#include <QRectF>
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
class TouchEvent;
}  // namespace platform::display

namespace experimentalApparatus::ElecMagnetTool {

class StaticMagBC;
class BaseMagLR;
// Lists the magnetic pass hands out and the clips a pole holds; they never keep a body alive.
using MagBodyList = std::vector<std::weak_ptr<StaticMagBC>>;
using SharedMagBodyList = std::shared_ptr<MagBodyList>;
// The field probe of a pass: the field at a stage point, leaving out the entries of some uids.
using MagVFunc = std::function<QPointF(const QPointF&, const QStringList&)>;

// What a pass hands a pole entry: the field at its pole point and its nearest active pole.
struct MagField {
  double x = 0.0;
  double y = 0.0;
  double nearNum = 0.0;
  std::shared_ptr<StaticMagBC> nearItem;
};

// Every magnetic body: magnets and their poles, the compass, paper clips. It adds a pole
// strength, a pole point, the trigger of the magnetic pass and the holding and release of paper
// clips. A pole's thisObj is the apparatus that owns it; on a pole, hitSP is the area attracted
// clips are placed in.
class StaticMagBC : public FieldBody {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", StaticMagBC)

 public:
  StaticMagBC();
  ~StaticMagBC() override;

  // The strength that holds one paper clip.
  static constexpr double QU_DUI_NUM = 5.0;
  static constexpr double MAX_MAG = 100.0;

  // ---- State ----
  // Not a composite and itself a pole entry (clips, poles); false on magnets and the compass.
  bool isYuan = true;
  bool isZuHeMag = false;
  int ciji = 1;
  // On a clip: the pole that holds it; empty while free.
  std::weak_ptr<StaticMagBC> xiPareObj;
  // Written by the pass.
  SharedMagBodyList allCompArr;
  SharedMagBodyList staCompArr;
  // Pole point in stage units, as last refreshed.
  QPointF magPoint;
  // A composite's poles, owned by it.
  std::vector<std::shared_ptr<BaseMagLR>> zuheCompArrMag;
  // On a pole: the clips it holds, oldest first.
  MagBodyList xiItemArr;
  // On a clip: its place in its holding pole's coordinates.
  QPointF xiPareP;

  // ---- Operations ----
  void initFirst();
  // Sets up a body with its own hit area (poles, the clip).
  void init(const std::vector<QPointF>& points, double magNum = 0.0, bool canRotate = false,
            std::optional<QPointF> rotatePoint = std::nullopt,
            std::optional<QPointF> polePoint = std::nullopt, int ciji = 0);
  // Starts a magnetic pass for thisObj when on the stage and the root has an engine.
  void diyChangedMag();
  double magNum() const { return magNum_; }
  // Clamped to [-100, 100]; starts no pass.
  void setMagNum(double value);
  // Hooks of the pass.
  virtual void setMagtricField(const MagField& field);
  virtual void caculateBegin();
  void caculateOver() override;
  virtual void setGetMagVFunc(MagVFunc probe);
  // Bodies that answer true receive the field at their origin after each pass.
  virtual bool takesFieldAtOrigin() const { return false; }
  virtual void freshRotation(const QPointF& field);
  virtual void freshMag(double reading);
  void fresh_magPoint();

  // Clips: capacity |strength| / 5 to the nearest whole number.
  int capacity() const;
  bool isFull() const;
  // On a clip: held by `pole` from now on.
  void toXiItem(const std::shared_ptr<StaticMagBC>& pole);
  void removeXi(const StaticMagBC& clip);
  bool hasXi(const StaticMagBC& clip) const;
  // The clips still alive, oldest first.
  std::vector<std::shared_ptr<StaticMagBC>> heldClips() const;
  // Puts every held clip back at its place on this pole.
  void fresh_xiItem_move_Arr();
  void fresh_xiItem_rotate_Arr(double angle);
  // Lets every held clip go (it names no pole afterwards).
  void releaseAll();
  // The stage position of the body's shell origin, none off the bench.
  std::shared_ptr<platform::display::DisplayObject> shellOf() const;

  // Capacity for a strength: |m| / 5 rounded, halves up.
  static int capacityFor(double magNum);

 protected:
  virtual void onTouchBegin(platform::display::TouchEvent& event);
  void added(platform::display::Event& event) override;
  void removed(platform::display::Event& event) override;
  // Held clips turn along and the wire heads on the terminals follow.
  void rotateStep(double radians) override;
  // Moves a clip's shell to a container point and refreshes its pole point.
  static void placeShell(StaticMagBC& clip, const QPointF& containerPoint);

 private:
  void standardTouch(platform::display::TouchEvent& event);
  void releaseSurplus();

  double magNum_ = 0.0;
  std::shared_ptr<platform::display::DisplayObject> poleMarker_;
  bool arrived_ = false;
};

}  // namespace experimentalApparatus::ElecMagnetTool
