// Whole frames of the game's scenes at 1280 × 720 with the GL renderer, against the floor
// of this machine: a frame that only clears and draws one full-screen textured quad.
//
// A frame is timed from the first call of the frame to the return of the buffer swap,
// followed by glFinish, so that offscreen contexts (whose swap returns at once) count the
// driver's work too. Per scene: p50, p99 and max frame time (ms), the floor's p50 measured
// alongside it (`floor_p50_ms`, see FloorAlongside) and the ratios of p50 and p99 to that.
// Goal: p99 ≤ 16.7 ms and ≤ 3× the floor.
// `cpu_ms` is the process's CPU time per frame, all threads: the work done, which the
// scheduling of the two shared cores moves less than the frame times.
// Each scene runs three times: with the adaptive resolution scale as the game runs (/0, its
// last scale in the `scale` counter), pinned at the adaptive scale's lowest step (/40) and
// pinned at full resolution (/100).
//
// Run on two cores as the goal is set:
//   taskset -c 0,1 env LP_NUM_THREADS=2 build/release/bench/bench_scenes
//     --benchmark_repetitions=3 --benchmark_enable_random_interleaving=true
// (one command line).
// Repetitions interleave the scenes, so a machine shared with other work spreads its noise
// over all of them; the aggregates (median) are the figures to read.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <epoxy/gl.h>

#include "bench/ArenaRun.h"
#include "content/Game.h"
#include "engine/core/Runtime.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderService.h"
#include "engine/render/Sprites.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/arenas/ball/BallManager.h"
#include "game/state/CommonValues.h"

namespace {

using game::state::CommonValues;
using game::state::State;

constexpr double kStep = 1.0 / 60.0;
constexpr int kWidth = 1280, kHeight = 720;

double wallMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

/// The process's CPU time (ms): the game's threads and the driver's.
double cpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

/// One window (and GL context) for the whole run: opening a context per benchmark would
/// load the driver again each time.
engine::Window* window() {
  static std::unique_ptr<engine::Window> w = [] {
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    engine::WindowOptions o;
    o.width = kWidth;
    o.height = kHeight;
    o.vsync = false;
    o.resizable = false;
    auto opened = engine::Window::open(o, error);
    if (!opened) std::fprintf(stderr, "bench_scenes: no GL context: %s\n", error.c_str());
    return opened;
  }();
  return w.get();
}

double percentile(std::vector<double> ms, double q) {
  if (ms.empty()) return 0.0;
  std::sort(ms.begin(), ms.end());
  const auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(ms.size())));
  return ms[std::min(ms.size() - 1, std::max<std::size_t>(rank, 1) - 1)];
}

/// A runtime with the game's scenes and a renderer drawing into the shared window.
struct Run {
  std::unique_ptr<engine::Runtime> rt;
  engine::RenderService* render = nullptr;

  explicit Run(engine::RuntimeOptions o) : rt(std::make_unique<engine::Runtime>(std::move(o))) {
    if (!window()) return;  // the renderer needs the context current
    std::string error;
    auto r = engine::RenderService::create(error);
    if (!r) return;
    render = &rt->addService(std::move(r));
    render->setViewport({kWidth, kHeight}, {kWidth, kHeight});
    render->setPhysicsFilter([](const engine::SceneObject& obj) { return obj.get<engine::RigidBody>() != nullptr; });
    // TORVA_PASS_TIMES=1: each benchmark's label tells where its frames went, pass by pass
    // (the waits after each pass slow the frames themselves).
    render->setPassTiming(std::getenv("TORVA_PASS_TIMES") != nullptr);
  }
  static engine::RuntimeOptions game() {
    engine::RuntimeOptions o;
    o.scenes = content::scenes();
    o.seed = 3;
    return o;
  }
  /// One timed frame: the frame, the swap and the driver's remaining work, reported to
  /// the renderer as shown (it steers the adaptive resolution scale by it).
  double frame() {
    const double t0 = wallMs(), c0 = cpuMs();
    render->frameStarts();
    rt->frame(kStep);
    window()->swap();
    glFinish();
    render->frameShown(false);
    cpuMsTotal += cpuMs() - c0;
    return wallMs() - t0;
  }
  /// Before the timed frames: their pass laps and CPU time only.
  void startTiming() {
    render->setPassTiming(std::getenv("TORVA_PASS_TIMES") != nullptr);
    cpuMsTotal = 0.0;
  }
  double cpuMsTotal = 0.0;  ///< over the frames since startTiming
};

