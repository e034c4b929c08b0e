/*
 * Builds the two-resistor series circuit that its subclasses put behind their own pictures. The
 * constructor only creates the parts; addPosts gives them their ends and joins them, so a subclass
 * has to call it from its own constructor, after registering the atlas it names.
 */
#include "experimentalApparatus/ElecMagnetTool/ThreePhaseApparatus.h"

#include "experimentalApparatus/BaseElecResistance.h"
#include "experimentalApparatus/BaseElecWire.h"
#include "experimentalApparatus/Electricity/ElecPictures.h"
#include "experimentalApparatus/utils/DynamicSprite.h"

namespace experimentalApparatus::ElecMagnetTool {

using experimentalApparatus::Electricity::ElecPictures;

ThreePhaseApparatus::ThreePhaseApparatus()
    : bar1_(std::make_shared<BaseElecResistance>(this)),
      bar2_(std::make_shared<BaseElecResistance>(this)),
      link_(std::make_shared<BaseElecWire>()),
      bposterX1(std::make_shared<utils::DynamicSprite>()) {
  isZuHe = true;
}

ThreePhaseApparatus::~ThreePhaseApparatus() = default;

void ThreePhaseApparatus::addPosts(const QString& atlas, const QString& postRegion,
                                   const std::array<QPointF, 3>& posts) {
  // Pointers to the members let one loop both create the markers and fill the public fields.
  std::shared_ptr<utils::DynamicSprite>* markers[3] = {&bposter0, &bposter1, &bposter2};
  for (int i = 0; i < 3; ++i) {
    const QString name = QStringLiteral("bposter%1").arg(i);
    *markers[i] = ElecPictures::marker(*this, atlas, postRegion, name);
    (*markers[i])
        ->setPosition(posts[static_cast<size_t>(i)].x(), posts[static_cast<size_t>(i)].y());
    addChild(*markers[i]);
    // Posts 0 and 1 are the two ends of bar1_. Post 2 is the far end of bar2_, whose near end is
    // the hidden post.
    addBinPoster(*markers[i], name, i < 2 ? bar1_.get() : bar2_.get());
  }
  bindPosterAry = {bposter0, bposter1, bposter2};
  bposterX1->setName(QStringLiteral("bposterX1"));
  addBinPoster(bposterX1, bposterX1->name(), bar2_.get());
  bar1_->set_bposter(bposter0, bposter1, 1.0);
  bar2_->set_bposter(bposterX1, bposter2, 1.0);
  link_->zuheBox = ApparatusRef(this);
  // Without this link the two parts would be separate branches. With it, bposter0 to bposter2 is 1
  // + 1 = 2 ohms of resistance, and bposter1 is the tap between them.
  link_->set_bindingers(bposter1, bposterX1);
  zuheCompArr = {bar1_, bar2_, link_};
}

}  // namespace experimentalApparatus::ElecMagnetTool
