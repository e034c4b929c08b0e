/*
 * Keeps the undo state in memory and moves experiment records between memory and one file per
 * experiment. Saving goes from path check to encoding to an atomic write; loading goes from path
 * check through a size-limited read to decode, which normalises the fields before anyone sees
 * them. All file access gets its path from experimentFile or userFolder, so the rules for ids and
 * user numbers are kept in one place. The file functions do not touch the undo and redo stacks.
 */
#include "physics/model/PhysicsDataProxy.h"

#include <QFileInfo>

#include "physics/LogCategories.h"
#include "physics/data/BenchSnapshot.h"
#include "physics/data/ExperimentData.h"
#include "platform/anim/Juggler.h"
#include "platform/data/Amf3Reader.h"
#include "platform/data/Amf3Writer.h"
#include "platform/data/AmfValue.h"
#include "platform/data/ClassAliasRegistry.h"
#include "platform/io/AppPaths.h"
#include "platform/io/PathSafety.h"

namespace physics::model {

using data::BenchSnapshot;
using data::ExperimentData;
using platform::data::AmfValue;
using platform::io::File;

namespace {

// Only the experiment record itself may be made from a file: any other class name in it, known
// elsewhere in the application or not, makes the file unreadable.
platform::data::ClassAliasRegistry experimentAliases() {
  // Reader and writer both get this registry, so the alias and the field list used for writing
  // match those used for reading. A change to either affects files already saved.
  platform::data::ClassAliasRegistry registry;
  registry.registerClassAlias<ExperimentData>(ExperimentData::ALIAS, ExperimentData::FIELDS);
  return registry;
}

File::WriteResult failure(const QString& why) {
  return File::WriteResult{false, why};
}

}  // namespace

PhysicsDataProxy::PhysicsDataProxy() : Proxy(NAME) {}

PhysicsDataProxy::~PhysicsDataProxy() = default;

void PhysicsDataProxy::onRegister() {}

// The base snapshot lies beneath the undo stack, so it has to go together with it; kept alone, it
// would describe a state of the former bench. An invalid QVariant means no base.
void PhysicsDataProxy::disposeRestoreArrayAndUndoArray() {
  undoArray.clear();
  restoreArray.clear();
  undoArrayShift = QVariant();
}

// ---- Files ----

std::optional<QString> PhysicsDataProxy::userFolder(int userId) {
  if (userId < 0) return std::nullopt;
  return platform::io::PathSafety::join(platform::io::AppPaths::storageDir(),
                                        QString::number(userId));
}

// The name is checked before it becomes part of a path, so separators and dots cannot get in. User
// 12 with the id 345 gives 12/345.noteVO in the storage folder.
std::optional<QString> PhysicsDataProxy::experimentFile(int userId, const QString& name) {
  if (!ExperimentData::isValidName(name)) return std::nullopt;
  const auto folder = userFolder(userId);
  if (!folder) return std::nullopt;
  return platform::io::PathSafety::join(*folder, name + QLatin1Char('.') + EXTENSION_NAME);
}

platform::data::ByteResult PhysicsDataProxy::encode(const ExperimentData& record) {
  // The writer takes the record through a shared pointer; a copy keeps the caller's untouched.
  const auto copy = std::make_shared<ExperimentData>(record);
  return platform::data::Amf3Writer(experimentAliases())
      .write(AmfValue::of(platform::data::AmfObjectPtr(copy)));
}

// The error text is written only on failure, and only when the caller passed a pointer for it.
std::shared_ptr<ExperimentData> PhysicsDataProxy::decode(const QByteArray& bytes, QString* error) {
  const auto fail = [&](const QString& why) -> std::shared_ptr<ExperimentData> {
    if (error) *error = why;
    return nullptr;
  };
  const auto result = platform::data::Amf3Reader(experimentAliases()).read(bytes);
  if (!result.ok()) {
    AmfValue::clearGraph(result.value);
    return fail(QStringLiteral("%1 at byte %2").arg(result.error).arg(result.errorOffset));
  }
  // A file can decode without error and still hold something else, such as a plain list or a
  // number; the cast then gives null.
  const auto record = std::dynamic_pointer_cast<ExperimentData>(AmfValue::object(result.value));
  if (!record) {
    AmfValue::clearGraph(result.value);
    return fail(QStringLiteral("not an experiment record"));
  }
  // The snapshots come back as plain lists and records; the stacks keep stored ones. A field
  // of the wrong kind reads as empty.
  auto out = std::make_shared<ExperimentData>(*record);
  out->setEquipmentShellDataArray(BenchSnapshot::store(record->equipmentShellDataArray()));
  out->setUndoArray(BenchSnapshot::storeList(record->value(QStringLiteral("undoArray"))));
  out->setRestoreArray(BenchSnapshot::storeList(record->value(QStringLiteral("restoreArray"))));
  out->setUndoArrayShift(BenchSnapshot::store(record->undoArrayShift()));
  // A text field that holds another kind, for example a number, becomes empty text instead of
  // being converted.
  for (const char* text : {"name", "date", "title", "content"}) {
    const QString key = QLatin1String(text);
    if (out->value(key).typeId() != QMetaType::QString) out->setValue(key, QString());
  }
  if (out->value(QStringLiteral("bitmapDataByteArray")).typeId() != QMetaType::QByteArray) {
    out->setBitmapDataByteArray({});
  }
  // Writing each getter's result back replaces whatever value the file held with the one the
  // getter made of it.
  out->setBitmapWidth(out->bitmapWidth());
  out->setBitmapHeight(out->bitmapHeight());
  // Cleared last, because the record read above is part of this graph.
  AmfValue::clearGraph(result.value);
  return out;
}

// An unusable name or a failed encoding returns before the disk is touched, so an existing file
// stays as it was.
File::WriteResult PhysicsDataProxy::writeExperimentData(const ExperimentData& record, int userId) {
  const auto path = experimentFile(userId, record.name());
  if (!path) return failure(QStringLiteral("no file can be named after \"%1\"").arg(record.name()));
  const auto bytes = encode(record);
  if (!bytes.ok()) return failure(bytes.error);
  return File::writeAtomic(*path, bytes.bytes);
}

void PhysicsDataProxy::saveExperimentData(std::shared_ptr<ExperimentData> record, int userId,
                                          std::function<void(const File::WriteResult&)> done) {
  // Without a record nothing is scheduled, and `done` is not called.
  if (!record) return;
  // The closure shares the record instead of copying it, so changes made before the delay ends,
  // even to its name, go into the file. It does not capture the proxy; writeExperimentData is
  // static.
  platform::anim::Juggler::main().delayCall(alive_, 0.010, [record, userId, done] {
    const auto result = writeExperimentData(*record, userId);
    if (!result) {
      qCWarning(physics::lcExperiments).noquote()
          << "experiment" << record->name() << "not saved:" << result.error;
    }
    if (done) done(result);
  });
}

std::shared_ptr<ExperimentData> PhysicsDataProxy::getExperimentData(int userId,
                                                                    const QString& name) const {
  const auto path = experimentFile(userId, name);
  // A missing file is an ordinary answer and leaves no log line, unlike one that cannot be
  // decoded.
  if (!path || !File::isFile(*path)) return nullptr;
  const auto bytes = File::readBytes(*path, MAX_FILE_BYTES);
  if (!bytes) return nullptr;
  QString error;
  auto record = decode(*bytes, &error);
  if (!record) {
    qCWarning(physics::lcExperiments).noquote() << "unreadable experiment" << *path << error;
    return nullptr;
  }
  // The file name wins over the stored name. If 345.noteVO was copied to 346.noteVO, the copy
  // loads as 346, and saving it again goes to its own file and not over the original.
  record->setName(name);
  return record;
}

std::vector<std::shared_ptr<ExperimentData>> PhysicsDataProxy::getExperimentDataVector(
    int userId) const {
  std::vector<std::shared_ptr<ExperimentData>> out;
  const auto folder = userFolder(userId);
  if (!folder) return out;
  if (!File::isFolder(*folder)) File::makeFolders(*folder);
  const QString suffix = QLatin1Char('.') + EXTENSION_NAME;
  for (const QString& file : File::listFiles(*folder, EXTENSION_NAME)) {
    // The suffix is the dot and the extension, seven characters, so "345.noteVO" leaves "345".
    const QString id = file.chopped(suffix.size());
    if (!file.endsWith(suffix) || !ExperimentData::isValidName(id)) {
      qCWarning(physics::lcExperiments).noquote() << "not an experiment file name:" << file;
      continue;
    }
    // One unreadable file is skipped, and the rest of the list still loads.
    if (auto record = getExperimentData(userId, id)) out.push_back(std::move(record));
  }
  return out;
}

bool PhysicsDataProxy::deleteExperimentData(const QString& name, int userId) {
  const auto path = experimentFile(userId, name);
  // An invalid name, a negative user number and a missing file all give false without a log line;
  // only a failed removal is logged.
  if (!path || !File::isFile(*path)) return false;
  const bool removed = File::remove(*path);
  if (!removed) qCWarning(physics::lcExperiments).noquote() << "cannot delete" << *path;
  return removed;
}

}  // namespace physics::model
