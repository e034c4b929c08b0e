// The members every apparatus offers, their defaults, class tests, records and options.

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QtMath>
#include <set>

#include "ApparatusTestKit.h"
#include "experimentalApparatus/BaseElecResistance.h"
#include "experimentalApparatus/BaseElecWire.h"
#include "experimentalApparatus/NumericalList.h"
#include "physics/AppError.h"
#include "platform/io/AppPaths.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Mediator.h"
#include "platform/mvc/Notification.h"
#include "physics/utils/ClassRegister.h"
#include "shared/DisplayUtil.h"

namespace {

using namespace kit;
using experimentalApparatus::BaseElecResistance;
using experimentalApparatus::BaseElecWire;
using experimentalApparatus::IElecWire;
using experimentalApparatus::NumericalItem;
using experimentalApparatus::NumericalList;
using experimentalApparatus::NumericalPtr;

// Needs no stage or bench: the apparatus here are created on their own, so only the resource
// manager has to be replaced. Tests that need more set it up and put it back themselves.
class ContractTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resources = std::make_shared<FakeResources>();
    physics::manager::RManager::setInstanceForTests(resources);
  }
  // Null brings the real manager back for whatever test runs next in the process.
  void TearDown() override { physics::manager::RManager::setInstanceForTests(nullptr); }
  std::shared_ptr<FakeResources> resources;
};

TEST_F(ContractTest, EveryProbedMemberDefaultsToAbsent) {
  // PlainApparatus overrides nothing, so each value read below is the base's own default. A new
  // default in the base has to be changed here as well.
  const auto a = std::make_shared<PlainApparatus>();
  // Bench members.
  EXPECT_FALSE(a->footholdGlobalPoint());
  EXPECT_FALSE(a->dragDropPoint());
  EXPECT_FALSE(a->dragBound());
  EXPECT_FALSE(a->dragrect());
  EXPECT_FALSE(a->delBtnPoint());
  EXPECT_FALSE(a->isWrie());
  EXPECT_FALSE(a->checkCannotDragFun());
  EXPECT_FALSE(a->cantToTop());
  EXPECT_EQ(a->tisi(), nullptr);
  EXPECT_TRUE(a->getAllowSaveData());
  EXPECT_FALSE(a->cannotSystemDrag());
  EXPECT_FALSE(a->bindEquipment());
  EXPECT_EQ(a->numerical, nullptr);
  EXPECT_TRUE(a->container.expired());
  EXPECT_TRUE(a->realer.expired());
  EXPECT_EQ(a->proSet, QPointF(0, 0));
  // QString treats null and empty as equal, so this accepts either.
  EXPECT_EQ(a->classTypeId, QString());
  // Circuit members.
  EXPECT_EQ(a->subject, "electricity");
  // Until setCategory is called the category is the class name.
  EXPECT_EQ(a->category(), "PlainApparatus");
  // Small but not zero, so a division by the resistance stays finite.
  EXPECT_DOUBLE_EQ(a->Resistance, 0.000001);
  EXPECT_DOUBLE_EQ(a->Power, 0.0);
  EXPECT_DOUBLE_EQ(a->over_power, 1.2);
  EXPECT_FALSE(a->isBreak);
  EXPECT_FALSE(a->isDamage);
  EXPECT_FALSE(a->valid);
  EXPECT_FALSE(a->send_AC);
  EXPECT_FALSE(a->isLock);
  EXPECT_FALSE(a->isZuHe);
  EXPECT_TRUE(a->zuheCompArr.empty());
  EXPECT_EQ(a->zuheBox.lock(), nullptr);
  EXPECT_EQ(a->huiUID, "0");
  EXPECT_TRUE(a->bPsArr.empty());
  EXPECT_TRUE(a->owenBindingers.isEmpty());
  // An ASSERT, because the next line dereferences both lists.
  ASSERT_TRUE(a->allCompArrT && a->staCompArrT);
  EXPECT_TRUE(a->allCompArrT->empty() && a->staCompArrT->empty());
  EXPECT_TRUE(a->objectData.isEmpty());
  EXPECT_FALSE(a->debug_);
  EXPECT_FALSE(a->declaresMember("bposter0"));
  EXPECT_EQ(a->terminalOf("bposter0"), nullptr);
  // Members of single classes, read by the engine only after an exact class test.
  EXPECT_FALSE(a->hasSetCoilPower());
  EXPECT_FALSE(a->isDianCiZhenDang());
  // The flag must still read false afterwards: the base accepts the call and drops the value.
  a->setIsDianCiZhenDang(true);  // a setter elsewhere than on the coil does nothing
  EXPECT_FALSE(a->isDianCiZhenDang());
  EXPECT_DOUBLE_EQ(a->Vu(), 0.0);
  EXPECT_FALSE(a->has_set_Vu());
  EXPECT_EQ(a->power_mode(), 0);
  EXPECT_EQ(a->mode(), 0);
  EXPECT_TRUE(a->link_resistanceArr().isEmpty());
  EXPECT_FALSE(a->lHave() || a->rHave() || a->isFan());
  // Off the stage nothing is asked of any engine, and the no-op hooks are safe to call.
  EXPECT_EQ(a->displayRoot(), nullptr);
  // These calls have no result to compare; the test is that each returns normally with no root and
  // no engine to reach.
  a->diyChanged();
  a->update_power();
  a->setWorkPower(3);
  a->setWorkElec(1);
  a->caculateOver();
  a->caculateBranchOver();
  EXPECT_FALSE(a->hasLayoutPoint("bposter0"));
  // proSet is a point of the base itself and can be placed by a layout text without any marker,
  // whereas bposter0 exists only where a class declares it.
  EXPECT_TRUE(a->hasLayoutPoint("proSet"));
}

