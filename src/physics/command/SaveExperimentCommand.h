#pragma once

#include <QDate>
#include <QString>

#include "platform/mvc/SimpleCommand.h"

namespace physics::command {

// Saves the bench as an experiment ("SAVE_EXPERIMENT_COMMAND", body: the save request of the
// save popup: titleString, contentString, dateString and, with a thumbnail, bitmapDataByteArray,
// bitmapWidth, bitmapHeight). The record takes the current experiment id, the undo and redo
// stacks and a snapshot of the bench as they are now, and is written to the signed-in user's
// folder; a write that fails is prompted.
class SaveExperimentCommand : public platform::mvc::SimpleCommand {
 public:
  // The language key of the prompt for a save that could not be written.
  inline static const QString SAVE_FAILED_KEY = QStringLiteral("save_failed");

  void execute(const platform::mvc::Notification& note) override;

  // The day as the record stores it: "M/D/YYYY" for "en_US", "YYYY-M-D" otherwise.
  static QString dateText(const QDate& day, const QString& languageType);
};

}  // namespace physics::command
