#pragma once

#include <QString>
#include <QVariant>

#include "platform/mvc/Notifier.h"

namespace platform::mvc {

// A named data or service object that any code may retrieve from the facade. Subclasses usually
// keep typed fields of their own; data() is there for proxies that are just a value.
class Proxy : public Notifier {
 public:
  explicit Proxy(QString name, QVariant data = {});

  const QString& proxyName() const { return name_; }
  const QVariant& data() const { return data_; }
  void setData(QVariant data) { data_ = std::move(data); }

  virtual void onRegister();
  virtual void onRemove();

 private:
  QString name_;
  QVariant data_;
};

}  // namespace platform::mvc