TEST_F(ContractTest, IdsAreFreshPerApparatusAndTheSharedAtlasIsRegisteredOnce) {
  // The second half reads the real atlas from the application folder, so the path is set here and
  // the override is taken back at the end.
  platform::io::AppPaths::setAppDir(QStringLiteral(LAB_APP_DIR));
  // A set drops duplicates, so fifty entries after fifty constructions mean that no two ids are
  // equal.
  std::set<QString> ids;
  std::vector<std::shared_ptr<PlainApparatus>> made;
  for (int i = 0; i < 50; ++i) {
    made.push_back(std::make_shared<PlainApparatus>());
    EXPECT_FALSE(made.back()->uid.isEmpty());
    ids.insert(made.back()->uid);
  }
  EXPECT_EQ(ids.size(), 50u);
  // The list holds accepted names: after fifty constructions there is this one and no other atlas
  // beside it.
  EXPECT_EQ(resources->atlases, QStringList{"BASE_ELECTRICITY"});

  // With the real resource manager the hint and the rotate handle resolve by prefix.
  physics::manager::RManager::setInstanceForTests(nullptr);
  // Made after the switch, so that its constructor registers the atlas with the real manager,
  // where the lookups below search.
  const auto lamp = std::make_shared<MiniLamp>();
  // The short name is a prefix of tap0000, and both requests must give the very same texture
  // object, not an equal one.
  const auto hint = lamp->getTexture("BASE_ELECTRICITY", "tap0");
  ASSERT_TRUE(hint);
  EXPECT_EQ(hint, lamp->getTexture("BASE_ELECTRICITY", "tap0000"));
  const auto handle = lamp->getTextures("BASE_ELECTRICITY", "rotate");
  // The prefix gathers all frames of the handle; the count is asserted before the size of each
  // frame is checked.
  ASSERT_EQ(handle.size(), 8u);
  for (const auto& frame : handle) {
    EXPECT_DOUBLE_EQ(frame->width(), 75.0);
    EXPECT_DOUBLE_EQ(frame->height(), 75.0);
  }
  // The folder override is global too, and would otherwise carry over into later tests.
  platform::io::AppPaths::resetOverrides();
}

