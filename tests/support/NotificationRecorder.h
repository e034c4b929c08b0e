/*
 * Copies each notification it is handed into a public list, so a test can inspect them after the
 * code under test has run. The names given at construction are what it reports as its interests;
 * handleNotification does no filtering of its own.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

#include "platform/mvc/Mediator.h"
#include "platform/mvc/Notification.h"

namespace testsupport {

// A mediator that keeps every notification of the names it is given, in the order sent.
class NotificationRecorder : public platform::mvc::Mediator {
 public:
  struct Note {
    QString name;
    QVariant body;
    QString type;
  };

  explicit NotificationRecorder(QStringList names,
                                QString mediatorName = QStringLiteral("NotificationRecorder"))
      : Mediator(std::move(mediatorName)), names_(std::move(names)) {}

  QStringList listNotificationInterests() const override { return names_; }
  void handleNotification(const platform::mvc::Notification& note) override {
    notes.push_back({note.name(), note.body(), note.type()});
  }

  // Returns copies in the order received; a name that never arrived gives an empty vector.
  std::vector<Note> of(const QString& name) const {
    std::vector<Note> out;
    for (const Note& n : notes) {
      if (n.name == name) out.push_back(n);
    }
    return out;
  }

  std::vector<Note> notes;

 private:
  QStringList names_;
};

}  // namespace testsupport
