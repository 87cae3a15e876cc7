#pragma once
// Placement of a scene object: local position, rotation and scale relative to
// its parent, and the world values derived from them.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class SceneObject;

class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& object() const { return *owner_; }

  // Local values (relative to the parent).
  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  Vec3 localEulerAngles() const { return toEuler(localRotation_); }
  void setLocalPosition(Vec3 p);
  void setLocalRotation(Quat q);
  void setLocalScale(Vec3 s);
  void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(fromEuler(degrees)); }

  // World values.
  Vec3 position() const;
  Quat rotation() const;
  Vec3 eulerAngles() const { return toEuler(rotation()); }
  /// World scale, ignoring any shear a rotated parent would add.
  Vec3 lossyScale() const;
  void setPosition(Vec3 p);
  void setRotation(Quat q);
  void setEulerAngles(Vec3 degrees) { setRotation(fromEuler(degrees)); }
  void setPositionAndRotation(Vec3 p, Quat q);

  Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
  Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
  Vec3 up() const { return rotation() * Vec3(0, 1, 0); }

  /// Moves by `delta` in world space.
  void translate(Vec3 delta) { setPosition(position() + delta); }
  /// Turns by Euler angles (degrees) about the object's own axes.
  void rotate(Vec3 degrees) { setLocalRotation(localRotation_ * fromEuler(degrees)); }
  /// Turns by `degrees` about a world axis through the object's own origin.
  void rotateAround(Vec3 axis, float degrees);
  /// Turns the object so that forward points at `target`.
  void lookAt(Vec3 target, Vec3 worldUp = Vec3(0, 1, 0));

  Mat4 localMatrix() const;
  Mat4 localToWorld() const;
  Mat4 worldToLocal() const;
  Vec3 transformPoint(Vec3 local) const;
  Vec3 inverseTransformPoint(Vec3 world) const;
  Vec3 transformDirection(Vec3 local) const { return rotation() * local; }
  Vec3 inverseTransformDirection(Vec3 world) const { return glm::inverse(rotation()) * world; }

  // Hierarchy.
  Transform* parent() const { return parent_; }
  /// Attaches to `parent` (null: a root). With keepWorld the world placement stays.
  void setParent(Transform* parent, bool keepWorld = true);
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* child(int index) const;
  /// Child by name, inactive ones too; "a/b" walks down a path.
  Transform* find(std::string_view path) const;
  Transform& root();
  bool isChildOf(const Transform& other) const;
  int siblingIndex() const;

  /// Grows on every change of this transform's own values (physics uses it to spot teleports).
  std::uint64_t version() const { return version_; }

  /// Counts this transform as watched (`delta` +1 or −1). A change of a watched world
  /// placement (its own values, an ancestor's, a new parent) or of its object's layer puts
  /// the changed transform into the runtime's list of moved watched transforms, once until
  /// the list is taken (Runtime::takeMovedWatched); so a watcher reads what changed
  /// without visiting everything it watches.
  void watch(int delta);
  /// Watched transforms at or below this one.
  std::uint32_t watchedBelow() const { return watchedBelow_; }

  ~Transform();

 private:
  friend class Runtime;
  friend class SceneObject;  // a new layer counts as a change for watchers
  // Cached world values, each computed exactly as the uncached chain would (the parent's
  // cached value combined with this transform's local values), so results are bit-identical.
  // A bit set here is set on the parent too; so a cleared transform has cleared descendants,
  // and invalidation stops at the first transform that holds nothing.
  enum CacheBit : std::uint8_t { kWorldMatrix = 1, kWorldInverse = 2, kWorldRotation = 4 };
  /// Drops the cached world values of this transform and of everything below it.
  void invalidateWorld();
  /// Queues this transform as moved when something at or below it is watched.
  void noteMoved() {
    if (watchedBelow_ != 0 && !queued_) queueMoved();
  }
  void queueMoved();
  const Mat4& worldMatrix() const;
  const Mat4& worldInverse() const;

  SceneObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_{0.0f};
  Quat localRotation_ = identityRotation();
  Vec3 localScale_{1.0f};
  std::uint64_t version_ = 0;
  std::uint32_t watchedBelow_ = 0;  // watch() counts summed over this transform and everything below
  bool queued_ = false;             // in the runtime's moved list
  mutable Mat4 world_{1.0f};
  mutable Mat4 worldInverse_{1.0f};
  mutable Quat worldRotation_ = identityRotation();
  mutable std::uint8_t cached_ = 0;
};

}  // namespace engine
