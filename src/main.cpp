#include <QBrush>
#include <QImage>
#include <QSize>
#include <QStringList>
#include <QTimer>
#include <memory>

#include "physics/LabApplication.h"
#include "physics/OS.h"
#include "physics/PhysicsMain.h"
#include "physics/utils/EmbeddedPicture.h"
#include "platform/device/DeviceInfo.h"
#include "platform/display/Stage.h"
#include "platform/sound/SoundEffects.h"
#include "platform/window/StageWindow.h"

namespace {

// Debugging aid, not a user option: "--screenshot <file>" saves a picture of the window after
// "--quit-after <ms>" (default 3000) and quits; "--quit-after <ms>" alone just quits.
// "--size WxH" opens the window at that size, "--resize WxH" resizes it once the scene is up.
struct DebugOptions {
  QString screenshot;
  int quitAfterMs = -1;
  QSize size;
  QSize resize;
};

QSize sizeOption(const QString& text) {
  const QStringList parts = text.split(QLatin1Char('x'));
  if (parts.size() != 2) return {};
  const QSize size(parts[0].toInt(), parts[1].toInt());
  return size.width() > 0 && size.height() > 0 ? size : QSize();
}

DebugOptions debugOptions(const QStringList& args) {
  DebugOptions options;
  for (int i = 1; i + 1 < args.size(); ++i) {
    if (args[i] == QLatin1String("--screenshot"))
      options.screenshot = args[++i];
    else if (args[i] == QLatin1String("--quit-after"))
      options.quitAfterMs = args[++i].toInt();
    else if (args[i] == QLatin1String("--size"))
      options.size = sizeOption(args[++i]);
    else if (args[i] == QLatin1String("--resize"))
      options.resize = sizeOption(args[++i]);
  }
  if (!options.screenshot.isEmpty() && options.quitAfterMs < 0) options.quitAfterMs = 3000;
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  // Must come before anything touches multimedia.
  platform::sound::SoundEffects::prepareBackend();
  physics::LabApplication app(argc, argv);

  const DebugOptions options = debugOptions(app.arguments());
  QRect geometry = physics::PhysicsMain::windowGeometryFor(
      physics::OS::osType(), platform::device::DeviceInfo::screenBounds());
  if (options.size.isValid()) geometry.setSize(options.size);
  auto stage = std::make_shared<platform::display::Stage>(geometry.width(), geometry.height());
  stage->setColor(QColor(0x2b, 0x3a, 0x4a));

  // The window runs the frame loop: each frame advances the main juggler (tweens, delayed
  // calls) and the stage's enter-frame listeners, then repaints.
  platform::window::StageWindow window(stage);
  window.setWindowTitle(QStringLiteral("Physics Lab"));
  window.setGeometry(geometry);
  // Beside the stage the bench's own tiles run on, repeating as the scene lays them (each tile
  // overlaps the next by two units).
  if (QImage tile = physics::utils::EmbeddedPicture::load(QStringLiteral("main_bg"));
      tile.width() > 2 && tile.height() > 2) {
    window.setMarginBrush(QBrush(tile.copy(0, 0, tile.width() - 2, tile.height() - 2)));
  }

  stage->addChild(std::make_shared<physics::PhysicsMain>());

  window.show();
  window.start();

  if (options.resize.isValid()) {
    QTimer::singleShot(1500, &app, [&] { window.resize(options.resize); });
  }
  if (options.quitAfterMs >= 0) {
    QTimer::singleShot(options.quitAfterMs, &app, [&] {
      if (!options.screenshot.isEmpty()) window.grab().save(options.screenshot);
      app.quit();
    });
  }
  return app.exec();
}
