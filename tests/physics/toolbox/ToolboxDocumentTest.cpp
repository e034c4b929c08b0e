/*
 * Exercises ToolboxDocument::EXPERIMENT_XML(), which returns the built-in toolbox document or,
 * when toolBox.xml in the application directory can be read, the document in that file. Small
 * helpers wrap XML into such a file, and each test writes it through the fixture before the first
 * read. The result of that read is kept for the process, so a test that needs a second file calls
 * resetForTests() in between. A file that fails at some layer, or that holds too many elements,
 * must give back the built-in document and leave an error box on the stage.
 */
#include "ToolboxFixture.h"
#include "platform/data/Amf3Writer.h"
#include "platform/data/AmfObject.h"
#include "platform/data/Base64.h"
#include "platform/data/Zlib.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"

namespace toolboxtest {
namespace {

using physics::model::ToolboxDocument;
using namespace platform::data;

// One assist and one free entry but no paid one, so the Senior grid built from it stays empty. The
// non-ASCII names show whether the text survives the trip through UTF-8 and Base64.
const QByteArray kCustomXml =
    QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><root><menu name=\"外部\" ename=\"Ext\">"
        "<assist id=\"1\" sortId=\"2\" name=\"甲\" ename=\"A\" icon=\"wire\" "
        "definitionName=\"experimentalApparatus.Electricity::ElecWire\"/>"
        "<free id=\"2\" sortId=\"1\" name=\"乙\" ename=\"B\" icon=\"nowhere\" "
        "definitionName=\"x.y::Z\"/></menu></root>")
        .toUtf8();

// A failed write is recorded with EXPECT because ASSERT needs a function that returns void; the
// caller then goes on with whatever bytes came back.
QByteArray amf(const QVariant& value) {
  const ByteResult written = Amf3Writer().write(value);
  EXPECT_TRUE(written.ok()) << written.error.toStdString();
  return written.bytes;
}

QByteArray compressed(const QByteArray& bytes) {
  return Zlib::compress(bytes).bytes;
}

// Packs from the inside out: XML to Base64, Base64 into the "data" field of an AMF3 object, and
// that object through zlib. Reading has to undo the layers in the reverse order. Base64 is plain
// ASCII, so fromLatin1 loses nothing.
QByteArray fileOf(const QByteArray& xml) {
  return compressed(amf(QVariantMap{{"data", QString::fromLatin1(Base64::encode(xml))}}));
}

TEST_F(ToolboxTest, BuiltInDocumentListsItsBasicSeniorAndAssistEntries) {
  const auto doc = ToolboxDocument::EXPERIMENT_XML();
  const auto* menu = doc.child(u"menu");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->attribute(u"name"), "DIduvi");
  EXPECT_EQ(menu->attribute(u"ename"), "VE Zederuzuvo Dar");
  EXPECT_EQ(menu->childrenNamed(u"free").size(), 25u);
  EXPECT_EQ(menu->childrenNamed(u"paid").size(), 39u);
  EXPECT_EQ(menu->childrenNamed(u"assist").size(), 3u);
  QSet<QString> ids;
  for (const auto& entry : menu->children()) {
    ids.insert(entry.attribute(u"id"));
    const QString name = entry.attribute(u"definitionName");
    EXPECT_TRUE(name.startsWith("experimentalApparatus.Electricity::") ||
                name.startsWith("experimentalApparatus.ElecMagnetTool::") ||
                name == "experimentalApparatus.vdrMagnetic::HighVoltagePower")
        << name.toStdString();
  }
  // 25 free, 39 paid and 3 assist entries make 67, so a set of 67 ids means that no id occurs
  // twice across the three kinds.
  EXPECT_EQ(ids.size(), 67);
  EXPECT_EQ(ToolboxDocument::errorBox(), nullptr);
}

TEST_F(ToolboxTest, EveryReadIsAnIndependentCopy) {
  auto first = ToolboxDocument::EXPERIMENT_XML();
  // Changes both the children and the attributes, since a copy that shared either one would show
  // up in the second read.
  first.children().clear();
  first.setAttribute("changed", "yes");
  const auto second = ToolboxDocument::EXPERIMENT_XML();
  EXPECT_FALSE(second.hasAttribute(u"changed"));
  ASSERT_NE(second.child(u"menu"), nullptr);
  EXPECT_EQ(second.child(u"menu")->children().size(), 67u);
}

