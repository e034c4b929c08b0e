/*
 * Builds an electromagnet from a layout description and drives its poles from the voltage across
 * it. The constructor loads the picture, uses its size to place the poles and terminals, and joins
 * the terminals into one circuit branch. Later each voltage passed to setWorkPower sets both pole
 * strengths and starts a magnetic update.
 */
#include "experimentalApparatus/ElecMagnetTool/CoilMagnet.h"

#include "experimentalApparatus/ElecMagnetTool/base/BaseMagLR.h"
#include "experimentalApparatus/Electricity/ElecPictures.h"
#include "experimentalApparatus/_BindingPoster.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace experimentalApparatus::ElecMagnetTool {

using Electricity::ElecPictures;

CoilMagnet::CoilMagnet(const Layout& l)
    : turns_(l.turns),
      first_(std::make_shared<BaseMagLR>(l.first.strength, l.first.w, l.first.h, l.first.point.x(),
                                         l.first.point.y())),
      second_(std::make_shared<BaseMagLR>(l.second.strength, l.second.w, l.second.h,
                                          l.second.point.x(), l.second.point.y())) {
  registerPackedAtlas(l.atlas, l.atlas);
  Resistance = l.resistance;
  // Decides where the picture and terminals go; the poles go into the inner container in either
  // case.
  platform::display::DisplayObjectContainer& holder =
      l.onSelf ? static_cast<platform::display::DisplayObjectContainer&>(*this) : *compnent;

  picture = l.pixelTouch ? ElecPictures::touchImage(*this, l.atlas, l.region)
                         : ElecPictures::image(*this, l.atlas, l.region);
  // The size is read before anything is placed, because the layout's place functions take it as
  // input.
  const double pw = picture->width();
  const double ph = picture->height();
  const QPointF at = l.pictureAt(pw, ph);
  picture->setPosition(at.x(), at.y());
  holder.addChild(picture);

  canRotate = l.rotatePoint.has_value();
  isYuan = false;
  isZuHeMag = true;
  // Index 0 is the first pole throughout, so names, places and the order in zuheCompArrMag must
  // stay aligned.
  const std::shared_ptr<BaseMagLR> poles[2] = {first_, second_};
  const QString names[2] = {l.firstName, l.secondName};
  const QPointF places[2] = {l.firstAt(pw, ph), l.secondAt(pw, ph)};
  for (int i = 0; i < 2; ++i) {
    poles[i]->setName(names[i]);
    zuheCompArrMag.push_back(poles[i]);
    compnent->addChild(poles[i]);
    poles[i]->thisObj = ApparatusRef(this);
    poles[i]->setPosition(places[i].x(), places[i].y());
    declareMember(names[i], poles[i]);
  }

  const QPointF posts[2] = {l.post0At(pw, ph), l.post1At(pw, ph)};
  std::shared_ptr<utils::DynamicSprite>* markers[2] = {&bposter0, &bposter1};
  std::shared_ptr<_BindingPoster> terminals[2];
  for (int i = 0; i < 2; ++i) {
    auto marker = create_bposter_skin();
    marker->setName(QStringLiteral("bposter%1").arg(i));
    marker->setPosition(posts[i].x(), posts[i].y());
    holder.addChild(marker);
    terminals[i] = addBinPoster(marker, marker->name());
    *markers[i] = marker;
  }
  // The branch needs both terminals, so it is made after the loop, running from bposter0 to
  // bposter1.
  terminals[0]->set_myroad(terminals[1], 1.0);
  bindPosterAry = {bposter0, bposter1};

  // The picture and terminals on the apparatus itself stay below the inner container.
  initFirst();
  // A layout without a rotate point gives a magnet that cannot be turned and gets no handle.
  if (canRotate) addRotate(l.rotatePoint);
}

// The values fill Layout by position, so their order must match its fields. Both poles start at
// strength 0 and gain one only from a voltage. The picture is centred on x = 0: at a width of 200,
// it and the first pole start at x = -100. The terminal points are captured by value because the
// functions run after this one has returned.
CoilMagnet::Layout CoilMagnet::nailLayout(const QString& atlas, double turns, QPointF post0,
                                          QPointF post1) {
  return Layout{atlas,
                QStringLiteral("ding"),
                turns,
                0.1,
                {0, 28, 42, QPointF(3, 21)},
                {0, 32, 24, QPointF(32, 12)},
                QStringLiteral("left"),
                QStringLiteral("right"),
                [](double pw, double) { return QPointF(-pw / 2.0, -28); },
                [](double pw, double) { return QPointF(-pw / 2.0, -17); },
                [](double, double) { return QPointF(261.5, -12); },
                [post0](double, double) { return post0; },
                [post1](double, double) { return post1; },
                false,
                false,
                QPointF(269, -84)};
}

// With 6 turns, 1.5 V gives 1.5 / 1.5 * 6 * 5 = 30, which is multiplied by the first pole's ciji.
// A negative voltage swaps the signs of the poles, and 0 V switches both off.
void CoilMagnet::setWorkPower(double volts) {
  first_->setMagNum(first_->ciji * strengthFor(volts, turns_));
  // Negates the strength read back from the first pole, not the computed one, so a limit applied
  // there holds for both poles.
  second_->setMagNum(-first_->magNum());
  // Comes last, so the update sees both new strengths and not one new and one old.
  diyChangedMag();
}

}  // namespace experimentalApparatus::ElecMagnetTool
