#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace platform::display {
class DisplayObject;
class Sprite;
}  // namespace platform::display

namespace physics::view::alert {
class AlertViewAbstract;
class PromptsAlertView;
}  // namespace physics::view::alert

namespace physics::command {

// The alert and prompt service (static only; not registered with the facade). It shows one
// alert at a time in an overlay at the stage centre on the display root's top layer, the
// prompts (the prompt box as that alert), and answers the network test.
//
// While an alert or a popup is shown the under layer (bench, toolbox, tool bar, header) takes
// no touches; it takes them again only once neither is left. Showing or hiding any alert or
// prompt cancels a pending timed hide, so an old timer never closes a newer alert nor runs the
// follow-up of an older prompt.
class AlertViewCommand {
 public:
  using Callback = std::function<void()>;
  using AlertPtr = std::shared_ptr<view::alert::AlertViewAbstract>;

  AlertViewCommand() = delete;

  // Shows `alert` (a new generic alert with `titleText` when none is given) with `bodyText`.
  // OK sends "ALERT_TOOL_OK_HANDLE" (body: the alert's sendNotificationData, type: its type),
  // then calls `okButtonCallback`; it does not close the alert. Cancel hides it.
  static void show(AlertPtr alert = nullptr, const QString& titleText = {},
                   const QString& bodyText = {}, Callback okButtonCallback = {});
  // Takes the shown alert away, if any.
  static void hide();
  // Shows the prompt box with the text and, when given, the icon above it. A time above 0 (ms)
  // hides it after that time, then calls `setTimeoutComplete` and shows
  // `hideCompleteIsShowAnotherAlert`; 0 or below keeps it until hidden or replaced.
  static void popUpPrompts(const QString& bodyText = {}, int showTime = 1000,
                           std::shared_ptr<platform::display::DisplayObject> bodyDisplayObject = {},
                           Callback setTimeoutComplete = {},
                           AlertPtr hideCompleteIsShowAnotherAlert = nullptr);
  // False, after a prompt, on an Android device without a network connection; else true.
  static bool checklinkNetAndAlert();

  // The one prompt box, made on first use.
  static std::shared_ptr<view::alert::PromptsAlertView> promptsAlertView();
  // The alert now shown, or none.
  static AlertPtr alertViewAbstract();
  // The container that holds the shown alert, once made.
  static std::shared_ptr<platform::display::Sprite> overlay();
  // True while a timed prompt waits to hide itself.
  static bool hasPendingPromptTimer();

  // Lets the under layer take touches exactly while no alert and no popup is shown.
  static void refreshModality();

  // Drops the alert, the prompt box, the overlay and any pending timer (tests; also run as the
  // application object goes).
  static void resetForTests();
};

}  // namespace physics::command
