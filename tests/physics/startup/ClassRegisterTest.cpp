/*
 * Checks the registry that turns qualified class names into objects, where a name is stored with
 * one kind and may be used for that kind alone. The registry lives as long as the process, so the
 * fixture adds its two probe classes once and the tests must leave the table as they found it.
 * Refused requests give null and log a message, which the tests read through a capture created
 * beforehand. Objects made by name are asked for their own name in return, which ties the table to
 * the class declarations.
 */
#include <memory>

#include "StartUpFixture.h"
#include "experimentalApparatus/EABase.h"
#include "physics/command/equipment/ElecEquipmentToolTabBarChange.h"
#include "physics/core/MagCore.h"
#include "physics/utils/ClassRegister.h"
#include "physics/utils/ClassRegisterManager.h"
#include "platform/display/ClassName.h"
#include "platform/display/Sprite.h"

namespace {

using physics::utils::ClassRegister;
using startuptest::MessageCapture;

// The smallest possible apparatus: it adds nothing but its name, so the tests do not depend on the
// behaviour of a real one.
class ProbeApparatus : public experimentalApparatus::EABase {
  LAB_CLASS_NAME("tests.startup", ProbeApparatus)
};
class ProbePanel : public platform::display::Sprite {
  LAB_CLASS_NAME("tests.startup", ProbePanel)
};

// The package and class name given to LAB_CLASS_NAME, joined by two colons. The strings must match
// the macros above, because the tests compare them with what the objects answer.
const QString kProbe = QStringLiteral("tests.startup::ProbeApparatus");
const QString kPanel = QStringLiteral("tests.startup::ProbePanel");
const QString kMagCore = physics::core::MagCore::QUALIFIED_NAME;
const QString kTabCommand =
    physics::command::equipment::ElecEquipmentToolTabBarChange::QUALIFIED_NAME;

class ClassRegisterTest : public startuptest::StartUpTest {
 protected:
  // The base setup runs first. The contains checks are needed because registering a name again
  // returns false, which would stop every test after the first in the same process.
  void SetUp() override {
    StartUpTest::SetUp();
    auto& registry = ClassRegister::instance();
    // The registry lives for the process; the probes are added once.
    if (!registry.contains(kProbe)) {
      ASSERT_TRUE(registry.registerApparatus<ProbeApparatus>(kProbe));
    }
    if (!registry.contains(kPanel)) {
      ASSERT_TRUE(registry.registerPropertyPanel<ProbePanel>(kPanel));
    }
  }
};

TEST_F(ClassRegisterTest, TheTableHoldsEachNameUnderItsKind) {
  const auto& registry = ClassRegister::instance();
  EXPECT_EQ(registry.kindOf(kMagCore), ClassRegister::Kind::MagCore);
  EXPECT_EQ(registry.kindOf(kTabCommand), ClassRegister::Kind::ToolboxTabCommand);
  for (const char* apparatus : {"ElecWire", "ElecWireRed", "DryBattery", "ElecLampAndHolder",
                                "ElecResistance", "ElecSlideRheostat",
                                "ElecSinglePloeSingleThrowSwitch"}) {
    // The table is keyed by the whole name, such as experimentalApparatus.Electricity::ElecWire,
    // so the package is put in front of each short name.
    EXPECT_EQ(registry.kindOf(QStringLiteral("experimentalApparatus.Electricity::") +
                              QString::fromLatin1(apparatus)),
              ClassRegister::Kind::Apparatus)
        << apparatus;
  }
  // A manager made while the program runs adds nothing.
  const QStringList before = registry.names();
  // Constructing another manager must be harmless: the list comparison would show an added, lost
  // or reordered name.
  physics::utils::ClassRegisterManager manager;
  EXPECT_EQ(registry.names(), before);
}

TEST_F(ClassRegisterTest, ANameMakesOnlyWhatItsKindAllows) {
  auto& registry = ClassRegister::instance();
  const auto apparatus = registry.createApparatus(kProbe);
  ASSERT_NE(apparatus, nullptr);
  EXPECT_EQ(apparatus->className(), QStringLiteral("ProbeApparatus"));
  // The first object is still held here, so a different pointer really means a second object and
  // not a reused address.
  EXPECT_NE(registry.createApparatus(kProbe), apparatus);  // a fresh object each time
  // The cast proves that the panel has the registered class and is not merely some object of the
  // base type.
  EXPECT_NE(std::dynamic_pointer_cast<ProbePanel>(registry.createPropertyPanel(kPanel)), nullptr);
  EXPECT_NE(registry.createToolboxTabCommand(kTabCommand), nullptr);

  // The name is a reference, which is fine because the constants at namespace level outlive the
  // loop.
  struct Refused {
    const QString& name;
    const char* logged;
  };
  for (const Refused& r : {Refused{kMagCore, "is registered as MagCore, not as apparatus"},
                           Refused{kTabCommand, "is registered as toolbox tab command"},
                           Refused{kPanel, "is registered as property panel"}}) {
    // A new capture for each name, so a message logged for the previous one cannot satisfy the
    // check.
    MessageCapture capture;
    EXPECT_EQ(registry.createApparatus(r.name), nullptr) << r.name.toStdString();
    EXPECT_TRUE(capture.contains(QStringLiteral("default"), QString::fromLatin1(r.logged)))
        << r.name.toStdString();
  }
  // Starts an empty capture for the three wrong requests that follow; the exact count at the end
  // shows that each refusal logs one message.
  MessageCapture capture;
  EXPECT_EQ(registry.createPropertyPanel(kProbe), nullptr);
  EXPECT_EQ(registry.createToolboxTabCommand(kProbe), nullptr);
  EXPECT_EQ(registry.magCore(kProbe), nullptr);
  // Asking for the core under a wrong name must not create the singleton as a side effect.
  EXPECT_FALSE(physics::core::MagCore::hasInstance());
  EXPECT_EQ(capture.texts(QStringLiteral("default")).size(), 3);
}

// Records carry the name an object declares; the registry must make the same class back from it,
// for every class it holds, including those added later.
TEST_F(ClassRegisterTest, EveryRegisteredNameMakesAnObjectThatAnswersThatName) {
  const auto resources = loadedResources();
  const auto& registry = ClassRegister::instance();
  int made = 0;
  for (const QString& name : registry.names()) {
    std::shared_ptr<platform::display::DisplayObject> object;
    // Dereferencing the kind without a check relies on the name coming from the registry's own
    // list, so a kind is stored for it.
    switch (*registry.kindOf(name)) {
      case ClassRegister::Kind::Apparatus:
        object = registry.createApparatus(name);
        break;
      case ClassRegister::Kind::PropertyPanel:
        object = registry.createPropertyPanel(name);
        break;
      default:
        // The continue belongs to the for loop, not the switch: other kinds, such as MagCore and
        // the tab commands, skip the null check and are not counted.
        continue;
    }
    ASSERT_NE(object, nullptr) << name.toStdString();
    EXPECT_EQ(object->qualifiedClassName(), name);
    ++made;
  }
  // Seven apparatus named in the first test plus the two probes make 9. Without this lower bound
  // an empty registry would pass the loop. It is no exact count, so classes added later do not
  // break it.
  EXPECT_GE(made, 9);  // the built-in apparatus and the probes
}

// A subclass is its own class: the red wire is no plain wire, by the whole name.
TEST_F(ClassRegisterTest, AnExactClassAnswersItsWholeNameAndNoBaseName) {
  const auto resources = loadedResources();
  struct Case {
    const char* qualified;
    const char* simple;
    const char* text;
  } cases[] = {
      {"experimentalApparatus.Electricity::ElecWire", "ElecWire", "[object ElecWire]"},
      {"experimentalApparatus.Electricity::ElecWireRed", "ElecWireRed", "[object ElecWireRed]"},
      {"experimentalApparatus.Electricity::DryBattery", "DryBattery", "[object DryBattery]"},
  };
  // For ElecWireRed all three answers must name the red wire; an object that kept its base's name
  // would still be created but would fail here.
  for (const Case& c : cases) {
    const auto apparatus = ClassRegister::instance().createApparatus(QString::fromLatin1(c.qualified));
    ASSERT_NE(apparatus, nullptr) << c.qualified;
    EXPECT_EQ(apparatus->qualifiedClassName(), QString::fromLatin1(c.qualified));
    EXPECT_EQ(apparatus->className(), QString::fromLatin1(c.simple));
    EXPECT_EQ(apparatus->classText(), QString::fromLatin1(c.text));
  }
}

TEST_F(ClassRegisterTest, AnUnknownNameIsLoggedAndMakesNothing) {
  MessageCapture capture;
  auto& registry = ClassRegister::instance();
  // The last name is the tail of a registered one. It is refused too, since a lookup takes the
  // whole name and never searches by the short one.
  for (const QString& name : {QStringLiteral("experimentalApparatus.Electricity::NoSuchThing"),
                              QString(), QStringLiteral("ElecWire")}) {
    EXPECT_EQ(registry.createApparatus(name), nullptr);
  }
  const QStringList lines = capture.texts(QStringLiteral("default"));
  // One line per refused name. This must be an assertion, because the next check reads the first
  // entry.
  ASSERT_EQ(lines.size(), 3);
  EXPECT_TRUE(lines[0].contains(
      QStringLiteral("no class named \"experimentalApparatus.Electricity::NoSuchThing\"")));
}

TEST_F(ClassRegisterTest, TheFirstRegistrationOfANameStays) {
  auto& registry = ClassRegister::instance();
  // SetUp stored this name as an apparatus, so a later attempt with another kind returns false and
  // the stored kind stays.
  EXPECT_FALSE(registry.registerPropertyPanel<ProbePanel>(kProbe));
  // An empty factory is refused at registration, so the table never holds a name whose factory
  // could not be called.
  EXPECT_FALSE(registry.registerApparatus(QStringLiteral("tests.startup::Empty"), {}));
  EXPECT_FALSE(registry.contains(QStringLiteral("tests.startup::Empty")));
  EXPECT_EQ(registry.kindOf(kProbe), ClassRegister::Kind::Apparatus);
}

TEST_F(ClassRegisterTest, MagCoreComesThroughItsGetInstanceWithItsCommands) {
  auto& registry = ClassRegister::instance();
  const auto core = registry.magCore(kMagCore);
  ASSERT_NE(core, nullptr);
  // Unlike the create calls, this hands out one shared object, the same that getInstance returns.
  EXPECT_EQ(registry.magCore(kMagCore), core);
  EXPECT_EQ(physics::core::MagCore::getInstance(), core);
  auto& facade = physics::PhysicsFacade::getInstance();
  // Creating the core also registers its commands with the facade; before that they are absent.
  EXPECT_TRUE(facade.hasCommand(QStringLiteral("mag.showElecLine")));
  EXPECT_TRUE(facade.hasCommand(QStringLiteral("mag.onBatteryChanged")));
}

}  // namespace
