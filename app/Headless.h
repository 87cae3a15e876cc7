#pragma once
#include "app/CommandLine.h"

namespace engine {
class Runtime;
struct InputScript;
struct RuntimeOptions;
}

namespace app {

/// Checks what a run needs before it starts: a known scene, a settings path that is not a
/// folder, writable state dump and screenshot paths (a screenshot named *.png). False with a
/// message naming the option's value and the reason.
bool checkRun(const Options& options, std::string& error);
/// Loads --input-script (if given) and checks the files its dump lines write.
bool loadRunScript(const Options& options, engine::InputScript& script, std::string& error);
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
