/*
 * Runs the entry sequence and the splash. Reaching the stage triggers onAddedToStage, which builds
 * the splash, makes the facade, works out the logical height and then creates the resource manager
 * and the display root. After that events drive it: a resize updates AppStr::H, each frame lays
 * the splash out, progress reports stretch the bar, and load completion stops the per-frame
 * layout. SceneMain then calls removeStartImg, whose tweens end in removeSplash. Callbacks handed
 * to other objects hold this one weakly, so a late call does nothing once it is gone.
 */
#include "physics/PhysicsMain.h"

#include <QGuiApplication>
#include <algorithm>
#include <cmath>

#include "physics/AppStr.h"
#include "physics/LogCategories.h"
#include "physics/OS.h"
#include "physics/PhysicsFacade.h"
#include "physics/SceneMain.h"
#include "physics/extension/sharesdk/ShareSDKExtension.h"
#include "physics/manager/PreLoadEvent.h"
#include "physics/manager/RManager.h"
#include "physics/mediator/ShareMediator.h"
#include "physics/utils/EmbeddedPicture.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/device/AppLifecycle.h"
#include "platform/device/BackKey.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"

namespace physics {

using platform::display::Event;
using platform::display::Image;
using platform::display::Stage;
using platform::display::TextField;
using platform::display::Texture;

namespace {

// A desktop window that is not sized to the whole screen stays within this.
constexpr int kDesktopMaxWidth = 1440;
constexpr int kDesktopMaxHeight = 900;

// Gives an image even when the picture cannot be loaded, so callers need no null test. The
// picture's name also becomes the display object's name.
std::shared_ptr<Image> pictureImage(const QString& name) {
  QImage picture = utils::EmbeddedPicture::load(name);
  if (picture.isNull()) {
    // A missing picture leaves a blank part of the splash, never a broken start.
    picture = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so this one must be filled before use.
    picture.fill(Qt::transparent);
  }
  auto image = std::make_shared<Image>(Texture::fromImage(picture));
  image->setName(name);
  return image;
}

}  // namespace

// Start-up waits for the stage because the sequence needs it. The listener removes itself first,
// so being added again does not run it twice.
PhysicsMain::PhysicsMain() {
  addedListener_ = addEventListener(Event::ADDED_TO_STAGE, [this](Event&) {
    removeEventListener(Event::ADDED_TO_STAGE, addedListener_);
    addedListener_ = 0;
    onAddedToStage();
  });
}

PhysicsMain::~PhysicsMain() {
  // The resize listener sits on the stage, which can outlive this object. The lock gives nothing
  // if the stage went first or was never reached.
  if (auto stage = stage_.lock(); stage && resizeListener_ != 0) {
    stage->removeEventListener(Event::RESIZE, resizeListener_);
  }
}

int PhysicsMain::logicalHeight(double nativeWidth, double nativeHeight) {
  // The negated comparisons refuse NaN as well as zero and negative sizes; the 0 tells applyResize
  // to keep the height it has.
  if (!(nativeWidth > 0) || !(nativeHeight > 0)) return 0;
  // With W at 2048, a 1280 x 800 window gives 1280, and 1366 x 768 gives 1151.4, cut to 1151.
  return int(std::floor(AppStr::W * nativeHeight / nativeWidth));
}

QRect PhysicsMain::windowGeometryFor(const QString& osType, const QRect& screenBounds) {
  if (OS::isDesktopWithScreenWindow(osType)) return screenBounds;
  // Each side is capped on its own: a 1920 x 1080 screen gives 1440 x 900, while 1366 x 768 stays
  // as it is.
  const QSize size = screenBounds.size().boundedTo(QSize(kDesktopMaxWidth, kDesktopMaxHeight));
  QRect window(QPoint(0, 0), size);
  // Centring on the screen's own bounds also works for a screen whose origin is not 0, 0.
  window.moveCenter(screenBounds.center());
  return window;
}

QString PhysicsMain::loadText(double progress) {
  // Rounding down keeps 100 for a finished load: 0.999 shows 99. Fractions outside 0 to 1 are
  // clamped first.
  const double percent = std::floor(std::clamp(progress, 0.0, 1.0) * 100.0);
  return LOAD_TEXT_PREFIX + QString::number(int(percent));
}

void PhysicsMain::onAddedToStage() {
  if (started_) return;
  started_ = true;
  const std::shared_ptr<Stage> stage = this->stage();
  if (!stage) return;
  stage_ = stage;
  const std::weak_ptr<PhysicsMain> weak = sharedAs<PhysicsMain>();

  // The splash shows before the atlases are ready.
  buildSplash();
  // Coming back to the foreground lays the splash out at once. The connection lives as long as the
  // context object, so deleting that object in removeSplash is enough to end it.
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    activationContext_ = std::make_unique<QObject>();
    QObject::connect(app, &QGuiApplication::applicationStateChanged, activationContext_.get(),
                     [weak](Qt::ApplicationState state) {
                       if (state != Qt::ApplicationActive) return;
                       if (auto self = weak.lock()) self->layoutSplash();
                     });
  }
  // There is no graphics context to lose or to pick a renderer for: the stage paints with
  // QPainter. Window size and multi-touch are the window's (see main).

