#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <functional>
#include <memory>

#include "platform/display/EventDispatcher.h"

namespace platform::display {

class DisplayObjectContainer;
class Stage;
class Painter;
class TouchEvent;

// The base of everything in the display tree. Objects live in std::shared_ptr; a container owns
// its children and a child knows its parent only weakly. Coordinates are logical stage units,
// angles radians, y downwards.
//
// The transformation maps local coordinates into the parent's: pivot first, then scale, then
// rotation, then the position.
class DisplayObject : public EventDispatcher {
 public:
  DisplayObject();
  ~DisplayObject() override;

  // The qualified name of the exact class ("platform.display::Sprite"), declared by each class
  // with LAB_CLASS_NAME (platform/display/ClassName.h); never taken from compiler type names.
  virtual QString qualifiedClassName() const;
  // The class name without its package ("Sprite").
  QString className() const;
  // The object's display text, "[object " + className() + "]".
  QString classText() const;

  const QString& name() const { return name_; }
  void setName(const QString& name) { name_ = name; }

  double x() const { return x_; }
  double y() const { return y_; }
  void setX(double value);
  void setY(double value);
  void setPosition(double x, double y);
  double pivotX() const { return pivotX_; }
  double pivotY() const { return pivotY_; }
  void setPivotX(double value);
  void setPivotY(double value);
  void setPivot(double x, double y);
  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }
  void setScaleX(double value);
  void setScaleY(double value);
  void setScale(double value);
  // Radians, kept within [-pi, pi].
  double rotation() const { return rotation_; }
  void setRotation(double radians);
  double alpha() const { return alpha_; }
  void setAlpha(double value);  // clamped to [0, 1]
  bool visible() const { return visible_; }
  void setVisible(bool value) {
    if (visible_ != value) {
      visible_ = value;
      markRenderDirty();
    }
  }
  bool touchable() const { return touchable_; }
  void setTouchable(bool value) { touchable_ = value; }

  // Size of the bounds in the parent's coordinates; setting it changes the scale.
  virtual double width() const;
  virtual double height() const;
  virtual void setWidth(double value);
  virtual void setHeight(double value);

  // Local to parent coordinates; cached until a property above changes.
  const QTransform& transformationMatrix() const;
  // Local to parent, inverted.
  const QTransform& inverseTransformationMatrix() const;
  // Local to the coordinates of `targetSpace`; nullptr means the top of the tree (the stage).
  QTransform getTransformationMatrix(const DisplayObject* targetSpace) const;
  // The bounds of this object (and its subtree) in the coordinates of `targetSpace`.
  virtual QRectF getBounds(const DisplayObject* targetSpace) const;
  QRectF bounds() const;  // in the parent's coordinates
  QPointF localToGlobal(const QPointF& local) const;
  QPointF globalToLocal(const QPointF& global) const;

  // The object under `localPoint` (local coordinates), or none. For touch handling invisible
  // and untouchable objects (and their subtrees) answer none.
  virtual std::shared_ptr<DisplayObject> hitTest(const QPointF& localPoint, bool forTouch = false);

  // Releases listeners and anything scheduled for this object on the main juggler. Children of
  // a container are disposed with it. The object stays usable as a plain, silent object.
  virtual void dispose();
  bool isDisposed() const { return disposed_; }

  std::shared_ptr<DisplayObjectContainer> parent() const;
  // Non-owning; the container clears it when it lets the child go or is destroyed.
  DisplayObjectContainer* parentObject() const { return parentRaw_; }
  std::shared_ptr<Stage> stage() const;
  Stage* stageObject() const;
  // The topmost object below the stage (the display root), or the top of a detached tree.
  std::shared_ptr<DisplayObject> root() const;
  void removeFromParent(bool dispose = false);

  // An object whose opacity masks this one. It is drawn in this object's local coordinates and
  // is not part of the tree; touches outside it miss.
  const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
  void setMask(std::shared_ptr<DisplayObject> mask) {
    mask_ = std::move(mask);
    markRenderDirty();
  }

  // True unless invisible, fully transparent or scaled to nothing.
  bool hasVisibleArea() const;

  // Shortcuts for "touch" listeners; removeTouchListeners drops every one, also those added with
  // addEventListener.
  ListenerId addTouchListener(std::function<void(TouchEvent&)> listener);
  void removeTouchListeners();

  // Something this object or a descendant shows changed since the tree was last drawn. Every
  // change that alters a picture sets it on the object and its ancestors, so the stage knows
  // whether a frame must be drawn at all.
  bool isRenderDirty() const { return renderDirty_; }
  void markRenderDirty();
  // This object as a container, or none: cheaper than a dynamic_cast on every frame's walk.
  virtual DisplayObjectContainer* asContainer() { return nullptr; }

  // Clears the flag on this object and every flagged descendant.
  virtual void clearRenderDirty() { renderDirty_ = false; }

  // The owner handle to tie deferred work (tweens, delayed calls) to this object.
  std::weak_ptr<const void> owner() const { return weak_from_this(); }
  std::weak_ptr<const void> asOwner() const { return owner(); }  // the same; both are in use

  template <class T>
  std::shared_ptr<T> sharedAs() {
    return std::dynamic_pointer_cast<T>(weak_from_this().lock());
  }

  // Draws the object in its local coordinates; the painter carries the transformation and alpha.
  virtual void render(Painter& painter);
  // The object's own drawn area in local coordinates (empty for containers).
  virtual QRectF localBounds() const { return {}; }
  // The bounds of the subtree under a given local-to-target transformation.
  virtual QRectF boundsWith(const QTransform& localToTarget) const;

 protected:
  EventDispatcher* bubbleParent() const override;
  // Where a point in local coordinates falls inside this object's own area.
  bool localBoundsContain(const QPointF& p) const;
  // Hit test of the mask, when there is one, at a point in this object's coordinates.
  bool hitsMask(const QPointF& localPoint) const;
  // This object as a shared_ptr; empty for an object not owned by one.
  std::shared_ptr<DisplayObject> self() {
    return std::static_pointer_cast<DisplayObject>(weak_from_this().lock());
  }
  void invalidateTransform() {
    matrixDirty_ = true;
    inverseDirty_ = true;
    markRenderDirty();
  }

 private:
  friend class DisplayObjectContainer;
  void setParent(DisplayObjectContainer* parent);

  QString name_;
  double x_ = 0.0;
  double y_ = 0.0;
  double pivotX_ = 0.0;
  double pivotY_ = 0.0;
  double scaleX_ = 1.0;
  double scaleY_ = 1.0;
  double rotation_ = 0.0;
  double alpha_ = 1.0;
  bool visible_ = true;
  bool touchable_ = true;
  bool disposed_ = false;
  bool removing_ = false;  // its removal events are being reported
  bool renderDirty_ = true;
  mutable bool matrixDirty_ = true;
  mutable bool inverseDirty_ = true;
  mutable QTransform matrix_;
  mutable QTransform inverse_;
  mutable std::weak_ptr<DisplayObjectContainer> parent_;
  DisplayObjectContainer* parentRaw_ = nullptr;
  std::shared_ptr<DisplayObject> mask_;
};

}  // namespace platform::display