TEST_F(ToolboxTest, ValidExternalFileReplacesTheBuiltInDocument) {
  struct Variant {
    const char* name;
    QByteArray file;
  };
  auto typed = AmfObject::create("some.unregistered.Alias",
                                 {{"data", QString::fromLatin1(Base64::encode(kCustomXml))}});
  const Variant variants[] = {
      {"plain object", fileOf(kCustomXml)},
      {"typed object of an unknown class", compressed(amf(QVariant::fromValue(typed)))},
      {"base64 with line breaks",
       compressed(amf(QVariantMap{
           {"data", QString::fromLatin1(Base64::encode(kCustomXml)).insert(40, "\r\n")}}))},
  };
  for (const Variant& v : variants) {
    // Without this the second and third variants would get the document kept from the first one,
    // and their own files would not be read.
    ToolboxDocument::resetForTests();
    writeFile("toolBox.xml", v.file);
    const auto doc = ToolboxDocument::EXPERIMENT_XML();
    ASSERT_NE(doc.child(u"menu"), nullptr) << v.name;
    EXPECT_EQ(doc.child(u"menu")->attribute(u"name"), "外部") << v.name;
    EXPECT_EQ(ToolboxDocument::errorBox(), nullptr) << v.name;
  }
}

TEST_F(ToolboxTest, ExternalEntriesFillTheGridsIncludingAssist) {
  writeFile("toolBox.xml", fileOf(kCustomXml));
  buildToolbox();
  ASSERT_EQ(view_->equipmentToolNavigationAssist->equipmentIconVector.size(), 1u);
  ASSERT_EQ(basic()->equipmentIconVector.size(), 1u);
  EXPECT_TRUE(view_->equipmentToolNavigationSenior->equipmentIconVector.empty());
  // A picture missing from the atlas leaves the tile without one, but the tile works.
  const auto& tile = basic()->equipmentIconVector.front();
  EXPECT_EQ(tile->icon->texture(), nullptr);
  // Beginning and ending at the same point makes a tap, and one tap must send exactly one add
  // request, here for the free entry.
  const QPointF p = tileCentre(*basic(), 0);
  stage_->touchBegan(1, p.x(), p.y());
  stage_->touchEnded(1, p.x(), p.y());
  ASSERT_EQ(recorder_->bodies.size(), 1u);
  EXPECT_EQ(recorder_->bodies.front().value("definitionName").toString(), "x.y::Z");
}

// A document of `entries` Basic entries.
QByteArray documentOf(qint64 entries, const QByteArray& entry = "<free/>") {
  QByteArray xml = "<root><menu name=\"many\" ename=\"many\">";
  // Reserves once for the whole text, so that a quarter of a million appends do not keep growing
  // the buffer; the 20 spare bytes cover the 14 of the closing tags.
  xml.reserve(xml.size() + entries * entry.size() + 20);
  for (qint64 i = 0; i < entries; ++i) xml += entry;
  return xml + "</menu></root>";
}

TEST_F(ToolboxTest, AFileOfAsManyEntriesAsAllowedFillsTheToolbox) {
  const QByteArray entry =
      "<free id=\"1\" sortId=\"1\" name=\"甲\" ename=\"A\" icon=\"wire\" "
      "definitionName=\"experimentalApparatus.Electricity::ElecWire\"/>";
  // Exactly at the limit, the counterpart of the OneEntryTooMany case below: MAX_ENTRIES is still
  // accepted and MAX_ENTRIES + 1 is not.
  writeFile("toolBox.xml", fileOf(documentOf(ToolboxDocument::MAX_ENTRIES, entry)));
  buildToolbox();
  EXPECT_EQ(ToolboxDocument::errorBox(), nullptr);
  EXPECT_EQ(basic()->equipmentIconVector.size(), size_t(ToolboxDocument::MAX_ENTRIES));
}

struct CorruptCase {
  const char* name;
  // A function rather than the bytes, so that a file is built while its own test runs. The EXPECT
  // inside amf() then reports against that test, and the large files are not all made in advance.
  QByteArray (*make)();
};
// GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes of
// the struct.
void PrintTo(const CorruptCase& c, std::ostream* os) {
  *os << c.name;
}

