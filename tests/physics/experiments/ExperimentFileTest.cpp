// Saved experiments: the record through its file, the save and open commands, the listing and
// the guards on names, paths, thumbnails and unreadable files.

#include <QDate>
#include <QFile>
#include <QImage>

#include "ExperimentKit.h"
#include "physics/view/alert/AlertViewAbstract.h"
#include "physics/view/alert/PromptsAlertView.h"
#include "platform/data/Amf3Writer.h"
#include "platform/data/AmfArray.h"
#include "platform/data/AmfValue.h"
#include "platform/display/TextField.h"
#include "platform/io/File.h"

namespace experimentkit {
namespace {

using physics::data::BenchSnapshot;
using physics::model::PhysicsDataProxy;
using platform::data::AmfValue;

// Dereferences the optional without a check, so it may only be called with ids that userFolder()
// accepts; a negative id gives no folder.
QString folderOf(int user) {
  return *PhysicsDataProxy::userFolder(user);
}

// Gives the names with their suffix, sorted, and skips subfolders. A folder that does not exist
// yields an empty list, so it can be called before the first save.
QStringList filesOf(int user) {
  return QDir(folderOf(user)).entryList(QDir::Files, QDir::Name);
}

// ---- The record and its bytes ----

TEST(ExperimentRecordTest, ARecordRoundTripsThroughItsBytes) {
  ExperimentData record;
  record.setName("1767000000123");
  record.setDate("2026-3-7");
  record.setTitle(QStringLiteral("串联电路"));
  record.setContent("two lamps");
  // The explicit length keeps the array at 8 bytes, which is 2 by 1 pixels at 4 bytes each,
  // matching the width and height set below.
  const QByteArray pixels("\xff\x10\x20\x30\xff\x40\x50\x60", 8);
  record.setBitmapDataByteArray(pixels);
  record.setBitmapWidth(2);
  record.setBitmapHeight(1);
  // The null value here and the null first element of the wire's array check that nulls survive
  // inside maps and lists instead of being dropped.
  const QVariantMap cell{
      {"classType", kPackage + "DryBattery"}, {"x", 330.5}, {"y", 12}, {"numerical", QVariant()}};
  const QVariantMap wire{{"classType", kPackage + "ElecWire"},
                         {"lineShapeArray", QVariantList{QVariant(), QVariantMap{{"x", 1.5}}}}};
  const QVariant bench = BenchSnapshot::store(QVariantList{cell, wire});
  record.setEquipmentShellDataArray(bench);
  // Two undo snapshots of different size show that their order is kept, while the empty redo stack
  // shows that an empty list comes back as a list.
  record.setUndoArray({BenchSnapshot::store(QVariantList{cell}), bench});
  record.setRestoreArray({});

  const auto bytes = PhysicsDataProxy::encode(record);
  ASSERT_TRUE(bytes.ok()) << bytes.error.toStdString();
  // A typed object under the class alias, readable by any AMF3 reader.
  EXPECT_EQ(quint8(bytes.bytes.at(0)), 0x0A);
  EXPECT_TRUE(bytes.bytes.contains("cn.com.kivrel.physics.data::ExperimentData"));

  QString error;
  const auto back = PhysicsDataProxy::decode(bytes.bytes, &error);
  ASSERT_NE(back, nullptr) << error.toStdString();
  EXPECT_EQ(back->name(), "1767000000123");
  EXPECT_EQ(back->date(), "2026-3-7");
  EXPECT_EQ(back->title(), QStringLiteral("串联电路"));
  EXPECT_EQ(back->content(), "two lamps");
  EXPECT_EQ(back->bitmapDataByteArray(), pixels);
  EXPECT_EQ(back->bitmapWidth(), 2);
  EXPECT_EQ(back->bitmapHeight(), 1);
  // Snapshots are compared through records(), which turns the stored form back into plain maps
  // that compare by value.
  EXPECT_EQ(BenchSnapshot::records(back->equipmentShellDataArray()), BenchSnapshot::records(bench));
  ASSERT_EQ(back->undoArray().size(), 2);
  EXPECT_EQ(BenchSnapshot::records(back->undoArray().first()), (QVariantList{cell}));
  EXPECT_EQ(BenchSnapshot::records(back->undoArray().last()), BenchSnapshot::records(bench));
  EXPECT_TRUE(back->restoreArray().isEmpty());
  // No bottom snapshot stays none.
  EXPECT_TRUE(BenchSnapshot::isNone(back->undoArrayShift()));
  // What comes back is stored again: shared records the bench rebuild can mark.
  EXPECT_NE(BenchSnapshot::sharedRecords(back->undoArray().first()).front(), nullptr);
}

TEST(ExperimentRecordTest, BytesThatAreNoExperimentReadAsNone) {
  ExperimentData good;
  good.setName("12");
  const QByteArray valid = PhysicsDataProxy::encode(good).bytes;
  // Well-formed AMF3 for a different class, so it can only be refused because of its alias. The
  // alias is registered in a local registry and does not touch any other test.
  const auto other = std::make_shared<platform::data::AmfObject>(
      QStringLiteral("cn.com.kivrel.physics.data::UserData"), QVariantMap{{"userid", 3}});
  platform::data::ClassAliasRegistry aliases;
  aliases.registerClassAlias(other->alias());
  const QByteArray foreign = platform::data::Amf3Writer(aliases).write(AmfValue::of(other)).bytes;
  const QByteArray plain =
      platform::data::Amf3Writer().write(QVariantMap{{"name", "12"}, {"title", "x"}}).bytes;
  QByteArray flipped = valid;
  // Byte 0, the object marker, stays intact, so the decoder gets past the type check and meets the
  // damage in the traits that follow.
  flipped[1] = char(0x7F);
  struct Case {
    const char* label;
    QByteArray bytes;
  } cases[] = {
      {"empty", {}},
      {"truncated", valid.left(valid.size() / 2)},
      {"trailing bytes", valid + QByteArray("junk")},
      {"corrupt traits", flipped},
      {"another class", foreign},
      {"a plain object", plain},
      {"a string", QByteArray("\x06\x05hi", 4)},
      {"noise", QByteArray(64, '\xAA')},
  };
  // Each case must give both a null record and an error text. A whole valid record followed by
  // extra bytes is refused too, so decoding has to account for the input to its end.
  for (const Case& c : cases) {
    QString error;
    EXPECT_EQ(PhysicsDataProxy::decode(c.bytes, &error), nullptr) << c.label;
    EXPECT_FALSE(error.isEmpty()) << c.label;
  }
}

TEST(ExperimentRecordTest, NamesPathsAndThumbnailsAreChecked) {
  const QTemporaryDir storage;
  // These tests have no fixture, so the storage folder is set here and the override is taken back
  // at the end of the test.
  platform::io::AppPaths::setStorageDir(storage.path());
  // A name may hold digits only, and 20 of them at most: the last entry has 21 and is refused,
  // while the 20-digit one below passes. Signs, spaces and separators are refused as well, so a
  // name cannot lead out of the user's folder.
  for (const char* bad : {"", "12a", "../1", "1/2", "-5", " 12", "123456789012345678901"}) {
    EXPECT_FALSE(ExperimentData::isValidName(bad)) << bad;
    EXPECT_FALSE(PhysicsDataProxy::experimentFile(7, bad).has_value()) << bad;
  }
  for (const char* good : {"0", "1767000000123", "12345678901234567890"}) {
    EXPECT_TRUE(ExperimentData::isValidName(good)) << good;
  }
  // The path is the storage folder, the user id, then the name with its suffix.
  EXPECT_EQ(*PhysicsDataProxy::experimentFile(7, "99"), storage.path() + "/7/99.noteVO");
  EXPECT_FALSE(PhysicsDataProxy::userFolder(-1).has_value());

  // A picture fits when bytes = width * height * 4 and both sides are positive and not too large.
  // With -2 by -1 the product is 8 as well, so the signs need their own check; 0 by 0 matches 0
  // bytes and still does not fit; 5000 by 1 has its exact 20000 bytes and is refused for its
  // width.
  struct Thumb {
    int width;
    int height;
    qsizetype bytes;
    bool fits;
  } thumbs[] = {{2, 1, 8, true},    {2, 1, 7, false}, {2, 1, 12, false},      {0, 0, 0, false},
                {-2, -1, 8, false}, {1, 0, 0, false}, {5000, 1, 20000, false}};
  for (const Thumb& t : thumbs) {
    const QByteArray pixels(t.bytes, '\x7F');
    EXPECT_EQ(ExperimentData::fitsThumbnail(pixels, t.width, t.height), t.fits)
        << t.width << "x" << t.height << " " << t.bytes;
    // imageOf() applies the same rule and answers with a null image, so a caller can test the
    // image instead of checking the sizes first.
    EXPECT_EQ(ExperimentData::imageOf(pixels, t.width, t.height).isNull(), !t.fits);
  }
  // The pixel order is alpha, red, green, blue.
  QImage picture(1, 1, QImage::Format_ARGB32);
  picture.setPixel(0, 0, qRgba(10, 20, 30, 200));
  // Alpha 200 is C8, red 10 is 0A, green 20 is 14 and blue 30 is 1E. The ARGB32 format is not
  // premultiplied, so the colours stay exact although the pixel is partly transparent.
  EXPECT_EQ(ExperimentData::pixelsOf(picture), QByteArray("\xC8\x0A\x14\x1E", 4));
  EXPECT_EQ(ExperimentData::imageOf(ExperimentData::pixelsOf(picture), 1, 1).pixel(0, 0),
            picture.pixel(0, 0));
  platform::io::AppPaths::resetOverrides();
}

// The language picks the order and the separator: month/day/year for en_US, year-month-day for
// zh_CN. One-digit months and days get no leading zero.
TEST(ExperimentRecordTest, DatesFollowTheLanguage) {
  EXPECT_EQ(physics::command::SaveExperimentCommand::dateText(QDate(2026, 3, 7), "en_US"),
            "3/7/2026");
  EXPECT_EQ(physics::command::SaveExperimentCommand::dateText(QDate(2026, 3, 7), "zh_CN"),
            "2026-3-7");
  EXPECT_EQ(physics::command::SaveExperimentCommand::dateText(QDate(2025, 12, 31), "zh_CN"),
            "2025-12-31");
}

TEST(ExperimentRecordTest, NewIdsAreDigitsAndAlwaysLater) {
  QString last = ExperimentData::newName();
  EXPECT_TRUE(ExperimentData::isValidName(last));
  EXPECT_GE(last.size(), 13);
  // The ids are asked for in direct succession, so they have to grow even when the clock has not
  // moved between two calls. Listing order and "newest" both rest on this.
  for (int i = 0; i < 50; ++i) {
    const QString next = ExperimentData::newName();
    EXPECT_GT(next.toLongLong(), last.toLongLong());
    last = next;
  }
}

// ---- Saving and opening on the bench ----

class SaveOpenTest : public LabBench {
 protected:
  void save(const QString& title = "t", const QString& content = "c") {
    Facade::getInstance().sendNotification(
        AppStr::SAVE_EXPERIMENT_COMMAND,
        QVariantMap{{"titleString", title}, {"contentString", content}, {"dateString", "x"}});
    // Three frames of 16 ms move the clock by 48 ms, well past the delay. Without this wait the
    // folder would be checked before the file exists.
    wait(0.05);  // the file is written 10 ms later
  }
  std::vector<std::shared_ptr<ExperimentData>> listed() const {
    // Reads the files anew at each call and returns them by ascending id, so back() is the
    // experiment with the latest id.
    return proxy->getExperimentDataVector(7);
  }
  // An empty string means that no prompt is up, which lets a test compare the text before and
  // after a failure.
  QString promptText() const {
    const auto prompt = physics::command::AlertViewCommand::promptsAlertView();
    return prompt ? prompt->bodyTextField()->text() : QString();
  }
};

TEST_F(SaveOpenTest, SavingAgainReplacesNewSavesAnotherClearKeepsTheId) {
  add<DryBattery>("DryBattery", {400, 600});
  save("first");
  ASSERT_EQ(filesOf(7), QStringList{ExperimentData::NAME() + ".noteVO"});
  add<ElecLampAndHolder>("ElecLampAndHolder", {1000, 600});
  save("second");
  // The id has not changed since the first save, so the second one overwrites the same file and
  // the count stays at 1.
  ASSERT_EQ(filesOf(7).size(), 1);
  auto records = listed();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records.front()->title(), "second");
  EXPECT_EQ(BenchSnapshot::records(records.front()->equipmentShellDataArray()).size(), 2);
  // Two drops on the bench, one snapshot each, saved along with the record.
  EXPECT_EQ(records.front()->undoArray().size(), 2);

