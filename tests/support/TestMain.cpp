#include <QApplication>
#include <gtest/gtest.h>

#include "support/ExpectUncaughtError.h"

// One QApplication for the whole test executable; headless unless the caller says otherwise.
// An error that reaches the uncaught-error handler fails the running test unless the test
// expects it (testsupport::ExpectUncaughtError).
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  testsupport::failTestsOnUncaughtErrors();
  return RUN_ALL_TESTS();
}
