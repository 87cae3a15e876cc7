// torva: TORVA Party, in a window or headless.

#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Headless.h"
#include "engine/platform/GlDriverLeaks.h"

// The windowed and screenshot runs open a GL context.
extern "C" const char* __lsan_default_suppressions() { return engine::kGlDriverLeakSuppressions; }

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  app::Options options;
  std::string error;
  if (!app::parseCommandLine(args, options, error)) {
    std::fprintf(stderr, "torva: %s\n", error.c_str());
    return 2;
  }
  if (options.help) {
    std::fputs(app::usage().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::puts("torva " TORVA_VERSION);
    return 0;
  }
  return options.headless ? app::runHeadless(options) : app::runWindowed(options);
}
