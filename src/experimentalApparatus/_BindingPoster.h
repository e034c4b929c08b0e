#pragma once

#include <QPointF>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "experimentalApparatus/ApparatusRef.h"

namespace platform::display {
class DisplayObject;
}

namespace experimentalApparatus {

class BASEElectricity;

// One electrical end of an apparatus: a binding post, a hidden joining point of a composite, or
// a wire head. It stands where its marker (a DynamicSprite or DynamicFrameClip carrying it in
// `bindinger`) stands, and lists every other terminal joined at the same point. These lists are
// the only record of the circuit's connections: all members of a junction list each other.
//
// The apparatus owns its terminals (bPsArr) and the marker holds its own; a terminal knows its
// owner, its marker and its friends only weakly, so a removed apparatus leaves no dangling
// link behind: an expired friend reads as absent.
class _BindingPoster : public std::enable_shared_from_this<_BindingPoster> {
 public:
  // An internal path between two terminals of one apparatus (recorded, not solved).
  struct Road {
    std::weak_ptr<_BindingPoster> other;
    double resistance = 0.000001;
  };

  // `body` may be an apparatus still in its constructor.
  _BindingPoster(const BASEElectricity* body,
                 const std::shared_ptr<platform::display::DisplayObject>& binPoster, QString name);
  ~_BindingPoster();
  _BindingPoster(const _BindingPoster&) = delete;
  _BindingPoster& operator=(const _BindingPoster&) = delete;

  // The electrical owner: the apparatus, or a part of a composite.
  ApparatusRef body;
  // The marker; its position is the terminal's position.
  std::weak_ptr<platform::display::DisplayObject> binPoster;
  // Equal to the marker's name: "bposter0", "slidPoster2", "h1_mc" ...
  QString name;
  // Every other terminal joined at the same point.
  std::vector<std::weak_ptr<_BindingPoster>> friendPostersArr;
  // True for the two heads of a wire.
  bool isConductor = false;
  // Node potential, written by the circuit engine.
  double Un = 0.0;
  // Internal paths recorded with set_myroad.
  std::vector<Road> myroads;

  // The friends that still exist, in list order.
  std::vector<std::shared_ptr<_BindingPoster>> friends() const;
  bool hasFriends() const { return !friends().empty(); }
  bool isFriend(const _BindingPoster* other) const;

  // On a wire head: snap to the nearest apparatus terminal within reach below the wire and join
  // its junction; true when it joined. A head that was joined somewhere leaves that junction
  // first, so no one-sided link remains.
  bool nearToBinding();
  // The same within `reach` units only.
  bool nearToBinding(double reach);
  // Leave the junction: the others stay joined with each other; a wire head shows again.
  void breakBinding();
  // Be released from the junction: the others stay joined, and their wire heads show again.
  void clear_friend();
  // Wire heads joined here move onto this terminal and their wires re-settle.
  void bindingFllowIng();
  // The friend list becomes every element of `list` but this terminal, in order, once each.
  void bindingMultiPosters(const std::vector<std::shared_ptr<_BindingPoster>>& list);
  // Records an internal path to `other` in both terminals.
  void set_myroad(const std::shared_ptr<_BindingPoster>& other, double resistance = 0.000001);

  // While a bench is rebuilt from its record (a Restoring guard lives), a restored head that was
  // bound snaps only to a terminal right where it lies; the others wait for rejoinLooseHeads,
  // which sees every restored head at once.
  class Restoring {
   public:
    Restoring() { ++depth_; }
    ~Restoring() { --depth_; }
    Restoring(const Restoring&) = delete;
    Restoring& operator=(const Restoring&) = delete;
    static bool active() { return depth_ > 0; }

   private:
    inline static int depth_ = 0;
  };
  // How far a bound head may lie from its terminal and still be on it.
  static constexpr double SAME_PLACE = 1.0;
  // Restored heads recorded as bound that joined nothing: those lying together at one place
  // were joined only to each other (the terminal they sat on was deleted) and are joined again;
  // a head alone snaps by reach, and one that finds nothing is recorded free from now on.
  static void rejoinLooseHeads(const std::vector<std::shared_ptr<_BindingPoster>>& heads);
  // A wire head that is bound (its head's flag says so) but joined to nothing.
  bool isLooseBoundHead() const;

  // The marker's origin in stage coordinates (its position taken from its parent's space).
  std::optional<QPointF> stagePosition() const;

  // The terminal a marker carries (its `bindinger`), or none.
  static std::shared_ptr<_BindingPoster> of(const platform::display::DisplayObject* marker);
  static std::shared_ptr<_BindingPoster> of(
      const std::shared_ptr<platform::display::DisplayObject>& marker) {
    return of(marker.get());
  }
  // Sets a marker's `bindinger`; false when the marker cannot carry one.
  static bool attach(platform::display::DisplayObject* marker,
                     std::shared_ptr<_BindingPoster> terminal);

 private:
  // The largest distance between a dropped head and a terminal at which the head snaps.
  static constexpr double REACH = 100.0;

  bool join(const std::shared_ptr<BASEElectricity>& apparatus,
            std::shared_ptr<_BindingPoster> chosen);
  // A wire head left with no friend is free: its flag says so, and it shows again.
  void freeIfAlone();
  void removeFriend(const _BindingPoster* other);
  // Adds this terminal to the junction of `target`.
  void joinJunctionOf(const std::shared_ptr<_BindingPoster>& target);
};

}  // namespace experimentalApparatus
