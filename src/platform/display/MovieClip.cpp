/*
 * Turns elapsed seconds into a frame index over a list of textures with their own durations, and
 * hands the chosen texture to the Image base. currentTime_ counts from the start of the clip, and
 * choosing a frame sets it to the sum of the durations before that frame. A juggler calls
 * advanceTime(), which steps the frames, wraps or ends the clip, and dispatches COMPLETE last,
 * once the new position is set.
 */
#include "platform/display/MovieClip.h"

#include <algorithm>

#include "platform/anim/Juggler.h"

namespace platform::display {

namespace {
// Frame boundaries are sums of 1/fps steps; this keeps a boundary reached exactly in practice
// from staying one frame behind through rounding.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

// The base takes the first texture before the body moves the textures out of the vector. A rate of
// zero or less falls back to 12.
MovieClip::MovieClip(std::vector<std::shared_ptr<Texture>> frames, double fps)
    : Image(frames.empty() ? nullptr : frames.front()), fps_(fps > 0 ? fps : 12.0) {
  for (auto& texture : frames) frames_.push_back({std::move(texture), 1.0 / fps_});
}

void MovieClip::setCurrentFrame(int frame) {
  if (frames_.empty()) return;
  currentFrame_ = std::clamp(frame, 0, numFrames() - 1);
  currentTime_ = frameStart(currentFrame_);
  showFrame();
}

void MovieClip::setFps(double fps) {
  if (fps <= 0) return;
  fps_ = fps;
  for (auto& f : frames_) f.duration = 1.0 / fps_;
  // Time already spent in the current frame is dropped, since it was measured against the old
  // durations.
  currentTime_ = frameStart(currentFrame_);
}

void MovieClip::addFrame(std::shared_ptr<Texture> texture, double duration) {
  addFrameAt(numFrames(), std::move(texture), duration);
}

void MovieClip::addFrameAt(int index, std::shared_ptr<Texture> texture, double duration) {
  index = std::clamp(index, 0, numFrames());
  frames_.insert(frames_.begin() + index,
                 {std::move(texture), duration > 0 ? duration : 1.0 / fps_});
  // The clip was empty until now, so there is no earlier size worth keeping and the image takes
  // this texture's.
  if (numFrames() == 1) {
    setTexture(frames_.front().texture);
    readjustSize();
  }
}

void MovieClip::removeFrameAt(int index) {
  if (index < 0 || index >= numFrames() || numFrames() == 1) return;
  frames_.erase(frames_.begin() + index);
  if (currentFrame_ >= numFrames()) currentFrame_ = numFrames() - 1;
  currentTime_ = frameStart(currentFrame_);
  showFrame();
}

std::shared_ptr<Texture> MovieClip::frameTexture(int index) const {
  if (index < 0 || index >= numFrames()) return {};
  return frames_[static_cast<size_t>(index)].texture;
}

double MovieClip::frameDuration(int index) const {
  if (index < 0 || index >= numFrames()) return 0.0;
  return frames_[static_cast<size_t>(index)].duration;
}

void MovieClip::setFrameDuration(int index, double seconds) {
  if (index < 0 || index >= numFrames() || seconds <= 0) return;
  frames_[static_cast<size_t>(index)].duration = seconds;
}

void MovieClip::play() {
  playing_ = true;
  // The count covers any juggler that already drives the clip; adding it to a second one would
  // advance it twice per tick. A clip not held by a shared_ptr yields no self and is just marked
  // as playing.
  if (jugglers_ > 0 || anim::Juggler::main().contains(this)) return;
  auto self = std::dynamic_pointer_cast<MovieClip>(weak_from_this().lock());
  if (self) anim::Juggler::main().add(self, owner());
}

void MovieClip::pause() {
  playing_ = false;
}

void MovieClip::stop() {
  playing_ = false;
  setCurrentFrame(0);
}

bool MovieClip::isPlaying() const {
  // playing_ stays true when a play-once clip reaches its end, so the end has to be checked
  // separately.
  return playing_ && (loop_ || !isComplete());
}

bool MovieClip::isComplete() const {
  return !loop_ && !frames_.empty() && currentTime_ >= totalTime() - kTimeEpsilon;
}

double MovieClip::totalTime() const {
  double total = 0.0;
  for (const auto& f : frames_) total += f.duration;
  return total;
}

double MovieClip::frameStart(int index) const {
  double start = 0.0;
  for (int i = 0; i < index && i < numFrames(); ++i)
    start += frames_[static_cast<size_t>(i)].duration;
  return start;
}

void MovieClip::showFrame() {
  if (!frames_.empty()) setTexture(frames_[static_cast<size_t>(currentFrame_)].texture);
}

void MovieClip::advanceTime(double seconds) {
  if (!playing_ || seconds <= 0 || frames_.empty() || isDisposed()) return;
  const double total = totalTime();
  if (total <= 0) return;
  // A finished clip returns here, which keeps COMPLETE from being dispatched again on later ticks.
  if (!loop_ && currentTime_ >= total - kTimeEpsilon) return;

  const int last = numFrames() - 1;
  const int previous = currentFrame_;
  int completions = 0;
  currentTime_ += seconds;
  double frameEnd =
      frameStart(currentFrame_) + frames_[static_cast<size_t>(currentFrame_)].duration;
  // One long step may cross several frames. With four frames of 0.1 s, a looping clip at 0.35 s
  // advanced by 0.3 s reaches 0.65, wraps to 0.25 on frame 0, then steps to frame 2, which ends at
  // 0.3; that is one completion.
  while (currentTime_ >= frameEnd - kTimeEpsilon) {
    if (currentFrame_ == last) {
      ++completions;
      if (!loop_) {
        currentTime_ = total;
        break;
      }
      currentTime_ -= total;
      // The epsilon lets a wrap happen just before the total is reached, which can leave a tiny
      // negative time.
      if (currentTime_ < 0) currentTime_ = 0;
      currentFrame_ = 0;
      frameEnd = frames_.front().duration;
    } else {
      ++currentFrame_;
      frameEnd += frames_[static_cast<size_t>(currentFrame_)].duration;
    }
  }
  // The texture is set once, after the loop, so frames skipped by a long step are not shown.
  if (currentFrame_ != previous) showFrame();
  // Listeners may stop, rewind or release the clip; hold it for the calls.
  auto keep = weak_from_this().lock();
  for (int i = 0; i < completions && !isDisposed(); ++i) dispatchEventWith(Event::COMPLETE);
}

}  // namespace platform::display