class CorruptFileTest : public ToolboxTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptFileTest, FallsBackToTheBuiltInDocumentAndShowsTheErrorBox) {
  writeFile("toolBox.xml", GetParam().make());
  const auto doc = ToolboxDocument::EXPERIMENT_XML();
  ASSERT_NE(doc.child(u"menu"), nullptr);
  EXPECT_EQ(doc.child(u"menu")->attribute(u"name"), "DIduvi");
  EXPECT_EQ(doc.child(u"menu")->children().size(), 67u);

  const auto box = ToolboxDocument::errorBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->parent(), stage_);
  // Index -1 means the last child, which is drawn on top, so the box lies over the scene that
  // SetUp added earlier.
  EXPECT_EQ(stage_->getChildAt(-1), box);
  EXPECT_EQ(box->x(), 0);
  EXPECT_EQ(box->y(), 0);
  EXPECT_FALSE(box->touchable());
  const auto sprite = std::dynamic_pointer_cast<platform::display::Sprite>(box);
  ASSERT_NE(sprite, nullptr);
  // Child 0 is the grey square and child 1 the message, so the text is drawn over its background.
  const auto quad = std::dynamic_pointer_cast<platform::display::Quad>(sprite->getChildAt(0));
  const auto text = std::dynamic_pointer_cast<platform::display::TextField>(sprite->getChildAt(1));
  ASSERT_NE(quad, nullptr);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(quad->color(), QColor(0x99, 0x99, 0x99));
  EXPECT_EQ(quad->width(), 400);
  EXPECT_EQ(quad->height(), 400);
  EXPECT_EQ(text->text(), "数据读取出错!");
  EXPECT_TRUE(text->wordWrap());

  // Read once: a second use neither reads the file again nor adds a second box.
  ToolboxDocument::EXPERIMENT_XML();
  EXPECT_EQ(ToolboxDocument::errorBox(), box);
}

// The cases move inwards through the layers. The first three break the zlib data,
// CompressedGarbage inflates but is no AMF3 value, the next four have a wrong value or a wrong
// "data" field, NotUtf8 has 0xC3 followed by a byte that cannot continue it, and NotXml closes the
// wrong tag. The last three are well formed but too large. The names become test names, so they
// must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, CorruptFileTest,
    ::testing::Values(
        CorruptCase{"Empty", [] { return QByteArray(); }},
        CorruptCase{"NotCompressed", [] { return QByteArray("plain text, not zlib"); }},
        CorruptCase{"Truncated", [] { return fileOf(kCustomXml).left(20); }},
        CorruptCase{"CompressedGarbage", [] { return compressed(QByteArray(64, '\xff')); }},
        CorruptCase{"NotAnObject", [] { return compressed(amf(QString("data"))); }},
        CorruptCase{"NoDataField",
                    [] {
                      return compressed(amf(QVariantMap{{"xml", "x"}}));
                    }},
        CorruptCase{"DataNotText",
                    [] {
                      return compressed(amf(QVariantMap{{"data", 12}}));
                    }},
        CorruptCase{"DataNotBase64",
                    [] {
                      return compressed(amf(QVariantMap{{"data", "@@not base64@@"}}));
                    }},
        CorruptCase{"NotUtf8", [] { return fileOf(QByteArray("<root>\xc3\x28</root>")); }},
        CorruptCase{"NotXml", [] { return fileOf(QByteArray("<root><menu></root>")); }},
        // Every entry becomes a tile at start-up.
        CorruptCase{"OneEntryTooMany",
                    [] { return fileOf(documentOf(ToolboxDocument::MAX_ENTRIES + 1)); }},
        CorruptCase{"NestedElementsCountToo",
                    [] {
                      // Each entry holds two elements, so the total passes the limit although the
                      // entries alone do not. With a limit of 100 this gives 51 entries and 102
                      // elements; the integer division still passes an odd limit, as 101 also
                      // gives 102.
                      return fileOf(
                          documentOf(ToolboxDocument::MAX_ENTRIES / 2 + 1, "<free><x/></free>"));
                    }},
        CorruptCase{"QuarterMillionEntries", [] { return fileOf(documentOf(250000)); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace toolboxtest
