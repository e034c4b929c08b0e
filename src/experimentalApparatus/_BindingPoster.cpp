#include "experimentalApparatus/_BindingPoster.h"

#include <QDebug>
#include <algorithm>
#include <cmath>

#include "experimentalApparatus/BASEElectricity.h"
#include "experimentalApparatus/BenchLookup.h"
#include "experimentalApparatus/IBenchView.h"
#include "experimentalApparatus/IElecWire.h"
#include "experimentalApparatus/_DataType.h"
#include "experimentalApparatus/subjectType.h"
#include "experimentalApparatus/utils/DynamicFields.h"
#include "experimentalApparatus/utils/DynamicFrameClip.h"
#include "physics/AppError.h"
#include "physics/AppStr.h"
#include "physics/SoundStr.h"
#include "physics/manager/RManager.h"
#include "physics/media/KVSound.h"
#include "platform/display/DisplayObjectContainer.h"

namespace experimentalApparatus {

using platform::display::DisplayObject;

namespace {

// A point in stage coordinates taken into the coordinates of `object`'s parent. The parent is
// read through its plain link: markers are added in their apparatus' constructor, before the
// apparatus has an owner to hand out.
QPointF intoParentOf(const DisplayObject& object, const QPointF& stagePoint) {
  const auto* parent = object.parentObject();
  return parent ? parent->globalToLocal(stagePoint) : stagePoint;
}

}  // namespace

_BindingPoster::_BindingPoster(const BASEElectricity* owner,
                               const std::shared_ptr<DisplayObject>& marker, QString posterName)
    : body(owner), binPoster(marker), name(std::move(posterName)) {}

_BindingPoster::~_BindingPoster() = default;

std::vector<std::shared_ptr<_BindingPoster>> _BindingPoster::friends() const {
  std::vector<std::shared_ptr<_BindingPoster>> out;
  out.reserve(friendPostersArr.size());
  for (const auto& weak : friendPostersArr) {
    if (auto poster = weak.lock()) out.push_back(std::move(poster));
  }
  return out;
}

bool _BindingPoster::isFriend(const _BindingPoster* other) const {
  if (!other) return false;
  return std::any_of(friendPostersArr.begin(), friendPostersArr.end(),
                     [other](const auto& weak) { return weak.lock().get() == other; });
}

std::optional<QPointF> _BindingPoster::stagePosition() const {
  const auto marker = binPoster.lock();
  if (!marker) return std::nullopt;
  const auto* parent = marker->parentObject();
  const QPointF position(marker->x(), marker->y());
  return parent ? parent->localToGlobal(position) : position;
}

bool _BindingPoster::nearToBinding() {
  return nearToBinding(REACH);
}

bool _BindingPoster::nearToBinding(double reach) {
  const auto wire = body.lock();
  if (!wire || wire->container.expired()) return false;
  const auto marker = binPoster.lock();
  if (!marker) return false;
  // The head is being put down again: a junction it still belongs to is left first, so that
  // its old friends do not keep listing it.
  if (hasFriends()) breakBinding();

  const QPointF head = *stagePosition();
  const auto bench = BenchLookup::findBench(*wire);
  if (!bench) return false;

  struct Candidate {
    std::shared_ptr<BASEElectricity> apparatus;
    std::shared_ptr<_BindingPoster> terminal;
    double distance;
  };
  std::vector<Candidate> candidates;
  for (const auto& child : BenchLookup::benchChildren(*bench)) {
    const auto apparatus =
        std::dynamic_pointer_cast<BASEElectricity>(BenchLookup::componentOf(*child));
    if (!apparatus) continue;
    // Only apparatus below the wire's own shell are candidates.
    if (apparatus == wire) break;
    if (apparatus->subject != subjectType::electricity || apparatus->isLock) continue;
    if (dynamic_cast<const IElecWire*>(apparatus.get())) continue;  // heads never snap to heads
    for (const auto& terminal : apparatus->bPsArr) {
      const auto owner = terminal->body.lock();
      if (owner && owner->isZuHe) continue;  // a composite's own terminal
      const auto target = terminal->binPoster.lock();
      if (!target || (target->x() == 0.0 && target->y() == 0.0)) continue;  // hidden joints
      const QPointF at = *terminal->stagePosition();
      const double distance = std::hypot(at.x() - head.x(), at.y() - head.y());
      if (distance <= reach) candidates.push_back({apparatus, terminal, distance});
    }
  }
  if (candidates.empty()) return false;
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
  // Only the nearest is tried; a refusal leaves the head free.
  return join(candidates.front().apparatus, candidates.front().terminal);
}

bool _BindingPoster::join(const std::shared_ptr<BASEElectricity>& apparatus,
                          std::shared_ptr<_BindingPoster> chosen) {
  if (apparatus->category() == _DataType::isPower &&
      apparatus->qualifiedClassName().contains(QLatin1String("ElecPowerStudent"))) {
    // Each of the supply's four posts takes one head.
    for (const char* post : {"bposter0", "bposter1", "bposter2", "bposter3"}) {
      if (apparatus->terminalOf(QLatin1String(post)) == chosen && chosen->hasFriends()) {
        return false;
      }
    }
    if (apparatus->get_group(chosen) == QLatin1String("left")) {
      if (apparatus->rHave()) return false;
      chosen = apparatus->qie(QStringLiteral("left"), chosen);
    } else {
      if (apparatus->lHave() && !apparatus->isFan()) return false;
      chosen = apparatus->qie(QStringLiteral("right"), chosen);
    }
    if (!chosen) return false;
  }
  const std::shared_ptr<_BindingPoster> target = apparatus->owenBindingers.value(chosen->name);
  if (!target) return false;

  joinJunctionOf(target);

  const auto marker = binPoster.lock();
  const auto owner = body.lock();
  if (isConductor && marker) {
    marker->setAlpha(0.0);
    if (const auto at = target->stagePosition()) {
      const QPointF local = intoParentOf(*marker, *at);
      marker->setPosition(local.x(), local.y());
    }
    if (owner) owner->followLinkObj();
  }
  const auto* wire = dynamic_cast<const IElecWire*>(owner.get());
  if (physics::AppStr::VOLUME == 1 && wire && wire->getWorkingTime() > 100.0) {
    try {
      physics::manager::RManager::getInstance()
          ->getSound(physics::SoundStr::DAO_XIAN_LIAN_JIE)
          ->play();
    } catch (const physics::AppError& error) {
      // A missing sound must not leave the junction half made.
      qDebug().noquote() << error.message();
    }
  }
  apparatus->bindWire(chosen, marker);
  return true;
}

void _BindingPoster::joinJunctionOf(const std::shared_ptr<_BindingPoster>& target) {
  // The junction: the target's friends, this terminal, the target. Every member must list all
  // the others. A terminal that joins has left its own junction, so in a sound junction each
  // member only gains this terminal: one append per member, and a junction of n heads costs n
  // steps instead of rewriting n lists of n.
  std::vector<std::shared_ptr<_BindingPoster>> members = target->friends();
  std::vector<const _BindingPoster*> ids;
  ids.reserve(members.size());
  for (const auto& member : members) ids.push_back(member.get());
  std::sort(ids.begin(), ids.end());
  const bool sound = !hasFriends() && std::adjacent_find(ids.begin(), ids.end()) == ids.end() &&
                     !std::binary_search(ids.begin(), ids.end(), this) &&
                     !std::binary_search(ids.begin(), ids.end(), target.get());
  if (!sound) {
    // A one-sided or doubled link: every member's list is written anew.
    members.push_back(shared_from_this());
    members.push_back(target);
    for (const auto& member : members) member->bindingMultiPosters(members);
    return;
  }
  const std::weak_ptr<_BindingPoster> self = weak_from_this();
  members.push_back(target);
  for (const auto& member : members) member->friendPostersArr.push_back(self);
  friendPostersArr.assign(members.begin(), members.end());
}

void _BindingPoster::breakBinding() {
  const auto others = friends();
  for (const auto& other : others) other->bindingMultiPosters(others);
  friendPostersArr.clear();
  if (isConductor) {
    if (const auto marker = binPoster.lock()) marker->setAlpha(1.0);
  }
  // A head that was joined only to this one is free now, and so is this one.
  for (const auto& other : others) other->freeIfAlone();
  freeIfAlone();
}

void _BindingPoster::clear_friend() {
  const auto others = friends();
  for (const auto& other : others) {
    other->removeFriend(this);
    const auto owner = other->body.lock();
    if (owner && owner->qualifiedClassName().contains(QLatin1String("ElecWire"))) {
      if (const auto marker = other->binPoster.lock()) marker->setAlpha(1.0);
    }
  }
  friendPostersArr.clear();
  // Heads that sat on this terminal alone are free; heads still joined to each other stay so.
  for (const auto& other : others) other->freeIfAlone();
  freeIfAlone();
}

void _BindingPoster::freeIfAlone() {
  if (!isConductor || hasFriends()) return;
  auto* head = dynamic_cast<utils::DynamicFrameClip*>(binPoster.lock().get());
  if (head && head->isNearToBinding.value_or(false)) head->isNearToBinding = false;
}

bool _BindingPoster::isLooseBoundHead() const {
  if (!isConductor || hasFriends()) return false;
  const auto* head = dynamic_cast<const utils::DynamicFrameClip*>(binPoster.lock().get());
  return head && head->isNearToBinding.value_or(false);
}

void _BindingPoster::rejoinLooseHeads(const std::vector<std::shared_ptr<_BindingPoster>>& heads) {
  struct Place {
    QPointF at;
    std::vector<std::shared_ptr<_BindingPoster>> heads;
  };
  std::vector<Place> places;
  for (const auto& head : heads) {
    if (!head || !head->isLooseBoundHead()) continue;
    const auto at = head->stagePosition();
    if (!at) continue;
    const auto same = std::find_if(places.begin(), places.end(), [&](const Place& p) {
      return std::hypot(p.at.x() - at->x(), p.at.y() - at->y()) <= SAME_PLACE;
    });
    if (same == places.end()) {
      places.push_back({*at, {head}});
    } else {
      same->heads.push_back(head);
    }
  }
  for (const Place& place : places) {
    if (place.heads.size() > 1) {
      for (const auto& head : place.heads) head->bindingMultiPosters(place.heads);
      continue;
    }
    const auto& head = place.heads.front();
    if (!head->nearToBinding()) head->freeIfAlone();
  }
}

void _BindingPoster::removeFriend(const _BindingPoster* other) {
  // Expired entries go too; they already read as absent.
  bool removed = false;
  std::erase_if(friendPostersArr, [&](const std::weak_ptr<_BindingPoster>& weak) {
    const auto poster = weak.lock();
    if (!poster) return true;
    if (!removed && poster.get() == other) {
      removed = true;
      return true;
    }
    return false;
  });
}

void _BindingPoster::bindingFllowIng() {
  const auto marker = binPoster.lock();
  if (!marker || !marker->parentObject()) return;
  const QPointF at = *stagePosition();
  for (const auto& other : friends()) {
    if (!other->isConductor) continue;
    const auto head = other->binPoster.lock();
    if (!head) continue;
    const QPointF local = intoParentOf(*head, at);
    head->setPosition(local.x(), local.y());
    if (const auto wire = other->body.lock()) wire->followLinkObj();
  }
}

void _BindingPoster::bindingMultiPosters(const std::vector<std::shared_ptr<_BindingPoster>>& list) {
  // The first place of each terminal, found by sorting: n log n, one allocation.
  std::vector<std::pair<const _BindingPoster*, std::size_t>> places;
  places.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i] && list[i].get() != this) places.emplace_back(list[i].get(), i);
  }
  std::sort(places.begin(), places.end());
  std::vector<bool> keep(list.size(), false);
  for (std::size_t i = 0; i < places.size(); ++i) {
    if (i == 0 || places[i].first != places[i - 1].first) keep[places[i].second] = true;
  }
  std::vector<std::weak_ptr<_BindingPoster>> next;
  next.reserve(places.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (keep[i]) next.push_back(list[i]);
  }
  friendPostersArr = std::move(next);
}

void _BindingPoster::set_myroad(const std::shared_ptr<_BindingPoster>& other, double resistance) {
  if (!other || other.get() == this) return;
  myroads.push_back({other, resistance});
  other->myroads.push_back({weak_from_this(), resistance});
}

std::shared_ptr<_BindingPoster> _BindingPoster::of(const DisplayObject* marker) {
  const auto* fields = dynamic_cast<const utils::DynamicFields*>(marker);
  return fields ? fields->bindinger : nullptr;
}

bool _BindingPoster::attach(DisplayObject* marker, std::shared_ptr<_BindingPoster> terminal) {
  auto* fields = dynamic_cast<utils::DynamicFields*>(marker);
  if (!fields) return false;
  fields->bindinger = std::move(terminal);
  return true;
}

}  // namespace experimentalApparatus
