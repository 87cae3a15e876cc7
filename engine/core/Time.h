#pragma once
// Game time as the components see it.

#include <cstdint>

namespace engine {

struct Time {
  /// Seconds of the current frame; inside onPhysicsStep the physics step instead.
  double delta() const { return inPhysicsStep ? physicsStep : frameDelta; }
  /// Game time in seconds; inside onPhysicsStep the physics clock (start of the step).
  double now() const { return inPhysicsStep ? physicsTime : time; }

  double frameDelta = 0.0;         ///< seconds of the current frame
  double physicsStep = 0.02;       ///< fixed physics step, seconds
  double time = 0.0;               ///< game time at the start of this frame, seconds
  double physicsTime = 0.0;        ///< physics clock, seconds (advances by physicsStep)
  std::uint64_t frameCount = 0;    ///< frames begun since start
  std::uint64_t physicsStepCount = 0;
  bool inPhysicsStep = false;
  /// Frames per second the real loop aims for; 0 or less: as fast as vsync allows.
  int targetFrameRate = 60;
};

}  // namespace engine
