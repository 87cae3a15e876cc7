#include "engine/render/RenderService.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/detail/Image.h"
#include "engine/render/detail/Interpolator.h"
#include "engine/render/detail/Passes.h"
#include "engine/render/detail/UiDraw.h"

namespace engine {

namespace {

double wallSeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

RenderService::RenderService()
    : r_(std::make_unique<detail::Renderer>()), interpolator_(std::make_unique<detail::Interpolator>()) {}
RenderService::~RenderService() = default;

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

void RenderService::setViewport(Vec2 drawable, Vec2 window) {
  r_->drawable = glm::max(drawable, Vec2(1.0f));
  r_->window = glm::max(window, Vec2(1.0f));
}

Vec2 RenderService::drawableSize() const { return r_->drawable; }

Font& RenderService::font() { return *r_->font; }

void RenderService::setPhysicsFilter(PhysicsFilter filter) { interpolator_->setFilter(std::move(filter)); }

void RenderService::beginFrame(Runtime&) { frameStart_ = wallSeconds(); }

void RenderService::sceneUnloading(Runtime&) {
  interpolator_->clear();
  r_->casterTracks.clear();
  r_->restValid = false;
}

void RenderService::physicsStep(Runtime& rt, double) { interpolator_->record(rt); }

void RenderService::draw(Runtime& rt) {
  detail::Renderer& r = *r_;
  r.beginFrame();
  detail::Frame f(rt, r, Camera::active(rt));
  if (f.camera) {
    f.lights = detail::packLights(rt);
    detail::gatherObjects(f, *interpolator_);
    detail::buildBatches(f);

    detail::shadowPass(f);
    detail::clearPass(f);
    detail::opaquePass(f);
    detail::skyPass(f);
    detail::transparentPass(f);
    detail::particlePass(f);
    detail::drawWorldCanvases(rt, r, f.viewProj);
  } else {
    detail::clearPass(f);
  }
  detail::drawScreenCanvases(rt, r);

  updateStats();
  if (statsVisible_) {
    char line[160];
    std::snprintf(line, sizeof line, "frame %.2f ms   p99 %.2f ms   %d draws   %.0f fps", stats_.frameMs, stats_.p99Ms,
                  stats_.drawCalls, stats_.fps);
    detail::drawOverlay(r, line);
  }
  glBindVertexArray(0);
  r.font->compact();
}

void RenderService::updateStats() {
  const double end = wallSeconds();
  stats_.drawCalls = r_->drawCalls;
  stats_.frameMs = (end - frameStart_) * 1000.0;
  frameTimes_.emplace_back(end, stats_.frameMs);
  while (!frameTimes_.empty() && frameTimes_.front().first < end - 1.0) frameTimes_.pop_front();
  std::vector<double> ms;
  for (const auto& t : frameTimes_) ms.push_back(t.second);
  std::sort(ms.begin(), ms.end());
  const size_t rank = static_cast<size_t>(std::ceil(0.99 * static_cast<double>(ms.size())));
  stats_.p99Ms = ms.empty() ? 0.0 : ms[std::min(ms.size() - 1, rank - 1)];
  stats_.fps = static_cast<double>(frameTimes_.size());
}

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
  for (int y = 0; y < img.height; ++y)
    std::copy_n(&raw[static_cast<size_t>(img.height - 1 - y) * row], row, &img.rgba[static_cast<size_t>(y) * row]);
  for (size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = 255;
  return img;
}

bool RenderService::saveScreenshot(const std::filesystem::path& path, std::string& error) const {
  return detail::writePng(path, readPixels(), error);
}

}  // namespace engine
