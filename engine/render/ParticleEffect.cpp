#include "engine/render/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979323846f;
}

float ParticleEffect::random01() {
  if (rng_ == 0) rng_ = 0x9E3779B97F4A7C15ull ^ (seed ? seed : creationIndex() * 2654435761ull + 1);
  // xorshift64*: cheap, and independent of the game's seeded generator so that effects
  // never shift the game's random sequence.
  rng_ ^= rng_ >> 12;
  rng_ ^= rng_ << 25;
  rng_ ^= rng_ >> 27;
  return static_cast<float>((rng_ * 2685821657736338717ull) >> 40) / static_cast<float>(1ull << 24);
}

void ParticleEffect::play() {
  emitting_ = true;
  cycleTime_ = 0.0;
  emittedInCycle_ = 0;
  nextBurst_ = 0;
  std::sort(bursts.begin(), bursts.end(), [](const Burst& a, const Burst& b) { return a.time < b.time; });
}

void ParticleEffect::stop(bool clearParticles) {
  emitting_ = false;
  if (clearParticles) particles_.clear();
}

void ParticleEffect::emit(int count) {
  for (int i = 0; i < count; ++i) spawnOne();
}

void ParticleEffect::spawnOne() {
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  const Transform& t = transform();
  // A direction within the cone about local +y, uniform over the cap's area.
  const float cosMax = std::cos(glm::radians(std::clamp(coneAngle, 0.0f, 180.0f)));
  const float z = 1.0f - random01() * (1.0f - cosMax);
  const float phi = 2.0f * kPi * random01();
  const float s = std::sqrt(std::max(0.0f, 1.0f - z * z));
  const Vec3 local(s * std::cos(phi), z, s * std::sin(phi));
  const Vec3 dir = t.rotation() * local;
  Particle p;
  p.position = t.position() + dir * startRadius;
  p.velocity = dir * std::max(0.0f, speed + speedJitter * (2.0f * random01() - 1.0f));
  p.lifetime = std::max(0.01f, lifetime + lifetimeJitter * (2.0f * random01() - 1.0f));
  p.size = startSize;
  p.color = startColor;
  particles_.push_back(p);
}

void ParticleEffect::simulate(double seconds) {
  if (seconds <= 0.0) return;
  const auto dt = static_cast<float>(seconds);
  // Age and move the living first so that particles born this step start at age 0.
  const Vec3 g(0.0f, -9.81f * gravity, 0.0f);
  const float keep = std::max(0.0f, 1.0f - drag * dt);
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity = (p.velocity + g * dt) * keep;
    p.position += p.velocity * dt;
    const float f = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    p.size = startSize + (endSize - startSize) * f;
    p.color = glm::mix(startColor, endColor, f);
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (!emitting_) return;
  // Emission is counted from the cycle time (not accumulated per frame) so that a rate
  // gives exactly rate × t particles whatever the frame length.
  double remaining = dt;
  const double cycle = std::max(static_cast<double>(duration), 1e-3);
  while (remaining > 0.0 && emitting_) {
    const double step = std::min(remaining, cycle - cycleTime_);
    const double end = cycleTime_ + step;
    const auto due = static_cast<long>(std::floor(static_cast<double>(rate) * end + 1e-6));
    if (due > emittedInCycle_) emit(static_cast<int>(due - emittedInCycle_));
    emittedInCycle_ = std::max(emittedInCycle_, due);
    while (nextBurst_ < bursts.size() && bursts[nextBurst_].time < end + 1e-6) emit(bursts[nextBurst_++].count);
    cycleTime_ = end;
    remaining -= step;
    if (cycleTime_ >= cycle - 1e-9) {
      if (looping) {
        cycleTime_ = 0.0;
        emittedInCycle_ = 0;
        nextBurst_ = 0;
      } else {
        emitting_ = false;
      }
    }
  }
}

void ParticleEffect::onActivate() {
  if (playOnAwake) play();
}

void ParticleEffect::onFrame() { simulate(time().delta()); }

}  // namespace engine
