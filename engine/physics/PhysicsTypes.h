#pragma once
// Small value types of the physics engine: force modes, axis locks, materials,
// world-aligned boxes, contact points and ray hits.

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class Collider;

/// How addForce / addTorque read their vector.
enum class ForceMode {
  Force,          ///< newtons; applied over the next physics step (divided by mass)
  Acceleration,   ///< units/s²; applied over the next step, mass ignored
  Impulse,        ///< newton-seconds; changes the velocity at once (divided by mass)
  VelocityChange  ///< units/s; changes the velocity at once, mass ignored
};

/// Movement and rotation locks of a rigid body, per world axis (combine with |).
enum class Lock : std::uint32_t {
  None = 0,
  PositionX = 1u << 0,
  PositionY = 1u << 1,
  PositionZ = 1u << 2,
  RotationX = 1u << 3,
  RotationY = 1u << 4,
  RotationZ = 1u << 5,
  Position = PositionX | PositionY | PositionZ,
  Rotation = RotationX | RotationY | RotationZ,
  All = Position | Rotation,
};
constexpr Lock operator|(Lock a, Lock b) { return Lock(std::uint32_t(a) | std::uint32_t(b)); }
constexpr Lock operator&(Lock a, Lock b) { return Lock(std::uint32_t(a) & std::uint32_t(b)); }
/// True when every lock of `bits` is set in `set`.
constexpr bool hasLock(Lock set, Lock bits) { return (std::uint32_t(set) & std::uint32_t(bits)) == std::uint32_t(bits); }

/// How the values of two touching materials make the contact's value. When the two
/// materials ask for different modes, the later one in this list wins.
enum class Combine { Average, Minimum, Multiply, Maximum };

struct PhysicsMaterial {
  float friction = 0.6f;    ///< Coulomb friction coefficient, 0 = ice
  float bounciness = 0.0f;  ///< restitution 0 … 1; 1 keeps the normal speed in a bounce
  Combine frictionCombine = Combine::Average;
  Combine bounceCombine = Combine::Average;
};

/// Combined contact value of two materials (see Combine).
float combineMaterialValue(float a, Combine modeA, float b, Combine modeB);

/// A world-aligned box.
struct Bounds {
  Vec3 center{0.0f};
  Vec3 extents{0.0f};  ///< half the size along each axis
  Vec3 size() const { return extents * 2.0f; }
  Vec3 min() const { return center - extents; }
  Vec3 max() const { return center + extents; }
  bool contains(Vec3 p) const {
    const Vec3 d = glm::abs(p - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
  }
};

/// One point of a contact, seen from the object receiving the callback.
struct ContactPoint {
  Vec3 point{0.0f};        ///< world position on the other collider's surface
  Vec3 normal{0.0f, 1.0f, 0.0f};  ///< unit; points from the other collider towards this one
  float separation = 0.0f; ///< distance of the surfaces; negative while they overlap
};

struct RaycastHit {
  Collider* collider = nullptr;  ///< valid for the current call only
  Vec3 point{0.0f};
  Vec3 normal{0.0f, 1.0f, 0.0f};
  float distance = 0.0f;  ///< from the ray origin, units
};

/// Layer masks: bit n stands for layer n (0 … 31).
inline constexpr std::uint32_t kAllLayers = 0xffffffffu;
constexpr std::uint32_t layerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

}  // namespace engine
