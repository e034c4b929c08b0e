/*
 * Creates the QGuiApplication first, then passes the arguments after the program name to
 * AtlasPacker::run and returns its exit code.
 */
#include <QGuiApplication>
#include <QTextStream>

#include "atlaspacker/AtlasPacker.h"

int main(int argc, char** argv) {
  // A build step: never needs a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QGuiApplication app(argc, argv);
  QTextStream errors(stderr);
  return atlaspacker::AtlasPacker::run(app.arguments().mid(1), errors);
}