  // New hands out another id, so the third save makes a second file. Clear, further down, empties
  // the bench but keeps the id, so the fourth save replaces the third.
  Facade::getInstance().sendNotification(AppStr::NEW_PROJECT_NOTIFICATION);
  add<DryBattery>("DryBattery", {400, 600});
  save("third");
  EXPECT_EQ(filesOf(7).size(), 2);
  Facade::getInstance().sendNotification(AppStr::CLEAR_PROJECT_NOTIFICATION);
  save("fourth");
  EXPECT_EQ(filesOf(7).size(), 2);
  records = listed();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records.back()->title(), "fourth");
  EXPECT_TRUE(BenchSnapshot::records(records.back()->equipmentShellDataArray()).isEmpty());
}

TEST_F(SaveOpenTest, TheIdIsTakenWhenTheSaveIsAskedFor) {
  add<DryBattery>("DryBattery", {400, 600});
  // Kept here because New changes the current id before the delayed write runs.
  const QString id = ExperimentData::NAME();
  Facade::getInstance().sendNotification(AppStr::SAVE_EXPERIMENT_COMMAND,
                                         QVariantMap{{"titleString", "t"}});
  // New before the delayed write: the save still goes to the experiment it was asked for.
  Facade::getInstance().sendNotification(AppStr::NEW_PROJECT_NOTIFICATION);
  wait(0.05);
  EXPECT_EQ(filesOf(7), QStringList{id + ".noteVO"});
}