TEST_F(ContractTest, ClassTestsMatchTheExactClassAndKindTestsTheInterface) {
  const auto wire = std::make_shared<MiniElecWire>();
  const auto red = std::make_shared<MiniElecWireRed>();
  EXPECT_EQ(wire->className(), "MiniElecWire");
  EXPECT_EQ(red->className(), "MiniElecWireRed");
  // An exact class test must not take the red wire for its base class, although it inherits
  // everything from it.
  EXPECT_NE(red->classText(), "[object MiniElecWire]");
  EXPECT_EQ(wire->classText(), "[object MiniElecWire]");
  EXPECT_EQ(wire->qualifiedClassName(), "kit::MiniElecWire");
  // The shared display utility reads the same names.
  EXPECT_EQ(shared::DisplayUtil::classNameText(*red), red->classText());
  // Both are wires by kind.
  EXPECT_NE(dynamic_cast<IElecWire*>(wire.get()), nullptr);
  // The interface is inherited, so code that asks for any wire accepts the red one without knowing
  // its class.
  EXPECT_NE(dynamic_cast<IElecWire*>(red.get()), nullptr);
  EXPECT_EQ(dynamic_cast<IElecWire*>(std::make_shared<MiniLamp>().get()), nullptr);
  // Category follows the class until set.
  EXPECT_EQ(red->category(), "MiniElecWireRed");

  // The names are declared, not read from the compiler: a subclass that declares none answers
  // its base's name, and the registry refuses it at compile time.
  struct Undeclared : MiniElecWireRed {};
  // Undeclared adds no name of its own, so its instances would be recorded as kit::MiniElecWireRed
  // and rebuilt as that class.
  EXPECT_EQ(std::make_shared<Undeclared>()->qualifiedClassName(), "kit::MiniElecWireRed");
  // Checked by the compiler: if declaresOwnName stops telling an own name from an inherited one,
  // this test no longer builds.
  static_assert(physics::utils::ClassRegister::declaresOwnName<MiniElecWireRed>());
  static_assert(!physics::utils::ClassRegister::declaresOwnName<Undeclared>());
}

TEST_F(ContractTest, RecordRoundTripKeepsIdDamageAndTheSharedOptionList) {
  const auto lamp = std::make_shared<MiniLamp>();
  lamp->isDamage = true;
  const QVariantMap first = lamp->getData();
  // A QVariantMap returns its keys sorted, so this order does not depend on how getData inserts
  // them.
  EXPECT_EQ(first.keys(), (QStringList{"classType", "isDamage", "uid"}));
  EXPECT_EQ(first.value("classType"), "kit::MiniLamp");
  EXPECT_EQ(first.value("uid"), lamp->uid);
  EXPECT_EQ(first.value("isDamage"), true);
  EXPECT_EQ(lamp->objectData, first);
  // A new record each time; objectData holds the latest.
  lamp->isDamage = false;
  const QVariantMap second = lamp->getData();
  EXPECT_EQ(second.value("isDamage"), false);
  // The first record is a value of its own, so the change of isDamage and the second getData leave
  // it as it was.
  EXPECT_EQ(first.value("isDamage"), true);
  EXPECT_EQ(lamp->objectData, second);

  // A snapshot as the shell writes it: the apparatus' live list rides by reference.
  lamp->numerical = std::make_shared<NumericalList>(
      QList<NumericalItem>{{"5Ω", {5}}, {"10Ω", {10}}, {"2.5W,3V", {2.5, 3}}}, 1);
  // Taken after the options are set. The list is then put in by toVariant, which carries the
  // shared pointer and not the items, and that is what makes the identity check further down
  // possible.
  QVariantMap snapshot = lamp->getData();
  snapshot.insert("x", 10.0);
  snapshot.insert("numerical", NumericalList::toVariant(lamp->numerical));

  const auto rebuilt = std::make_shared<MiniLamp>();
  // The ids must differ beforehand, or the equality after setData would prove nothing.
  ASSERT_NE(rebuilt->uid, lamp->uid);
  rebuilt->numerical = NumericalList::fromVariant(snapshot.value("numerical"));
  rebuilt->setData(snapshot);
  EXPECT_EQ(rebuilt->uid, lamp->uid);
  // setData keeps the whole record in objectData, including keys such as x that the base does not
  // use itself.
  EXPECT_EQ(rebuilt->objectData, snapshot);
  EXPECT_FALSE(rebuilt->isDamage);  // the base restores no damage; damageable apparatus do
  ASSERT_EQ(rebuilt->numerical, lamp->numerical);  // the same list, not a copy
  // Edited through one owner and read through the other: after a rebuild from a live snapshot both
  // apparatus work on one list.
  lamp->numerical->items[0].label = "6Ω";
  EXPECT_EQ(rebuilt->numerical->items[0].label, "6Ω");

  // The plain form (a stored file) gives an equal, separate list.
  const QVariantList plain = lamp->numerical->toVariantList();
  // Three items and, as the last entry, the selected index: four in all, ending in 1.
  ASSERT_EQ(plain.size(), 4);
  EXPECT_EQ(plain.last(), 1);
  const NumericalPtr fromFile = NumericalList::fromVariant(plain);
  ASSERT_TRUE(fromFile);
  // Compares the contents, while the next line compares the pointers: equal values in a separate
  // list, so a later edit of one leaves the other alone.
  EXPECT_EQ(*fromFile, *lamp->numerical);
  EXPECT_NE(fromFile, lamp->numerical);

  // A record without a text id keeps the apparatus' own.
  const QString own = rebuilt->uid;
  // The id here is a number and not text, so it is ignored and the present uid stays.
  rebuilt->setData({{"uid", 42}});
  EXPECT_EQ(rebuilt->uid, own);
}

