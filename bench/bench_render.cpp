// Drawing cost at 1280 × 720 offscreen (Mesa's software renderer here): 500 meshes,
// nine lights (the sun with its shadow map and eight point / spot lights), 100 texts.
// Reports frame CPU time (input to end of drawing, glFinish included), frames per second
// and heap allocations per frame (the runtime's own included). Goal: 60 fps on two cores
// with software GL.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include <epoxy/gl.h>

#include "engine/core/Runtime.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// Every heap allocation of the process is counted, to report those a frame makes.
std::atomic<long> gAllocations{0};

// Replaces the global operator for the whole program; the standard array form calls it too, so
// arrays are counted. The counter is atomic because other threads may allocate at the same time. A
// request for 0 bytes asks for 1, since malloc(0) may return null, which would be taken for lack
// of memory.
void* operator new(std::size_t n) {
  ++gAllocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"  // both sides are malloc and free here
// Memory from the operator above comes from malloc, so both forms of delete must hand it to free.
// Change the three together.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

void buildScene(engine::Runtime& rt) {
  using engine::Vec3;
  auto& cam = rt.createObject("Main Camera");
  cam.setTag("MainCamera");
  cam.transform().setPosition({0, 18, -26});
  // From 18 up and 26 back, a pitch of 35° meets the ground about 18 / tan 35° ≈ 25.7 units ahead,
  // close to the origin.
  cam.transform().setEulerAngles({35, 0, 0});
  cam.add<engine::Camera>();
  auto& sun = rt.createObject("Sun");
  sun.transform().setEulerAngles({50, 30, 0});
  sun.add<engine::Light>(engine::Light::Type::Directional, Vec3(1), 0.8f);
  for (int i = 0; i < 8; ++i) {
    auto& l = rt.createObject("Light" + std::to_string(i));
    l.transform().setPosition({-14.0f + 4.0f * static_cast<float>(i), 2.0f, static_cast<float>((i % 3) * 5 - 5)});
    l.transform().setEulerAngles({90, 0, 0});
    // Even indices are point lights and odd ones spots, four of each. The 90° pitch above matters
    // only to the spots.
    auto& light = l.add<engine::Light>(i % 2 ? engine::Light::Type::Spot : engine::Light::Type::Point,
                                       Vec3(0.3f + 0.1f * static_cast<float>(i), 0.6f, 1.0f - 0.1f * static_cast<float>(i)), 1.5f);
    light.range = 8.0f;
    light.spotAngle = 60.0f;
  }
  auto& floor = rt.createObject("Floor");
  floor.add<engine::MeshRenderer>(engine::Mesh::plane({40, 40}), engine::Material::create({0.6f, 0.6f, 0.6f, 1}));
  const engine::MeshPtr shapes[] = {engine::Mesh::box(), engine::Mesh::sphere(0.5f, 16, 12), engine::Mesh::cylinder(0.4f, 1.0f, 16),
                                    engine::Mesh::roundedBox(Vec3(0.9f), 0.15f, 2)};
  std::vector<engine::MaterialPtr> mats;
  for (int i = 0; i < 8; ++i)
    mats.push_back(engine::Material::create({0.2f + 0.1f * static_cast<float>(i), 0.5f, 0.9f - 0.1f * static_cast<float>(i), 1}));
  // With the floor this makes 500 meshes.
  for (int i = 0; i < 499; ++i) {
    auto& o = rt.createObject("Mesh" + std::to_string(i));
    // Rows of 21, 1.5 units apart: index 498 is column 15 of row 23, at x 7.5 and z 22.5.
    o.transform().setPosition({-15.0f + 1.5f * static_cast<float>(i % 21), 0.5f, -12.0f + 1.5f * static_cast<float>(i / 21)});
    // As 8 is a multiple of 4, a material always meets the same shape: there are 8 pairs of mesh
    // and material, not 32. Changing either count changes how much the objects have in common.
    o.add<engine::MeshRenderer>(shapes[i % 4], mats[static_cast<size_t>(i % 8)]);
  }
  auto& canvas = rt.createObject("Canvas");
  canvas.add<engine::ui::Canvas>();
  for (int i = 0; i < 100; ++i) {
    auto& t = rt.createObject("Text" + std::to_string(i), &canvas);
    auto& r = t.add<engine::ui::RectTransform>();
    r.setPointAnchor({0, 0}, {360, 60});
    // Ten columns and ten rows. The boxes are 360 wide but only 190 apart, so neighbours overlap.
    r.anchoredPosition = {100.0f + 190.0f * static_cast<float>(i % 10), 60.0f + 100.0f * static_cast<float>(i / 10)};
    auto& text = t.add<engine::ui::Text>();
    text.text = "Spieler " + std::to_string(i % 8 + 1) + ": " + std::to_string(i * 7) + " Pkt.";
    text.fontSize = 28;
  }
}

void BM_DrawScene(benchmark::State& state) {
  if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::string error;
  engine::WindowOptions wo;
  wo.width = 1280;
  wo.height = 720;
  wo.hidden = true;
  wo.vsync = false;
  auto window = engine::Window::open(wo, error);
  if (!window) {
    state.SkipWithError(("no GL context: " + error).c_str());
    return;
  }
  {
    engine::RuntimeOptions ro;
    ro.scenes.add("Bench", buildScene);
    engine::Runtime rt(std::move(ro));
    auto render = engine::RenderService::create(error);
    if (!render) {
      state.SkipWithError(error.c_str());
      return;
    }
    engine::RenderService& r = rt.addService(std::move(render));
    r.setViewport({1280, 720}, {1280, 720});
    r.setResolutionScale(static_cast<float>(state.range(0)) / 100.0f);  // 0: adaptive
    rt.loadSceneNow("Bench");
    // Adaptive runs first settle their scale (a dozen frames a step, as in a scene), so the
    // figures are of the frames a player sees after the first seconds.
    auto frame = [&] {
      r.frameStarts();
      rt.frame(1.0 / 60.0);
      r.frameFinished();  // glFinish, and the frame's time steers the adaptive scale
    };
    const int warmUp = state.range(0) == 0 ? 120 : 3;
    for (int i = 0; i < warmUp; ++i) frame();
    // TORVA_PASS_TIMES=1: the label tells where the frames went, pass by pass.
    r.setPassTiming(std::getenv("TORVA_PASS_TIMES") != nullptr);
    double cpuMs = 0.0;
    const long allocationsBefore = gAllocations.load();
    for (auto _ : state) {
      frame();
      cpuMs += r.stats().frameMs;
    }
    state.counters["scale"] = r.stats().scale;
    if (const std::string passes = r.passSummary(); !passes.empty()) state.SetLabel(passes);
    state.counters["allocs_per_frame"] =
        static_cast<double>(gAllocations.load() - allocationsBefore) / static_cast<double>(state.iterations());
    state.counters["draws"] = r.stats().drawCalls;
    state.counters["triangles"] = static_cast<double>(r.stats().triangles);
    state.counters["frame_ms"] = cpuMs / static_cast<double>(state.iterations());
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  }
}
// Argument: the resolution scale in percent, 0 adaptive.
BENCHMARK(BM_DrawScene)->Arg(0)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
