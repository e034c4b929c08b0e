/*
 * Builds a stand with three small square hooks and runs the rule pass while the stand is dragged
 * and when it is let go. The constructor turns off the standard handling's request for passes; a
 * touch listener that lives from added to removed calls freshControl instead.
 */
#include "experimentalApparatus/ElecMagnetTool/Stent.h"

#include "experimentalApparatus/Electricity/ElecPictures.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"

namespace experimentalApparatus::ElecMagnetTool {

using platform::display::Event;
using platform::display::Quad;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {

const QString kAtlas = QStringLiteral("dadFFFada");

}  // namespace

Stent::Stent() {
  isYuan = false;
  isDragDownCheck = false;
  registerPackedAtlas(kAtlas, kAtlas);
  picture = Electricity::ElecPictures::image(*this, kAtlas, QStringLiteral("bg"));
  picture->setName(QStringLiteral("bg"));
  addChild(picture);
  const QPointF corners[3] = {{185, 80}, {273, 80}, {360, 80}};
  // Pointers to the members let one loop fill ball1 to ball3 in order. The positions are the
  // hooks' top-left corners, so ball2 covers x 273 to 281.
  std::shared_ptr<Quad>* hooks[3] = {&ball1, &ball2, &ball3};
  for (int i = 0; i < 3; ++i) {
    auto hook = std::make_shared<Quad>(8, 8, Qt::black);
    hook->setName(QStringLiteral("ball%1").arg(i + 1));
    hook->setPosition(corners[i].x(), corners[i].y());
    addChild(hook);
    declareMember(hook->name(), hook);
    *hooks[i] = hook;
  }
  initFirst();
}

Stent::~Stent() = default;

void Stent::added(Event& event) {
  // No pass of its own on arrival: only its own touch handling starts.
  EABase::added(event);
  // An id of 0 means no listener is registered, so a repeated arrival adds no second one.
  if (ownTouch_) return;
  ownTouch_ = addTouchListener([this](TouchEvent& e) {
    const auto touch = e.getTouch(this);
    if (touch && (touch->phase() == TouchPhase::Moved || touch->phase() == TouchPhase::Ended)) {
      freshControl();
    }
  });
}

void Stent::removed(Event& event) {
  if (ownTouch_) removeEventListener(Event::TOUCH, ownTouch_);
  // Back to 0, so that the next arrival registers the listener again.
  ownTouch_ = 0;
  BASEElectricity::removed(event);
}

}  // namespace experimentalApparatus::ElecMagnetTool