// The last entry of the stored form is the index and whatever stands before it is an item. So
// {"x", 7, 0} gives two items and index 0, with an item kept for each malformed entry, and {2}
// gives no items and index 2. An index that is negative, fractional or huge becomes 0. An empty
// list or a value that is no list gives null.
TEST_F(ContractTest, OptionListsFromHostileValuesAreNoneOrSafe) {
  struct Case {
    const char* label;
    QVariant value;
    bool isNone;
    int items;
    int index;
  } cases[] = {
      {"none", QVariant(), true, 0, 0},
      {"empty list", QVariantList{}, true, 0, 0},
      {"text", QVariant("5Ω"), true, 0, 0},
      {"only the index", QVariantList{2}, false, 0, 2},
      {"items of the wrong type", QVariantList{"x", 7, 0}, false, 2, 0},
      {"negative index", QVariantList{QVariantMap{{"label", "a"}}, -1}, false, 1, 0},
      {"fractional index", QVariantList{QVariantMap{{"label", "a"}}, 0.5}, false, 1, 0},
      {"huge index", QVariantList{QVariantMap{{"label", "a"}}, 1e300}, false, 1, 0},
      {"data of the wrong type", QVariantList{QVariantMap{{"label", 3}, {"data", "x"}}, 0}, false,
       1, 0},
  };
  for (const Case& c : cases) {
    const NumericalPtr list = NumericalList::fromVariant(c.value);
    EXPECT_EQ(list == nullptr, c.isNone) << c.label;
    // For the cases expected to give none there is nothing further to look at.
    if (!list) continue;
    EXPECT_EQ(list->items.size(), c.items) << c.label;
    EXPECT_EQ(list->index, c.index) << c.label;
  }
}

TEST_F(ContractTest, DataIndexFindsTheFirstEqualLabelAndStoresIt) {
  const auto lamp = std::make_shared<MiniLamp>();
  EXPECT_EQ(lamp->dataIndex("5Ω"), 0);  // no list
  lamp->numerical = std::make_shared<NumericalList>(QList<NumericalItem>{}, 3);
  // With no items there is no match: the answer is 0, yet the stored index stays 3.
  EXPECT_EQ(lamp->dataIndex("5Ω"), 0);  // only the index
  EXPECT_EQ(lamp->numerical->index, 3);
  lamp->numerical = std::make_shared<NumericalList>(
      QList<NumericalItem>{{"5Ω", {5}}, {"10Ω", {10}}, {"10Ω", {11}}}, 0);
  struct Case {
    const char* label;
    int answer;
    int indexAfter;
  } cases[] = {{"10Ω", 1, 1}, {"absent", 0, 1}, {"5Ω", 0, 0}};
  // The cases share one list, so their order matters. "10Ω" matches at 1 first, not at 2, and
  // stores 1; "absent" answers 0 but leaves the stored 1; "5Ω" answers 0 and stores it. An answer
  // of 0 alone therefore does not tell a match from a miss.
  for (const Case& c : cases) {
    EXPECT_EQ(lamp->dataIndex(c.label), c.answer) << c.label;
    EXPECT_EQ(lamp->numerical->index, c.indexAfter) << c.label;
  }
}

