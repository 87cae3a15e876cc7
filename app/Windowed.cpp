#include <cstdio>

#include "app/Headless.h"

namespace app {

// Replaced by the SDL2 / OpenGL backend once it is built in.
int runWindowed(const Options&) {
  std::fprintf(stderr, "torva: this build has no window backend yet; use --headless\n");
  return 1;
}

}  // namespace app
