#pragma once

// Test apparatus, a bench and a display root with a recording circuit engine.

#include <gtest/gtest.h>

#include <QImage>
#include <QStringList>
#include <memory>
#include <vector>

#include "experimentalApparatus/BASEElectricity.h"
#include "experimentalApparatus/IBenchView.h"
#include "experimentalApparatus/IElecWire.h"
#include "experimentalApparatus/_BindingPoster.h"
#include "experimentalApparatus/_DataType.h"
#include "experimentalApparatus/utils/DynamicFrameClip.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "physics/AppStr.h"
#include "physics/base/BaseSprite.h"
#include "physics/manager/IRManager.h"
#include "physics/manager/RManager.h"
#include "physics/media/KVSound.h"
#include "platform/anim/Juggler.h"
#include "platform/display/ClassName.h"
#include "platform/display/Event.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
#include "simulation/ICircuitRoot.h"

// Readable failures.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}
// GoogleTest finds PrintTo by argument-dependent lookup, so these overloads stand in the global
// namespace with the Qt types and not in kit. A list of a and b prints as [a, b], an empty one as
// [].
inline void PrintTo(const QStringList& list, std::ostream* os) {
  *os << '[' << list.join(", ").toStdString() << ']';
}
inline void PrintTo(const QPointF& p, std::ostream* os) {
  *os << '(' << p.x() << ", " << p.y() << ')';
}

namespace kit {

using experimentalApparatus::_BindingPoster;
using experimentalApparatus::BASEElectricity;
using experimentalApparatus::utils::DynamicFrameClip;
using experimentalApparatus::utils::DynamicSprite;
using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using platform::display::Event;
using platform::display::Sprite;
using platform::display::Stage;

// Records the lookups and registrations apparatus make; sounds are wrappers of nothing.
class FakeResources : public physics::manager::IRManager {
 public:
  bool addBitmapFont(const QString&, std::shared_ptr<platform::display::BitmapFont>) override {
    return false;
  }
  bool addTextureAtlas(const QString& name, std::shared_ptr<platform::display::Texture>,
                       const QString&) override {
    // A name is accepted once: the second call with it returns false and leaves the list as it
    // was. The picture and the description play no part in that.
    if (atlases.contains(name)) return false;
    atlases << name;
    return true;
  }
  bool addTextureAtlasInCommon(const QString& name,
                               std::shared_ptr<platform::display::Texture> picture,
                               const QString& description) override {
    // Goes through the same name list, so an atlas added either way blocks a later one of that
    // name.
    return addTextureAtlas(name, std::move(picture), description);
  }
  std::shared_ptr<platform::display::BitmapFont> getBitmapFont(const QString&) const override {
    return nullptr;
  }
  std::shared_ptr<platform::display::Texture> getTexture(const QString& atlas,
                                                         const QString& name) const override {
    // Logged as "atlas:name" in call order. The method is const, which is why the two lookup lists
    // are mutable.
    textureLookups << atlas + ":" + name;
    // The same texture object whatever the name, so a test can compare pointers to see that a call
    // was forwarded.
    return texture;
  }
  std::shared_ptr<platform::display::Texture> getTextureByName(const QString&) const override {
    return nullptr;
  }
  std::shared_ptr<platform::display::Image> getImage(const QString& atlas,
                                                     const QString& name) const override {
    // Fetches through getTexture, so an image request also leaves an entry in textureLookups.
    return std::make_shared<platform::display::Image>(getTexture(atlas, name));
  }
  std::vector<std::shared_ptr<platform::display::Texture>> getTextures(
      const QString&, const QString&) const override {
    return {};
  }
  std::shared_ptr<physics::media::KVSound> getSound(const QString& name) const override {
    sounds << name;
    // The name is kept although there is no sound behind it; tests tell from the sounds list what
    // was requested.
    return std::make_shared<physics::media::KVSound>(nullptr, name);
  }
  void addSound(const QString&, std::shared_ptr<platform::sound::Sound>) override {}

