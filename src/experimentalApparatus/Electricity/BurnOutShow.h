#pragma once

#include <QPointF>
#include <QString>
#include <memory>

namespace platform::display {
class Image;
class MovieClip;
}  // namespace platform::display

namespace experimentalApparatus {
class BASEElectricity;
}

namespace experimentalApparatus::Electricity {

// A burn-out as the pupil sees it on a meter or a lamp: the burn animation played once from its
// first frame, then the tap hint that leads to the repair; the repair takes both away again.
// The owner keeps this beside its pictures and plays its own burn sound.
class BurnOutShow {
 public:
  enum class Place {
    // A hidden child of the owner from the start, shown from a burn until the repair (meters;
    // the owner adds `animation` where it belongs among its pictures).
    KeptHidden,
    // Added on top of the owner at a burn and taken off at the repair (the lamp).
    OnTopWhileBurnt,
  };

  // The frames of `region` in `atlas`, which the owner has registered.
  BurnOutShow(BASEElectricity& owner, const QString& atlas, const QString& region, Place place);
  BurnOutShow(const BurnOutShow&) = delete;
  BurnOutShow& operator=(const BurnOutShow&) = delete;
  ~BurnOutShow();

  // Named "animation"; stays on its last frame after playing.
  const std::shared_ptr<platform::display::MovieClip> animation;
  // The tap hint, standing on its bottom centre.
  const std::shared_ptr<platform::display::Image> tisi;

  void placeHint(const QPointF& at);
  // Shows the animation at its first frame; `played` runs it, and the hint follows when it ends
  // (at once when there are no frames).
  void start(bool played);
  // The end of the animation: the hint over the burnt apparatus.
  void showHint();
  // Takes the hint and the animation away and rewinds it.
  void repair();
  // The owner leaves the stage: the animation stops advancing.
  void stop();
  bool hintShown() const;

 private:
  BASEElectricity& owner_;
  const Place place_;
};

}  // namespace experimentalApparatus::Electricity
