#pragma once
// LeakSanitizer suppressions for Mesa's software GL driver, which keeps start-up
// allocations to the end of the process (they are the driver's, not ours). A program
// that opens a GL context returns this from its __lsan_default_suppressions(), which
// only LeakSanitizer builds read:
//
//   extern "C" const char* __lsan_default_suppressions() { return engine::kGlDriverLeakSuppressions; }

namespace engine {

inline constexpr const char* kGlDriverLeakSuppressions = "leak:swrast_dri.so\nleak:libgallium\nleak:libLLVM\n";

}  // namespace engine
