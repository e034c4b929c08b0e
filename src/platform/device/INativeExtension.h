#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "platform/device/NativeStatusEvent.h"
#include "platform/io/Owner.h"

namespace platform::device {

// A native device extension: one synchronous function call with a JSON text, answered later by
// status events on the main thread.
class INativeExtension {
 public:
  using StatusListener = std::function<void(const NativeStatusEvent&)>;

  virtual ~INativeExtension() = default;

  virtual QString identifier() const = 0;
  // False for the stand-in of an extension that this build does not have.
  virtual bool isAvailable() const = 0;
  // The function's text answer, or none (no answer, or the extension is absent).
  virtual std::optional<QString> call(const QString& functionName, const QString& jsonText) = 0;
  // Listeners run only while their owner lives; the id removes one.
  virtual int addStatusListener(io::Owner owner, StatusListener listener) = 0;
  virtual void removeStatusListener(int id) = 0;
};

}  // namespace platform::device
