#include <QApplication>
#include <QScreen>
#include <memory>

#include "platform/display/Stage.h"
#include "platform/window/StageWindow.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);

  QSize size(1280, 800);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    size = size.boundedTo(screen->availableGeometry().size());
  }
  auto stage = std::make_shared<platform::display::Stage>(size.width(), size.height());
  stage->setColor(QColor(0x2b, 0x3a, 0x4a));

  platform::window::StageWindow window(stage);
  window.setWindowTitle(QStringLiteral("Physics Lab"));
  window.resize(size);
  window.show();
  window.start();
  return app.exec();
}
