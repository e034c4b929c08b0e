#pragma once

#include <QString>
#include <QStringList>

#include "experimentalApparatus/Electricity/ElecWire.h"
#include "platform/display/ClassName.h"

namespace experimentalApparatus::Electricity {

// The red wire: the same wire with the red line and dot pictures.
class ElecWireRed : public ElecWire {
  LAB_CLASS_NAME("experimentalApparatus.Electricity", ElecWireRed)
 public:
  ElecWireRed();
  ~ElecWireRed() override;

 protected:
  QStringList getLineStyleBmpClassNameArr() const override;
  QString bitmapClass() const override;

 private:
  static LineStyle redStyle();
};

}  // namespace experimentalApparatus::Electricity
