/*
 * Finds the bench above a display object, lists what lies on it, and gets from a display child to
 * its apparatus, yielding none or an empty list when nothing fits.
 */
#include "experimentalApparatus/BenchLookup.h"

#include "experimentalApparatus/IBenchView.h"
#include "experimentalApparatus/utils/DynamicFields.h"
#include "platform/display/DisplayObjectContainer.h"
#include "shared/DisplayUtil.h"
#include "shared/M.h"

namespace experimentalApparatus {

std::shared_ptr<IBenchView> BenchLookup::findBench(const platform::display::DisplayObject& object) {
  // The ancestor is matched by this text and must also be an IBenchView.
  static const QString text = QStringLiteral("[object BodyView]");
  return std::dynamic_pointer_cast<IBenchView>(shared::DisplayUtil::getParenFromName(object, text));
}

std::vector<std::shared_ptr<platform::display::DisplayObject>> BenchLookup::benchChildren(
    const IBenchView& bench) {
  std::vector<std::shared_ptr<platform::display::DisplayObject>> out;
  // Hardware comes first: two hardware children and three shells give positions 0 to 1 and 2 to 4.
  if (const auto hardware = bench.hardwareContainer()) out = shared::M::getAllChildren(*hardware);
  if (const auto equipment = bench.equipmentContainer()) {
    const auto shells = shared::M::getAllChildren(*equipment);
    out.insert(out.end(), shells.begin(), shells.end());
  }
  return out;
}

std::shared_ptr<platform::display::DisplayObject> BenchLookup::componentOf(
    const platform::display::DisplayObject& child) {
  const auto* fields = dynamic_cast<const utils::DynamicFields*>(&child);
  // The child holds its component weakly, so a destroyed one reads as none.
  return fields ? fields->component.lock() : nullptr;
}

}  // namespace experimentalApparatus
