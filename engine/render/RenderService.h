#pragma once
// Draws the running scene with OpenGL 3.3 at frame step 9.
//
// Per frame, as a list of passes: the directional light's shadow map, the clear colour of
// the active camera (Camera::active), opaque meshes with simple lighting (ambient,
// directional with shadow, up to eight point / spot / further directional lights), the
// camera's sky, transparent meshes back to front, particle billboards, world-space
// canvases, then screen-space canvases over everything and the optional frame-time overlay.
// The 3D scene (everything before the screen-space canvases) is drawn at the resolution
// scale into a target of its own and stretched into the window; at scale 1 it is drawn
// straight into the window. Every frame is handed to the driver at its end (glFlush), so
// runs that never swap do not pile up queued work.
//
// Objects whose placement the physics steps change are drawn between their last two
// step placements (by the time left over after the last step), so that 50 Hz physics
// does not judder under 60 Hz frames.
//
// Needs a current GL 3.3 context when created and whenever it draws.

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
struct FrameStore;
class FrameTimes;
struct Image;
class Interpolator;
class PassTimes;
class ResolutionBudget;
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

  /// Pins the resolution scale of the 3D scene (a fraction of the drawable's width and
  /// height, 0.4 … 1 in steps of 0.05); 0 (the default) lets the renderer choose it to hold
  /// 60 fps (detail/FrameBudget.h). The user interface is always drawn at full resolution.
  void setResolutionScale(float scale);
  /// The scale the next frame's scene is drawn at.
  float resolutionScale() const;

  /// A frame's time runs from its start to the return of the buffer swap. The app marks
  /// the start before the frame's first call (otherwise the renderer's beginFrame does),
  /// and reports the swap's return with frameShown; `vsync`: the swap waited for the
  /// display. Only shown frames steer the adaptive scale; a frame the app never reports
  /// (tests) counts to the end of its drawing.
  void frameStarts();
  void frameShown(bool vsync);
  /// For runs that never swap (screenshots, offscreen): waits until the driver has drawn
  /// the frame, then reports it shown.
  void frameFinished();

  struct Stats {
    int drawCalls = 0;
    long triangles = 0;    ///< triangles the last frame handed to the driver, every instance and pass
    int vertexLitDraws = 0;  ///< draws of the last frame lit per vertex
    double frameMs = 0.0;  ///< the last frame, from its start to the return of the swap
    double p50Ms = 0.0;    ///< median frame over the last two seconds
    double p99Ms = 0.0;    ///< 99th percentile of frames over the last two seconds
    double fps = 0.0;      ///< frames in the last second of wall time
    float scale = 1.0f;    ///< resolution scale the last frame's scene was drawn at
  };
  const Stats& stats() const { return stats_; }
  /// The run so far in one line: "stats: frames N p50 X ms p99 Y ms max Z ms scale S".
  std::string summary() const;

  /// Times each pass of every frame from now on, waiting for the driver after each one
  /// (slower frames, for finding where the time goes; each call starts the laps over); passSummary() then reports the mean
  /// per pass in one line ("passes: NAME X …  ms per frame"), empty while off.
  void setPassTiming(bool on);
  std::string passSummary() const;
  /// Large objects drawn in light cells (detail/LightCells.cpp), on by default; off only
  /// for the renderer's own tests, which compare the two.
  void setLightCells(bool on);
  /// Objects lit per vertex where that shows no difference (detail/FrameSetup.cpp), on by
  /// default; off only for the renderer's own tests, which compare the two.
  void setVertexLighting(bool on);
  /// A full-window mask under the screen canvases blended over the scene by the present
  /// pass of a scaled scene (detail/UiDraw.h), on by default; off only for the renderer's
  /// own tests, which compare the two.
  void setMaskFolding(bool on);
  /// Texts drawn as one image each (on, the default) or glyph by glyph; for the renderer's
  /// own tests, which compare the two.
  void setTextImages(bool on);

  /// The pixels of the frame last drawn (row 0 at the top), for the renderer's own tests.
  detail::Image readPixels() const;
  /// Writes the frame last drawn to `path` as a PNG; false with a message naming the file.
  bool saveScreenshot(const std::filesystem::path& path, std::string& error) const;
  Font& font();

  /// Decides which objects the physics moves (drawn interpolated); the app passes "has a
  /// rigid body". By default nothing is interpolated.
  using PhysicsFilter = std::function<bool(const SceneObject&)>;
  void setPhysicsFilter(PhysicsFilter filter);

  bool drawsScene() const override { return true; }
  void beginFrame(Runtime& rt) override;
  void physicsStep(Runtime& rt, double dt) override;
  void draw(Runtime& rt) override;
  void sceneUnloading(Runtime& rt) override;

 private:
  RenderService();
  /// Books the open frame as ending now (its time from frameStart_).
  void closeFrame(bool shown, bool vsync);

  std::unique_ptr<detail::Renderer> r_;
  std::unique_ptr<detail::FrameStore> store_;
  bool statsVisible_ = false;
  Stats stats_;
  std::unique_ptr<detail::FrameTimes> times_;
  std::unique_ptr<detail::ResolutionBudget> budget_;
  double frameStart_ = 0.0;
  bool frameOpen_ = false;   ///< started and not yet booked
  double drawEnd_ = 0.0;     ///< wall seconds at the end of the last draw
  std::unique_ptr<detail::Interpolator> interpolator_;
  std::unique_ptr<detail::PassTimes> passTimes_;
};

}  // namespace engine
