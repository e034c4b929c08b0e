/*
 * Builds a ring of option labels with a row of page markers and keeps both in step with the ring's
 * movement. setDataProvide rebuilds everything from a list and hands the labels to a LoopDrag,
 * which reports back through snapUpdated and snapCompleted. labels_, fronts_ and dataProvide are
 * filled together, so one carousel position indexes all three. A completed snap becomes a CHANGE
 * event carrying the option's values.
 */
#include "physics/view/property/StringicStepper.h"

#include <QColor>

#include "physics/TextureStr.h"
#include "physics/base/KvLabel.h"
#include "physics/view/ViewPicture.h"
#include "physics/view/property/LoopDrag.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

namespace physics::view::property {

using experimentalApparatus::NumericalItem;
using platform::display::DisplayObject;

namespace {
// Placeholder size of a marker picture the atlas does not hold.
constexpr double kMarkerSize = 14.0;
}  // namespace

StringicStepper::StringicStepper()
    : surface_(std::make_shared<platform::display::Quad>(WIDTH, HEIGHT, QColor(0, 0, 0, 0))),
      labelContainer_(std::make_shared<platform::display::Sprite>()),
      pageMarket_(std::make_shared<platform::display::Sprite>()) {
  addChild(surface_);
  // Hides labels left and right of the window but leaves height to spare, from y -73 to 292, so
  // the marker row shows above or below the text.
  labelContainer_->setClipRect(QRectF(0, -HEIGHT, WIDTH, HEIGHT * 5));
  // The container lies over surface_, so it must let touches through to the surface the ring drags
  // on.
  labelContainer_->setTouchable(false);
  addChild(labelContainer_);
  labelContainer_->addChild(pageMarket_);
}

StringicStepper::~StringicStepper() = default;

std::shared_ptr<DisplayObject> StringicStepper::marker(const QString& name, double alpha) {
  const auto picture = pictureOrPlaceholder(name, kMarkerSize, kMarkerSize);
  picture->setAlpha(alpha);
  return picture;
}

int StringicStepper::positionOf(const std::shared_ptr<DisplayObject>& label) const {
  for (std::size_t i = 0; i < labels_.size(); ++i) {
    if (labels_[i] == label) return int(i);
  }
  return -1;
}

void StringicStepper::setDataProvide(const experimentalApparatus::NumericalPtr& list) {
  // The old ring works on the old labels, so it is stopped and dropped before they go.
  if (ring_) ring_->stopDrag();
  ring_.reset();
  for (const auto& label : labels_) label->removeFromParent(true);
  labels_.clear();
  fronts_.clear();
  pageMarket_->removeChildren(0, -1, true);
  dataProvide.clear();
  itemKvLabel.reset();
  litMarker_ = 0;
  if (!list || list->items.isEmpty()) return;

  const int n = int(list->items.size());
  // An index outside the list falls back to the first option.
  const int k = (list->index >= 0 && list->index < n) ? list->index : 0;
  // Rotates the list: with 4 options and k = 2 the order is 2, 3, 0, 1.
  for (int i = 0; i < n; ++i) dataProvide.append(list->items[(k + i) % n]);

  for (int i = 0; i < n; ++i) {
    const NumericalItem& item = dataProvide[i];
    auto label = std::make_shared<base::KvLabel>();
    label->setSize(TEXT_SIZE);
    label->setColor(0xFFFFFF);
    label->setAlign(QStringLiteral("center"));
    label->setText(item.label);
    // A long option ("100W,220V") is drawn smaller so that it fits the window whole.
    const double natural = label->width();
    // A text 400 wide at size 45 gets 45 * 200 / 400 = 22.5, cut to 22.
    if (natural > WIDTH - 8) label->setSize(unsigned(TEXT_SIZE * (WIDTH - 8) / natural));
    // As high as the text: it stands at the top of the row, clear of the markers below it.
    label->setSize(WIDTH, TEXT_SIZE + 4);
    QVariantList values;
    for (const double v : item.data) values.append(v);
    label->data = values;
    label->attached.insert(QStringLiteral("o"), item.toRecord());
    // Leads from the carousel position back to the index in the unrotated list.
    label->attached.insert(QStringLiteral("inArrayIndex"), (k + i) % n);
    label->setTouchable(false);
    label->setPosition(WIDTH * i, HEIGHT / 2 - HEIGHT / 5 - 5);
    labelContainer_->addChild(label);
    labels_.push_back(label);

    const auto back = marker(QStringLiteral("page_back"), 0.5);
    const auto front = marker(QStringLiteral("page_front"), 0.0);
    const double w = back->width();
    // The gaps share 100 units: 4 markers 14 wide stand 39 apart, at x 7, 46, 85 and 124.
    back->setX(i * (w + 100.0 / n) + w / 2);
    front->setX(back->x());
    pageMarket_->addChild(back);
    pageMarket_->addChild(front);
    fronts_.push_back(front);
  }
  itemKvLabel = labels_.front();
  placeMarketRow(true);
  fronts_.front()->setAlpha(1);

  std::vector<LoopDrag::Item> items(labels_.begin(), labels_.end());
  // The callbacks hold a bare this. lifeToken_ is declared after ring_ and so destroyed before it,
  // which silences callbacks during teardown.
  const std::weak_ptr<const int> alive = lifeToken_;
  ring_ = std::make_unique<LoopDrag>(
      surface_, itemKvLabel, std::move(items), 0.0,
      [this, alive](const LoopDrag::Item& item) {
        if (!alive.expired()) snapCompleted(item);
      },
      [this, alive](const LoopDrag::Item&, double progress) {
        if (!alive.expired()) snapUpdated(progress);
      });
}

void StringicStepper::placeMarketRow(bool up) {
  const QRectF row = pageMarket_->getBounds(pageMarket_.get());
  // Subtracting row.x() centres the visible markers even when their bounds do not start at 0.
  pageMarket_->setX((WIDTH - row.width()) / 2 - row.x());
  pageMarket_->setY(HEIGHT / 2 - row.height() / 2 + (up ? 33.0 : -33.0));
}

void StringicStepper::direction(bool up) {
  up_ = up;
  placeMarketRow(up);
}

void StringicStepper::prev() {
  if (ring_) ring_->buttonTriggered(LoopDrag::LEFT);
}

void StringicStepper::next() {
  if (ring_) ring_->buttonTriggered(LoopDrag::RIGHT);
}

void StringicStepper::snapUpdated(double progress) {
  if (litMarker_ >= 0 && litMarker_ < int(fronts_.size())) {
    fronts_[std::size_t(litMarker_)]->setAlpha(1 - progress);
  }
}

void StringicStepper::snapCompleted(const std::shared_ptr<DisplayObject>& item) {
  const int at = positionOf(item);
  if (at < 0) return;
  itemKvLabel = labels_[std::size_t(at)];
  // Clears every marker, since snapUpdated may have left the old one half faded.
  for (const auto& front : fronts_) front->setAlpha(0);
  fronts_[std::size_t(at)]->setAlpha(1);
  litMarker_ = at;
  // Copied before dispatching, because a listener may refill the carousel and so replace
  // itemKvLabel.
  const QVariant values = itemKvLabel->data;
  dispatchEventWith(platform::display::Event::CHANGE, false, values);
}

}  // namespace physics::view::property