TEST_F(SaveOpenTest, OpeningRestoresTheBenchBothStacksAndTheId) {
  const auto cell = add<DryBattery>("DryBattery", {330, 1150});
  const auto lamp = add<ElecLampAndHolder>("ElecLampAndHolder", {1150, 500});
  wait(0.2);
  wire({250, 850}, terminal(*cell, "bposter0"), terminal(*lamp, "bposter0"));
  wire({800, 1300}, terminal(*cell, "bposter1"), terminal(*lamp, "bposter1"));
  wait(0.5);
  undo();
  redo();
  // After undo, redo, undo the saved state has something on both stacks, so opening has to restore
  // each of them.
  undo();  // the redo stack holds one snapshot
  const int lit = all<ElecLampAndHolder>().front()->brightnessFrame();
  // Junctions are described by apparatus ids and terminal names, not by pointers, so the set can
  // be compared with that of the rebuilt bench.
  const auto bench0 = junctions();
  const auto undoDepth = proxy->undoArray.size();
  const QString id = ExperimentData::NAME();
  save("lit");

  Facade::getInstance().sendNotification(AppStr::NEW_PROJECT_NOTIFICATION);
  // The bench must be empty before opening, otherwise the parts found later could be the old ones.
  EXPECT_TRUE(parts().empty());
  EXPECT_NE(ExperimentData::NAME(), id);
  const auto records = listed();
  ASSERT_EQ(records.size(), 1u);
  // The body is the shared record itself, taken from the listing, not a map of values as in the
  // save request.
  Facade::getInstance().sendNotification(
      platform::mvc::Notification::withObject(AppStr::OPEN_EXPERIMENT_COMMAND, records.front()));
  wait(0.5);
  EXPECT_EQ(ExperimentData::NAME(), id);
  EXPECT_EQ(proxy->undoArray.size(), undoDepth);
  EXPECT_EQ(proxy->restoreArray.size(), 1);
  EXPECT_EQ(junctions(), bench0);
  // The lamp is looked up on the bench again, because New removed the one that `lamp` points to.
  EXPECT_EQ(all<ElecLampAndHolder>().front()->brightnessFrame(), lit);
  // Undo walks back through the history saved with it, redo forward.
  redo();
  // Two wires with two joined ends each give four junctions.
  EXPECT_EQ(junctions().size(), 4u);  // both wires joined at both ends
  // All the way back: the wires go one by one, then the lamp and the cell.
  std::vector<size_t> wires;
  // Undo until the stack is empty, noting the number of wires only when it changes. Steps that
  // merely move a wire's head add no entry, so 2, 1, 0 means that no single undo removed both
  // wires.
  while (!proxy->undoArray.isEmpty()) {
    undo();
    if (wires.empty() || wires.back() != all<ElecWire>().size()) {
      wires.push_back(all<ElecWire>().size());
    }
  }
  EXPECT_EQ(wires, (std::vector<size_t>{2, 1, 0}));
  EXPECT_TRUE(parts().empty());
}

