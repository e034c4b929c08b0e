#pragma once

#include <QColor>
#include <QRandomGenerator>
#include <QtMath>
#include <limits>
#include <memory>
#include <vector>

#include "platform/anim/IAnimatable.h"
#include "platform/display/ClassName.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace platform::display {

// A simple particle system drawn in its own coordinates: particles leave the emitter point at
// `emissionRate` per second, fly at `speed` in direction `angle` (radians, 0 = +x, each with a
// variance), fall with gravity and fade from the start to the end colour and size over their
// life span. With a texture each particle shows the texture (the colour's alpha fades it);
// without one it is a disc of the colour. start() puts the emitter on the main juggler.
class ParticleEmitter : public DisplayObject, public anim::IAnimatable {
  LAB_CLASS_NAME("platform.display", ParticleEmitter)
 public:
  struct Config {
    double emissionRate = 20.0;
    int maxParticles = 200;
    double lifespan = 1.0;
    double lifespanVariance = 0.0;
    double speed = 100.0;
    double speedVariance = 0.0;
    double angle = -M_PI / 2;
    double angleVariance = 0.0;
    double gravityX = 0.0;
    double gravityY = 0.0;
    QColor startColor = Qt::white;
    QColor endColor = QColor(255, 255, 255, 0);
    double startSize = 10.0;
    double endSize = 10.0;
    // Where particles are born, in the emitter's coordinates.
    double emitterX = 0.0;
    double emitterY = 0.0;
    // Birth places spread by up to this much either way around the emitter point.
    double emitterXVariance = 0.0;
    double emitterYVariance = 0.0;
  };

  ParticleEmitter();
  explicit ParticleEmitter(const Config& config, std::shared_ptr<Texture> texture = nullptr);

  Config& config() { return config_; }
  const Config& config() const { return config_; }
  void setTexture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
    markRenderDirty();
  }
  // Fixes the random sequence (tests, reproducible effects).
  void setSeed(quint32 seed) { random_.seed(seed); }

  // Emits for `duration` seconds (infinite by default).
  void start(double duration = std::numeric_limits<double>::infinity());
  // Stops emitting; the living particles finish unless cleared.
  void stop(bool clearParticles = false);
  bool isEmitting() const { return emitting_; }
  int numParticles() const { return count_; }

  void advanceTime(double seconds) override;
  void addedToJuggler(anim::Juggler&) override { ++jugglers_; }
  void removedFromJuggler(anim::Juggler&) override { --jugglers_; }

  QRectF localBounds() const override;
  void render(Painter& painter) override;

 private:
  struct Particle {
    double x, y, vx, vy;
    double age, life;
  };
  double vary(double value, double variance);
  void spawn();

  Config config_;
  std::shared_ptr<Texture> texture_;
  std::vector<Particle> particles_;  // the first count_ are alive
  int count_ = 0;
  bool emitting_ = false;
  double emitTimeLeft_ = 0.0;
  double emitCarry_ = 0.0;
  int jugglers_ = 0;
  QRandomGenerator random_{0x5eed};
};

}  // namespace platform::display