TEST_F(ContractTest, DeassignDataMustBeOverriddenByApparatusWithOptions) {
  const auto plain = std::make_shared<PlainApparatus>();
  try {
    // The base version throws, so an apparatus that has options but forgets its override fails
    // loudly at the first choice. FAIL is reached only if nothing was thrown.
    plain->deassignData({5});
    FAIL() << "no error";
  } catch (const physics::AppError& error) {
    EXPECT_EQ(error.message(), "must override");
  }
  const auto lamp = std::make_shared<MiniLamp>();
  // MiniLamp overrides the method: the first value becomes its resistance and the second argument
  // is logged.
  lamp->deassignData({5}, true);
  EXPECT_DOUBLE_EQ(lamp->Resistance, 5);
  EXPECT_EQ(lamp->appliedForData, std::vector<bool>{true});
}

// A Qt message handler is a plain function and cannot capture, so the list to fill is passed
// through this pointer. While it is null, messages are dropped.
QStringList* traced = nullptr;
void traceHandler(QtMsgType, const QMessageLogContext&, const QString& text) {
  if (traced) traced->append(text);
}

// In the first case the marker takes position and pivot, proSet takes only x and y since a point
// has no pivot, and the unknown name is passed over without a failure message. In the two failing
// cases the marker stays at (0, 50), where the MiniLamp constructor put it, and the message is
// logged.
TEST_F(ContractTest, LayoutTextPlacesMembersAndSkipsWhatIsNoMember) {
  struct Case {
    const char* label;
    const char* text;
    QPointF marker0;
    QPointF pivot0;
    QPointF proSet;
    bool fails;
  } cases[] = {
      {"members, pivot and point",
       R"({"bposter0":{"x":3,"y":4,"pivotX":46,"pivotY":34.9},"proSet":{"x":7,"y":8,"pivotX":1},
          "nothing":{"x":1,"y":1}})",
       {3, 4},
       {46, 34.9},
       {7, 8},
       false},
      {"no pivot given keeps the pivot",
       R"({"bposter0":{"x":5,"y":6}})",
       {5, 6},
       {0, 0},
       {0, 0},
       false},
      {"not JSON", "{bposter0:", {0, 50}, {0, 0}, {0, 0}, true},
      {"a member's value is no place", R"({"bposter0":12})", {0, 50}, {0, 0}, {0, 0}, true},
  };
  for (const Case& c : cases) {
    const auto lamp = std::make_shared<MiniLamp>();
    QStringList lines;
    // Points at a local of this round, so it has to be cleared again before the round ends.
    traced = &lines;
    const auto previous = qInstallMessageHandler(traceHandler);
    lamp->xyMessage = QString::fromUtf8(c.text);
    lamp->updateXY();
    // Restored before the checks, so that messages they cause go to the usual handler.
    qInstallMessageHandler(previous);
    traced = nullptr;
    EXPECT_EQ(QPointF(lamp->bposter0->x(), lamp->bposter0->y()), c.marker0) << c.label;
    EXPECT_EQ(QPointF(lamp->bposter0->pivotX(), lamp->bposter0->pivotY()), c.pivot0) << c.label;
    EXPECT_EQ(lamp->proSet, c.proSet) << c.label;
    EXPECT_EQ(lines.contains("updateXY is fail"), c.fails) << c.label;
  }
}

TEST_F(ContractTest, LayoutStopsAtAMemberThatIsGoneAndKeepsWhatWasApplied) {
  const auto lamp = std::make_shared<MiniLamp>();
  // Members are held weakly and this temporary has no other owner, so it is gone when the
  // statement ends, while its name stays declared.
  lamp->declareMember("later", std::make_shared<DynamicSprite>());  // expired at once
  lamp->xyMessage = R"({"later":{"x":1,"y":2}})";
  lamp->updateXY();  // no crash, nothing applied
  // A declared name does not promise a live object: declaresMember is true here while member gives
  // null, so callers have to check the result.
  EXPECT_TRUE(lamp->declaresMember("later"));
  EXPECT_EQ(lamp->member("later"), nullptr);
}

