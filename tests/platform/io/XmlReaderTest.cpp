/*
 * Feeds the XML reader bytes, decoded text and a file address, and checks the tree or the error
 * that comes back. A result carries a root node on success, and an error text with a line number
 * on failure, so the tests assert ok() before they follow the root. Child lookups give a pointer
 * that is null when nothing matches, while text and attribute lookups take a fallback value.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/io/AppPaths.h"
#include "platform/io/File.h"
#include "platform/io/XmlReader.h"

using platform::io::AppPaths;
using platform::io::File;
using platform::io::XmlNode;
using platform::io::XmlReader;

namespace {

// Holds a byte-order mark, a declaration, comments outside and inside the root, and indentation
// around the one element; none of these may end up in the tree.
const QByteArray kVersionXml =
    "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<!-- 1 electricity, 2 optics, 6 electromagnetism -->\n"
    "<root>\n"
    "  <!-- the category of this build -->\n"
    "  <cateid>6</cateid>\n"
    "</root>\n";

TEST(XmlReaderTest, ReadsDocumentWithByteOrderMarkAndComments) {
  const auto fromBytes = XmlReader::parse(kVersionXml);
  ASSERT_TRUE(fromBytes.ok()) << fromBytes.error.toStdString();
  EXPECT_EQ(fromBytes.root->name(), "root");
  EXPECT_EQ(fromBytes.root->childText(u"cateid"), "6");
  EXPECT_TRUE(fromBytes.root->text().isEmpty()) << "indentation is not text";

  // The same document handed over as text, byte-order mark included.
  const auto fromText = XmlReader::parse(QString::fromUtf8(kVersionXml));
  ASSERT_TRUE(fromText.ok()) << fromText.error.toStdString();
  EXPECT_EQ(fromText.root->childText(u"cateid"), "6");
}

TEST(XmlReaderTest, KeepsAttributesInOrderTextAndCharacterData) {
  const auto r = XmlReader::parse(QByteArray(
      "<root><menu name=\"基础\" ename=\"Basic\">"
      "<basic id=\"1\" sortId=\"2\" "
      "definitionName=\"experimentalApparatus.Electricity::ElecWire\"/>"
      "<basic id=\"2\"/></menu>"
      "<long>line one\nline two</long><cdata><![CDATA[a < b & c]]> tail</cdata></root>"));
  ASSERT_TRUE(r.ok()) << r.error.toStdString();
  const XmlNode* menu = r.root->child(u"menu");
  // Fatal on failure, because the pointer is followed in the next lines.
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->attribute(u"name"), "基础");
  EXPECT_EQ(menu->attribute(u"missing", "dflt"), "dflt");
  const auto items = menu->childrenNamed(u"basic");
  ASSERT_EQ(items.size(), 2u);
  // Attributes keep document order, so index 0 is id, 1 is sortId and 2 is definitionName.
  ASSERT_EQ(items[0]->attributes().size(), 3);
  EXPECT_EQ(items[0]->attributes()[0].first, "id");
  EXPECT_EQ(items[0]->attributes()[2].second, "experimentalApparatus.Electricity::ElecWire");
  EXPECT_EQ(r.root->childText(u"long"), "line one\nline two");
  // The character data section and the plain text after it join into one string, and "<" and "&"
  // inside the section stay as they are.
  EXPECT_EQ(r.root->childText(u"cdata"), "a < b & c tail");
  EXPECT_EQ(r.root->child(u"nothing"), nullptr);
  EXPECT_EQ(r.root->childText(u"nothing", "none"), "none");
}

TEST(XmlReaderTest, CopiesAreIndependent) {
  const auto r = XmlReader::parse(QByteArray("<root><a k=\"1\"><b>x</b></a></root>"));
  ASSERT_TRUE(r.ok());
  // The copy must own its whole subtree. An attribute is changed one level down and a text two
  // levels down, so sharing at either depth would show in the original.
  XmlNode copy = *r.root;
  copy.children()[0].setAttribute("k", "2");
  copy.children()[0].children()[0].setText("y");
  EXPECT_EQ(r.root->child(u"a")->attribute(u"k"), "1");
  EXPECT_EQ(r.root->child(u"a")->childText(u"b"), "x");
  EXPECT_EQ(copy.child(u"a")->childText(u"b"), "y");
}

TEST(XmlReaderTest, ReportsBrokenAndHostileDocuments) {
  // In the expansion case each entity after the first repeats the previous one 20 times, so a
  // single &d; stands for 20 * 20 * 20 = 8000 copies of the first string, out of a very short
  // document. The depth case has matching end tags, so its nesting is the only thing wrong with
  // it.
  struct Case {
    const char* what;
    QByteArray xml;
  } cases[] = {
      {"empty", ""},
      {"only a comment", "<!-- nothing -->"},
      {"unclosed", "<root><a></root>"},
      {"two roots", "<a/><b/>"},
      {"undeclared entity", "<root>&nope;</root>"},
      {"entity expansion bomb",
       "<!DOCTYPE r [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">"
       "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
       "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
       "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]>"
       "<r>&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;</r>"},
      {"nested too deeply", QByteArray("<a>").repeated(XmlReader::kMaxDepth + 1) +
                                QByteArray("</a>").repeated(XmlReader::kMaxDepth + 1)},
  };
  for (const auto& c : cases) {
    const auto r = XmlReader::parse(c.xml);
    EXPECT_FALSE(r.ok()) << c.what;
    EXPECT_FALSE(r.error.isEmpty()) << c.what;
  }
  // The depth limit is inclusive: kMaxDepth nested elements pass, and one more, as in the table,
  // fails.
  const auto atLimit = XmlReader::parse(QByteArray("<a>").repeated(XmlReader::kMaxDepth) +
                                        QByteArray("</a>").repeated(XmlReader::kMaxDepth));
  EXPECT_TRUE(atLimit.ok()) << atLimit.error.toStdString();
  const auto unclosed = XmlReader::parse(QByteArray("<root>\n<a>\n</root>"));
  // Lines count from 1, and the fault is found where </root> meets the still open <a>, on the
  // third line.
  EXPECT_EQ(unclosed.line, 3);
}

TEST(XmlReaderTest, ABoundOnElementsCountsEveryElementAtAnyDepth) {
  // The root counts as well: <r> with three children makes four elements, which a limit of 4
  // accepts and a limit of 3 refuses.
  struct Case {
    qint64 limit;
    QByteArray xml;
    bool ok;
  } cases[] = {
      {-1, "<r><a/><a/><a/></r>", true},  // no bound
      {4, "<r><a/><a/><a/></r>", true},   // exactly at the bound
      {3, "<r><a/><a/><a/></r>", false},  // one too many
      {3, "<r><a><b/></a></r>", true},    // nested ones count alike
      {2, "<r><a><b/></a></r>", false},   //
      {1, "<r>text</r>", true},           // text is no element
      {0, "<r/>", false},                 // not even a root
  };
  for (const Case& c : cases) {
    // Bytes and text enter through different overloads, and both must apply the bound alike.
    for (const bool text : {false, true}) {
      const auto r = text ? XmlReader::parse(QString::fromUtf8(c.xml), c.limit)
                          : XmlReader::parse(c.xml, c.limit);
      EXPECT_EQ(r.ok(), c.ok) << c.limit << " " << c.xml.toStdString();
      if (!c.ok) {
        // The message must contain the bound that was exceeded, for example "3" for the
        // four-element document.
        EXPECT_TRUE(r.error.contains(QString::number(c.limit))) << r.error.toStdString();
      }
    }
  }
}

TEST(XmlReaderTest, ReadsFilesByAppAddress) {
  QTemporaryDir app;
  AppPaths::setAppDir(app.path());
  ASSERT_TRUE(File::writeAtomic(app.path() + "/conf/version.xml", kVersionXml));
  const auto r = XmlReader::readFile("app:///conf/version.xml");
  ASSERT_TRUE(r.ok()) << r.error.toStdString();
  EXPECT_EQ(r.root->childText(u"cateid"), "6");
  const auto missing = XmlReader::readFile("app:///conf/missing.xml");
  EXPECT_FALSE(missing.ok());
  EXPECT_FALSE(missing.error.isEmpty());
  // A plain TEST has no TearDown, so the override is dropped here; otherwise it would go on naming
  // a folder that is deleted when the test ends.
  AppPaths::resetOverrides();
}

}  // namespace
