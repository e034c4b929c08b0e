#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "platform/controls/Button.h"
#include "platform/controls/Control.h"
#include "platform/controls/ITextRenderer.h"
#include "platform/display/ClassName.h"

namespace platform::anim {
class Tween;
}

namespace platform::controls {

// An on/off switch: a track button (the on track; an off track too when a factory for it is
// given, each then covering its side of the thumb) under a thumb button that stands at the
// right end when selected and at the left end when not. A tap anywhere on the switch flips it;
// when thumb dragging is on, a drag moves the thumb and the release selects the nearer end.
// "change" is dispatched once for every actual flip, by a tap, a drag or by code.
//
// The thumb and tracks come from factories (called when the switch first validates and again
// after a factory is replaced); without factories plain rectangles are used.
class ToggleSwitch : public Control {
  LAB_CLASS_NAME("platform.controls", ToggleSwitch)
 public:
  using ButtonFactory = std::function<std::shared_ptr<Button>()>;
  using LabelFactory = std::function<std::shared_ptr<ITextRenderer>()>;

  ToggleSwitch();
  ~ToggleSwitch() override;

  bool isSelected() const { return isSelected_; }
  // Virtual so that a subclass can reskin on every write; taps and drags go through it too.
  virtual void setIsSelected(bool value);

  void setThumbFactory(ButtonFactory factory);
  void setOnTrackFactory(ButtonFactory factory);
  // With an off-track factory the tracks split at the thumb's centre.
  void setOffTrackFactory(ButtonFactory factory);
  // The buttons in use (made on first validation).
  std::shared_ptr<Button> thumb();
  std::shared_ptr<Button> onTrack();
  std::shared_ptr<Button> offTrack();

  // The "ON"/"OFF" texts beside the thumb.
  bool showLabels() const { return showLabels_; }
  void setShowLabels(bool value);
  const QString& onText() const { return onText_; }
  void setOnText(const QString& text);
  const QString& offText() const { return offText_; }
  void setOffText(const QString& text);
  void setLabelFactory(LabelFactory factory);
  void setOnLabelFormat(std::shared_ptr<TextFormat> format);
  void setOffLabelFormat(std::shared_ptr<TextFormat> format);

  // Seconds the thumb takes to slide after a tap or a change by code (0: it jumps).
  double toggleDuration() const { return toggleDuration_; }
  void setToggleDuration(double seconds) { toggleDuration_ = seconds; }
  bool isThumbDragEnabled() const { return thumbDrag_; }
  void setIsThumbDragEnabled(bool value) { thumbDrag_ = value; }
  void setPaddingLeft(double value);
  void setPaddingRight(double value);

  void setIsEnabled(bool value) override;
  std::shared_ptr<display::DisplayObject> hitTest(const QPointF& localPoint,
                                                  bool forTouch = false) override;

 protected:
  void initialize() override;
  void draw() override;

 private:
  void createButtons();
  void createLabels();
  double thumbMinX() const;
  double thumbMaxX() const;
  void slideThumb();
  void handleTouch(display::TouchEvent& event);

  bool isSelected_ = false;
  ButtonFactory thumbFactory_;
  ButtonFactory onTrackFactory_;
  ButtonFactory offTrackFactory_;
  bool buttonsInvalid_ = true;
  std::shared_ptr<Button> thumb_;
  std::shared_ptr<Button> onTrack_;
  std::shared_ptr<Button> offTrack_;
  bool showLabels_ = true;
  QString onText_ = QStringLiteral("ON");
  QString offText_ = QStringLiteral("OFF");
  LabelFactory labelFactory_;
  bool labelsInvalid_ = true;
  std::shared_ptr<ITextRenderer> onLabel_;
  std::shared_ptr<ITextRenderer> offLabel_;
  std::shared_ptr<TextFormat> onLabelFormat_;
  std::shared_ptr<TextFormat> offLabelFormat_;
  double toggleDuration_ = 0.15;
  bool thumbDrag_ = true;
  double padLeft_ = 0.0;
  double padRight_ = 0.0;
  std::shared_ptr<anim::Tween> thumbTween_;
  int touchId_ = -1;
  double touchStartX_ = 0.0;
  double thumbStartX_ = 0.0;
  bool dragging_ = false;
};

}  // namespace platform::controls
