#include "experimentalApparatus/Electricity/TwoPostHead.h"

#include "experimentalApparatus/BASEElectricity.h"
#include "experimentalApparatus/_BindingPoster.h"
#include "platform/display/MovieClip.h"

namespace experimentalApparatus::Electricity {

namespace {
// The head's frames that lead its wire away to the left of bposter0 and to the right of the
// other terminal.
constexpr int kHeadLeft = 5;
constexpr int kHeadRight = 4;
}  // namespace

void TwoPostHead::bind(BASEElectricity& owner, const std::shared_ptr<_BindingPoster>& post,
                       const std::shared_ptr<platform::display::DisplayObject>& head) {
  if (!post || !head) return;
  if (auto* clip = dynamic_cast<platform::display::MovieClip*>(head.get())) {
    clip->setCurrentFrame(post->name == QLatin1String("bposter0") ? kHeadLeft : kHeadRight);
  }
  head->setAlpha(1.0);
  owner.dragIng();
}

}  // namespace experimentalApparatus::Electricity