TEST_F(SaveOpenTest, UnreadableAndForeignFilesAreLeftOutOfTheList) {
  add<DryBattery>("DryBattery", {400, 600});
  // A fixed id gives the good file a known name for the copies below.
  ExperimentData::setNAME("200");
  save("good");
  const QString folder = folderOf(7);
  // Each entry breaks one condition: 300 has a proper name but unreadable content, abc has good
  // content under a bad name, 400 has the wrong suffix, and 500 is a folder.
  ASSERT_TRUE(platform::io::File::writeAtomic(folder + "/300.noteVO", "not a record"));
  ASSERT_TRUE(platform::io::File::writeAtomic(
      folder + "/abc.noteVO", *platform::io::File::readBytes(folder + "/200.noteVO")));
  ASSERT_TRUE(platform::io::File::writeAtomic(folder + "/400.txt", "x"));
  ASSERT_TRUE(QDir(folder).mkdir("500.noteVO"));
  // A copy of a good file under another id: the id is the file's name, not what it holds.
  ASSERT_TRUE(platform::io::File::writeAtomic(
      folder + "/100.noteVO", *platform::io::File::readBytes(folder + "/200.noteVO")));
  const auto records = listed();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0]->name(), "100");
  EXPECT_EQ(records[1]->name(), "200");
  // Deleting goes by that id and stays inside the folder.
  EXPECT_TRUE(proxy->deleteExperimentData("100", 7));
  // The second deletion finds nothing and reports false, so the result tells whether a file was
  // really removed.
  EXPECT_FALSE(proxy->deleteExperimentData("100", 7));
  EXPECT_FALSE(proxy->deleteExperimentData("500", 7));  // a folder, not a file
  // This path would lead back to the existing 200 file, so the refusal has to come from the check
  // on the id.
  EXPECT_FALSE(proxy->deleteExperimentData("../7/200", 7));
  EXPECT_TRUE(QFile::exists(folder + "/200.noteVO"));
  EXPECT_TRUE(QDir(folder + "/500.noteVO").exists());
}

