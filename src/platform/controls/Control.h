#pragma once

#include <QString>
#include <limits>
#include <memory>

#include "platform/display/ClassName.h"
#include "platform/display/Sprite.h"

namespace platform::controls {

// The base of every control: a Sprite whose size is either set by the caller (explicit) or
// measured by the control itself, and whose look is brought up to date lazily. Changing a
// property invalidates the control; it validates (initialize() once, then draw()) on the next
// frame, before it is drawn or hit-tested, when its size is read, or when validate() is called.
//
// The bounds of a control are its actual size, whatever its children cover.
class Control : public display::Sprite {
  LAB_CLASS_NAME("platform.controls", Control)
 public:
  enum Invalidation : unsigned {
    InvalidSize = 1u << 0,
    InvalidState = 1u << 1,
    InvalidData = 1u << 2,
    InvalidStyles = 1u << 3,
    InvalidSkin = 1u << 4,
    InvalidLayout = 1u << 5,
    InvalidScroll = 1u << 6,
    InvalidSelected = 1u << 7,
    InvalidAll = 0xFFFFFFFFu,
  };

  Control();
  ~Control() override;

  bool isEnabled() const { return isEnabled_; }
  virtual void setIsEnabled(bool value);

  // An optional name a theme or the application may use to pick a look.
  const QString& styleName() const { return styleName_; }
  void setStyleName(const QString& name);

  // NaN while the size is measured.
  double explicitWidth() const { return explicitWidth_; }
  double explicitHeight() const { return explicitHeight_; }
  bool hasExplicitWidth() const { return explicitWidth_ == explicitWidth_; }
  bool hasExplicitHeight() const { return explicitHeight_ == explicitHeight_; }
  // The size after the last validation, unscaled.
  double actualWidth() const { return actualWidth_; }
  double actualHeight() const { return actualHeight_; }

  // Reading validates first. Setting a number makes the size explicit (so that width() reads it
  // back at the present scale); NaN returns to the measured size.
  double width() const override;
  double height() const override;
  void setWidth(double value) override;
  void setHeight(double value) override;
  void setSize(double width, double height);

  void invalidate(unsigned flags = InvalidAll);
  bool isInvalid(unsigned flags = InvalidAll) const;
  void validate();
  bool isInitialized() const { return initialized_; }
  // Number of ancestors; parents validate before their children.
  int depth() const;

  QRectF boundsWith(const QTransform& localToTarget) const override;
  std::shared_ptr<display::DisplayObject> hitTest(const QPointF& localPoint,
                                                  bool forTouch = false) override;
  void render(display::Painter& painter) override;

  static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
  // What deferred work of this control (tweens, delayed calls, touch claims) is tied to; it
  // expires with the control and is the address the juggler's removeByOwner() knows it by.
  std::weak_ptr<const void> ownerToken() const { return weak_from_this(); }
  // Validates `object` when it is a control (no-op for other display objects).
  static void validateChild(display::DisplayObject* object);

 protected:
  // Called once, before the first draw().
  virtual void initialize() {}
  // Brings children and size up to date; isInvalid() tells what changed.
  virtual void draw() {}
  // Records the measured (or explicit) size; answers whether it changed, after "resize".
  bool setSizeInternal(double width, double height);
  // The explicit value when there is one, else `measured`.
  double pickWidth(double measured) const { return hasExplicitWidth() ? explicitWidth_ : measured; }
  double pickHeight(double measured) const {
    return hasExplicitHeight() ? explicitHeight_ : measured;
  }
  bool isValidating() const { return validating_; }
  void validateIfInvalid() const;

 private:
  void enqueue();

  bool isEnabled_ = true;
  QString styleName_;
  double explicitWidth_ = NaN;
  double explicitHeight_ = NaN;
  double actualWidth_ = 0.0;
  double actualHeight_ = 0.0;
  unsigned flags_ = InvalidAll;
  unsigned drawFlags_ = 0;
  bool initialized_ = false;
  bool validating_ = false;
};

}  // namespace platform::controls
