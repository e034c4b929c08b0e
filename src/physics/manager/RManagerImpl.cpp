/*
 * Loads the start-up pictures on a private thread pool and answers resource lookups from hashes
 * keyed by name. startLoading gives the pool one task per picture; each task posts its decoded
 * image to context_, where pictureLoaded makes a texture of it and counts it. The last result runs
 * completeQueue, which registers the atlases and dispatches the completion event. stopLoading ends
 * this early through the cancelled flag, which both the workers and pictureLoaded read.
 */
#include "physics/manager/RManagerImpl.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImageReader>
#include <QObject>
#include <QThreadPool>
#include <vector>

#include "physics/AppError.h"
#include "physics/Locale.h"
#include "physics/TextureStr.h"
#include "physics/logging/Printer.h"
#include "physics/manager/PreLoadEvent.h"
#include "physics/media/KVSound.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Image.h"
#include "platform/display/TextureAtlas.h"
#include "platform/io/AppPaths.h"
#include "sysutils/FileLoadUtil.h"

namespace physics::manager {

using logging::Printer;
using platform::display::BitmapFont;
using platform::display::Image;
using platform::display::Texture;
using platform::display::TextureAtlas;

namespace {

QString appAddress(const QString& relative) {
  return QString::fromLatin1(platform::io::AppPaths::kAppScheme) + relative;
}

// The atlas descriptions the build makes for the program live in assets/embedded/, apart from
// the optional replacement description that may ship beside a picture in assets/.
QString embeddedDescription(const QString& baseName) {
  const auto bytes =
      sysutils::FileLoadUtil::load(appAddress(QStringLiteral("assets/embedded/") + baseName + ".xml"));
  return bytes ? QString::fromUtf8(*bytes) : QString();
}

// Runs on a worker thread. Decoding only: a format conversion here would hand its work to the
// shared thread pool and wait for it, and that pool stops taking work at exit.
QImage readPicture(const QString& path) {
  if (path.isEmpty()) return {};
  QImageReader reader(path);
  QImage image;
  if (!reader.read(&image)) return {};
  return image;
}

// The managers whose workers may still run, so that the application object's teardown can stop
// them while Qt's plugins and paths are still there. Main thread only.
std::vector<std::weak_ptr<RManagerImpl>>& loadingManagers() {
  static std::vector<std::weak_ptr<RManagerImpl>> managers;
  return managers;
}

}  // namespace

std::shared_ptr<RManagerImpl> RManagerImpl::create() {
  return std::make_shared<RManagerImpl>();
}

RManagerImpl::RManagerImpl() = default;

RManagerImpl::~RManagerImpl() {
  // No worker may post to the context once it is gone; results still queued die with it.
  stopLoading();
}

void RManagerImpl::stopLoading() {
  // A null pool means startLoading never ran; past this point loadState_ is set, because
  // startLoading makes it before the pool.
  if (!pool_) return;
  // The flag is raised before the pool is cleared and waited for, so a task already running skips
  // its remaining decoding or posting instead of delaying the wait.
  loadState_->cancelled = true;
  pool_->clear();
  pool_->waitForDone();
}

void RManagerImpl::stopAllLoading() {
  // The list is taken out first, so the loop works on its own copy; clear() then leaves the
  // moved-from vector in a known empty state.
  auto managers = std::move(loadingManagers());
  loadingManagers().clear();
  for (const auto& weak : managers) {
    if (const auto manager = weak.lock()) manager->stopLoading();
  }
}

QString RManagerImpl::commonAtlasFileName() {
  return Locale::TYPE == Locale::EN_US ? COMMON_ATLAS_EN_FILE : COMMON_ATLAS_FILE;
}

void RManagerImpl::startLoading() {
  if (queueStarted_) return;
  queueStarted_ = true;
  queue_ = {TEXTURE_ATLAS1_FILE, commonAtlasFileName()};
  loadState_ = std::make_shared<LoadState>();
  pool_ = std::make_unique<QThreadPool>();
  // One thread per picture lets both decode at the same time.
  pool_->setMaxThreadCount(int(queue_.size()));
  context_ = std::make_unique<QObject>();
  QObject* context = context_.get();
  // shared_from_this() needs a shared_ptr that already owns the manager, so this cannot run from
  // the constructor; create() must have returned first.
  const std::weak_ptr<RManagerImpl> weak =
      std::static_pointer_cast<RManagerImpl>(shared_from_this());
  if (QCoreApplication::instance()) {
    // The static initialiser runs once per process, so several managers still add a single post
    // routine, which stops whichever of them are alive.
    static const bool stopAdded = [] {
      qAddPostRoutine(&RManagerImpl::stopAllLoading);
      return true;
    }();
    (void)stopAdded;
    auto& managers = loadingManagers();
    // Managers already destroyed are dropped here, which keeps the list from growing with each new
    // one.
    std::erase_if(managers, [](const auto& m) { return m.expired(); });
    managers.push_back(weak);
  }
  for (const QString& baseName : queue_) {
    // The path is resolved before the task is queued, so the worker receives a finished string.
    const QString path = platform::io::AppPaths::resolve(appAddress("assets/" + baseName + ".png"));
    // The context outlives every worker: the manager stops them before it lets it go.
    pool_->start([state = loadState_, weak, context, baseName, path] {
      if (state->cancelled) return;
      const QImage picture = readPicture(path);
      // Checked again because the loading may have been cancelled while the picture was being
      // decoded.
      if (state->cancelled) return;
      QMetaObject::invokeMethod(
          context,
          [weak, baseName, picture] {
            // The locked pointer keeps the manager alive through pictureLoaded, even if an event
            // listener drops the last outside reference.
            if (auto self = weak.lock()) self->pictureLoaded(baseName, picture);
          },
          Qt::QueuedConnection);
    });
  }
}

void RManagerImpl::loadNowForTests() {
  startLoading();
  // Waiting first means every result has been posted before the next line delivers those addressed
  // to the context. On a second call nothing is left to wait for or deliver.
  pool_->waitForDone();
  QCoreApplication::sendPostedEvents(context_.get());
}

void RManagerImpl::pictureLoaded(const QString& baseName, const QImage& picture) {
  // A result posted just before the loading stopped is dropped with the rest.
  if (loadComplete_ || loadState_->cancelled) return;
  // An unreadable picture is stored as a null texture and still counted below; without that count
  // the queue would never complete.
  loadedPictures_.insert(baseName, picture.isNull() ? nullptr : Texture::fromImage(picture));
  ++loadedCount_;
  // With two pictures the first result gives 1 / 2 = 0.5 as progress, and the second skips this
  // branch and completes the queue.
  if (loadedCount_ < queue_.size()) {
    PreLoadEvent event(PreLoadEvent::PROGRESS, double(loadedCount_) / double(queue_.size()));
    dispatchEvent(event);
    return;
  }
  completeQueue();
}

void RManagerImpl::completeQueue() {
  loadComplete_ = true;
  // The result is not checked: an atlas that cannot be registered does not hold back the
  // completion event, and later lookups in it throw.
  addTextureAtlas(TextureStr::TEXTURE_ATLAS1, loadedPictures_.value(TEXTURE_ATLAS1_FILE),
                  embeddedDescription(TEXTURE_ATLAS1_FILE));

  // A description file beside the picture replaces the built-in one.
  const QString& commonFile = queue_.at(1);
  const auto override = sysutils::FileLoadUtil::load(appAddress("assets/" + commonFile + ".xml"));
  // The built-in fallback is the common_atlas description in either language, while the
  // replacement is looked up under the name of the picture actually loaded.
  const QString description =
      override ? QString::fromUtf8(*override) : embeddedDescription(COMMON_ATLAS_FILE);
  addTextureAtlas(TextureStr::COMMON_ATLAS, loadedPictures_.value(commonFile), description);

  PreLoadEvent event(PreLoadEvent::LOAD_COMPLETE);
  dispatchEvent(event);
}

bool RManagerImpl::addBitmapFont(const QString& name, std::shared_ptr<BitmapFont> font) {
  // A taken name or a null font is refused before the global registration below, so the first font
  // under a name stays.
  if (fonts_.contains(name) || !font) return false;
  fonts_.insert(name, font);
  BitmapFont::registerFont(font);
  return true;
}

bool RManagerImpl::addTextureAtlas(const QString& name, std::shared_ptr<Texture> picture,
                                   const QString& description) {
  // The first atlas under a name wins; a repeat returns false before anything is logged or parsed.
  if (atlases_.contains(name)) return false;
  Printer::print(QStringLiteral("adding textureAtlas [%1]").arg(name));
  QElapsedTimer timer;
  timer.start();
  std::shared_ptr<TextureAtlas> atlas;
  if (picture && !picture->isNull() && !description.trimmed().isEmpty()) {
    atlas = std::make_shared<TextureAtlas>(picture, description);
    // An atlas that does not validate is dropped, so it ends in the same error path as a missing
    // picture or a blank description.
    if (!atlas->isValid()) atlas.reset();
  }
  if (!atlas) {
    Printer::print(QStringLiteral("add texture atlas [%1] error").arg(name));
    return false;
  }
  atlases_.insert(name, atlas);
  Printer::print(
      QStringLiteral("add texture atlas [%1] complete, cost %2 ms").arg(name).arg(timer.elapsed()));
  return true;
}

bool RManagerImpl::addTextureAtlasInCommon(const QString& name, std::shared_ptr<Texture> picture,
                                           const QString& description) {
  const bool added = addTextureAtlas(name, std::move(picture), description);
  // The name is listed even when the atlas was refused: one registered earlier becomes a common
  // atlas this way, and getTexture skips a name with no atlas behind it.
  commonAtlases_.push_back(name);
  return added;
}

std::shared_ptr<BitmapFont> RManagerImpl::getBitmapFont(const QString& name) const {
  return fonts_.value(name);
}

const TextureAtlas& RManagerImpl::atlasOrThrow(const QString& atlasName) const {
  const auto it = atlases_.constFind(atlasName);
  if (it == atlases_.constEnd()) {
    throw AppError(QStringLiteral("no texture atlas registered as \"%1\"").arg(atlasName));
  }
  return **it;
}

std::shared_ptr<Texture> RManagerImpl::getTexture(const QString& atlasName,
                                                  const QString& name) const {
  // An unregistered atlas throws here, even if a common atlas holds the texture. After that the
  // order is the exact name, the first name getNames lists for it, then the common atlases in the
  // order they were added, by exact name only.
  const TextureAtlas& atlas = atlasOrThrow(atlasName);
  if (auto exact = atlas.getTexture(name)) return exact;
  const QStringList names = atlas.getNames(name);
  if (!names.isEmpty()) return atlas.getTexture(names.front());
  for (const QString& common : commonAtlases_) {
    const auto it = atlases_.constFind(common);
    if (it == atlases_.constEnd()) continue;
    if (auto found = (*it)->getTexture(name)) return found;
  }
  return nullptr;
}

std::shared_ptr<Texture> RManagerImpl::getTextureByName(const QString& name) const {
  // The key is a picture's base name, such as texture_atlas1; the result is null until that
  // picture has arrived and also when it could not be read.
  return loadedPictures_.value(name);
}

std::shared_ptr<Image> RManagerImpl::getImage(const QString& atlasName, const QString& name) const {
  auto texture = getTexture(atlasName, name);
  // Unlike getTexture, which returns null for an unknown texture, this throws, so callers get an
  // image or an exception.
  if (!texture) throw AppError(atlasName + QLatin1Char(':') + name + QStringLiteral("找不到"));
  return std::make_shared<Image>(std::move(texture));
}

std::vector<std::shared_ptr<Texture>> RManagerImpl::getTextures(const QString& atlasName,
                                                                const QString& prefix) const {
  return atlasOrThrow(atlasName).getTextures(prefix);
}

std::shared_ptr<media::KVSound> RManagerImpl::getSound(const QString& name) const {
  // An unknown name still yields an object, holding a null sound: its length() is -1 and its
  // play() throws with this name.
  return std::make_shared<media::KVSound>(sounds_.value(name), name);
}

void RManagerImpl::addSound(const QString& name, std::shared_ptr<platform::sound::Sound> sound) {
  // A second sound under the same name replaces the first, but KVSound objects handed out earlier
  // keep the one they were made with.
  sounds_.insert(name, std::move(sound));
}

}  // namespace physics::manager
