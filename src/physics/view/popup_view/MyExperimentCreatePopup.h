#pragma once

#include <QDate>
#include <QImage>
#include <QString>
#include <QVariantMap>
#include <memory>

#include "physics/view/popup_view/PopupViewAbstract.h"
#include "platform/display/ClassName.h"

namespace platform::controls {
class TextInput;
}
namespace platform::display {
class Image;
class Quad;
class TextField;
}  // namespace platform::display

namespace physics::view::popup_view {

// The save popup: a title and a description to type, a small picture of the bench and the day.
// Its left button saves ("SAVE_EXPERIMENT_COMMAND") and closes it; the right one closes it.
// Each time it enters the stage it asks to be filled with the current experiment's texts
// ("experiment_create_popup_added_to_stage").
class MyExperimentCreatePopup : public PopupViewAbstract {
  LAB_CLASS_NAME("physics.view.popup_view", MyExperimentCreatePopup)
 public:
  static constexpr int TITLE_MAX_CHARS = 20;
  static constexpr int CONTENT_MAX_CHARS = 100;
  // The stage picture's scale.
  static constexpr double THUMBNAIL_SCALE = 0.15;

  MyExperimentCreatePopup();
  ~MyExperimentCreatePopup() override;

  // The inputs; made on first use with the rest of the body.
  const std::shared_ptr<platform::controls::TextInput>& titleInputText();
  const std::shared_ptr<platform::controls::TextInput>& contextInputText();
  // Takes a new picture of the stage and shows it, with today's date beside it.
  void cameraButtonTriggered();
  // The save button.
  void saveButtonTriggered();

  // The picture shown and the date label (inspection).
  const QImage& thumbnail() const { return thumbnail_; }
  QString dateText() const;

  // The save request for these texts, day and picture: an empty title becomes the "unnamed"
  // text followed by the day's digits, an empty description the "warm_prompt" text.
  static QVariantMap saveRequest(const QString& title, const QString& content, const QDate& day,
                                 const QImage& thumbnail);
  // The day as the label shows it: year, month and day joined by "-", no leading zeros.
  static QString dayText(const QDate& day);

 private:
  void ensureContent();
  void descriptionFocused();

  bool contentMade_ = false;
  std::shared_ptr<platform::controls::TextInput> titleInput_;
  std::shared_ptr<platform::controls::TextInput> contentInput_;
  std::shared_ptr<platform::display::Quad> thumbnailBackdrop_;
  std::shared_ptr<platform::display::Image> thumbnailImage_;
  std::shared_ptr<platform::display::TextField> dateLabel_;
  QImage thumbnail_;
  QDate day_;
};

}  // namespace physics::view::popup_view
