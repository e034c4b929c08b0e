#pragma once

#include <QString>
#include <QVariant>
#include <any>
#include <memory>

namespace platform::mvc {

// A named message with an optional body and an optional type string.
//
// Bodies are normally plain records (QVariantMap) or other QVariant values. A notification that
// has to hand over a live object (the display root, a view, a record with identity) carries it
// beside the body as a std::any, usually holding a std::shared_ptr<T>; objectAs<T>() reads it
// back when it holds exactly a std::shared_ptr<T>. Keeping the object out of the QVariant means
// application types need no meta-type registration.
class Notification {
 public:
  explicit Notification(QString name, QVariant body = {}, QString type = {});

  // A notification that carries `object` (typically a std::shared_ptr<T>).
  static Notification withObject(QString name, std::any object, QString type = {},
                                 QVariant body = {});

  const QString& name() const { return name_; }
  const QVariant& body() const { return body_; }
  const QString& type() const { return type_; }
  const std::any& object() const { return object_; }
  bool hasObject() const { return object_.has_value(); }

  void setBody(QVariant body) { body_ = std::move(body); }
  void setType(QString type) { type_ = std::move(type); }
  void setObject(std::any object) { object_ = std::move(object); }

  // The carried object when it is a std::shared_ptr<T> of exactly that T; null otherwise.
  template <class T>
  std::shared_ptr<T> objectAs() const {
    if (const auto* held = std::any_cast<std::shared_ptr<T>>(&object_)) {
      return *held;
    }
    return nullptr;
  }

 private:
  QString name_;
  QVariant body_;
  QString type_;
  std::any object_;
};

}  // namespace platform::mvc
