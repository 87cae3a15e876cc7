#pragma once
// Draws the running scene with OpenGL 3.3 at frame step 9.
//
// Per frame, as a list of passes: the directional light's shadow map, the clear colour of
// the active camera (Camera::active), opaque meshes with simple lighting (ambient,
// directional with shadow, up to eight point / spot / further directional lights), the
// camera's sky, transparent meshes back to front, particle billboards, world-space
// canvases, then screen-space canvases over everything and the optional frame-time overlay.
//
// Objects whose placement the physics steps change are drawn between their last two
// step placements (by the time left over after the last step), so that 50 Hz physics
// does not judder under 60 Hz frames.
//
// Needs a current GL 3.3 context when created and whenever it draws.

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Service.h"

namespace engine {

class Font;
class SceneObject;
namespace detail {
struct Image;
class Interpolator;
struct Renderer;
}  // namespace detail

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

  /// The pixels of the frame last drawn (row 0 at the top), for the renderer's own tests.
  detail::Image readPixels() const;
  /// Writes the frame last drawn to `path` as a PNG; false with a message naming the file.
  bool saveScreenshot(const std::filesystem::path& path, std::string& error) const;
  Font& font();

  /// Decides which objects the physics moves (drawn interpolated); the app passes "has a
  /// rigid body". By default nothing is interpolated.
  using PhysicsFilter = std::function<bool(const SceneObject&)>;
  void setPhysicsFilter(PhysicsFilter filter);

  void beginFrame(Runtime& rt) override;
  void physicsStep(Runtime& rt, double dt) override;
  void draw(Runtime& rt) override;
  void sceneUnloading(Runtime& rt) override;

 private:
  RenderService();
  /// Frame CPU time, its 99th percentile and the frame rate, from frameStart_ to now.
  void updateStats();

  std::unique_ptr<detail::Renderer> r_;
  bool statsVisible_ = false;
  Stats stats_;
  std::deque<std::pair<double, double>> frameTimes_;  // (wall seconds, ms)
  double frameStart_ = 0.0;
  std::unique_ptr<detail::Interpolator> interpolator_;
};

}  // namespace engine
