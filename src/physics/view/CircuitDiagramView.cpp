/*
 * Builds a blackboard with a large circuit picture and a clipped grid of thumbnails, and turns
 * stage touches into a choice or a fold. The children are built once, in the constructor; arriving
 * on the stage adds a touch listener to it, which leaving or destruction removes. A touch goes
 * through touch() to choose(), fold() or unfold(), and folding ends in tweenClip(), which animates
 * only the width of the picker's clip. A null picker_ marks a blackboard without pictures, on
 * which touches and folding do nothing.
 */
#include "physics/view/CircuitDiagramView.h"

#include <QRegularExpression>

#include "physics/AppStr.h"
#include "physics/TextureStr.h"
#include "physics/model/vo/UMengEventVO.h"
#include "physics/view/ViewPicture.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/Image.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"
#include "platform/mvc/Facade.h"

namespace physics::view {

using platform::display::TouchPhase;

namespace {

// Names tie the picker to its touches: cell 12 holds a thumbnail circuit12 on a frame
// circuit12tesmarol, and its large picture is circuit_big12.
const QString kThumbnail = QStringLiteral("circuit");
const QString kBig = QStringLiteral("circuit_big");
const QString kFrameSuffix = QStringLiteral("tesmarol");

std::shared_ptr<platform::display::DisplayObject> cell(const QString& picture) {
  const auto texture = findTexture(TextureStr::TEXTURE_ATLAS1, picture);
  if (!texture) {
    return pictureOrPlaceholder(picture, CircuitDiagramView::CELL_WIDTH,
                                CircuitDiagramView::CELL_HEIGHT);
  }
  // The stretchable centre is 2 by 2 units in the middle of the texture, at (29, 19) for one of 60
  // by 40, so the corners keep their size.
  auto frame = std::make_shared<platform::display::Scale9Image>(
      texture, QRectF(texture->width() / 2 - 1, texture->height() / 2 - 1, 2, 2));
  frame->setSize(CircuitDiagramView::CELL_WIDTH, CircuitDiagramView::CELL_HEIGHT);
  return frame;
}

}  // namespace

CircuitDiagramView::CircuitDiagramView() {
  build();
  // The weak token lets a listener that outlives the blackboard notice this before it uses the
  // captured pointer.
  const std::weak_ptr<const int> alive = lifeToken_;
  addEventListener(platform::display::Event::ADDED_TO_STAGE, [this, alive](auto&) {
    if (!alive.expired()) entered();
  });
  addEventListener(platform::display::Event::REMOVED_FROM_STAGE, [this, alive](auto&) {
    if (!alive.expired()) left();
  });
}

CircuitDiagramView::~CircuitDiagramView() {
  left();
  if (clipTween_) clipTween_->stop();
}

std::optional<int> CircuitDiagramView::thumbnailNumber(const QString& name) {
  // At most six digits, so toInt() cannot overflow. "circuit0" passes here as 0 and is refused by
  // choose().
  static const QRegularExpression form(QStringLiteral("^circuit([0-9]{1,6})$"));
  const auto match = form.match(name);
  if (!match.hasMatch()) return std::nullopt;
  return match.captured(1).toInt();
}

void CircuitDiagramView::build() {
  const auto bigTexture = findTexture(TextureStr::COMMON_ATLAS, kBig + QLatin1Char('1'));
  if (!bigTexture) return;  // nothing to show: an empty, inert blackboard
  background_ = pictureOrPlaceholder(QStringLiteral("blackboard_bg"), 360, 260);
  background_->setName(QStringLiteral("currentCircuitDiagram"));
  addChild(background_);
  big_ = std::make_shared<platform::display::Image>(bigTexture);
  big_->setTouchable(false);
  big_->setPosition((background_->width() - big_->width()) / 2,
                    (background_->height() - big_->height()) / 2);
  addChild(big_);

  picker_ = std::make_shared<platform::display::Sprite>();
  addChild(picker_);
  highlight_ = cell(QStringLiteral("blackboard_down"));
  picker_->addChild(highlight_);
  // Thumbnails must be numbered from 1 without a gap, as the first missing one ends the grid and
  // fixes count_. With i = 7, column and row are both 1 and the cell stands at (200, 130).
  for (int i = 0;; ++i) {
    const QString name = kThumbnail + QString::number(i + 1);
    const auto texture = findTexture(TextureStr::COMMON_ATLAS, name);
    if (!texture) break;
    const double x = (i % PER_ROW) * (CELL_WIDTH + GAP);
    const double y = (i / PER_ROW) * (CELL_HEIGHT + GAP);
    const auto frame = cell(QStringLiteral("blackboard"));
    frame->setName(name + kFrameSuffix);
    frame->setPosition(x, y);
    picker_->addChild(frame);
    const auto thumb = std::make_shared<platform::display::Image>(texture);
    thumb->setName(name);
    thumb->setPosition(x + 4, y + 4);
    thumb->setWidth(CELL_WIDTH - 8);
    thumb->setHeight(CELL_HEIGHT - 8);
    picker_->addChild(thumb);
    ++count_;
  }
  picker_->setPosition(background_->width() + GAP, background_->height() / 2 - 120);
  // Width 0 starts the picker folded, in step with open_. The height counts 110 per thumbnail, not
  // per row: 8 thumbnails give 900, while their two rows take 240.
  picker_->setClipRect(QRectF(0, 0, 0, CELL_HEIGHT * count_ + 20));

  label_ = std::make_shared<platform::display::TextField>(0, 0, QStringLiteral("1"),
                                                          QStringLiteral("Verdana"), 35,
                                                          QColor(0xFFFFFF));
  label_->setBold(false);
  label_->setAutoSize(platform::display::AutoSize::BothDirections);
  label_->setHAlign(platform::display::HAlign::Left);
  label_->setVAlign(platform::display::VAlign::Top);
  label_->setTouchable(false);
  addChild(label_);
  placeLabel();
}

void CircuitDiagramView::placeLabel() {
  if (!label_ || !background_) return;
  label_->setPosition(background_->width() - label_->width() - 30,
                      background_->height() - label_->height() - 30);
}

double CircuitDiagramView::clipWidth() const {
  return picker_ && picker_->clipRect() ? picker_->clipRect()->width() : 0.0;
}

void CircuitDiagramView::tweenClip(double width) {
  if (!picker_) return;
  // Stopping the running tween keeps two of them from writing the clip at once. The getter below
  // reads the live clip, so a reversal can start from the width reached so far.
  if (clipTween_) clipTween_->stop();
  const std::weak_ptr<platform::display::Sprite> picker = picker_;
  clipTween_ = platform::anim::Juggler::main().tween(
      lifeToken_, FOLD_SECONDS,
      [picker] {
        const auto p = picker.lock();
        return p && p->clipRect() ? p->clipRect()->width() : 0.0;
      },
      [picker](double w) {
        const auto p = picker.lock();
        if (!p || !p->clipRect()) return;
        QRectF clip = *p->clipRect();
        clip.setWidth(w);
        p->setClipRect(clip);
      },
      width);
}

void CircuitDiagramView::fold() {
  if (!picker_) return;
  open_ = false;
  tweenClip(0);
}

void CircuitDiagramView::unfold() {
  if (!picker_) return;
  open_ = true;
  tweenClip(OPEN_WIDTH);
}

void CircuitDiagramView::touch(platform::display::TouchEvent& event) {
  ++touchCalls_;
  if (!picker_) return;
  const auto touch = event.getTouch(static_cast<const platform::display::DisplayObject*>(nullptr));
  if (!touch) return;
  const bool inside = touch->isTouching(*this);
  const auto target = touch->target();
  // A beginning touch can only fold, so it does no harm when both the stage and the bench deliver
  // it. An ended tap toggles the picker and must arrive once, or the second call would undo the
  // first.
  if (touch->phase() == TouchPhase::Began) {
    if (!inside) fold();
    return;
  }
  if (touch->phase() != TouchPhase::Ended || !inside) return;
  const QString name = target ? target->name() : QString();
  if (const auto number = thumbnailNumber(name)) {
    choose(*number, name);
    return;
  }
  // The 4-unit border of a cell around its thumbnail: a near miss, neither a choice nor a tap
  // on the blackboard.
  if (name.startsWith(kThumbnail) && name.endsWith(kFrameSuffix)) return;
  if (open_) {
    fold();
  } else {
    unfold();
  }
  sendUmeng(QStringLiteral("黑板"));
}

void CircuitDiagramView::choose(int number, const QString& thumbnailName) {
  if (number < 1 || number > count_) return;
  shown_ = number;
  label_->setText(QString::number(number));
  // The picture is resized to its new texture before it is centred. A number without a large
  // picture keeps the old one, while shown_, label and highlight still change.
  if (const auto texture = findTexture(TextureStr::COMMON_ATLAS, kBig + QString::number(number))) {
    big_->setTexture(texture);
    big_->readjustSize();
    big_->setPosition((background_->width() - big_->width()) / 2,
                      (background_->height() - big_->height()) / 2);
  }
  for (const auto& child : picker_->children()) {
    if (child->name() == thumbnailName + kFrameSuffix) {
      highlight_->setPosition(child->x(), child->y());
      break;
    }
  }
  // The new text may be wider or narrower, so the label is placed again to keep its right edge 30
  // units inside the background.
  placeLabel();
  fold();
  sendUmeng(QStringLiteral("电路图"));
}

void CircuitDiagramView::sendUmeng(const QString& label) const {
  platform::mvc::Facade::getInstance().sendNotification(
      AppStr::SEND_UMENG, model::vo::UMengEventVO{UMENG_EVENT, label}.toMap());
}

void CircuitDiagramView::entered() {
  if (!picker_) return;
  const auto stage = this->stage();
  if (!stage) return;
  // Dropping an earlier listener first leaves one at most, so no touch is handled twice.
  left();
  stage_ = stage;
  const std::weak_ptr<const int> alive = lifeToken_;
  stageListener_ = stage->addTouchListener([this, alive](platform::display::TouchEvent& event) {
    if (!alive.expired()) touch(event);
  });
}

// May run before the first arrival or twice in a row: without a live stage_ the removal is
// skipped.
void CircuitDiagramView::left() {
  if (const auto stage = stage_.lock()) {
    stage->removeEventListener(platform::display::Event::TOUCH, stageListener_);
  }
  stageListener_ = 0;
  stage_.reset();
}

}  // namespace physics::view
