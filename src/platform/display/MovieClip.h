#pragma once

#include <memory>
#include <vector>

#include "platform/anim/IAnimatable.h"
#include "platform/display/ClassName.h"
#include "platform/display/Image.h"

namespace platform::display {

// A frame clip: an image that shows one of a list of textures. Driven by a juggler through
// advanceTime; play() puts it on the main juggler unless a juggler already drives it.
// A looping clip starts again after its last frame and reports "complete" at every wrap; a clip
// that plays once stops on its last frame and reports "complete" once.
class MovieClip : public Image, public anim::IAnimatable {
  LAB_CLASS_NAME("platform.display", MovieClip)
 public:
  explicit MovieClip(std::vector<std::shared_ptr<Texture>> frames, double fps = 12.0);

  int numFrames() const { return static_cast<int>(frames_.size()); }
  int currentFrame() const { return currentFrame_; }
  // Shows the frame at once (clamped to the frame range) and restarts timing from it.
  void setCurrentFrame(int frame);
  double fps() const { return fps_; }
  // Sets every frame's duration to 1 / fps.
  void setFps(double fps);
  bool loop() const { return loop_; }
  void setLoop(bool value) { loop_ = value; }

  void addFrame(std::shared_ptr<Texture> texture, double duration = -1.0);
  void addFrameAt(int index, std::shared_ptr<Texture> texture, double duration = -1.0);
  void removeFrameAt(int index);
  std::shared_ptr<Texture> frameTexture(int index) const;
  double frameDuration(int index) const;
  void setFrameDuration(int index, double seconds);

  void play();
  void pause();
  // Pauses and goes back to the first frame.
  void stop();
  bool isPlaying() const;
  // A clip that plays once and has reached the end of its last frame.
  bool isComplete() const;
  double totalTime() const;
  double currentTime() const { return currentTime_; }

  void advanceTime(double seconds) override;
  void addedToJuggler(anim::Juggler&) override { ++jugglers_; }
  void removedFromJuggler(anim::Juggler&) override { --jugglers_; }

 private:
  struct Frame {
    std::shared_ptr<Texture> texture;
    double duration;
  };
  double frameStart(int index) const;
  void showFrame();

  std::vector<Frame> frames_;
  double fps_;
  bool loop_ = true;
  bool playing_ = true;
  int currentFrame_ = 0;
  double currentTime_ = 0.0;
  int jugglers_ = 0;
};

}  // namespace platform::display
