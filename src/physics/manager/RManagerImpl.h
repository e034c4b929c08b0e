#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>
#include <atomic>
#include <map>
#include <memory>

#include "physics/manager/IRManager.h"

class QObject;
class QThreadPool;

namespace platform::display {
class TextureAtlas;
}

namespace physics::manager {

// The resource manager. Its start-up queue decodes the frame atlas pictures
// (assets/texture_atlas1.png and assets/common_atlas.png, or common_atlas_en.png in English)
// on worker threads and reports to the main thread: "progress" after each picture but the
// last, then both atlases are registered and "loadComplete" follows. A picture that cannot be
// read counts as loaded; its atlas is not registered.
//
// The workers only decode; conversion to the drawing format happens on the main thread, so a
// worker never waits on Qt's shared thread pool (which goes away with the application object).
// Dropping the manager, or the application object going away, cancels the pictures not yet
// decoded and waits only for the ones being decoded.
class RManagerImpl : public IRManager {
 public:
  inline static const QString TEXTURE_ATLAS1_FILE = QStringLiteral("texture_atlas1");
  inline static const QString COMMON_ATLAS_FILE = QStringLiteral("common_atlas");
  inline static const QString COMMON_ATLAS_EN_FILE = QStringLiteral("common_atlas_en");

  // An empty manager; nothing loads until startLoading() or loadNowForTests().
  static std::shared_ptr<RManagerImpl> create();
  RManagerImpl();
  ~RManagerImpl() override;

  // Starts the start-up queue in the background (once).
  void startLoading();
  // Starts the queue if need be and finishes it within this call: waits for the pictures and
  // delivers the progress and completion events before returning.
  void loadNowForTests();
  bool isLoadComplete() const { return loadComplete_; }

  // The common atlas picture's base name for the build's language.
  static QString commonAtlasFileName();

  using IRManager::addTextureAtlas;
  using IRManager::addTextureAtlasInCommon;
  bool addBitmapFont(const QString& name,
                     std::shared_ptr<platform::display::BitmapFont> font) override;
  bool addTextureAtlas(const QString& name, std::shared_ptr<platform::display::Texture> picture,
                       const QString& description) override;
  bool addTextureAtlasInCommon(const QString& name,
                               std::shared_ptr<platform::display::Texture> picture,
                               const QString& description) override;
  std::shared_ptr<platform::display::BitmapFont> getBitmapFont(const QString& name) const override;
  std::shared_ptr<platform::display::Texture> getTexture(const QString& atlasName,
                                                         const QString& name) const override;
  std::shared_ptr<platform::display::Texture> getTextureByName(const QString& name) const override;
  std::shared_ptr<platform::display::Image> getImage(const QString& atlasName,
                                                     const QString& name) const override;
  std::vector<std::shared_ptr<platform::display::Texture>> getTextures(
      const QString& atlasName, const QString& prefix) const override;
  std::shared_ptr<media::KVSound> getSound(const QString& name) const override;
  void addSound(const QString& name, std::shared_ptr<platform::sound::Sound> sound) override;

 private:
  const platform::display::TextureAtlas& atlasOrThrow(const QString& atlasName) const;
  void pictureLoaded(const QString& baseName, const QImage& picture);
  void completeQueue();

  QHash<QString, std::shared_ptr<platform::display::TextureAtlas>> atlases_;
  QHash<QString, std::shared_ptr<platform::display::BitmapFont>> fonts_;
  QHash<QString, std::shared_ptr<platform::sound::Sound>> sounds_;
  QHash<QString, std::shared_ptr<platform::display::Texture>> loadedPictures_;
  QStringList commonAtlases_;

  // What the workers share with the manager, kept alive by each worker for as long as it runs.
  struct LoadState {
    std::atomic<bool> cancelled{false};
  };
  // Cancels the pictures not yet decoded and waits for the ones being decoded; nothing more is
  // delivered and the queue never completes.
  void stopLoading();
  static void stopAllLoading();

  QStringList queue_;
  int loadedCount_ = 0;
  bool queueStarted_ = false;
  bool loadComplete_ = false;
  // Workers decode the pictures; their results come back as calls queued on the context,
  // which lives on the main thread. The destructor stops the workers first.
  std::shared_ptr<LoadState> loadState_;
  std::unique_ptr<QThreadPool> pool_;
  std::unique_ptr<QObject> context_;
};

}  // namespace physics::manager