TEST_F(ContractTest, TerminalsAreListedInOrderAndByMarkerName) {
  const auto lamp = std::make_shared<MiniLamp>();
  ASSERT_EQ(lamp->bPsArr.size(), 2u);
  EXPECT_EQ(lamp->bPsArr[0]->name, "bposter0");
  EXPECT_EQ(lamp->bPsArr[1]->name, "bposter1");
  // bPsArr and owenBindingers hold the same terminal object, one by order and the other by marker
  // name.
  EXPECT_EQ(lamp->owenBindingers.value("bposter1"), lamp->bPsArr[1]);
  EXPECT_EQ(lamp->terminalOf("bposter0"), lamp->bPsArr[0]);
  // The terminal points back to its apparatus through a weak reference, which has to be locked
  // before use.
  EXPECT_EQ(lamp->bPsArr[0]->body.lock(), lamp);
  EXPECT_DOUBLE_EQ(lamp->bposter0->alpha(), 0.0);  // markers are invisible
  EXPECT_FALSE(lamp->bPsArr[0]->isConductor);
  // Two markers of one name: both terminals stay listed, the map keeps the later.
  auto again = lamp->create_bposter_skin();
  again->setName("bposter1");
  // The second bposter1 takes the map entry from the first, which from then on is reachable only
  // through the list. Code that must visit each terminal should walk bPsArr.
  const auto later = lamp->addBinPoster(again, "bposter1");
  EXPECT_EQ(lamp->bPsArr.size(), 3u);
  EXPECT_EQ(lamp->owenBindingers.value("bposter1"), later);
  // A terminal without a marker goes into the list only.
  const auto bare = lamp->addBinPoster(nullptr, "inner");
  // With no marker there is nothing to find it by, so the name is not entered in the map.
  EXPECT_EQ(lamp->bPsArr.back(), bare);
  EXPECT_FALSE(lamp->owenBindingers.contains("inner"));
  // Wire heads keep their opacity and are conductors.
  const auto wire = std::make_shared<MiniElecWire>();
  EXPECT_TRUE(wire->t1()->isConductor);
  EXPECT_DOUBLE_EQ(wire->h1_mc->alpha(), 1.0);
  // Registering a head also declares it as a member, so it can be looked up by name like a marker.
  EXPECT_EQ(wire->member("h2_mc"), wire->h2_mc);
}

