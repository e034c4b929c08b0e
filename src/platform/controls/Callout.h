#pragma once

#include <QRectF>
#include <QString>
#include <memory>

#include "platform/controls/Control.h"
#include "platform/display/ClassName.h"

namespace platform::display {
class DisplayObjectContainer;
class Stage;
}  // namespace platform::display

namespace platform::controls {

// Where a callout may stand relative to its origin.
enum class CalloutDirection { Any, Up, Down, Left, Right };
// The side of the callout that carries the arrow (the side facing the origin).
enum class ArrowPosition { Top, Bottom, Left, Right };

// A bubble holding some content, placed next to an origin object with an arrow on the side
// facing it. With direction Any it goes below the origin when there is room, else above, else
// to the right, else to the left (else where there is most room), kept inside the stage. It
// follows the origin while both are shown. A touch that begins outside it closes it (when
// closeOnTouchBeganOutside is on), dispatching "close".
class Callout : public Control {
  LAB_CLASS_NAME("platform.controls", Callout)
 public:
  static inline const QString CLOSE = QStringLiteral("close");

  // Makes a callout for `content` at `origin` and adds it on top of `container` (the origin's
  // stage when none is given).
  static std::shared_ptr<Callout> show(
      std::shared_ptr<display::DisplayObject> content,
      const std::shared_ptr<display::DisplayObject>& origin,
      CalloutDirection direction = CalloutDirection::Any,
      std::shared_ptr<display::DisplayObjectContainer> container = {});

  Callout();
  ~Callout() override;

  const std::shared_ptr<display::DisplayObject>& content() const { return content_; }
  void setContent(std::shared_ptr<display::DisplayObject> content);
  std::shared_ptr<display::DisplayObject> origin() const { return origin_.lock(); }
  void setOrigin(const std::shared_ptr<display::DisplayObject>& origin);
  CalloutDirection supportedDirection() const { return direction_; }
  void setSupportedDirection(CalloutDirection value);
  // The side the arrow is on after the last layout.
  ArrowPosition arrowPosition() const { return arrowPosition_; }

  void setBackgroundSkin(std::shared_ptr<display::DisplayObject> skin);
  // The arrow for one side, drawn pointing outwards; a plain triangle when none is given.
  void setArrowSkin(ArrowPosition side, std::shared_ptr<display::DisplayObject> skin);
  void setPadding(double value);
  double padding() const { return padding_; }
  // Space kept between the callout and the stage edges.
  double stagePadding = 10.0;
  bool closeOnTouchBeganOutside = true;

  // Takes the callout off the display list, after "close".
  void close(bool dispose = false);

 protected:
  void initialize() override;
  void draw() override;

 private:
  void watchStage(bool on);
  std::shared_ptr<display::DisplayObject> defaultArrow(ArrowPosition side) const;

  std::shared_ptr<display::DisplayObject> content_;
  std::weak_ptr<display::DisplayObject> origin_;
  QRectF lastOrigin_;
  CalloutDirection direction_ = CalloutDirection::Any;
  ArrowPosition arrowPosition_ = ArrowPosition::Top;
  std::shared_ptr<display::DisplayObject> background_;
  std::shared_ptr<display::DisplayObject> arrows_[4];
  std::shared_ptr<display::DisplayObject> shownArrow_;
  double padding_ = 12.0;
  double arrowSize_ = 20.0;
  std::weak_ptr<display::Stage> watchedStage_;
  quint64 stageListener_ = 0;
  quint64 frameListener_ = 0;
  bool closing_ = false;
};

}  // namespace platform::controls
