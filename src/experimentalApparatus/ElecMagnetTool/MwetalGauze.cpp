/*
 * Shields charge carriers that lie inside a gauze cage. At the start of a pass, caculateBegin
 * clears the locks of all listed carriers, then sets them again for each carrier whose charge
 * point falls in the inner area of any listed cage. As every cage does this for all cages, the
 * result does not depend on which one runs last.
 */
#include "experimentalApparatus/ElecMagnetTool/MwetalGauze.h"

#include <typeinfo>
#include <vector>

#include "experimentalApparatus/Electricity/ElecPictures.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace experimentalApparatus::ElecMagnetTool {

MwetalGauze::MwetalGauze() {
  const QString atlas = QStringLiteral("ddddddddd");
  registerPackedAtlas(atlas, atlas);
  picture = Electricity::ElecPictures::image(*this, atlas, QStringLiteral("MwetalGauze"));
  picture->setName(QStringLiteral("MwetalGauze"));
  compnent->addChild(picture);
  isYuan = false;
  isDragDownCheck = false;
  initFirst();
}

MwetalGauze::~MwetalGauze() = default;

QRectF MwetalGauze::get_zhaoRect() const {
  const QRectF box = picture->getBounds(nullptr);
  // The size shrinks by both margins: a 300 by 300 box at the origin leaves x from 20 to 280 and y
  // from 20 to 250.
  return QRectF(box.x() + 20, box.y() + 20, box.width() - 40, box.height() - 70);
}

bool MwetalGauze::shields(const QRectF& area, const QPointF& p) {
  // Written out because QRectF::contains would also accept the right and bottom edges.
  return p.x() >= area.left() && p.x() < area.left() + area.width() && p.y() >= area.top() &&
         p.y() < area.top() + area.height();
}

void MwetalGauze::caculateBegin() {
  StaticElectriBC::caculateBegin();
  if (!allCompArr || !staCompArr) return;
  // Strong references keep the carriers alive through both loops; those already gone are left out.
  std::vector<std::shared_ptr<StaticElectriBC>> carriers;
  for (const auto& weak : *allCompArr) {
    if (auto carrier = weak.lock()) carriers.push_back(std::move(carrier));
  }
  // Clearing has to finish before any cage is tested, or a later cage could undo the lock set by
  // an earlier one.
  for (const auto& carrier : carriers) {
    carrier->isLock = false;
    carrier->shieldedByCage = false;
  }
  for (const auto& weak : *staCompArr) {
    const auto member = weak.lock();
    // Exactly a cage: a subclass does not shield.
    if (!member || typeid(*member) != typeid(MwetalGauze)) continue;
    const QRectF area = static_cast<const MwetalGauze&>(*member).get_zhaoRect();
    for (const auto& carrier : carriers) {
      if (!shields(area, carrier->elecPoint)) continue;
      carrier->isLock = true;
      carrier->shieldedByCage = true;
    }
  }
}

}  // namespace experimentalApparatus::ElecMagnetTool
