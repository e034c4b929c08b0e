#pragma once

#include <QList>
#include <memory>
#include <vector>

#include "experimentalApparatus/NumericalList.h"
#include "physics/base/BaseSprite.h"
#include "platform/display/ClassName.h"

namespace platform::display {
class Image;
class Quad;
class Sprite;
}  // namespace platform::display

namespace physics::base {
class KvLabel;
}

namespace physics::view::property {

class LoopDrag;

// The option carousel of the option panel: one label per option on a ring that the finger or
// the arrows turn, with a row of page markers. A snap dispatches "change" with the values
// (a QVariantList of doubles) of the option it brought to the centre.
class StringicStepper : public base::BaseSprite {
  LAB_CLASS_NAME("physics.view.property", StringicStepper)
 public:
  static constexpr double WIDTH = 208.0;
  static constexpr double HEIGHT = 73.0;
  static constexpr unsigned TEXT_SIZE = 45;

  StringicStepper();
  ~StringicStepper() override;

  // Fills the carousel from an apparatus' option list: the chosen option first, then those
  // after it, then those before it.
  void setDataProvide(const experimentalApparatus::NumericalPtr& list);
  // "left": the next option slides in from the right.
  void prev();
  // "right": the previous option slides in from the left.
  void next();
  void direction(bool up);

  // The options in carousel order.
  QList<experimentalApparatus::NumericalItem> dataProvide;
  // The option label at the centre.
  std::shared_ptr<base::KvLabel> itemKvLabel;

  // The option labels in carousel order.
  const std::vector<std::shared_ptr<base::KvLabel>>& labels() const { return labels_; }
  // The lit marker of each carousel position (alpha 1 when lit).
  const std::vector<std::shared_ptr<platform::display::DisplayObject>>& frontMarkers() const {
    return fronts_;
  }
  const std::shared_ptr<platform::display::Sprite>& pageMarket() const { return pageMarket_; }
  const std::shared_ptr<platform::display::Quad>& dragSurface() const { return surface_; }
  const std::unique_ptr<LoopDrag>& ring() const { return ring_; }
  // Position of a label in dataProvide; -1 when it is none of them.
  int positionOf(const std::shared_ptr<platform::display::DisplayObject>& label) const;

 private:
  std::shared_ptr<platform::display::DisplayObject> marker(const QString& name, double alpha);
  void placeMarketRow(bool up);
  void snapUpdated(double progress);
  void snapCompleted(const std::shared_ptr<platform::display::DisplayObject>& item);

  std::shared_ptr<platform::display::Quad> surface_;
  std::shared_ptr<platform::display::Sprite> labelContainer_;
  std::shared_ptr<platform::display::Sprite> pageMarket_;
  std::vector<std::shared_ptr<base::KvLabel>> labels_;
  std::vector<std::shared_ptr<platform::display::DisplayObject>> fronts_;
  std::unique_ptr<LoopDrag> ring_;
  int litMarker_ = 0;
  bool up_ = true;
  const std::shared_ptr<const int> lifeToken_ = std::make_shared<const int>(0);
};

}  // namespace physics::view::property
