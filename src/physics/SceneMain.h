#pragma once

#include <memory>
#include <vector>

#include "physics/base/BaseSprite.h"
#include "platform/display/ClassName.h"
#include "platform/display/LayerCache.h"
#include "simulation/ICircuitRoot.h"
#include "simulation/IElectricFieldRoot.h"
#include "simulation/IMagneticFieldRoot.h"

namespace platform::display {
class Image;
}

namespace physics::services {
class IHeadingSource;
}

namespace physics::view {
class HeaderView;
class TopLevelContainer;
class UnderLevelContainer;
}  // namespace physics::view

namespace physics {

// The display root: the first child of the stage. It owns the layers and the simulation
// services for the whole run. After init its children are, bottom to top, the background
// tiles, underLevelContainer (contentContainer, then headerViewContainer) and
// topLevelContainer.
//
// Apparatus reach the services through it: VDR_elec always exists after init; VDR_static_elec
// and VDR_mag_field exist for the electromagnetism edition (category "6") and are none
// otherwise.
class SceneMain : public base::BaseSprite,
                  public simulation::ICircuitRoot,
                  public simulation::IElectricFieldRoot,
                  public simulation::IMagneticFieldRoot {
  LAB_CLASS_NAME("physics", SceneMain)
 public:
  // A root whose init runs on the resource manager's "loadComplete".
  static std::shared_ptr<SceneMain> create();
  SceneMain();
  ~SceneMain() override;

  // The display root the facade knows (set just before "START_UP"), or none: views that stand
  // outside the tree reach the layers through it.
  static std::shared_ptr<SceneMain> current();

  // Builds the scene (see the class comment); sends "START_UP" with this root as its object
  // and returns once every start-up step has run. Runs once; later calls do nothing.
  void init();
  bool isInitialized() const { return initialized_; }

  std::shared_ptr<simulation::ICircuitService> VDR_elec() const override { return vdrElec_; }
  std::shared_ptr<simulation::ElectricField_Update> VDR_static_elec() const override {
    return vdrStaticElec_;
  }
  std::shared_ptr<simulation::MagneticField_Update> VDR_mag_field() const override {
    return vdrMagField_;
  }
  // Device compass headings go to the magnetic engine; none on a desktop until one is set.
  void setHeadingSource(std::shared_ptr<services::IHeadingSource> source);
  std::shared_ptr<services::IHeadingSource> headingSource() const { return headingSource_; }

  // Made with the root.
  const std::shared_ptr<view::TopLevelContainer> topLevelContainer;
  const std::shared_ptr<view::UnderLevelContainer> underLevelContainer;
  const std::shared_ptr<platform::display::Sprite> contentContainer;
  // Made in init.
  std::shared_ptr<platform::display::Sprite> headerViewContainer;
  std::shared_ptr<view::HeaderView> headerView;

  const std::vector<std::shared_ptr<platform::display::Image>>& backgroundTiles() const {
    return tiles_;
  }

  // Grid of the background: how many tiles of a w x h picture cover a 2048 x height stage when
  // neighbours overlap by 2 units, and where tile (column, row) goes.
  static int tileColumns(double tileWidth);
  static int tileRows(double tileHeight, double stageHeight);
  static QPointF tilePosition(int column, int row, double tileWidth, double tileHeight);

 protected:
  // The background tiles never change: they are drawn as one cached picture.
  void render(platform::display::Painter& painter) override;
  void clearRenderDirty() override;

 private:
  // Whether the tiles are the first children, so render() draws them through their picture.
  bool tilesFirst() const;
  void createServices();
  void addBackgroundTiles();

  std::shared_ptr<simulation::ICircuitService> vdrElec_;
  std::shared_ptr<simulation::ElectricField_Update> vdrStaticElec_;
  std::shared_ptr<simulation::MagneticField_Update> vdrMagField_;
  std::shared_ptr<services::IHeadingSource> headingSource_;
  std::vector<std::shared_ptr<platform::display::Image>> tiles_;
  QRectF tilesArea_;
  platform::display::LayerCache tilesCache_;
  bool initialized_ = false;
};

}  // namespace physics
