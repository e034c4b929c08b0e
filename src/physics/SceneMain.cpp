/*
 * Builds the display root and carries start-up through once the atlases are loaded. create ties
 * init to the load-complete event; init makes the header and the services, sends START_UP, starts
 * the splash's fade, lays the background tiles and puts the two containers on top. For drawing,
 * render takes the tiles from one cached picture while they are the first children, and
 * clearRenderDirty drops that picture when a tile has changed. Heading readings reach the magnetic
 * field engine through a replaceable source.
 */
#include "physics/SceneMain.h"

#include "platform/display/Painter.h"
#include "platform/display/Stage.h"

#include <QDebug>
#include <cmath>

#include "physics/AppStr.h"
#include "physics/LogCategories.h"
#include "physics/PhysicsFacade.h"
#include "physics/PhysicsMain.h"
#include "physics/VersionData.h"
#include "physics/core/MagCore.h"
#include "physics/manager/PreLoadEvent.h"
#include "physics/manager/RManager.h"
#include "physics/services/IHeadingSource.h"
#include "physics/utils/ClassRegister.h"
#include "physics/utils/EmbeddedPicture.h"
#include "physics/view/HeaderView.h"
#include "physics/view/TopLevelContainer.h"
#include "physics/view/UnderLevelContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/mvc/Notification.h"
#include "simulation/Elect_Update.h"
#include "simulation/ElectricField_Update.h"
#include "simulation/MagneticField_Update.h"

