// The command line: the input is split into arguments at NUL bytes. Any argument list is
// accepted or refused with a message; an accepted one holds only values the run can use.

#include <cstdint>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  std::vector<std::string> args;
  std::string arg;
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      args.push_back(arg);
      arg.clear();
    } else {
      arg += static_cast<char>(data[i]);
    }
  }
  if (size > 0) args.push_back(arg);
  if (args.size() > 64) return 0;

  app::Options o;
  std::string error;
  if (!app::parseCommandLine(args, o, error)) {
    FUZZ_CHECK(!error.empty(), "refused without a message");
    return 0;
  }
  FUZZ_CHECK(error.empty(), error);
  if (o.help || o.version) return 0;  // printed and done: the rest of the line is not used
  FUZZ_CHECK(!(o.seconds && o.frames), "--seconds and --frames together");
  FUZZ_CHECK(!o.seconds || (*o.seconds >= 0 && *o.seconds <= 1e9), std::to_string(*o.seconds));
  FUZZ_CHECK(!o.frames || *o.frames >= 0, std::to_string(*o.frames));
  FUZZ_CHECK(o.controllers >= -1 && o.controllers <= 8, std::to_string(o.controllers));
  FUZZ_CHECK(o.windowWidth >= 64 && o.windowWidth <= 16384 && o.windowHeight >= 64 && o.windowHeight <= 16384, "window");
  FUZZ_CHECK(!o.rounds || *o.rounds == 10 || *o.rounds == 20 || *o.rounds == 30, "rounds");
  FUZZ_CHECK(!(o.headless && !o.screenshot.empty()), "--headless with --screenshot");
  FUZZ_CHECK(o.dumpState.empty() || o.headless, "--dump-state without --headless");
  FUZZ_CHECK(!o.seconds || o.headless, "--seconds without --headless");
  FUZZ_CHECK(!o.frames || o.headless || !o.screenshot.empty(), "--frames in an interactive run");
  FUZZ_CHECK(o.headless || !o.screenshot.empty() || (o.inputScript.empty() && o.controllers < 0),
             "scripted input in an interactive run");
  // An option given with an empty value is refused, so an accepted empty string means "not given".
  for (size_t i = 0; i + 1 < args.size(); ++i)
    if (args[i] == "--scene" || args[i] == "--settings" || args[i] == "--input-script" || args[i] == "--dump-state" ||
        args[i] == "--screenshot" || args[i] == "--party")
      FUZZ_CHECK(!args[i + 1].empty(), "an empty value accepted for " + args[i]);
  return 0;
}