  QStringList atlases;
  mutable QStringList sounds;
  mutable QStringList textureLookups;
  std::shared_ptr<platform::display::Texture> texture =
      platform::display::Texture::fromImage(QImage(4, 4, QImage::Format_ARGB32_Premultiplied));
};

// The circuit engine as the apparatus see it: every call recorded.
class RecordingCircuit : public simulation::ICircuitService {
 public:
  struct Call {
    QString op;
    // Weak, so the log does not keep an apparatus alive and cannot hide that a test has released
    // it.
    std::weak_ptr<BASEElectricity> who;
    bool coil = false;
  };
  void checkAllChanged(const std::shared_ptr<BASEElectricity>& component) override {
    calls.push_back({QStringLiteral("checkAllChanged"), component, false});
    // Runs after the call is logged, so a callback that looks at calls already finds its own entry
    // there.
    if (onCheck) onCheck(component);
  }
  void update_power(const std::shared_ptr<BASEElectricity>& element, bool coil) override {
    calls.push_back({QStringLiteral("update_power"), element, coil});
  }
  // With no apparatus given, each call of that op counts, even if its apparatus is gone. With one
  // given, an expired entry locks to null and so never matches.
  int count(const QString& op, const BASEElectricity* who = nullptr) const {
    int n = 0;
    for (const Call& c : calls) {
      if (c.op == op && (!who || c.who.lock().get() == who)) ++n;
    }
    return n;
  }
  std::vector<Call> calls;
  std::function<void(const std::shared_ptr<BASEElectricity>&)> onCheck;
};

// The display root: child 0 of the stage, with or without an engine.
class TestRoot : public Sprite, public simulation::ICircuitRoot {
 public:
  // May be null: a test that clears engine gets a root without a circuit.
  std::shared_ptr<simulation::ICircuitService> VDR_elec() const override { return engine; }
  std::shared_ptr<simulation::ICircuitService> engine;
};

}  // namespace kit

namespace benchtest {

// The bench view: found by its class name, with its two containers.
class BodyView : public physics::base::BaseSprite, public experimentalApparatus::IBenchView {
  LAB_CLASS_NAME("benchtest", BodyView)
 public:
  BodyView()
      : hardware(std::make_shared<platform::display::Sprite>()),
        equipment(std::make_shared<platform::display::Sprite>()) {}
  // Hardware goes in first and so lies beneath the equipment. Call it once, before the bench is
  // used; the constructor creates the containers but does not attach them.
  void build() {
    addChild(hardware);
    addChild(equipment);
  }
  std::shared_ptr<platform::display::DisplayObjectContainer> hardwareContainer() const override {
    // Only the answer changes with withHardware; the container itself stays a child of the bench.
    return withHardware ? hardware : nullptr;
  }
  std::shared_ptr<platform::display::DisplayObjectContainer> equipmentContainer() const override {
    return equipment;
  }
  std::shared_ptr<platform::display::Sprite> hardware;
  std::shared_ptr<platform::display::Sprite> equipment;
  bool withHardware = true;
};

}  // namespace benchtest

namespace kit {

inline std::shared_ptr<platform::display::Texture> pixel() {
  QImage image(2, 2, QImage::Format_ARGB32_Premultiplied);
  // A QImage made from a size has uninitialised pixels, so it is filled before it becomes a
  // texture.
  image.fill(Qt::black);
  return platform::display::Texture::fromImage(image);
}

// A two-terminal apparatus: markers bposter0 and bposter1 at given points of its own space.
class MiniLamp : public BASEElectricity {
  // The two arguments make up the qualified name, here kit::MiniLamp, which getData writes into
  // the record as classType.
  LAB_CLASS_NAME("kit", MiniLamp)
 public:
  explicit MiniLamp(QPointF p0 = {0, 50}, QPointF p1 = {100, 50}) {
    for (int i = 0; i < 2; ++i) {
      auto marker = create_bposter_skin();
      // Named before it is registered, because addBinPoster below receives the marker's name. The
      // loop order also fixes the list: bPsArr[0] belongs to bposter0 and bPsArr[1] to bposter1.
      marker->setName(QStringLiteral("bposter%1").arg(i));
      const QPointF p = i == 0 ? p0 : p1;
      marker->setPosition(p.x(), p.y());
      addChild(marker);
      addBinPoster(marker, marker->name());
      (i == 0 ? bposter0 : bposter1) = marker;
    }
    setCategory(experimentalApparatus::_DataType::isWorker);
  }
  void bindWire(const std::shared_ptr<_BindingPoster>& post,
                const std::shared_ptr<DisplayObject>& head) override {
    // One entry for each call, such as "bposter0<-h1_mc"; a null head leaves the part after the
    // arrow empty.
    bound << post->name + "<-" + (head ? head->name() : QString());
  }
  void reContent() override { ++reContents; }
  void deassignData(const QList<double>& data, bool forData) override {
    // applied and appliedForData grow together, so the same index in both describes one call. An
    // empty list is logged too but leaves Resistance alone; {5} sets it to 5.
    applied.push_back(data);
    appliedForData.push_back(forData);
    if (!data.isEmpty()) Resistance = data.first();
  }
  void broken_animation(const QVariantList& animation) override { animations.push_back(animation); }

