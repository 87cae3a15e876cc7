#pragma once
// Particles emitted from the object's position along its up axis (+y) within a cone,
// simulated every frame in every backend (headless runs see the same timing), drawn as
// camera-facing billboards.
//
// Life of an effect: play() starts a cycle of `duration` seconds in which particles are
// emitted at `rate` per second plus the bursts; a looping effect starts the next cycle
// at once, a non-looping one stops emitting at the cycle's end. stop() ends emission
// (live particles fade out by their lifetime unless `clear` is given). isPlaying() is true
// from play() until emission has ended and the last particle has died.
// With playOnAwake the effect plays each time it becomes active.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Texture.h"

namespace engine {

class ParticleEffect : public Component {
 public:
  struct Burst {
    float time = 0.0f;  ///< seconds into the cycle
    int count = 10;
  };
  struct Particle {
    Vec3 position{0.0f};  ///< world units
    Vec3 velocity{0.0f};  ///< units per second
    float age = 0.0f;     ///< seconds
    float lifetime = 1.0f;
    float size = 0.2f;    ///< current edge length, units
    Vec4 color{1.0f};     ///< current colour
  };

  // Settings.
  float duration = 5.0f;   ///< seconds of one cycle
  bool looping = true;
  bool playOnAwake = true;
  float rate = 10.0f;      ///< particles per second
  std::vector<Burst> bursts;
  float lifetime = 1.0f;   ///< seconds each particle lives
  float lifetimeJitter = 0.0f;  ///< +- seconds, random per particle
  float speed = 2.0f;      ///< units per second at birth
  float speedJitter = 0.0f;
  float coneAngle = 25.0f; ///< degrees from the up axis; 180 emits in every direction
  float startRadius = 0.0f;  ///< particles are born this far around the origin (units)
  float startSize = 0.2f;  ///< units
  float endSize = 0.2f;
  Vec4 startColor{1.0f};
  Vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
  float gravity = 0.0f;    ///< multiples of 9.81 units/s² pulling down
  float drag = 0.0f;       ///< 1/s, velocity lost per second
  int maxParticles = 1000;
  bool additive = false;   ///< drawn added to what is behind (fire, sparks)
  TexturePtr texture;      ///< null: a soft round dot
  std::uint32_t seed = 0;  ///< 0: derived from the component's creation order

  // Control.
  void play();
  void stop(bool clear = false);
  void clear() { particles_.clear(); }
  /// Emits `count` particles now (also while stopped).
  void emit(int count);
  bool isPlaying() const { return emitting_ || !particles_.empty(); }
  bool isEmitting() const { return emitting_; }
  /// Seconds since play() in the current cycle.
  double cycleTime() const { return cycleTime_; }
  const std::vector<Particle>& particles() const { return particles_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  /// Advances the simulation by `dt` seconds (onFrame does this with the frame time).
  void simulate(double seconds);

  void onActivate() override;
  void onFrame() override;

 private:
  float random01();
  void spawnOne();
  std::vector<Particle> particles_;
  bool emitting_ = false;
  double cycleTime_ = 0.0;
  long emittedInCycle_ = 0;
  size_t nextBurst_ = 0;
  std::uint64_t rng_ = 0;
};

}  // namespace engine
