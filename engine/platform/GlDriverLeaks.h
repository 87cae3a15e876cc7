#pragma once
// LeakSanitizer and Mesa's software GL driver, which keeps start-up allocations to the
// end of the process (they are the driver's, not ours). A program that opens a GL context
// returns the list below from its __lsan_default_suppressions() (only LeakSanitizer builds
// read it), and keeps the driver loaded to the end, so that the driver's stack frames still
// carry its library name when the leak check runs at exit:
//
//   extern "C" const char* __lsan_default_suppressions() { return engine::kGlDriverLeakSuppressions; }

namespace engine {

/// The GL driver's libraries, and D-Bus, whose connection SDL opens under X11 and the
/// library keeps to the end.
inline constexpr const char* kGlDriverLeakSuppressions =
    "leak:swrast_dri.so\nleak:libgallium\nleak:libLLVM\nleak:libdbus-1.so\n";

/// Pins the GL driver libraries loaded so far (call with a context open) until the process ends.
void keepGlDriverLoaded();

}  // namespace engine