  // Publicly reachable protected members, for the tests.
  using BASEElectricity::addBinPoster;
  using BASEElectricity::bindPosterAry;
  using BASEElectricity::burnSound;
  using BASEElectricity::dataIndex;
  using BASEElectricity::playSound;
  using BASEElectricity::updateXY;
  using BASEElectricity::xyMessage;

  std::shared_ptr<DynamicSprite> bposter0;
  std::shared_ptr<DynamicSprite> bposter1;
  QStringList bound;
  int reContents = 0;
  std::vector<QList<double>> applied;
  std::vector<bool> appliedForData;
  std::vector<QVariantList> animations;
};

// An apparatus with nothing of its own: the defaults of the contract.
class PlainApparatus : public BASEElectricity {
  LAB_CLASS_NAME("kit", PlainApparatus)
 public:
  using BASEElectricity::hasLayoutPoint;
};

// A wire with two heads; it asks for no solve when placed.
class MiniElecWire : public BASEElectricity, public experimentalApparatus::IElecWire {
  LAB_CLASS_NAME("kit", MiniElecWire)
 public:
  MiniElecWire() {
    classTypeId = QStringLiteral("ELEC_WIRE");
    // Each head is a clip of two frames, registered with addBinWirePoster, which makes its
    // terminal a conductor and keeps the head visible, unlike the markers of MiniLamp.
    for (const char* name : {"h1_mc", "h2_mc"}) {
      auto head = std::make_shared<DynamicFrameClip>(
          std::vector<std::shared_ptr<platform::display::Texture>>{pixel(), pixel()});
      head->setName(QLatin1String(name));
      addChild(head);
      addBinWirePoster(head, head->name());
      (QLatin1String(name) == QLatin1String("h1_mc") ? h1_mc : h2_mc) = head;
    }
  }
  bool isWrie() const override { return true; }
  std::optional<QPointF> dragDropPoint() const override { return QPointF(-92, 0); }
  // Tests set the field to choose an age. The default of 1000 counts as an old wire, so joining a
  // head asks for the connect sound while the volume is on.
  double getWorkingTime() const override { return workingTime; }
  // Counts how often the wire is told to settle again, for instance once for a head that snaps.
  void followLinkObj() override { ++settles; }

  // Puts a head at a stage point and lets it snap.
  bool drop(const std::shared_ptr<DynamicFrameClip>& head, QPointF stagePoint) {
    // A head's position is relative to its parent, so the stage point is converted first. With the
    // shell at (100, 0) and the wire at the shell's origin, stage point (400, 350) becomes (300,
    // 350).
    const QPointF local = head->parentObject()->globalToLocal(stagePoint);
    head->setPosition(local.x(), local.y());
    // True if a terminal took the head. On success the head has also moved from the given point
    // onto that terminal.
    return _BindingPoster::of(head)->nearToBinding();
  }
  std::shared_ptr<_BindingPoster> t1() const { return _BindingPoster::of(h1_mc); }
  std::shared_ptr<_BindingPoster> t2() const { return _BindingPoster::of(h2_mc); }

  std::shared_ptr<DynamicFrameClip> h1_mc;
  std::shared_ptr<DynamicFrameClip> h2_mc;
  double workingTime = 1000.0;
  int settles = 0;

