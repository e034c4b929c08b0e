#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <typeindex>

#include "platform/mvc/Notifier.h"

namespace platform::mvc {

class Notification;

// Stands between the facade and one view component. The facade asks for its interests once,
// at registration, and then calls handleNotification for each of them.
//
// The view component is held strongly and type-erased; viewComponentAs<T>() hands it back only
// when asked for the exact type it was set with (a mismatch gives null, never a bad cast).
class Mediator : public Notifier {
 public:
  explicit Mediator(QString name);
  template <class T>
  Mediator(QString name, std::shared_ptr<T> viewComponent) : Mediator(std::move(name)) {
    setViewComponent(std::move(viewComponent));
  }

  const QString& mediatorName() const { return name_; }

  template <class T>
  void setViewComponent(std::shared_ptr<T> viewComponent) {
    viewType_ = typeid(T);
    view_ = std::move(viewComponent);
  }
  void clearViewComponent();
  bool hasViewComponent() const { return view_ != nullptr; }

  template <class T>
  std::shared_ptr<T> viewComponentAs() const {
    if (!view_ || viewType_ != std::type_index(typeid(T))) {
      return nullptr;
    }
    return std::static_pointer_cast<T>(view_);
  }

  virtual QStringList listNotificationInterests() const;
  virtual void handleNotification(const Notification& note);
  virtual void onRegister();
  virtual void onRemove();

 private:
  QString name_;
  std::shared_ptr<void> view_;
  std::type_index viewType_ = typeid(void);
};

}  // namespace platform::mvc
