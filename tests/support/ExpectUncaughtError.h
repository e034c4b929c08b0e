#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace testsupport {

// While one of these lives, errors that reach the uncaught-error handler are collected here
// instead of failing the running test. On leaving its scope it fails the test when fewer errors
// arrived than it was told to expect, so a test that means to provoke an error also checks that
// it did. Scopes nest; the innermost scope that accepts an error collects it. A scope given a
// pattern accepts only the errors it matches and lets the others fail the test; with atLeast 0 it
// allows them without demanding one (a fixture's spy on errors it provokes by design).
class ExpectUncaughtError {
 public:
  explicit ExpectUncaughtError(int atLeast = 1);
  ExpectUncaughtError(QRegularExpression accepted, int atLeast);
  ~ExpectUncaughtError();
  ExpectUncaughtError(const ExpectUncaughtError&) = delete;
  ExpectUncaughtError& operator=(const ExpectUncaughtError&) = delete;

  const QStringList& texts() const { return texts_; }

  // Called by the test main's watcher; false when no scope is open.
  static bool collect(const QString& text);

 private:
  int atLeast_;
  QRegularExpression accepted_;
  QStringList texts_;
  ExpectUncaughtError* outer_;
};

// Installs the watcher that turns an unexpected uncaught error into a test failure. The shared
// test main calls it once.
void failTestsOnUncaughtErrors();

}  // namespace testsupport