// Each helper returns a visible sprite around one picture; the debug flag decides whether the
// picture shows for the plain kinds, while the real kinds show it regardless. Expected alpha is
// opacity times 255, so 0.5 gives 127.5, which the tolerance of 2 accepts as 128.
TEST_F(ContractTest, HitAreasHaveTheirBoundsAndShowOnlyWhenAsked) {
  struct Case {
    const char* label;
    bool debug;
    std::function<std::shared_ptr<DynamicSprite>(BASEElectricity&)> make;
    QRectF bounds;
    bool childShown;
    int alphaAtCentre;  // of the picture, 0-255
  } cases[] = {
      {"hidden circle", false, [](BASEElectricity& a) { return a.getCirSP(20); },
       QRectF(-20, -20, 40, 40), false, 255},
      {"circle in debug", true, [](BASEElectricity& a) { return a.getCirSP(20, 0xFF0000, 0.5); },
       QRectF(-20, -20, 40, 40), true, 128},
      {"real circle", false, [](BASEElectricity& a) { return a.getRealCirSP(10); },
       QRectF(-10, -10, 20, 20), true, 128},
      {"hidden rectangle", false,
       [](BASEElectricity& a) {
         return a.getRectSP({5, 6, 30, 40});
       },
       QRectF(5, 6, 30, 40), false, 0},
      {"rectangle in debug is shown but transparent", true,
       [](BASEElectricity& a) {
         return a.getRectSP({5, 6, 30, 40});
       },
       QRectF(5, 6, 30, 40), true, 0},
      {"opaque real rectangle", false,
       [](BASEElectricity& a) {
         return a.getRealRectSP({0, 0, 8, 8}, 0x00FF00, 1);
       },
       QRectF(0, 0, 8, 8), true, 255},
      {"terminal skin", false, [](BASEElectricity& a) { return a.create_bposter_skin(); },
       QRectF(-30, -30, 60, 60), true, -1},
  };
  for (const Case& c : cases) {
    PlainApparatus a;
    a.debug_ = c.debug;
    const auto sprite = c.make(a);
    ASSERT_TRUE(sprite) << c.label;
    EXPECT_EQ(sprite->bounds(), c.bounds) << c.label;
    ASSERT_EQ(sprite->numChildren(), 1) << c.label;
    EXPECT_TRUE(sprite->visible()) << c.label;
    const auto child = sprite->getChildAt(0);
    // The value -1 marks a case without a picture to sample: the child of a terminal skin is
    // itself a sprite.
    if (c.alphaAtCentre < 0) continue;  // the skin wraps a hidden circle
    EXPECT_EQ(child->visible(), c.childShown) << c.label;
    const auto image = std::dynamic_pointer_cast<platform::display::Image>(child);
    ASSERT_TRUE(image) << c.label;
    const QRectF area = image->bounds();
    const QImage& picture = image->texture()->image();
    // Samples the middle in the picture's own pixels, not in sprite coordinates. For the rectangle
    // at (5, 6) of 30 by 40 that is pixel (15, 20), while the hit test below uses (20, 26).
    const int alpha = qAlpha(picture.pixel(int(area.width() / 2), int(area.height() / 2)));
    EXPECT_NEAR(alpha, c.alphaAtCentre, 2) << c.label;
    // Hit areas take touches where they are, drawn or not.
    const QPointF centre = area.center();
    EXPECT_NE(sprite->hitTest(centre, false), nullptr) << c.label;
  }
}

TEST_F(ContractTest, CompositePartsKeepTheirMarkersValuesAndLinks) {
  const auto composite = std::make_shared<MiniLamp>();
  // Built from a plain pointer, the part still keeps only a weak link to its composite, so neither
  // keeps the other alive through it.
  auto part = std::make_shared<BaseElecResistance>(composite.get());
  EXPECT_EQ(part->zuheBox.lock(), composite);
  EXPECT_EQ(part->category(), "conductor");
  // The part borrows the markers of the composite and takes 5 as its resistance; no new markers
  // are made.
  part->set_bposter(composite->bposter0, composite->bposter1, 5);
  EXPECT_EQ(part->member("bposter0"), composite->bposter0);
  EXPECT_DOUBLE_EQ(part->Resistance, 5);
  std::vector<std::pair<double, double>> seen;
  part->setWorkPowerFunc = [&](BaseElecResistance& p, double u) {
    // Stores the argument together with tempPower as seen inside the callback. The expected pair
    // {1.5, 1.5} shows that tempPower is written before the callback runs.
    seen.push_back({u, p.tempPower});
  };
  part->setWorkPower(1.5);
  part->setWorkElec(-0.25);  // no callback set
  EXPECT_DOUBLE_EQ(part->tempPower, 1.5);
  EXPECT_DOUBLE_EQ(part->tempElec, -0.25);
  EXPECT_EQ(seen, (std::vector<std::pair<double, double>>{{1.5, 1.5}}));

  const auto link = std::make_shared<BaseElecWire>();
  EXPECT_DOUBLE_EQ(link->Resistance, 0.000001);
  // The two terminals of a link are left out of the list and the map, so a walk over bPsArr misses
  // them; terminalOf still finds them by name.
  EXPECT_TRUE(link->bPsArr.empty());
  EXPECT_TRUE(link->owenBindingers.isEmpty());
  const auto l0 = link->terminalOf("bposter0");
  const auto l1 = link->terminalOf("bposter1");
  ASSERT_TRUE(l0 && l1);
  EXPECT_EQ(l0->body.lock(), link);
  // Joins the terminals pairwise, first to first and second to second, giving two separate
  // junctions of two members.
  link->set_bindingers(composite->bposter0, composite->bposter1);
  EXPECT_TRUE(isJunction({l0, composite->bPsArr[0]}));
  EXPECT_TRUE(isJunction({l1, composite->bPsArr[1]}));

  // A part outliving its composite reads none.
  std::weak_ptr<MiniLamp> gone;
  {
    auto temporary = std::make_shared<MiniLamp>();
    gone = temporary;
    // The reference does not own the composite, so the temporary is destroyed at the closing brace
    // and the part reads null afterwards.
    part->zuheBox = experimentalApparatus::ApparatusRef(temporary);
  }
  EXPECT_TRUE(gone.expired());
  EXPECT_EQ(part->zuheBox.lock(), nullptr);
}

