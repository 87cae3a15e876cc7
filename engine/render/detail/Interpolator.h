#pragma once
// Placements of physics-driven objects between the last two physics steps.
//
// record() runs at every physics step (from a service hook, which may run before or
// after the physics world's own step depending on the order of the services); placement()
// returns where to draw an object `alpha` (0 … 1) of a step after the last one. The two
// service orders are told apart by the transform version: unchanged since recording
// means recorded after the world's step (interpolate between the last two records),
// changed means recorded before it (interpolate from the last record to the transform).

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Runtime;
class SceneObject;
}  // namespace engine

namespace engine::detail {

class Interpolator {
 public:
  /// Which objects are physics-driven. Asked again only when the runtime's hierarchy
  /// changes, so it may look at an object's components and place, not at its state.
  using Filter = std::function<bool(const SceneObject&)>;
  void setFilter(Filter f) {
    filter_ = std::move(f);
    chosenVersion_ = ~std::uint64_t{0};
  }
  bool active() const { return static_cast<bool>(filter_); }
  void record(Runtime& rt);
  void clear() { poses_.clear(); }
  /// World matrix to draw `obj` with; its transform's own matrix unless it or a parent is physics-driven.
  Mat4 placement(const SceneObject& obj, double alpha) const;

 private:
  struct Pose {
    Mat4 previous{1.0f};
    Mat4 current{1.0f};
    std::uint64_t step = 0;
    std::uint64_t version = 0;
    const SceneObject* owner = nullptr;
  };
  Filter filter_;
  std::vector<SceneObject*> chosen_;  // objects the filter picked, hierarchy order
  std::uint64_t chosenVersion_ = ~std::uint64_t{0};  // hierarchy version chosen_ was picked at
  std::unordered_map<std::uint64_t, Pose> poses_;  // by object id
  std::uint64_t step_ = 0;
};

}  // namespace engine::detail