// The floor: no camera, one full-screen image of a 256 × 256 checker sprite, sampled at the
// nearest texel (the checker is not smoothed) and blended, as every image is. The game's own
// full-window quad, the scaled scene stretched over the window, samples linearly and costs
// more than this one.
engine::RuntimeOptions floorScene() {
  engine::sprites::add("BenchFloor", engine::Texture::checker(256, 8, {0.9f, 0.9f, 0.9f, 1}, {0.2f, 0.3f, 0.5f, 1}));
  engine::RuntimeOptions o;
  o.scenes.add("Floor", [](engine::Runtime& rt) {
    auto& canvas = rt.createObject("Canvas");
    canvas.add<engine::ui::Canvas>();
    auto& img = rt.createObject("Quad", &canvas);
    img.add<engine::ui::RectTransform>().stretch();
    img.add<engine::ui::Image>().sprite = "BenchFloor";
  });
  return o;
}

/// The floor measured alongside a scene, for its ratios: a shared machine's speed drifts
/// from one second to the next, so a floor timed in a benchmark of its own may meet the
/// machine in another state than the scene. Every kEvery timed frames of the scene, kBlock
/// floor frames run in the same window (the first of them untimed: it brings the floor's
/// textures back into the caches).
class FloorAlongside {
 public:
  static constexpr int kEvery = 30, kBlock = 6;

  /// Before each of the scene's timed frames. True when a block of floor frames has just
  /// run: the scene's next frame meets cold caches in turn, so the caller runs it untimed.
  bool between() {
    if (countdown_-- > 0) return false;
    countdown_ = kEvery - 1;
    Run& floor = run();
    if (!floor.render) return false;
    floor.frame();
    for (int i = 1; i < kBlock; ++i) ms_.push_back(floor.frame());
    return true;
  }
  /// The median floor frame (ms) so far; 0 before any.
  double p50() const { return percentile(ms_, 0.5); }

 private:
  static Run& run() {
    static Run floor = [] {
      Run r(floorScene());
      if (r.render) {
        r.render->setResolutionScale(1.0f);
        r.rt->loadSceneNow("Floor");
      }
      return r;
    }();
    return floor;
  }
  std::vector<double> ms_;
  int countdown_ = 0;
};

/// Times `frames` frames of `run` (after `warmUp` untimed ones), one benchmark iteration
/// each, with the floor alongside when `floor` is given.
std::vector<double> timeFrames(benchmark::State& state, Run& run, int warmUp, FloorAlongside* floor = nullptr) {
  for (int i = 0; i < warmUp; ++i) run.frame();
  run.startTiming();
  std::vector<double> ms;
  for (auto _ : state) {
    if (floor && floor->between()) run.frame();
    const double t = run.frame();
    ms.push_back(t);
    state.SetIterationTime(t / 1000.0);
  }
  return ms;
}

/// The frame figures of `run`; with `floor`, its median and the ratios to it too.
void report(benchmark::State& state, const std::vector<double>& ms, const Run& run, const FloorAlongside* floor = nullptr) {
  const double p50 = percentile(ms, 0.5), p99 = percentile(ms, 0.99);
  state.counters["p50_ms"] = p50;
  state.counters["p99_ms"] = p99;
  state.counters["max_ms"] = percentile(ms, 1.0);
  state.counters["over_16.7"] = static_cast<double>(std::count_if(ms.begin(), ms.end(), [](double t) { return t > 16.7; })) /
                                static_cast<double>(std::max<std::size_t>(ms.size(), 1));
  if (const double f = floor ? floor->p50() : 0.0; f > 0.0) {
    state.counters["floor_p50_ms"] = f;
    state.counters["p50_x_floor"] = p50 / f;
    state.counters["p99_x_floor"] = p99 / f;
  }
  if (const std::string passes = run.render->passSummary(); !passes.empty()) state.SetLabel(passes);
  state.counters["draws"] = run.render->stats().drawCalls;
  state.counters["triangles"] = static_cast<double>(run.render->stats().triangles);
  state.counters["vertex_lit_draws"] = run.render->stats().vertexLitDraws;
  state.counters["scale"] = run.render->stats().scale;
  state.counters["cpu_ms"] = run.cpuMsTotal / static_cast<double>(std::max<std::size_t>(ms.size(), 1));
}

/// Checks the run can draw and sets its resolution scale from the benchmark's argument:
/// 0 adaptive (as the game runs), 100 pinned at full resolution.
bool ready(benchmark::State& state, const Run& run) {
  if (!window()) {
    state.SkipWithError("no GL context");
    return false;
  }
  if (!run.render) {
    state.SkipWithError("renderer does not start");
    return false;
  }
  run.render->setResolutionScale(static_cast<float>(state.range(0)) / 100.0f);
  return true;
}

