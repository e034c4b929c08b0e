/*
 * Checks how ConfigProxy turns conf/conf-elec.xml into tab labels, a command name and the entries
 * of the eye button. One test reads the shipped configuration; the table-driven one writes a small
 * file, or removes it, builds a proxy and compares the three results. A missing or malformed file
 * has to give empty results, not an error. The last test covers the round trip of an EyeDataVO
 * through QVariant.
 */
#include "ToolboxFixture.h"
#include "physics/model/vo/EyeDataVO.h"
#include "platform/controls/ListCollection.h"

namespace toolboxtest {
namespace {

using physics::model::ConfigProxy;
using physics::model::vo::EyeDataVO;

// Uses the collection without a null check, so the proxy must return one even when there is no
// file. A missing label key reads as an empty string.
QStringList labelsOf(const ConfigProxy& proxy) {
  QStringList out;
  // Held here: a range-for over a member of a temporary would outlive the collection.
  const auto collection = proxy.getEquipmentToolTabBarCollection();
  for (const QVariant& item : collection->data()) {
    out << item.toMap().value("label").toString();
  }
  return out;
}

TEST_F(ToolboxTest, ShippedConfigurationGivesTabsCommandAndTheShowCurrentOption) {
  const ConfigProxy proxy;
  EXPECT_EQ(proxy.proxyName(), "configProxy");
  EXPECT_EQ(labelsOf(proxy), (QStringList{"基本", "高级", "辅助"}));
  EXPECT_EQ(proxy.getEquipmentToolTabBarExecCommand(),
            "cn.com.kivrel.physics.command.equipment::ElecEquipmentToolTabBarChange");
  const auto eye = proxy.getEyeData();
  ASSERT_NE(eye, nullptr);
  ASSERT_EQ(eye->length(), 1);
  EXPECT_EQ(EyeDataVO::fromVariant(eye->getItemAt(0)), EyeDataVO("显示电流", "mag.showElecLine"));
}

struct ConfigCase {
  const char* name;
  const char* xml;  // nullptr: no file at all
  QStringList labels;
  const char* execute;
  // 0 is a different result from -1: the button is there but has no entries.
  int eyeEntries;  // -1: getEyeData() is null
};
void PrintTo(const ConfigCase& c, std::ostream* os) {
  *os << c.name;
}

class ConfigVariantTest : public ToolboxTest, public ::testing::WithParamInterface<ConfigCase> {};

TEST_P(ConfigVariantTest, ReadsWhatTheFileHolds) {
  const ConfigCase& c = GetParam();
  if (c.xml) {
    writeFile("conf/conf-elec.xml", QByteArray(c.xml));
  } else {
    // Removing it matters: a file left in the folder would be read, and the case would no longer
    // test its absence.
    QFile::remove(QDir(appDir_.path()).filePath("conf/conf-elec.xml"));
  }
  const ConfigProxy proxy;
  EXPECT_EQ(labelsOf(proxy), c.labels);
  EXPECT_EQ(proxy.getEquipmentToolTabBarExecCommand(), QString::fromUtf8(c.execute));
  const auto eye = proxy.getEyeData();
  if (c.eyeEntries < 0) {
    EXPECT_EQ(eye, nullptr);
  } else {
    ASSERT_NE(eye, nullptr);
    EXPECT_EQ(eye->length(), c.eyeEntries);
  }
}

// The cases fix these rules. An unknown key keeps its place in the list with an empty label. The
// eye button is hidden when its visible attribute is false, but not when it is no. It counts only
// inside the inner setting element, and two of them give null just like none. The case names
// become parts of the test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, ConfigVariantTest,
    ::testing::Values(
        ConfigCase{"NoFile", nullptr, {}, "", -1},
        ConfigCase{"Malformed", "<setting><equipment_tool", {}, "", -1},
        ConfigCase{"BareKeyUnknownKeyAndComments",
                   "<setting><!-- c --><equipment_tool execute='a.b::C'><labels>"
                   "<label>equipment_senior</label><!-- c --><label>${no_such_key}</label>"
                   "</labels></equipment_tool></setting>",
                   {"高级", ""},
                   "a.b::C",
                   -1},
        ConfigCase{"EyeButtonWithoutData",
                   "<setting><setting><eye_button/></setting></setting>",
                   {},
                   "",
                   0},
        ConfigCase{"EyeButtonHidden",
                   "<setting><setting><eye_button visible='false'><data label='x' "
                   "broadCastString='y'/></eye_button></setting></setting>",
                   {},
                   "",
                   -1},
        ConfigCase{"EyeButtonOtherVisibleValue",
                   "<setting><setting><eye_button visible='no'><data label='x' "
                   "broadCastString='y'/><data label='z' broadCastString='w'/></eye_button>"
                   "</setting></setting>",
                   {},
                   "",
                   2},
        ConfigCase{"TwoEyeButtons",
                   "<setting><setting><eye_button/><eye_button/></setting></setting>",
                   {},
                   "",
                   -1},
        ConfigCase{"EyeButtonOutsideTheInnerSetting",
                   "<setting><eye_button><data label='x' broadCastString='y'/></eye_button>"
                   "</setting>",
                   {},
                   "",
                   -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EyeDataVOTest, OnlyAnEyeDataVOItemReadsBack) {
  const EyeDataVO vo("a", "b");
  EXPECT_EQ(EyeDataVO::fromVariant(vo.toVariant()), vo);
  // A plain map is refused even though it has a label key.
  EXPECT_EQ(EyeDataVO::fromVariant(QVariantMap{{"label", "a"}}), std::nullopt);
  EXPECT_EQ(EyeDataVO::fromVariant(QVariant()), std::nullopt);
}

}  // namespace
}  // namespace toolboxtest
