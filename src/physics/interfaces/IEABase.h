#pragma once

#include <QVariantMap>

namespace physics::interfaces {

// What the bench needs of everything it places: the save record and the drag lock. Implemented
// by the apparatus base and by the shell around each apparatus.
class IEABase {
 public:
  virtual ~IEABase() = default;

  // Whether the object's state goes into bench snapshots and saved experiments.
  virtual bool getAllowSaveData() const = 0;
  // A new plain record of the object's state (an apparatus record); empty means none.
  virtual QVariantMap getData() = 0;
  virtual void setData(const QVariantMap& record) = 0;
  // True while the object handles a drag by itself, so the bench does not move it.
  virtual bool cannotSystemDrag() const = 0;
  virtual void setCannotSystemDrag(bool value) = 0;
};

}  // namespace physics::interfaces
