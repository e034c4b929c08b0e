/*
 * Answers calls from a handler or a table of replies and keeps a log of them. Status events go
 * straight to the registered listeners when a test emits them.
 */
#include "support/FakeNativeExtension.h"

namespace testsupport {

std::optional<QString> FakeNativeExtension::call(const QString& functionName,
                                                 const QString& jsonText) {
  // Logged before answering, so a handler already finds its own call in calls().
  calls_.push_back({functionName, jsonText});
  if (handler_) return handler_(functionName, jsonText);
  // A function without a reply gives nullopt, just like one scripted with nullopt.
  return replies_.value(functionName, std::nullopt);
}

int FakeNativeExtension::addStatusListener(platform::io::Owner owner, StatusListener listener) {
  return listeners_.add(std::move(owner), std::move(listener));
}

void FakeNativeExtension::removeStatusListener(int id) {
  listeners_.remove(id);
}

void FakeNativeExtension::setReply(const QString& function, std::optional<QString> reply) {
  replies_.insert(function, std::move(reply));
}

void FakeNativeExtension::emitStatus(const QString& code, std::optional<QString> level) {
  listeners_.dispatch({code, std::move(level)});
}

}  // namespace testsupport
