#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <memory>

#include "platform/display/ClassName.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Sprite.h"

namespace platform::display {
class Image;
class Stage;
class TextField;
}  // namespace platform::display

namespace physics {

class SceneMain;

// The object the program starts: it shows the splash (picture, load bar, "loading:" text) while
// the texture atlases load, creates the facade and the display root, and keeps the logical
// stage 2048 units wide whatever the window's size.
//
// The native stage and the display tree's stage are one stage here: the entry object stands on
// it as the top child, above the display root (the first child), so the splash covers the scene
// until it fades out, and apparatus still find the root as the stage's first child. Once the
// splash is gone the entry object stays as an empty container that takes no touches.
class PhysicsMain : public platform::display::Sprite {
  LAB_CLASS_NAME("physics", PhysicsMain)
 public:
  inline static const QString LOAD_TEXT_PREFIX = QStringLiteral("loading:");
  // Shown (hidden) until the first layout and until the first progress report.
  inline static const QString FIRST_LOAD_TEXT = QStringLiteral("loading:99%");
  inline static const QString BACK_KEY_MESSAGE = QStringLiteral("再按一次退出实验");
  static constexpr double LOAD_TEXT_SIZE = 100.0;
  static constexpr double FADE_SECONDS = 0.5;
  static constexpr double FADE_STAGGER_SECONDS = 0.1;
  static constexpr double BACK_KEY_WINDOW_SECONDS = 2.0;

  PhysicsMain();
  ~PhysicsMain() override;

  // The logical height for a native size: the whole part of 2048 x height / width.
  static int logicalHeight(double nativeWidth, double nativeHeight);
  // The window's first geometry on a platform: the main screen's bounds on Windows and Mac; on
  // other desktops the screen's bounds capped to a comfortable size, centred.
  static QRect windowGeometryFor(const QString& osType, const QRect& screenBounds);
  // "loading:" and the whole percentage of a progress fraction.
  static QString loadText(double progress);

  // Fades the splash out: picture, bar, bar background and text, each over 0.5 s and 0.1 s
  // after the one before; when the last has finished all four are removed.
  void removeStartImg();

  // The splash layout of one frame (see the class comment); nothing once the splash is gone.
  void layoutSplash();
  // The back key (Android only): a first press arms a 2 s window, a second press within it
  // leaves the application.
  void onBackKey();
  bool backKeyFlag() const { return backKeyFlag_; }

  // The splash parts while they exist.
  const std::shared_ptr<platform::display::Image>& startImg() const { return startImg_; }
  const std::shared_ptr<platform::display::Image>& loadingBg() const { return loadingBg_; }
  const std::shared_ptr<platform::display::Image>& loadingBar() const { return loadingBar_; }
  const std::shared_ptr<platform::display::TextField>& loadTextField() const { return loadText_; }
  bool isSplashLayoutRunning() const { return frameListener_ != 0; }
  std::shared_ptr<SceneMain> sceneMain() const { return scene_.lock(); }

 private:
  void onAddedToStage();
  void buildSplash();
  void applyResize();
  void onProgress(double progress);
  void onLoadComplete();
  void removeSplash();

  std::shared_ptr<platform::display::Image> startImg_;
  std::shared_ptr<platform::display::Image> loadingBg_;
  std::shared_ptr<platform::display::Image> loadingBar_;
  std::shared_ptr<platform::display::TextField> loadText_;
  bool progressReported_ = false;
  bool fading_ = false;
  bool started_ = false;
  bool backKeyFlag_ = false;
  platform::display::ListenerId addedListener_ = 0;
  platform::display::ListenerId frameListener_ = 0;
  platform::display::ListenerId resizeListener_ = 0;
  std::weak_ptr<platform::display::Stage> stage_;
  std::weak_ptr<SceneMain> scene_;
  // Receives the application's activation signal while this object lives.
  std::unique_ptr<QObject> activationContext_;
};

}  // namespace physics
