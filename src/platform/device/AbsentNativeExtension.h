#pragma once

#include "platform/device/INativeExtension.h"

namespace platform::device {

// Stands in for an extension this build does not have (every desktop build): calls answer
// nothing and no status event ever comes.
class AbsentNativeExtension : public INativeExtension {
 public:
  explicit AbsentNativeExtension(QString identifier) : identifier_(std::move(identifier)) {}

  QString identifier() const override { return identifier_; }
  bool isAvailable() const override { return false; }
  std::optional<QString> call(const QString&, const QString&) override { return std::nullopt; }
  int addStatusListener(io::Owner, StatusListener) override { return 0; }
  void removeStatusListener(int) override {}

 private:
  QString identifier_;
};

}  // namespace platform::device
