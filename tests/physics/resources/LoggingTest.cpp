/*
 * Checks how Printer passes one call on to both its logger and Qt's debug output, and how
 * StringWriter collects lines as one string or as chunks. The Printer tests swap in a process-wide
 * logger and message handler and put them back afterwards.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <QtGlobal>

#include "physics/logging/Printer.h"
#include "physics/logging/StringWriter.h"

namespace {

using physics::logging::Printer;
using physics::logging::StringWriter;

// Global because Qt's message handler is a plain function pointer and cannot carry the fixture
// along.
QStringList* debugLines = nullptr;

void collectDebug(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtDebugMsg && debugLines) debugLines->push_back(message);
}

// Installs a writer as the logger and collects the debug output for the length of a test.
class PrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    writer_ = std::make_shared<StringWriter>();
    Printer::setLogger(writer_);
    // Set before the handler is installed, and cleared after it is removed, so no message meets a
    // stale list.
    debugLines = &debug_;
    previous_ = qInstallMessageHandler(collectDebug);
  }
  void TearDown() override {
    qInstallMessageHandler(previous_);
    debugLines = nullptr;
    Printer::setLogger(nullptr);
  }

  std::shared_ptr<StringWriter> writer_;
  QStringList debug_;
  QtMessageHandler previous_ = nullptr;
};

TEST_F(PrinterTest, ValuesAreJoinedForTheLoggerAndForTheDebugOutput) {
  Printer::print("adding", 3);
  EXPECT_EQ(writer_->output, QStringLiteral("adding - 3"));
  EXPECT_EQ(debug_, QStringList{QStringLiteral("adding,3")});

  Printer::print(QStringLiteral("v"), 0.5, true, QVariant());
  // The logger's text grows without a line break between calls, hence "3v".
  EXPECT_EQ(writer_->output, QStringLiteral("adding - 3v - 0.5 - true - null"));
}

TEST_F(PrinterTest, NoValuesGiveAnEmptyLineAndNoLoggerStillTraces) {
  Printer::print();
  EXPECT_EQ(writer_->output, QString());
  // A call without values still sends one debug message.
  ASSERT_EQ(debug_.size(), 1);

  Printer::setLogger(nullptr);
  Printer::print("alone");
  EXPECT_EQ(writer_->output, QString());
  EXPECT_EQ(debug_.last(), QStringLiteral("alone"));
}

TEST(StringWriter, LinesFollowEachOtherAndErrorsGoWhereTheyAreSent) {
  StringWriter writer;
  writer.print("a");
  writer.print("b");
  writer.print();
  EXPECT_EQ(writer.output, QStringLiteral("ab"));
  writer.errorPrint("x", "y");
  EXPECT_EQ(writer.errorOutput, QStringLiteral("x,y\r"));
  EXPECT_EQ(writer.output, QStringLiteral("ab"));

  // With false, errors join the normal output and lose the closing "\r".
  StringWriter together(StringWriter::STRING, false);
  together.errorPrint("x", "y");
  EXPECT_EQ(together.output, QStringLiteral("x,y"));
  EXPECT_EQ(together.errorOutput, QString());

  writer.clear();
  EXPECT_EQ(writer.output, QString());
  EXPECT_EQ(writer.errorOutput, QString());
}

TEST(StringWriter, ArrayModeStartsANewChunkOnceWrapLengthIsReached) {
  StringWriter writer(StringWriter::ARRAY);
  writer.wrapLength = 4;
  writer.print();  // no values: not even a first chunk
  EXPECT_TRUE(writer.outArray.isEmpty());
  writer.print("abc");
  writer.print("de");
  writer.print("f");
  // The length is checked before adding: "abc" is 3, below 4, so "de" still joins and makes 5; "f"
  // then opens a new chunk. Texts are not split.
  EXPECT_EQ(writer.outArray, (QStringList{"abcde", "f"}));
  EXPECT_EQ(writer.output, QString());

  writer.clear();
  writer.print("a");
  EXPECT_EQ(writer.outArray, QStringList{"a"});
  // The chunk holds 1 character, so the joined "bcd,e" is added whole and makes 6.
  writer.print("bcd", "e");
  writer.print("g");
  EXPECT_EQ(writer.outArray, (QStringList{"abcd,e", "g"}));
}

}  // namespace