TEST_F(ContractTest, InternalPathsAreRecordedInBothTerminals) {
  const auto lamp = std::make_shared<MiniLamp>();
  // Called on one end only, yet both ends get an entry that names the other, so it need not be
  // repeated from the second terminal.
  lamp->bPsArr[0]->set_myroad(lamp->bPsArr[1]);
  ASSERT_EQ(lamp->bPsArr[0]->myroads.size(), 1u);
  ASSERT_EQ(lamp->bPsArr[1]->myroads.size(), 1u);
  EXPECT_EQ(lamp->bPsArr[1]->myroads[0].other.lock(), lamp->bPsArr[0]);
  EXPECT_DOUBLE_EQ(lamp->bPsArr[0]->myroads[0].resistance, 0.000001);
  EXPECT_TRUE(lamp->bPsArr[0]->friends().empty());  // not a connection
}

// Stands where the bench would listen: it takes the delete request and notes its type and target
// without removing anything.
class DeleteListener : public platform::mvc::Mediator {
 public:
  DeleteListener() : Mediator("deleteListener") {}
  QStringList listNotificationInterests() const override { return {"DEL_ONE_EQUIPMENT"}; }
  void handleNotification(const platform::mvc::Notification& note) override {
    ++count;
    type = note.type();
    target = note.objectAs<platform::display::DisplayObject>();
  }
  int count = 0;
  // Starts with a value the request does not carry, so an empty type afterwards shows that the
  // handler has written it.
  QString type = "unset";
  std::shared_ptr<platform::display::DisplayObject> target;
};

TEST_F(ContractTest, RemoveAndDisposeAsksTheBenchToDeleteTheShell) {
  // The facade is one object for the process, so mediators of earlier tests are cleared before
  // this one registers and its own is cleared at the end.
  platform::mvc::Facade::reset();
  const auto listener = std::make_shared<DeleteListener>();
  platform::mvc::Facade::getInstance().registerMediator(listener);
  const auto lamp = std::make_shared<MiniLamp>();
  // Without a parent there is no shell to name, and no request may be sent.
  lamp->removeAndDispose();  // no shell: nothing to delete
  EXPECT_EQ(listener->count, 0);
  const auto shell = makeShell();
  shell->addChild(lamp);
  lamp->removeAndDispose();
  EXPECT_EQ(listener->count, 1);
  EXPECT_EQ(listener->type, QString());
  // The target is the shell, not the apparatus inside it, because the shell is what hangs on the
  // bench.
  EXPECT_EQ(listener->target, shell);
  platform::mvc::Facade::reset();
}

TEST_F(ContractTest, ResourceShortcutsForwardToTheResourceManager) {
  const auto lamp = std::make_shared<MiniLamp>();
  EXPECT_EQ(lamp->getTexture("ATLAS", "tap0"), resources->texture);
  EXPECT_NE(lamp->getImage("ATLAS", "rotate"), nullptr);
  // Two entries from two calls: the image request shows up because the fake fetches its texture by
  // the same route. The exact match also shows that building the lamp looked up no texture.
  EXPECT_EQ(resources->textureLookups, (QStringList{"ATLAS:tap0", "ATLAS:rotate"}));
  EXPECT_EQ(lamp->getSound("burnOut")->name(), "burnOut");
  EXPECT_TRUE(lamp->addTextureAtlas("OWN", QImage(2, 2, QImage::Format_ARGB32), "<x/>"));
  // The same name again is refused, and the manager's false has to reach the caller unchanged.
  EXPECT_FALSE(lamp->addTextureAtlas("OWN", QImage(2, 2, QImage::Format_ARGB32), "<x/>"));
}

}  // namespace
