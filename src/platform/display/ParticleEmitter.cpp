/*
 * Simulates particles in a reusable array and draws them as textures or discs. Each advanceTime()
 * ages and moves the living ones first and then emits new ones, so a new particle starts moving on
 * the following step. The living particles occupy the first count_ slots, which the update, the
 * bounds and the drawing all rely on; their order is not kept.
 */
#include "platform/display/ParticleEmitter.h"

#include <QPainter>
#include <cmath>

#include "platform/anim/Juggler.h"
#include "platform/display/Painter.h"

namespace platform::display {

namespace {

QColor mix(const QColor& a, const QColor& b, double t) {
  // Rounds to the nearest step: from 255 to 0 at t 0.5 gives 127.5, which becomes 128.
  auto lerp = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
  return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                lerp(a.alpha(), b.alpha()));
}

}  // namespace

ParticleEmitter::ParticleEmitter() = default;

ParticleEmitter::ParticleEmitter(const Config& config, std::shared_ptr<Texture> texture)
    : config_(config), texture_(std::move(texture)) {}

double ParticleEmitter::vary(double value, double variance) {
  // No random number is drawn for a zero variance, so giving a setting a variance shifts the
  // sequence for the values after it.
  if (variance == 0.0) return value;
  return value + variance * (random_.generateDouble() * 2.0 - 1.0);
}

void ParticleEmitter::start(double duration) {
  emitting_ = true;
  emitTimeLeft_ = duration;
  if (jugglers_ > 0 || anim::Juggler::main().contains(this)) return;
  auto self = std::dynamic_pointer_cast<ParticleEmitter>(weak_from_this().lock());
  if (self) anim::Juggler::main().add(self, owner());
}

void ParticleEmitter::stop(bool clearParticles) {
  emitting_ = false;
  // Dropping the fraction keeps a later start() from emitting its first particle early.
  emitCarry_ = 0.0;
  if (clearParticles) count_ = 0;
}

void ParticleEmitter::spawn() {
  // At the limit the particle is skipped, not postponed: the caller has already taken it off
  // emitCarry_, so no burst follows when room appears.
  if (count_ >= config_.maxParticles) return;
  if (static_cast<int>(particles_.size()) <= count_)
    particles_.resize(static_cast<size_t>(count_) + 1);
  Particle& p = particles_[static_cast<size_t>(count_++)];
  const double angle = vary(config_.angle, config_.angleVariance);
  const double speed = vary(config_.speed, config_.speedVariance);
  p.x = vary(config_.emitterX, config_.emitterXVariance);
  p.y = vary(config_.emitterY, config_.emitterYVariance);
  p.vx = std::cos(angle) * speed;
  p.vy = std::sin(angle) * speed;
  p.age = 0.0;
  // The lower bound keeps the division of age by life in render() away from zero.
  p.life = std::max(0.001, vary(config_.lifespan, config_.lifespanVariance));
}

void ParticleEmitter::advanceTime(double seconds) {
  if (seconds <= 0 || isDisposed()) return;
  // Marked before the update, so the step in which the last particle dies is redrawn too.
  if (count_ > 0 || emitting_) markRenderDirty();
  // Age and move; dead particles are replaced by the last living one.
  for (int i = 0; i < count_;) {
    Particle& p = particles_[static_cast<size_t>(i)];
    p.age += seconds;
    if (p.age >= p.life) {
      // The index stays put, because the particle moved into this slot has not been aged in this
      // step.
      p = particles_[static_cast<size_t>(--count_)];
      continue;
    }
    p.vx += config_.gravityX * seconds;
    p.vy += config_.gravityY * seconds;
    p.x += p.vx * seconds;
    p.y += p.vy * seconds;
    ++i;
  }
  if (emitting_ && config_.emissionRate > 0) {
    // Just the time left counts. At 25 per second with 0.1 s left, a step of 0.15 s adds 2.5: two
    // particles are born, and stop() below drops the half.
    const double span = std::min(seconds, emitTimeLeft_);
    emitCarry_ += span * config_.emissionRate;
    while (emitCarry_ >= 1.0) {
      emitCarry_ -= 1.0;
      spawn();
    }
    emitTimeLeft_ -= seconds;
    if (emitTimeLeft_ <= 0) stop();
  }
}

QRectF ParticleEmitter::localBounds() const {
  // With no particles the bounds are an empty rectangle at the emitter point.
  if (count_ == 0) return QRectF(config_.emitterX, config_.emitterY, 0, 0);
  double l = particles_[0].x, r = l, t = particles_[0].y, b = t;
  for (int i = 1; i < count_; ++i) {
    const Particle& p = particles_[static_cast<size_t>(i)];
    l = std::min(l, p.x);
    r = std::max(r, p.x);
    t = std::min(t, p.y);
    b = std::max(b, p.y);
  }
  // Size runs linearly between the two values, so the larger one bounds every particle; half of it
  // is added around the outermost centres.
  const double half = std::max(config_.startSize, config_.endSize) / 2.0;
  return QRectF(l - half, t - half, r - l + 2 * half, b - t + 2 * half);
}

void ParticleEmitter::render(Painter& painter) {
  if (count_ == 0) return;
  QPainter& qp = painter.prepare();
  const double baseAlpha = painter.alpha();
  qp.setPen(Qt::NoPen);
  for (int i = 0; i < count_; ++i) {
    const Particle& p = particles_[static_cast<size_t>(i)];
    const double t = p.age / p.life;
    const QColor c = mix(config_.startColor, config_.endColor, t);
    const double size = config_.startSize + (config_.endSize - config_.startSize) * t;
    if (size <= 0 || c.alpha() == 0) continue;
    const QRectF r(p.x - size / 2, p.y - size / 2, size, size);
    if (texture_) {
      qp.setOpacity(baseAlpha * c.alphaF());
      qp.drawImage(r, texture_->image(), texture_->region());
    } else {
      qp.setOpacity(baseAlpha);
      qp.setBrush(c);
      qp.drawEllipse(r);
    }
  }
  qp.setBrush(Qt::NoBrush);
  // The loop set the opacity on the QPainter directly, so the recorded value no longer holds.
  painter.invalidateState();
}

}  // namespace platform::display
