#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "physics/view/popup_view/PopupViewAbstract.h"
#include "platform/display/ClassName.h"

namespace physics::view::popup_view {

class ExperimentView;

// The list of the signed-in user's saved experiments, newest first (the last listed file on
// top), one ExperimentView per experiment; or a message when no one is signed in or nothing is
// saved. The right button closes it.
class MyExperimentPopup : public PopupViewAbstract {
  LAB_CLASS_NAME("physics.view.popup_view", MyExperimentPopup)
 public:
  MyExperimentPopup();
  ~MyExperimentPopup() override;

  // Fills the list anew (the popup router calls it before each showing).
  void loginView();
  // Shows `text` in large bold letters in the middle of the body instead of the list.
  void nologinView(const QString& text);

  // The rows shown, top first.
  std::vector<std::shared_ptr<ExperimentView>> rows() const;
  // The message shown, or empty.
  QString messageText() const;

 private:
  void ensureContent();
  void clearBody();

  bool contentMade_ = false;
  std::shared_ptr<platform::display::TextField> message_;
};

}  // namespace physics::view::popup_view
