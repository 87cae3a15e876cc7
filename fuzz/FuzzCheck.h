#pragma once
// An invariant of a fuzz target: a broken one stops the fuzzer with the reason and the
// input (libFuzzer saves it as crash-<hash>).

#include <cstdio>
#include <cstdlib>
#include <string>

#define FUZZ_CHECK(cond, what)                                                                   \
  do {                                                                                           \
    if (!(cond)) {                                                                               \
      std::fprintf(stderr, "invariant broken: %s (%s)\n", #cond, std::string(what).c_str());  \
      std::abort();                                                                              \
    }                                                                                            \
  } while (0)