TEST_F(SaveOpenTest, AFailedWriteIsPromptedAndLeavesTheOldFileWhole) {
  add<DryBattery>("DryBattery", {400, 600});
  save("kept");
  const QString file = *PhysicsDataProxy::experimentFile(7, ExperimentData::NAME());
  // The bytes on disk are kept for an exact comparison after the failed save.
  const QByteArray before = *platform::io::File::readBytes(file);
  EXPECT_EQ(promptText(), QString());
  // A record the file format cannot hold.
  proxy->undoArray.append(BenchSnapshot::store(
      QVariantList{QVariantMap{{"classType", "x"}, {"at", QVariant(QPointF(1, 2))}}}));
  save("lost");
  EXPECT_EQ(promptText(), physics::Locale::getInstance().getProperty("save_failed"));
  // Guards the line above, which would also hold if both the prompt and the locale entry were
  // empty.
  EXPECT_FALSE(promptText().isEmpty());
  EXPECT_EQ(*platform::io::File::readBytes(file), before);
  // TearDown fails on entries left in this list. Those of the provoked failure are dropped here,
  // and whatever comes later still counts.
  uncaught.clear();

  // A user folder that cannot be made.
  physics::command::AlertViewCommand::resetForTests();
  // The prompts were reset just before, so the earlier message cannot satisfy the last check. For
  // user 8 a plain file takes the place of the folder.
  physics::data::UserData::getInstance()->setUserid(8);
  ASSERT_TRUE(platform::io::File::writeAtomic(storage.path() + "/8", "a file, not a folder"));
  // The snapshot that cannot be encoded has to go, or the save would fail for the first reason
  // again and never reach the folder.
  proxy->undoArray.clear();
  save("nowhere");
  EXPECT_EQ(promptText(), physics::Locale::getInstance().getProperty("save_failed"));
}

TEST_F(SaveOpenTest, SavingNeedsASignedInUser) {
  physics::data::UserData::isLogin = false;
  add<DryBattery>("DryBattery", {400, 600});
  save();
  // save() has waited past the delayed write, so a missing folder means that nothing was written,
  // not that it is still to come.
  EXPECT_FALSE(QDir(folderOf(7)).exists());
}

TEST_F(SaveOpenTest, AThumbnailIsKeptOnlyWhenItsSizeAndPixelsAgree) {
  // 24 bytes fit 3 by 2, which needs 3 * 2 * 4 = 24. The other two cases need 16 and 48, so their
  // picture is dropped.
  const QByteArray pixels(4 * 6, '\x40');
  struct Case {
    int width;
    int height;
    bool kept;
  } cases[] = {{3, 2, true}, {2, 2, false}, {6, 2, false}};
  int n = 0;
  for (const Case& c : cases) {
    // Each case is saved under its own id, 1 to 3, so no case can read the record of the one
    // before.
    ExperimentData::setNAME(QString::number(++n));
    Facade::getInstance().sendNotification(AppStr::SAVE_EXPERIMENT_COMMAND,
                                           QVariantMap{{"titleString", "t"},
                                                       {"bitmapDataByteArray", pixels},
                                                       {"bitmapWidth", c.width},
                                                       {"bitmapHeight", c.height}});
    wait(0.05);
    const auto record = proxy->getExperimentData(7, QString::number(n));
    // A picture that does not fit must not stop the save: the record is there, with no pixels and
    // its width set to 0.
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->bitmapDataByteArray().isEmpty(), !c.kept) << c.width << "x" << c.height;
    EXPECT_EQ(record->bitmapWidth(), c.kept ? c.width : 0);
  }
}

}  // namespace
}  // namespace experimentkit
