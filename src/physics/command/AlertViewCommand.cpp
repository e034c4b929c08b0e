#include "physics/command/AlertViewCommand.h"

#include "physics/LogCategories.h"

namespace physics::command {

namespace {
QStringList& texts() {
  static QStringList list;
  return list;
}
}  // namespace

void AlertViewCommand::popUpPrompts(const QString& bodyText, int showTime) {
  qCDebug(physics::lcPlaceholder).noquote()
      << "AlertViewCommand.popUpPrompts" << bodyText << showTime;
  texts().append(bodyText);
}

void AlertViewCommand::hide() {
  qCDebug(physics::lcPlaceholder).noquote() << "AlertViewCommand.hide";
}

const QStringList& AlertViewCommand::promptTexts() {
  return texts();
}

void AlertViewCommand::clearPromptTexts() {
  texts().clear();
}

}  // namespace physics::command
