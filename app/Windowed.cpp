// The real loop: an SDL2 window drawn with OpenGL, controllers and keyboard seats, and
// the screenshot mode that draws a few fixed frames and writes a PNG.

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "app/Headless.h"
#include "engine/core/Runtime.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/OpenAlOutput.h"
#include "engine/headless/InputScript.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/platform/GlDriverLeaks.h"
#include "engine/platform/SdlInput.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderService.h"
#include "engine/store/SettingsStore.h"

namespace app {

namespace {

/// Set by SIGINT or SIGTERM: the windowed loop ends as if the window were closed (SDL's own
/// handlers are off, see engine/platform/Sdl.cpp).
volatile std::sig_atomic_t gStopRequested = 0;
extern "C" void requestStop(int) { gStopRequested = 1; }

/// Settings key: the 3D scene's resolution scale in percent, 40 … 100; 0 or absent: adaptive.
constexpr const char* kRenderScaleKey = "RenderScale";

double wallSeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

int fail(const std::string& message) {
  std::fprintf(stderr, "torva: %s\n", message.c_str());
  return 1;
}

/// The resolution scale the settings pin, as a fraction (0: adaptive). The key holds
/// percent; a value outside 40 … 100 is taken to the nearest end of that range, with a warning.
float pinnedScale(const engine::SettingsStore& store) {
  const int percent = store.getInt(kRenderScaleKey);
  if (percent == 0) return 0.0f;
  const int used = std::clamp(percent, 40, 100);
  if (used != percent)
    std::fprintf(stderr, "torva: setting %s = %d is outside 40 … 100 (0: adaptive); using %d\n", kRenderScaleKey,
                 percent, used);
  return static_cast<float>(used) / 100.0f;
}

}  // namespace

int runWindowed(const Options& o) {
  const bool screenshot = !o.screenshot.empty();
  std::string error;
  if (!checkRun(o, error)) {
    std::fprintf(stderr, "torva: %s\n", error.c_str());
    return 2;
  }

  engine::WindowOptions wo;
  wo.width = o.windowWidth;
  wo.height = o.windowHeight;
  wo.fullscreen = o.fullscreen;
  wo.hidden = screenshot;
  wo.vsync = !screenshot;
  // The window (and its GL context) outlives the runtime and the renderer in it.
  auto window = engine::Window::open(wo, error);
  if (!window) return fail(error);
  engine::keepGlDriverLoaded();

  engine::SdlInput::Options io;
  io.keyboardSeats = !o.noKeyboard;
  const std::filesystem::path settingsPath =
      o.settings.empty() ? engine::FileSettingsStore::defaultPath() : std::filesystem::path(o.settings);
  io.mappingsFile = settingsPath.parent_path() / "gamecontrollerdb.txt";
  auto input = engine::SdlInput::open(io, error);
  if (!input) return fail(error);
  input->setWindow(window->handle());
  engine::SdlInput& in = *input;

  // A screenshot may be driven by an input script (to get past a panel, say); it then
  // reads scripted input instead of the devices.
  engine::InputScript script;
  if (screenshot && !loadRunScript(o, script, error)) {
    std::fprintf(stderr, "torva: %s\n", error.c_str());
    return 2;
  }

  engine::RuntimeOptions ro;
  if (!prepareRuntime(o, ro, error)) return fail(error);
  // Scripted input (the runtime's default backend) as soon as a script or scripted pads are asked for.
  const bool scriptedInput = screenshot && (!o.inputScript.empty() || o.controllers >= 0);
  if (!scriptedInput) ro.inputBackend = std::move(input);
  engine::Runtime rt(std::move(ro));
  if (screenshot && o.controllers > 0)
    for (int s = 1; s <= o.controllers; ++s) rt.input().scripted()->connect(s, "Scripted Pad");

  auto renderer = engine::RenderService::create(error);
  if (!renderer) return fail(error);
  engine::RenderService& render = rt.addService(std::move(renderer));
  render.setViewport(window->drawableSize(), window->size());
  render.setStatsVisible(o.stats);
  // A developer's look at where the frame goes: TORVA_PASS_TIMES=1 with --stats adds the
  // mean time of each pass to the end-of-run line (and slows every pass down by a wait).
  render.setPassTiming(o.stats && std::getenv("TORVA_PASS_TIMES") != nullptr);
  // Rigid bodies move at the 50 Hz physics steps; they are drawn interpolated.
  render.setPhysicsFilter([](const engine::SceneObject& obj) { return obj.get<engine::RigidBody>() != nullptr; });

  // Sound through the device in a window (a screenshot stays silent); the listener sits
  // at the active camera. Without a device the game keeps running on the silent model.
  if (!screenshot) {
    engine::AudioSystem& sound = engine::audio(rt);
    sound.useDevice(engine::openOpenAlDevice);
    sound.setListenerProvider([](engine::Runtime& r, engine::Vec3& position, engine::Quat& rotation) {
      const engine::Camera* cam = engine::Camera::active(r);
      if (!cam) return false;
      position = cam->transform().position();
      rotation = cam->transform().rotation();
      return true;
    });
  }

  if (int code = startGame(o, rt)) return code;
  // A screenshot is the same every time: its scene is drawn at scale 1 unless the settings pin another.
  const float scale = pinnedScale(rt.store());
  render.setResolutionScale(screenshot && scale == 0.0f ? 1.0f : scale);
  const auto printStats = [&] {
    if (!o.stats) return;
    std::fprintf(stderr, "%s\n", render.summary().c_str());
    if (const std::string passes = render.passSummary(); !passes.empty()) std::fprintf(stderr, "%s\n", passes.c_str());
  };

  if (screenshot) {
    // Fixed 1/60 s frames, as headless runs, so that a screenshot is the same every time.
    const long frames = std::max(1L, o.frames.value_or(3));
    engine::ScriptPlayer player(std::move(script));
    for (long f = 0; f < frames && !rt.quitRequested() && !player.quitReached(); ++f) {
      render.setViewport(window->drawableSize(), window->size());
      if (engine::ScriptedInput* scripted = rt.input().scripted()) scripted->setWindowSize(window->size());
      render.frameStarts();
      player.beforeFrame(rt, 1.0 / 60.0);
      rt.frame(1.0 / 60.0);
      // Nothing is shown: waiting for the driver keeps queued frames from piling up.
      render.frameFinished();
      if (!player.afterFrame(rt, error)) std::fprintf(stderr, "torva: %s\n", error.c_str());
    }
    printStats();
    if (!render.saveScreenshot(o.screenshot, error)) return fail(error);
    return 0;
  }

  double last = wallSeconds();
  gStopRequested = 0;
  auto previousInt = std::signal(SIGINT, requestStop);
  auto previousTerm = std::signal(SIGTERM, requestStop);
  while (!rt.quitRequested() && !in.quitRequested() && !gStopRequested) {
    const double now = wallSeconds();
    // A stall (a dragged window, a debugger) must not become one giant game step.
    const double dt = std::clamp(now - last, 1e-4, 0.1);
    last = now;
    render.frameStarts();
    if (in.takeFullscreenToggle()) window->toggleFullscreen();
    if (in.takeStatsToggle()) render.setStatsVisible(!render.statsVisible());
    render.setViewport(window->drawableSize(), window->size());
    rt.frame(dt);
    window->swap();
    render.frameShown(window->vsyncActive());
    // Honour the game's target frame rate when vsync does not already hold us to it.
    const int target = rt.time().targetFrameRate;
    if (target > 0) {
      const double period = 1.0 / target;
      const double spent = wallSeconds() - now;
      if (spent < period - 0.001) std::this_thread::sleep_for(std::chrono::duration<double>(period - spent - 0.0005));
    }
    // The loop also picks up the F11 / F3 toggles seen by the frame's input sampling.
  }
  std::signal(SIGINT, previousInt);
  std::signal(SIGTERM, previousTerm);
  printStats();
  return 0;
}

}  // namespace app
