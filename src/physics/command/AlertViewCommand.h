#pragma once

#include <QString>
#include <QStringList>

namespace physics::command {

// The alert and prompt service (static only). Stand-in until the popup framework is built: a
// prompt is logged and its text kept, so callers can be checked; nothing is drawn.
class AlertViewCommand {
 public:
  AlertViewCommand() = delete;

  // A short message for showTime ms (-1: until hidden).
  static void popUpPrompts(const QString& bodyText = {}, int showTime = 1000);
  static void hide();

  // The texts prompted so far, oldest first.
  static const QStringList& promptTexts();
  static void clearPromptTexts();
};

}  // namespace physics::command