 protected:
  void added(Event&) override {}
};

// Derives from a wire but declares its own name, so a test by exact class tells the two apart
// while a test by interface accepts both.
class MiniElecWireRed : public MiniElecWire {
  LAB_CLASS_NAME("kit", MiniElecWireRed)
};

// A shell: an open container carrying its apparatus in `component`, which it drops when it
// leaves the stage, before the apparatus' own removal handlers run.
inline std::shared_ptr<DynamicSprite> makeShell() {
  auto shell = std::make_shared<DynamicSprite>();
  shell->setName(QStringLiteral("component"));
  // The shell owns the listener, so capturing the shell itself would make a cycle and it would
  // never be freed.
  std::weak_ptr<DynamicSprite> weak = shell;
  shell->addEventListener(Event::REMOVED_FROM_STAGE, [weak](Event&) {
    if (const auto s = weak.lock()) s->component.reset();
  });
  return shell;
}

// A stage with a display root, a bench on it and a recording engine.
class BenchFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    resources = std::make_shared<FakeResources>();
    // Comes before any apparatus is made, since their constructors already register an atlas with
    // the current manager.
    physics::manager::RManager::setInstanceForTests(resources);
    // The main juggler outlives a test; purging it keeps animations left by an earlier one from
    // running in this one.
    platform::anim::Juggler::main().purge();
    physics::AppStr::VOLUME = 1;
    stage = std::make_shared<Stage>(2048, 1536);
    root = std::make_shared<TestRoot>();
    engine = std::make_shared<RecordingCircuit>();
    root->engine = engine;
    // The root is the stage's first child and therefore child 0, the place where the display root
    // is expected.
    stage->addChild(root);
    bench = std::make_shared<benchtest::BodyView>();
    bench->build();
    root->addChild(bench);
  }
  void TearDown() override {
    platform::anim::Juggler::main().purge();
    // Null takes the fake away and returns to the real manager.
    physics::manager::RManager::setInstanceForTests(nullptr);
    physics::AppStr::VOLUME = 1;
  }

  // Wraps an apparatus in a shell on top of the bench, as the bench adds it.
  template <class T>
  std::shared_ptr<DynamicSprite> add(const std::shared_ptr<T>& apparatus, double x = 0,
                                     double y = 0) {
    // Container, component and realer are all linked before the shell joins the equipment, the
    // step that puts the apparatus on the stage, so handlers run by that step find them set.
    // Shells added later lie above earlier ones, which matters to wires: they snap only to
    // apparatus below them.
    auto shell = makeShell();
    apparatus->container = bench->equipment;
    shell->component = apparatus;
    apparatus->realer = shell;
    shell->addChild(apparatus);
    shell->setPosition(x, y);
    bench->equipment->addChild(shell);
    return shell;
  }
  void remove(const std::shared_ptr<DynamicSprite>& shell) { bench->equipment->removeChild(shell); }
  // Animation time moves only by this call, so a test can step through a delay without waiting.
  void advance(double seconds) { platform::anim::Juggler::main().advanceTime(seconds); }

  std::shared_ptr<FakeResources> resources;
  std::shared_ptr<Stage> stage;
  std::shared_ptr<TestRoot> root;
  std::shared_ptr<RecordingCircuit> engine;
  std::shared_ptr<benchtest::BodyView> bench;
};

// Every pair of a junction lists each other, and nothing outside it lists a member.
inline ::testing::AssertionResult isJunction(
    const std::vector<std::shared_ptr<_BindingPoster>>& members) {
  for (const auto& a : members) {
    // The size check and the membership check work together: with three distinct members each must
    // list two friends, and both others must be among them, which leaves no room for an outsider
    // or a duplicate. A single member passes only with no friends. The members given must be
    // distinct.
    if (a->friends().size() != members.size() - 1) {
      return ::testing::AssertionFailure()
             << a->name.toStdString() << " lists " << a->friends().size() << " friends, expected "
             << members.size() - 1;
    }
    for (const auto& b : members) {
      if (a != b && !a->isFriend(b.get())) {
        return ::testing::AssertionFailure()
               << a->name.toStdString() << " does not list " << b->name.toStdString();
      }
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace kit
