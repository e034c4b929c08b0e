#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "platform/device/INativeExtension.h"
#include "platform/device/NativeStatusListeners.h"

namespace testsupport {

// A scriptable native extension: records every call, answers from a script, and sends the
// status events a test asks for (at once, within emitStatus).
class FakeNativeExtension : public platform::device::INativeExtension {
 public:
  struct Call {
    QString function;
    QString json;
  };
  using Handler =
      std::function<std::optional<QString>(const QString& function, const QString& json)>;

  explicit FakeNativeExtension(QString identifier) : identifier_(std::move(identifier)) {}

  QString identifier() const override { return identifier_; }
  bool isAvailable() const override { return available_; }
  std::optional<QString> call(const QString& functionName, const QString& jsonText) override;
  int addStatusListener(platform::io::Owner owner, StatusListener listener) override;
  void removeStatusListener(int id) override;

  void setAvailable(bool available) { available_ = available; }
  // A fixed answer per function name; a handler, when set, answers instead.
  void setReply(const QString& function, std::optional<QString> reply);
  void setHandler(Handler handler) { handler_ = std::move(handler); }

  const std::vector<Call>& calls() const { return calls_; }
  void clearCalls() { calls_.clear(); }
  void emitStatus(const QString& code, std::optional<QString> level);
  int listenerCount() const { return listeners_.size(); }

 private:
  QString identifier_;
  bool available_ = true;
  QHash<QString, std::optional<QString>> replies_;
  Handler handler_;
  std::vector<Call> calls_;
  platform::device::NativeStatusListeners listeners_;
};

}  // namespace testsupport