namespace physics {

using platform::display::Image;
using platform::display::Sprite;
using platform::display::Texture;

namespace {
// Neighbouring background tiles overlap by this much, hiding the seams of the picture's edge.
constexpr double kTileOverlap = 2.0;
}  // namespace

std::shared_ptr<SceneMain> SceneMain::create() {
  // The listener needs a weak pointer to the finished object, which a constructor cannot supply,
  // hence this factory. A root made without it is not tied to the load event. The resource manager
  // does not keep the root alive.
  auto root = std::make_shared<SceneMain>();
  const std::weak_ptr<SceneMain> weak = root;
  manager::RManager::getInstance()->addEventListener(manager::PreLoadEvent::LOAD_COMPLETE,
                                                     [weak](platform::display::Event&) {
                                                       if (auto self = weak.lock()) self->init();
                                                     });
  return root;
}

SceneMain::SceneMain()
    : topLevelContainer(std::make_shared<view::TopLevelContainer>()),
      underLevelContainer(std::make_shared<view::UnderLevelContainer>()),
      contentContainer(std::make_shared<Sprite>()) {
  contentContainer->setName(QStringLiteral("contentContainer"));
}

SceneMain::~SceneMain() = default;

std::shared_ptr<SceneMain> SceneMain::current() {
  // Tests may run a plain facade: then there is no root to find.
  auto* app = dynamic_cast<PhysicsFacade*>(&platform::mvc::Facade::getInstance());
  return app ? app->sceneMain.lock() : nullptr;
}

void SceneMain::init() {
  // A repeated load-complete event must not build the scene twice.
  if (initialized_) return;
  initialized_ = true;

  underLevelContainer->addChild(contentContainer);
  headerViewContainer = std::make_shared<Sprite>();
  headerViewContainer->setName(QStringLiteral("headerViewContainer"));
  headerViewContainer->setCachedAsLayer(true);
  underLevelContainer->addChild(headerViewContainer);
  // Sets the header height before any bench view exists.
  headerView = view::HeaderView::create();
  headerViewContainer->addChild(headerView);

  createServices();
  qCDebug(lcStartUp).noquote() << "root services ready";

  auto self = sharedAs<SceneMain>();
  PhysicsFacade& facade = PhysicsFacade::getInstance();
  // current() finds no root until this is set, so it has to come before the send, during which the
  // start-up commands run.
  facade.sceneMain = self;
  // Every start-up step runs to its end inside this send.
  facade.sendNotification(platform::mvc::Notification::withObject(AppStr::START_UP, self));
  qCDebug(lcStartUp).noquote() << "start-up done";

  // This only starts the tweens; the fade runs over later frames, while the tiles and containers
  // are already being added underneath.
  if (auto entry = facade.main.lock()) entry->removeStartImg();
  addBackgroundTiles();

  // Only now do the bench and the header stand on the stage and set themselves up.
  addChild(underLevelContainer);
  addChild(topLevelContainer);
}

void SceneMain::createServices() {
  vdrElec_ = std::make_shared<simulation::Elect_Update>();
  const QString cateid = VersionData::getInstance().cateid();
  // Only id "6" gets the two field engines; for other ids both pointers stay null here.
  if (cateid == QLatin1String("6")) {
    vdrStaticElec_ = std::make_shared<simulation::ElectricField_Update>();
    vdrMagField_ = std::make_shared<simulation::MagneticField_Update>();
  }
  // Must follow the engines: setHeadingSource captures vdrMagField_ as it stands, so an engine
  // made later would get no readings.
  setHeadingSource(std::make_shared<services::NullHeadingSource>());
  if (cateid == QLatin1String("1") || cateid == QLatin1String("6")) {
    utils::ClassRegister::instance().magCore(core::MagCore::QUALIFIED_NAME);
  }
}

void SceneMain::setHeadingSource(std::shared_ptr<services::IHeadingSource> source) {
  // The old source is cut off first, since another holder could keep it alive and it would go on
  // feeding the engine. A null source is allowed and simply leaves none.
  if (headingSource_) headingSource_->setReceiver({});
  headingSource_ = std::move(source);
  if (!headingSource_) return;
  const std::weak_ptr<simulation::MagneticField_Update> engine = vdrMagField_;
  headingSource_->setReceiver([engine](double reading) {
    // Readings are dropped when there is no engine; the weak pointer keeps the source from
    // prolonging its life.
    if (const auto e = engine.lock()) e->freshMag(reading);
  });
}

int SceneMain::tileColumns(double tileWidth) {
  // A tile no wider than the overlap would make the divisor below zero or negative; NaN fails this
  // test too.
  if (!(tileWidth > kTileOverlap)) return 0;
  // n tiles cover n x (width - 2) + 2 units. With W at 2048 and tiles 512 wide, 2046 / 510 is just
  // over 4, so 5 columns are needed: 4 would reach only 2042.
  return int(std::ceil((AppStr::W - kTileOverlap) / (tileWidth - kTileOverlap)));
}

int SceneMain::tileRows(double tileHeight, double stageHeight) {
  if (!(tileHeight > kTileOverlap) || stageHeight <= 0) return 0;
  // A stage 1280 high with tiles 512 high gives 1278 / 510, about 2.5, so 3 rows.
  return int(std::ceil((stageHeight - kTileOverlap) / (tileHeight - kTileOverlap)));
}

QPointF SceneMain::tilePosition(int column, int row, double tileWidth, double tileHeight) {
  return {column * (tileWidth - kTileOverlap), row * (tileHeight - kTileOverlap)};
}

// The cache may stand in for the tiles only if they are exactly the first n children, in the order
// of tiles_. A child slipped beneath them, a removed tile, a clip or a mask sends render down the
// base class's path.
bool SceneMain::tilesFirst() const {
  const int n = int(tiles_.size());
  bool first = n > 0 && numChildren() >= n && !clipRect() && !mask();
  for (int i = 0; first && i < n; ++i) first = children()[size_t(i)] == tiles_[size_t(i)];
  return first;
}

void SceneMain::render(platform::display::Painter& painter) {
  const int n = int(tiles_.size());
  if (!tilesFirst()) {
    BaseSprite::render(painter);
    return;
  }
  const auto stage = this->stage();
  tilesCache_.draw(
      painter, tilesArea_,
      [this, n](platform::display::Painter& p) {
        for (int i = 0; i < n; ++i) p.drawObject(*children()[size_t(i)]);
      },
      // Opaque only when nothing shows through the scene itself.
      stage && painter.alpha() >= 1.0 ? std::optional<QColor>(stage->color()) : std::nullopt);
  // Starting at n keeps the tiles from being drawn twice; the children after them are not part of
  // this cache.
  for (int i = n; i < numChildren(); ++i) painter.drawObject(*children()[size_t(i)]);
}

// The tiles are checked before the base call, since that call clears the state being read. One
// changed tile is enough, as the cache holds them all as one picture.
void SceneMain::clearRenderDirty() {
  if (isRenderDirty()) {
    for (const auto& tile : tiles_) {
      if (tile->isRenderDirty()) {
        tilesCache_.invalidate();
        break;
      }
    }
  }
  BaseSprite::clearRenderDirty();
}

void SceneMain::addBackgroundTiles() {
  const QImage picture = utils::EmbeddedPicture::load(QStringLiteral("main_bg"));
  if (picture.isNull()) return;
  const auto texture = Texture::fromImage(picture);
  const double w = texture->width();
  const double h = texture->height();
  const int columns = tileColumns(w);
  const int rows = tileRows(h, AppStr::H);
  int index = 0;
  for (int i = 0; i < columns; ++i) {
    for (int j = 0; j < rows; ++j) {
      auto tile = std::make_shared<Image>(texture);
      const QPointF at = tilePosition(i, j, w, h);
      tile->setPosition(at.x(), at.y());
      // Touches pass through the background to whatever handles them otherwise.
      tile->setTouchable(false);
      // Inserting from index 0 upwards keeps the tiles below other children and in the same order
      // as tiles_, which tilesFirst relies on.
      addChildAt(tile, index++);
      // The area grows to enclose every tile: 5 columns and 3 rows of 512 x 512 tiles give 2552 x
      // 1532.
      tilesArea_ = tilesArea_.united(tile->bounds());
      tiles_.push_back(std::move(tile));
    }
  }
  tilesCache_.invalidate();
}

}  // namespace physics
