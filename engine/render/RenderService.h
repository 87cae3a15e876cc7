#pragma once
// Draws the running scene with OpenGL 3.3 at frame step 9.
//
// Per frame: the directional light's shadow map, the clear colour or sky of the active
// camera (Camera::active), opaque meshes with simple lighting (ambient, directional with
// shadow, up to eight point / spot / further directional lights), transparent meshes
// back to front, particle billboards, then user-interface canvases over everything and
// the optional frame-time overlay.
//
// Objects whose placement the physics steps change are drawn between their last two
// step placements (by the time left over after the last step), so that 50 Hz physics
// does not judder under 60 Hz frames. A placement set by hand between steps is drawn
// as set.
//
// Needs a current GL 3.3 context when created and whenever it draws.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Service.h"
#include "engine/render/detail/Image.h"

namespace engine {

class Font;
class SceneObject;
namespace detail {
struct Renderer;
}

class RenderService : public Service {
 public:
  /// Null with `error` set when the current context lacks OpenGL 3.3 or a shader fails.
  static std::unique_ptr<RenderService> create(std::string& error);
  ~RenderService() override;

  /// Size of the drawable in pixels and of the window in window coordinates (clicks).
  void setViewport(Vec2 drawablePixels, Vec2 windowSize);
  Vec2 drawableSize() const;

  void setStatsVisible(bool visible) { statsVisible_ = visible; }
  bool statsVisible() const { return statsVisible_; }

  struct Stats {
    int drawCalls = 0;
    double frameMs = 0.0;  ///< CPU time of the last frame, from input sampling to the end of drawing
    double p99Ms = 0.0;    ///< 99th percentile of frame CPU time over the last second
    double fps = 0.0;      ///< frames in the last second of wall time
  };
  const Stats& stats() const { return stats_; }

  /// The pixels of the frame last drawn (row 0 at the top).
  detail::Image readPixels() const;
  Font& font();

  /// Decides which objects the physics moves (drawn interpolated). The physics service
  /// registers its rigid bodies here; by default nothing is interpolated.
  using PhysicsFilter = std::function<bool(const SceneObject&)>;
  void setPhysicsFilter(PhysicsFilter filter) { physicsFilter_ = std::move(filter); }

  void beginFrame(Runtime& rt) override;
  void physicsStep(Runtime& rt, double dt) override;
  void draw(Runtime& rt) override;
  void sceneUnloading(Runtime& rt) override;

 private:
  RenderService();
  struct Pose {
    Mat4 previous{1.0f};
    Mat4 current{1.0f};
    std::uint64_t stepCount = 0;    // physics step that set `current`
    std::uint64_t version = 0;      // transform version after that step
    const void* owner = nullptr;
  };
  Mat4 drawMatrix(const SceneObject& obj, double alpha);

  std::unique_ptr<detail::Renderer> r_;
  bool statsVisible_ = false;
  Stats stats_;
  std::deque<std::pair<double, double>> frameTimes_;  // (wall seconds, ms)
  double frameStart_ = 0.0;
  PhysicsFilter physicsFilter_;
  std::unordered_map<std::uint64_t, Pose> poses_;  // by object id
  std::uint64_t stepCount_ = 0;
};

}  // namespace engine
