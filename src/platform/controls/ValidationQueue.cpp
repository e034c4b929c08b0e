#include "platform/controls/ValidationQueue.h"

#include <algorithm>

#include "platform/anim/Juggler.h"
#include "platform/controls/Control.h"

namespace platform::controls {

namespace {
// Re-queued work (a control invalidated by a child's validation) gets a few more passes in the
// same frame; anything beyond that waits for the next frame instead of spinning.
constexpr int kMaxPasses = 8;
}  // namespace

namespace {
// Lives for the whole process; the juggler holds it weakly.
const std::shared_ptr<ValidationQueue>& sharedQueue() {
  static const std::shared_ptr<ValidationQueue> queue = std::make_shared<ValidationQueue>();
  return queue;
}
}  // namespace

ValidationQueue& ValidationQueue::instance() {
  return *sharedQueue();
}

void ValidationQueue::enqueue(const std::shared_ptr<Control>& control) {
  if (!control) return;
  for (const auto& weak : queue_) {
    if (weak.lock() == control) return;
  }
  queue_.push_back(control);
  // Tests purge the juggler between cases; join it again whenever work arrives.
  if (!inMainJuggler_ && this == &instance()) {
    mainJuggler_ = &anim::Juggler::main();
    anim::Juggler::main().add(sharedQueue());
  }
}

void ValidationQueue::addedToJuggler(anim::Juggler& juggler) {
  if (&juggler == mainJuggler_) inMainJuggler_ = true;
}

void ValidationQueue::removedFromJuggler(anim::Juggler& juggler) {
  // Also called while the juggler itself is being destroyed at exit: compare addresses only.
  if (&juggler == mainJuggler_) inMainJuggler_ = false;
}

void ValidationQueue::flush() {
  if (flushing_) return;
  flushing_ = true;
  for (int pass = 0; pass < kMaxPasses && !queue_.empty(); ++pass) {
    std::vector<std::shared_ptr<Control>> batch;
    batch.reserve(queue_.size());
    for (const auto& weak : queue_) {
      if (auto control = weak.lock()) batch.push_back(std::move(control));
    }
    queue_.clear();
    std::vector<std::pair<int, std::shared_ptr<Control>>> ordered;
    ordered.reserve(batch.size());
    for (auto& control : batch) ordered.emplace_back(control->depth(), std::move(control));
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [depth, control] : ordered) {
      if (!control->isDisposed()) control->validate();
    }
  }
  flushing_ = false;
}

void ValidationQueue::advanceTime(double) {
  flush();
}

}  // namespace platform::controls