  AppStr::sceneStage = stage;
  // The facade has to stand before the display root starts, whose init sends START_UP through it
  // and uses main to end the splash.
  PhysicsFacade& facade = PhysicsFacade::getInstance();
  facade.main = weak;

  // The first size must be known before "loadComplete": the root's init lays out by H.
  resizeListener_ = stage->addEventListener(Event::RESIZE, [weak](Event&) {
    if (auto self = weak.lock()) self->applyResize();
  });
  // The listener hears only later changes, so the present size is applied by hand.
  applyResize();

  // The first call makes the resource manager, which starts loading the atlases at once.
  const auto resources = manager::RManager::getInstance();
  resources->addEventListener(manager::PreLoadEvent::PROGRESS, [weak](Event& event) {
    auto self = weak.lock();
    const auto* report = dynamic_cast<const manager::PreLoadEvent*>(&event);
    if (self && report) self->onProgress(report->progress);
  });
  // Must be added before SceneMain::create adds its own listener for this event; swapped, the
  // scene would be laid out before the stage is told to keep its height.
  resources->addEventListener(manager::PreLoadEvent::LOAD_COMPLETE, [weak](Event&) {
    if (auto self = weak.lock()) self->onLoadComplete();
  });
  // The display root; its init follows this object's completion handler.
  const auto root = SceneMain::create();
  scene_ = root;
  stage->addChildAt(root, 0);

  // Capturing this is enough here, since the listener is stored in this very object and goes with
  // it.
  frameListener_ = addEventListener(Event::ENTER_FRAME, [this](Event&) { layoutSplash(); });

  if (OS::osType() == OS::ANDROID) {
    platform::device::BackKey::setHandler(owner(), [weak] {
      if (auto self = weak.lock()) self->onBackKey();
    });
  }
  qCDebug(lcStartUp).noquote() << "entry started";
}

// Children are added back to front: picture, bar background, bar, text. The last three start
// hidden because they have no proper place until layoutSplash has run.
void PhysicsMain::buildSplash() {
  startImg_ = pictureImage(QStringLiteral("Default_Landscape"));
  loadingBg_ = pictureImage(QStringLiteral("loadingbg"));
  loadingBar_ = pictureImage(QStringLiteral("loading"));
  loadText_ = std::make_shared<TextField>(0, 0, FIRST_LOAD_TEXT, TextField::DEFAULT_FONT,
                                          LOAD_TEXT_SIZE, Qt::black);
  loadText_->setAutoSize(platform::display::AutoSize::BothDirections);
  loadText_->setHAlign(platform::display::HAlign::Center);
  loadText_->setName(QStringLiteral("loadText"));
  // The list needs one element type, so images and text are cast to their common base.
  for (const auto& hidden :
       {std::static_pointer_cast<platform::display::DisplayObject>(loadingBg_),
        std::static_pointer_cast<platform::display::DisplayObject>(loadingBar_),
        std::static_pointer_cast<platform::display::DisplayObject>(loadText_)}) {
    hidden->setVisible(false);
  }
  addChild(startImg_);
  addChild(loadingBg_);
  addChild(loadingBar_);
  addChild(loadText_);
}

void PhysicsMain::applyResize() {
  const auto stage = stage_.lock();
  if (!stage) return;
  // The stage is 2048 units wide, so its height is 2048 x native height / native width.
  const int h = logicalHeight(stage->stageWidth(), stage->stageHeight());
  // A window without area keeps the last good H.
  if (h <= 0) return;
  AppStr::H = h;
  stage->setWindowSize(AppStr::W, h);
}

