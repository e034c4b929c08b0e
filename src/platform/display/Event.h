#pragma once

#include <QString>
#include <QVariant>
#include <memory>

namespace platform::display {

class EventDispatcher;

// A named event travelling through the display tree. Handlers receive it by reference; the
// dispatcher keeps the target alive for the length of the dispatch.
class Event {
 public:
  static const QString ADDED;
  static const QString ADDED_TO_STAGE;
  static const QString REMOVED;
  static const QString REMOVED_FROM_STAGE;
  static const QString ENTER_FRAME;
  static const QString RESIZE;
  static const QString TOUCH;
  static const QString COMPLETE;
  static const QString CHANGE;
  static const QString TRIGGERED;

  explicit Event(QString type, bool bubbles = false, QVariant data = {});
  virtual ~Event() = default;
  Event(const Event&) = default;
  Event& operator=(const Event&) = default;

  const QString& type() const { return type_; }
  bool bubbles() const { return bubbles_; }
  const QVariant& data() const { return data_; }
  void setData(const QVariant& data) { data_ = data; }

  // Valid while the event is being dispatched.
  EventDispatcher* target() const { return target_; }
  EventDispatcher* currentTarget() const { return currentTarget_; }
  // Strong references to the (current) target cast to T; empty when it is not a T.
  template <class T = EventDispatcher>
  std::shared_ptr<T> targetAs() const;
  template <class T = EventDispatcher>
  std::shared_ptr<T> currentTargetAs() const;

  // Stops the event after the listeners of the current object have run.
  void stopPropagation() { stopsPropagation_ = true; }
  // Stops the event at once, including the remaining listeners of the current object.
  void stopImmediatePropagation() {
    stopsPropagation_ = true;
    stopsImmediatePropagation_ = true;
  }
  bool stopsPropagation() const { return stopsPropagation_; }
  bool stopsImmediatePropagation() const { return stopsImmediatePropagation_; }

 private:
  friend class EventDispatcher;
  friend class TouchProcessor;

  QString type_;
  bool bubbles_;
  QVariant data_;
  EventDispatcher* target_ = nullptr;
  EventDispatcher* currentTarget_ = nullptr;
  bool stopsPropagation_ = false;
  bool stopsImmediatePropagation_ = false;
};

}  // namespace platform::display
