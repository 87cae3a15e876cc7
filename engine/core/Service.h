#pragma once
// A platform service plugged into the runtime's frame (physics, sound, drawing,
// animation). Each hook runs at its point of the frame order in Runtime.h.

namespace engine {

class Runtime;

class Service {
 public:
  virtual ~Service() = default;
  /// Frame step 1, after input is sampled.
  virtual void beginFrame(Runtime&) {}
  /// Frame step 3, after onPhysicsStep of every component: step the world by `dt`
  /// seconds and deliver the step's contact callbacks.
  virtual void physicsStep(Runtime&, double /*dt*/) {}
  /// Frame step 6: advance animations by `dt` seconds.
  virtual void animate(Runtime&, double /*dt*/) {}
  /// Frame step 9: draw (real backends only).
  virtual void draw(Runtime&) {}
  /// True for a service that draws the scene at frame step 9; while none does, work done
  /// only for the picture may be left out (see AnimationClip::drawnOnly).
  virtual bool drawsScene() const { return false; }
  /// Before the objects of the old scene are removed.
  virtual void sceneUnloading(Runtime&) {}
  /// After the old scene's objects are removed (their removal hooks ran), before the new
  /// scene is built; the scene's name is still the old one.
  virtual void sceneCleared(Runtime&) {}
  /// After a new scene is built and its creation hooks ran.
  virtual void sceneLoaded(Runtime&) {}
};

}  // namespace engine
