/*
 * Draws a Runtime's frames through a fixed order of OpenGL passes and times them, letting the
 * measured times steer the resolution scale. A frame opens in frameStarts, or on demand in
 * beginFrame or draw, and closes through frameShown or frameFinished, or at the latest when the
 * next one starts. Closing feeds the frame history and, for shown frames, the budget whose scale
 * the next draw reads. Physics steps are recorded in the interpolator, which draw consults while
 * gathering objects. A GL context must be current on the calling thread for creation, drawing and
 * reading back.
 */
#include "engine/render/RenderService.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/detail/FrameBudget.h"
#include "engine/render/detail/Image.h"
#include "engine/render/detail/Interpolator.h"
#include "engine/render/detail/Passes.h"
#include "engine/render/detail/UiDraw.h"

namespace engine {

namespace {

// Steady clock, so a change of the system time cannot make a frame's length negative; only
// differences between two readings mean anything.
double wallSeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

RenderService::RenderService()
    : r_(std::make_unique<detail::Renderer>()),
      store_(std::make_unique<detail::FrameStore>()),
      times_(std::make_unique<detail::FrameTimes>()),
      budget_(std::make_unique<detail::ResolutionBudget>()),
      interpolator_(std::make_unique<detail::Interpolator>()),
      passTimes_(std::make_unique<detail::PassTimes>()) {}
RenderService::~RenderService() = default;

// Returns null with `error` filled when the context is too old; a failed init also returns null,
// destroying the half-built service. The version is encoded as major * 10 + minor, so 32 is
// reported as 3.2.
std::unique_ptr<RenderService> RenderService::create(std::string& error) {
  if (epoxy_gl_version() < 33) {
    error = "OpenGL 3.3 is not available (got " + std::to_string(epoxy_gl_version() / 10) + "." +
            std::to_string(epoxy_gl_version() % 10) + ")";
    return nullptr;
  }
  std::unique_ptr<RenderService> s(new RenderService());
  if (!s->r_->init(error)) return nullptr;
  return s;
}

// Both sizes are kept at 1 or more per axis, so a window reported as 0 x 0 still leaves a valid
// image size for readPixels.
void RenderService::setViewport(Vec2 drawable, Vec2 window) {
  r_->drawable = glm::max(drawable, Vec2(1.0f));
  r_->window = glm::max(window, Vec2(1.0f));
}

Vec2 RenderService::drawableSize() const { return r_->drawable; }

void RenderService::setLightCells(bool on) { r_->lightCells = on; }
void RenderService::setVertexLighting(bool on) { r_->vertexLighting = on; }
void RenderService::setMaskFolding(bool on) { r_->maskFolding = on; }
void RenderService::setTextImages(bool on) { r_->textImages = on; }

Font& RenderService::font() { return *r_->font; }

void RenderService::setPhysicsFilter(PhysicsFilter filter) { interpolator_->setFilter(std::move(filter)); }

void RenderService::setResolutionScale(float scale) { budget_->pin(scale); }

float RenderService::resolutionScale() const { return budget_->scale(); }

void RenderService::frameStarts() {
  if (frameOpen_) closeFrame(false, false);  // the last frame was never reported shown
  frameStart_ = wallSeconds();
  frameOpen_ = true;
}

void RenderService::beginFrame(Runtime&) {
  if (!frameOpen_) frameStarts();
}

void RenderService::frameShown(bool vsync) {
  if (frameOpen_) closeFrame(true, vsync);
}

void RenderService::frameFinished() {
  // Waits for the GPU, so the recorded time covers the drawing itself and not just the issuing of
  // commands.
  glFinish();
  frameShown(false);
}

// A frame never reported shown ends at its last draw, so idle time is not charged to it: started
// at 10.000 s, drawn by 10.006 and replaced at 10.016, it counts 6 ms. If it was never drawn,
// drawEnd_ is older than frameStart_ and the max gives 0 ms. Such frames enter the history but not
// the budget.
void RenderService::closeFrame(bool shown, bool vsync) {
  frameOpen_ = false;
  const double end = shown ? wallSeconds() : std::max(drawEnd_, frameStart_);
  const double ms = (end - frameStart_) * 1000.0;
  times_->record(end, ms);
  if (shown) budget_->frame(ms, vsync);
  stats_.frameMs = ms;
  stats_.p50Ms = times_->recentPercentile(0.5);
  stats_.p99Ms = times_->recentPercentile(0.99);
  stats_.fps = times_->recentPerSecond();
}

std::string RenderService::summary() const {
  char line[160];
  std::snprintf(line, sizeof line, "stats: frames %llu p50 %.2f ms p99 %.2f ms max %.2f ms scale %.2f",
                static_cast<unsigned long long>(times_->runFrames()), times_->runPercentile(0.5),
                times_->runPercentile(0.99), times_->runMax(), static_cast<double>(stats_.scale));
  return line;
}

void RenderService::sceneUnloading(Runtime&) {
  interpolator_->clear();
  r_->casterTracks.clear();
  r_->restValid = false;
}

void RenderService::physicsStep(Runtime& rt, double) { interpolator_->record(rt); }

void RenderService::draw(Runtime& rt) {
  detail::Renderer& r = *r_;
  r.beginFrame();
  if (!frameOpen_) frameStarts();
  detail::PassTimes& times = *passTimes_;
  using P = detail::PassTimes;
  // With pass timing on, each pass waits for the driver so that it is charged its own work.
  const auto lap = [&times](P::Pass p) {
    // Waiting on the driver after each pass stalls the pipeline, so whole-frame times are not
    // comparable with runs that have timing off.
    if (!times.on) return;
    glFinish();
    times.lap(p, wallSeconds() * 1000.0);
  };
  if (times.on) {
    glFinish();
    times.start(wallSeconds() * 1000.0);
  }
  // The scale is read once here, so every pass of this frame agrees on it; a budget change takes
  // effect at the next draw.
  detail::Frame f(rt, r, *store_, Camera::active(rt), budget_->scale());
  if (f.camera) {
    f.lights = detail::packLights(rt);
    detail::gatherObjects(f, *interpolator_);
    detail::buildBatches(f);
    lap(P::Setup);

    detail::shadowPass(f);
    lap(P::Shadow);
    detail::clearPass(f);
    lap(P::Clear);
    detail::opaquePass(f);
    lap(P::Opaque);
    detail::skyPass(f);
    lap(P::Sky);
    // Blended surfaces and particles need the colours behind them in place, hence after the opaque
    // and sky passes.
    detail::transparentPass(f);
    lap(P::Transparent);
    detail::particlePass(f);
    lap(P::Particles);
    detail::drawWorldCanvases(rt, r, f.viewProj, f.screen());
    lap(P::WorldUi);
    // Planned before the scene is presented, drawn after it by the call both branches share.
    // Without a camera, screen canvases still appear over a cleared frame.
    detail::planScreenCanvases(rt, r, f.framebuffer != 0);
    detail::presentPass(f);
    lap(P::Present);
  } else {
    detail::clearPass(f);
    lap(P::Clear);
    detail::planScreenCanvases(rt, r, false);
  }
  detail::drawScreenCanvases(r);
  lap(P::ScreenUi);

  // Copied before the overlay is drawn, so the overlay does not count itself.
  stats_.drawCalls = r.drawCalls;
  stats_.triangles = r.triangles;
  stats_.vertexLitDraws = r.vertexLitDraws;
  stats_.scale = f.scale;
  if (statsVisible_) {
    // The last finished frame: this one is still being drawn.
    char line[192];
    std::snprintf(line, sizeof line, "frame %.2f ms   p50 %.2f   p99 %.2f ms   scale %.2f   %d draws   %.0f fps",
                  stats_.frameMs, stats_.p50Ms, stats_.p99Ms, static_cast<double>(f.scale), stats_.drawCalls, stats_.fps);
    detail::drawOverlay(r, line);
  }
  lap(P::Overlay);
  if (times.on) times.endFrame();
  glBindVertexArray(0);
  // Submits the commands without waiting, so drawEnd_ marks when the CPU was done, not the GPU.
  glFlush();
  r.font->compact();
  drawEnd_ = wallSeconds();
}

// Turning timing off discards the laps too, so read passSummary first.
void RenderService::setPassTiming(bool on) {
  *passTimes_ = detail::PassTimes();  // the laps start over
  passTimes_->on = on;
}

std::string RenderService::passSummary() const { return passTimes_->summary(); }

// Reads the default framebuffer, so call it after draw and before the buffers are swapped; their
// contents are undefined afterwards.
detail::Image RenderService::readPixels() const {
  detail::Image img;
  img.width = static_cast<int>(r_->drawable.x);
  img.height = static_cast<int>(r_->drawable.y);
  std::vector<std::uint8_t> raw(static_cast<size_t>(img.width) * static_cast<size_t>(img.height) * 4);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, img.width, img.height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  img.rgba.resize(raw.size());
  const size_t row = static_cast<size_t>(img.width) * 4;
  // GL returns the bottom row first, images start at the top: with height 3, output row 0 comes
  // from raw row 2.
  for (int y = 0; y < img.height; ++y)
    std::copy_n(&raw[static_cast<size_t>(img.height - 1 - y) * row], row, &img.rgba[static_cast<size_t>(y) * row]);
  // Blending can leave any alpha in the framebuffer; forcing it opaque keeps saved images from
  // having see-through areas.
  for (size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = 255;
  return img;
}

bool RenderService::saveScreenshot(const std::filesystem::path& path, std::string& error) const {
  return detail::writePng(path, readPixels(), error);
}

}  // namespace engine
