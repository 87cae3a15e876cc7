#pragma once
#include "app/CommandLine.h"

namespace engine {
class Runtime;
struct RuntimeOptions;
}

namespace app {

/// Fills the runtime options every run shares: scenes, seed, settings store.
/// False with a message when the settings file cannot be used.
bool prepareRuntime(const Options& options, engine::RuntimeOptions& out, std::string& error);
/// Loads the start scene and applies the party set-up of the command line (exit code on failure, else 0).
int startGame(const Options& options, engine::Runtime& runtime);
/// Runs without a window; returns the process exit code.
int runHeadless(const Options& options);
/// Runs in a window (or writes a screenshot); returns the process exit code.
int runWindowed(const Options& options);

}  // namespace app
