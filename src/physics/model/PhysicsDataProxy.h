#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/data/ByteResult.h"
#include "platform/io/File.h"
#include "platform/mvc/Proxy.h"

namespace physics::data {
class ExperimentData;
}

namespace physics::model {

// The undo and redo stacks of bench snapshots, and the saved-experiment files of each user.
//
// Snapshots on the stacks are stored snapshots (physics::data::BenchSnapshot): copies that
// nothing on the bench changes afterwards.
class PhysicsDataProxy : public platform::mvc::Proxy {
 public:
  inline static const QString NAME = QStringLiteral("physicsDataProxy");
  inline static const QString EXTENSION_NAME = QStringLiteral("noteVO");
  // Snapshots the undo stack keeps after a push.
  static constexpr int UNDO_DEPTH = 20;
  // Experiment files larger than this are not read.
  static constexpr qint64 MAX_FILE_BYTES = qint64(64) * 1024 * 1024;

  PhysicsDataProxy();
  ~PhysicsDataProxy() override;

  void onRegister() override;

  // The undo stack (top last), the redo stack (top last), and the base snapshot: the state
  // below the bottom of the undo stack once pushes have pushed snapshots off it (none before).
  QVariantList undoArray;
  QVariantList restoreArray;
  QVariant undoArrayShift;

  // Empties both stacks and drops the base snapshot.
  void disposeRestoreArrayAndUndoArray();

  // ---- Saved experiments ----
  // The folder of a user's experiments (storage/<userid>); none for a negative number.
  static std::optional<QString> userFolder(int userId);
  // The file of one experiment; none unless the id is 1 to 20 digits and the folder exists
  // as a name.
  static std::optional<QString> experimentFile(int userId, const QString& name);

  // The bytes of a record, and a record from bytes (none, with the reason, for anything that is
  // not exactly one ExperimentData).
  static platform::data::ByteResult encode(const data::ExperimentData& record);
  static std::shared_ptr<data::ExperimentData> decode(const QByteArray& bytes,
                                                      QString* error = nullptr);

  // Writes the record, 10 ms later, to the file of its own id in the user's folder (made when
  // missing), replacing the old file whole or not at all; `done` hears whether it worked.
  void saveExperimentData(std::shared_ptr<data::ExperimentData> record, int userId,
                          std::function<void(const platform::io::File::WriteResult&)> done = {});
  // The same, at once.
  static platform::io::File::WriteResult writeExperimentData(const data::ExperimentData& record,
                                                             int userId);
  // The experiment of that id in the user's folder; none when there is none or it cannot be
  // read.
  std::shared_ptr<data::ExperimentData> getExperimentData(int userId, const QString& name) const;
  // Every readable experiment in the user's folder (made when missing), in name order; each
  // record's id is taken from its file's name. Files that are not experiments are left out with
  // a log line.
  std::vector<std::shared_ptr<data::ExperimentData>> getExperimentDataVector(int userId) const;
  // Deletes the experiment file of that id; false when there was none or it stays.
  bool deleteExperimentData(const QString& name, int userId);

 private:
  // Ties the delayed writes to this proxy.
  std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

}  // namespace physics::model
