/*
 * Keeps the open scopes as a linked list running from the innermost outwards through outer_. The
 * watcher hands each uncaught error to collect, which stores it in the first scope that accepts
 * it; an error that no scope takes fails the running test.
 */
#include "support/ExpectUncaughtError.h"

#include <gtest/gtest.h>

#include "platform/device/UncaughtErrors.h"

namespace testsupport {

namespace {
// Returned by reference so that constructors and the destructor can move the head of the list.
ExpectUncaughtError*& innermost() {
  static ExpectUncaughtError* scope = nullptr;
  return scope;
}
}  // namespace

ExpectUncaughtError::ExpectUncaughtError(int atLeast) : atLeast_(atLeast), outer_(innermost()) {
  innermost() = this;
}

ExpectUncaughtError::ExpectUncaughtError(QRegularExpression accepted, int atLeast)
    : atLeast_(atLeast), accepted_(std::move(accepted)), outer_(innermost()) {
  innermost() = this;
}

ExpectUncaughtError::~ExpectUncaughtError() {
  // Restoring outer_ is right only if scopes end in reverse order of their creation, as local
  // variables do.
  innermost() = outer_;
  if (texts_.size() < atLeast_) {
    ADD_FAILURE() << "expected at least " << atLeast_ << " uncaught error(s)"
                  << (accepted_.pattern().isEmpty()
                          ? std::string()
                          : " matching \"" + accepted_.pattern().toStdString() + "\"")
                  << ", got " << texts_.size();
  }
}

bool ExpectUncaughtError::collect(const QString& text) {
  for (ExpectUncaughtError* scope = innermost(); scope; scope = scope->outer_) {
    // An empty pattern accepts any text; otherwise a match anywhere in the text is enough.
    if (scope->accepted_.pattern().isEmpty() || scope->accepted_.match(text).hasMatch()) {
      scope->texts_ << text;
      return true;
    }
  }
  return false;
}

void failTestsOnUncaughtErrors() {
  platform::device::UncaughtErrors::setWatcher([](const QString& text) {
    if (ExpectUncaughtError::collect(text)) return;
    ADD_FAILURE() << "uncaught error: " << text.toStdString()
                  << " (wrap the code in testsupport::ExpectUncaughtError if it is meant to fail)";
  });
}

}  // namespace testsupport
