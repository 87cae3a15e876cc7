/*
 * Smooths the drawn motion of filtered objects between steps. record() counts steps and shifts
 * each active chosen object's matrix from current to previous; placement() climbs from an object
 * to the nearest one with a pose of its own, blends that body and carries the object along.
 */
#include "engine/render/detail/Interpolator.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine::detail {

void Interpolator::record(Runtime& rt) {
  ++step_;
  if (!filter_) return;
  if (chosenVersion_ != rt.hierarchyVersion()) {
    chosen_.clear();
    for (SceneObject* o : rt.hierarchy())
      if (filter_(*o)) chosen_.push_back(o);
    chosenVersion_ = rt.hierarchyVersion();
  }
  for (SceneObject* o : chosen_) {
    if (!o->activeInHierarchy()) continue;
    Pose& p = poses_[o->id()];
    const Mat4 now = o->transform().localToWorld();
    // Last recorded at step 7, an object blends at step 8 but restarts at 9 with both matrices
    // equal, so it doesn't glide in from an old place. The owner test also catches a fresh Pose,
    // whose step 0 would pass at step 1.
    p.previous = (p.step + 1 == step_ && p.owner == o) ? p.current : now;
    p.current = now;
    p.step = step_;
    p.version = o->transform().version();
    p.owner = o;
  }
  if (poses_.size() > 4096)  // forget objects that are gone
    std::erase_if(poses_, [&](const auto& kv) { return kv.second.step + 2 < step_; });
}

Mat4 Interpolator::placement(const SceneObject& obj, double alpha) const {
  const Mat4 actual = obj.transform().localToWorld();
  if (poses_.empty()) return actual;
  for (const SceneObject* b = &obj; b; b = b->parent()) {
    auto it = poses_.find(b->id());
    if (it == poses_.end() || it->second.owner != b) continue;
    const Pose& p = it->second;
    if (p.step != step_) return actual;  // not moved by the last step
    const Mat4 bodyNow = b->transform().localToWorld();
    const bool recordedAfterStep = b->transform().version() == p.version;
    const Mat4& from = recordedAfterStep ? p.previous : p.current;
    const Mat4& to = recordedAfterStep ? p.current : bodyNow;
    auto split = [](const Mat4& m, Vec3& pos, Quat& rot) {
      pos = Vec3(m[3]);
      glm::mat3 r(m);
      // quat_cast needs a pure rotation, so scale is divided out here and put back unblended
      // below.
      for (int i = 0; i < 3; ++i) {
        const float len = glm::length(r[i]);
        if (len > 0.0f) r[i] /= len;
      }
      rot = glm::quat_cast(r);
    };
    Vec3 p0, p1;
    Quat q0, q1;
    split(from, p0, q0);
    split(to, p1, q1);
    const float a = static_cast<float>(std::clamp(alpha, 0.0, 1.0));
    Mat4 body = glm::mat4_cast(glm::slerp(q0, q1, a));
    body[3] = Vec4(glm::mix(p0, p1, a), 1.0f);
    const Vec3 s = b->transform().lossyScale();
    body[0] *= s.x;
    body[1] *= s.y;
    body[2] *= s.z;
    // inverse(bodyNow) * actual is the child's matrix in the body's space, so it follows the
    // blended body rigidly.
    return b == &obj ? body : body * glm::inverse(bodyNow) * actual;
  }
  return actual;
}

}  // namespace engine::detail
