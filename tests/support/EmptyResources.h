/*
 * Stands in for the resource manager in tests that need one but no assets. Apart from sounds, the
 * answers are fixed: false from the adds that report a result, null or an empty list from the
 * lookups. The mode chosen at construction steers getSound alone, and nothing passed in is kept,
 * so an add never changes a later lookup.
 */
#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "physics/manager/IRManager.h"
#include "physics/media/KVSound.h"

namespace testsupport {

// A resource manager without files: every lookup finds nothing, every add is refused.
class EmptyResources : public physics::manager::IRManager {
 public:
  // Picks which failure the calling code meets: no sound object at all, or one that exists but
  // cannot play.
  enum class Sounds {
    None,    // getSound answers nullptr
    Silent,  // getSound answers a wrapper of no sound, whose play fails and is reported by name
  };

  explicit EmptyResources(Sounds sounds = Sounds::None) : sounds_(sounds) {}

  bool addBitmapFont(const QString&, std::shared_ptr<platform::display::BitmapFont>) override {
    return false;
  }
  bool addTextureAtlas(const QString&, std::shared_ptr<platform::display::Texture>,
                       const QString&) override {
    return false;
  }
  bool addTextureAtlasInCommon(const QString&, std::shared_ptr<platform::display::Texture>,
                               const QString&) override {
    return false;
  }
  std::shared_ptr<platform::display::BitmapFont> getBitmapFont(const QString&) const override {
    return nullptr;
  }
  std::shared_ptr<platform::display::Texture> getTexture(const QString&,
                                                         const QString&) const override {
    return nullptr;
  }
  std::shared_ptr<platform::display::Texture> getTextureByName(const QString&) const override {
    return nullptr;
  }
  std::shared_ptr<platform::display::Image> getImage(const QString&,
                                                     const QString&) const override {
    return nullptr;
  }
  // Answers an empty list, not a list holding nulls, so a loop over the frames runs zero times.
  std::vector<std::shared_ptr<platform::display::Texture>> getTextures(
      const QString&, const QString&) const override {
    return {};
  }
  std::shared_ptr<physics::media::KVSound> getSound(const QString& name) const override {
    if (sounds_ == Sounds::None) return nullptr;
    // The wrapper carries the requested name though its sound is null, which lets the failed play
    // be reported by that name. Each call builds a new wrapper, so two lookups of one name do not
    // share an object.
    return std::make_shared<physics::media::KVSound>(nullptr, name);
  }
  // Returns void, so unlike the other adds it drops its argument without telling the caller.
  void addSound(const QString&, std::shared_ptr<platform::sound::Sound>) override {}

 private:
  Sounds sounds_;
};

}  // namespace testsupport
