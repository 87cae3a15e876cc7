// Start-up to the first frame: the program run as a player starts it, headless (and in a
// window when a display is there, e.g. under xvfb-run), one frame, then exit; and the part
// of it that the sound board takes. Goal: headless start to first frame under 20 ms.
//
// The program is run as a child process each iteration, so every figure includes loading
// the program and its libraries, building the start scene and the process exit.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "content/look/Sounds.h"

extern char** environ;

namespace {

using content::look::Cue;

/// Runs the program with `args`; false when it cannot start or fails. TORVA_BENCH_EXE
/// names another build of the program to time (a before/after comparison).
bool runProgram(std::vector<std::string> args) {
  const char* other = std::getenv("TORVA_BENCH_EXE");
  args.insert(args.begin(), other && *other ? other : TORVA_EXE);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", 0, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", 0, 0);
  pid_t pid = 0;
  const int err = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (err != 0) return false;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_HeadlessStartToFirstFrame(benchmark::State& state) {
  for (auto _ : state)
    if (!runProgram({"--headless", "--frames", "1"})) state.SkipWithError("torva --headless failed");
  state.SetLabel("torva --headless --frames 1 (main menu), whole process");
}
BENCHMARK(BM_HeadlessStartToFirstFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

void BM_WindowedStartToFirstFrame(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no DISPLAY (run under xvfb-run for the windowed figure)");
    return;
  }
  for (auto _ : state)
    if (!runProgram({"--screenshot", "/tmp/torva_bench_startup.png", "--frames", "1", "--window", "1280x720"}))
      state.SkipWithError("torva --screenshot failed");
  state.SetLabel("torva --screenshot --frames 1 at 1280x720, whole process incl. the PNG");
}
BENCHMARK(BM_WindowedStartToFirstFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

// Every clip of the board made afresh, as the first scene of a run makes them.
std::vector<engine::ClipRef> boardClips() {
  std::vector<engine::ClipRef> out;
  for (int k = 0; k < content::look::kCueCount; ++k) {
    const Cue c = static_cast<Cue>(k);
    engine::ClipRef clip = content::look::detail::renderMusic(c);
    out.push_back(clip ? clip : content::look::detail::renderEffect(c));
  }
  return out;
}

void BM_BoardClipsMade(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(boardClips());
  state.SetLabel("21 clips with their lengths, nothing synthesised (what a headless run pays)");
}
BENCHMARK(BM_BoardClipsMade)->Unit(benchmark::kMillisecond);

void BM_BoardClipsSynthesised(benchmark::State& state) {
  for (auto _ : state)
    for (const engine::ClipRef& c : boardClips()) benchmark::DoNotOptimize(c->samples.get().data());
  state.SetLabel("21 clips, every one synthesised (all music and effects)");
}
BENCHMARK(BM_BoardClipsSynthesised)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