// Places the parts in a chain: the picture from the stage, the bar background from the picture,
// the bar and the text from the background. The order of the blocks must follow that chain, as
// each reads the position set before it.
void PhysicsMain::layoutSplash() {
  const auto stage = stage_.lock();
  if (!stage || !startImg_) return;
  const double nativeW = stage->stageWidth();
  const double nativeH = stage->stageHeight();

  const double ownW = startImg_->texture() ? startImg_->texture()->width() : 0.0;
  // A picture 1024 wide on a stage 1280 wide is scaled by 1.25, and the bar parts take the same
  // factor to keep their proportions to it.
  const double scale = ownW > 0 ? nativeW / ownW : 1.0;
  startImg_->setScale(scale);
  // If the scaled picture is taller than the stage, y turns negative and top and bottom are cut
  // equally.
  startImg_->setPosition(0, (nativeH - startImg_->height()) / 2);

  if (loadingBg_) {
    loadingBg_->setScale(scale);
    loadingBg_->setPosition((nativeW - loadingBg_->width()) / 2,
                            startImg_->y() + (startImg_->height() - loadingBg_->height()) / 2 + 20);
    loadingBg_->setVisible(true);
  }
  if (loadingBar_ && loadingBg_) {
    loadingBar_->setScaleY(scale);
    // Once progress has been reported the bar's width belongs to onProgress; setting the x scale
    // here would undo it on the next frame.
    if (!progressReported_) loadingBar_->setScaleX(scale);
    loadingBar_->setPosition(loadingBg_->x() + 1, loadingBg_->y());
    loadingBar_->setVisible(true);
  }
  if (loadText_ && loadingBg_) {
    // Reading the text's current width each time keeps it centred when its length changes, as from
    // 9 to 10 percent.
    loadText_->setPosition(loadingBg_->x() + loadingBg_->width() / 2 - loadText_->width() / 2,
                           loadingBg_->y() + loadingBg_->height() + 5);
    loadText_->setVisible(true);
  }
}

void PhysicsMain::onProgress(double progress) {
  progressReported_ = true;
  // At progress 0.5 a background 600 wide gives a bar 300 wide.
  if (loadingBar_ && loadingBg_) loadingBar_->setWidth(progress * loadingBg_->width());
  if (loadText_) loadText_->setText(loadText(progress));
}

void PhysicsMain::onLoadComplete() {
  // From here on only a return to the foreground lays the splash out again, until its parts are
  // removed.
  if (frameListener_ != 0) {
    removeEventListener(Event::ENTER_FRAME, frameListener_);
    frameListener_ = 0;
  }
  // The scene is laid out for this H next; nothing lays itself out again, so a later window
  // size shows the whole stage scaled to fit instead of cutting part of it off.
  if (const auto stage = stage_.lock()) stage->setKeepsHeight(true);
}

void PhysicsMain::removeStartImg() {
  // The flag is not cleared again, so a second call cannot add a second set of tweens and a second
  // removal.
  if (fading_) return;
  fading_ = true;
  const std::vector<std::shared_ptr<platform::display::DisplayObject>> parts = {
      startImg_, loadingBar_, loadingBg_, loadText_};
  const std::weak_ptr<PhysicsMain> weak = sharedAs<PhysicsMain>();
  // The delays are 0, 0.1, 0.2 and 0.3 s, so the text finishes last, at 0.8 s, and its tween alone
  // carries the removal.
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // The tweens hold the parts weakly, so a part may vanish during the fade; the getter then
    // reports 0, the end value.
    const std::weak_ptr<platform::display::DisplayObject> part = parts[i];
    auto tween = std::make_shared<platform::anim::Tween>(owner(), FADE_SECONDS);
    tween->animate(
        [part] {
          auto p = part.lock();
          return p ? p->alpha() : 0.0;
        },
        [part](double value) {
          if (auto p = part.lock()) p->setAlpha(value);
        },
        0.0);
    tween->setDelay(FADE_STAGGER_SECONDS * double(i));
    if (i + 1 == parts.size()) {
      tween->onComplete([weak] {
        if (auto self = weak.lock()) self->removeSplash();
      });
    }
    platform::anim::Juggler::main().addOwned(std::move(tween), owner());
  }
}

void PhysicsMain::removeSplash() {
  const std::vector<std::shared_ptr<platform::display::DisplayObject>> parts = {
      startImg_, loadingBar_, loadingBg_, loadText_};
  for (const auto& part : parts) {
    if (part && part->parentObject() != nullptr) part->removeFromParent(true);
  }
  // Clearing startImg_ is what makes any later layoutSplash return at once.
  startImg_.reset();
  loadingBar_.reset();
  loadingBg_.reset();
  loadText_.reset();
  activationContext_.reset();
}

void PhysicsMain::onBackKey() {
  // The first press only sets the flag and starts the timer. A second press 1.5 s later exits; one
  // 2.5 s later counts as a first press again.
  if (!backKeyFlag_) {
    backKeyFlag_ = true;
    const std::weak_ptr<PhysicsMain> weak = sharedAs<PhysicsMain>();
    platform::anim::Juggler::main().delayCall(owner(), BACK_KEY_WINDOW_SECONDS, [weak] {
      if (auto self = weak.lock()) self->backKeyFlag_ = false;
    });
    // The message goes through the sharing service of "ShareMediator"; without that service
    // nothing is shown, and the second press exits all the same.
    const auto share = PhysicsFacade::getInstance().retrieveMediatorAs<mediator::ShareMediator>(
        mediator::ShareMediator::NAME);
    if (share && share->shareSDK) share->shareSDK->toast(BACK_KEY_MESSAGE);
    return;
  }
  platform::device::AppLifecycle::exit(0);
}

}  // namespace physics