void BM_Floor(benchmark::State& state) {
  Run run(floorScene());
  if (!ready(state, run)) return;
  run.rt->loadSceneNow("Floor");
  report(state, timeFrames(state, run, 30), run);
}

// Arena k (1 ball, 2 bomber, 3 tank, 4 flyer) in PLAY with eight seats and the sticks
// sweeping; in the ball arena three balls cross it, in the flyer arena the eight flyers
// are steered through the course. `frames_not_in_play` counts timed frames after the round
// ended (0: every frame is of the arena in play).
void arena(benchmark::State& state, int k) {
  Run run(Run::game());
  if (!ready(state, run)) return;
  engine::Runtime& rt = *run.rt;
  content::install(rt);
  benchkit::loadArena(rt, k, 2);
  // The flyers would crash into the course before the frames are in: steered to the gaps
  // and touched by nothing, all eight stay in the air.
  std::unique_ptr<flyerpilot::Pilot> pilot;
  if (k == 4) {
    rt.frame(kStep);
    benchkit::ghostFlyers(rt);
  }
  benchkit::untilPlay(rt);
  if (k == 4) pilot = std::make_unique<flyerpilot::Pilot>(rt);
  benchkit::crossBalls(rt);  // nothing outside the ball arena
  auto play = [&] {
    if (pilot) {
      benchkit::steerFlyers(rt, *pilot);
      return run.frame();
    }
    const double t = rt.time().time;
    for (int s = 1; s <= 8; ++s) {
      rt.input().scripted()->setAxis(s, engine::InputControl::Horizontal, static_cast<float>(std::sin(t * (0.5 + 0.1 * s))));
      rt.input().scripted()->setAxis(s, engine::InputControl::Vertical, static_cast<float>(std::cos(t * (0.3 + 0.1 * s))));
    }
    return run.frame();
  };
  // Two seconds of play first: an adaptive scale starts at full size and has settled by then.
  for (int i = 0; i < 120; ++i) play();
  run.startTiming();
  std::vector<double> ms;
  int notInPlay = 0;  // frames after the round ended: they time another scene
  FloorAlongside floor;
  for (auto _ : state) {
    if (floor.between()) play();
    const double f = play();
    ms.push_back(f);
    state.SetIterationTime(f / 1000.0);
    if (CommonValues::getGameState() != State::PLAY) ++notInPlay;
  }
  report(state, ms, run, &floor);
  state.counters["frames_not_in_play"] = notInPlay;
}

void BM_BallArena(benchmark::State& state) { arena(state, 1); }
void BM_BomberArena(benchmark::State& state) { arena(state, 2); }
void BM_TankArena(benchmark::State& state) { arena(state, 3); }
void BM_FlyerArena(benchmark::State& state) { arena(state, 4); }

// A scene of the party's end, entered with eight seats; timed after `warmUp` frames.
void scoreScene(benchmark::State& state, const char* scene, int warmUp) {
  Run run(Run::game());
  if (!ready(state, run)) return;
  engine::Runtime& rt = *run.rt;
  content::install(rt);
  std::string error;
  content::applyParty({"single:1,2,3,4,5,6,7,8", 2, std::nullopt}, rt, error);
  rt.loadSceneNow(scene);
  FloorAlongside floor;
  const std::vector<double> ms = timeFrames(state, run, warmUp, &floor);
  report(state, ms, run, &floor);
}

// From 2 s in, as the arenas: an adaptive scale starts at full size and has settled by then.
void BM_ScoreOverview(benchmark::State& state) { scoreScene(state, "6_ScoreOverview", 120); }
// From 2 s in: the podium, the turning spotlights and the fireworks going off.
void BM_VictoryStage(benchmark::State& state) { scoreScene(state, "7_VictoryStage", 120); }

constexpr int kFrames = 300;  // 5 s of 60 fps frames per measurement
// Argument: the resolution scale in percent, 0 adaptive (see ready).
BENCHMARK(BM_Floor)->Arg(100)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BallArena)->Arg(0)->Arg(40)->Arg(100)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BomberArena)->Arg(0)->Arg(40)->Arg(100)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TankArena)->Arg(0)->Arg(40)->Arg(100)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlyerArena)->Arg(0)->Arg(40)->Arg(100)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScoreOverview)->Arg(0)->Arg(40)->Arg(100)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VictoryStage)->Arg(0)->Arg(40)->Arg(100)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
