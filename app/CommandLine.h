#pragma once
// The torva command line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  bool headless = false;
  std::optional<double> seconds;
  std::optional<long> frames;
  std::optional<std::uint64_t> seed;
  std::string scene;
  std::string settings;
  std::string inputScript;
  std::string dumpState;
  int controllers = -1;  ///< headless: scripted controllers connected at start (-1: none given)
  // Window.
  int windowWidth = 1280;
  int windowHeight = 720;
  bool windowGiven = false;  ///< --window was given (headless: the layout size, else 1920x1080)
  bool fullscreen = false;
  bool noKeyboard = false;
  std::string screenshot;
  bool stats = false;
  // Party set-up for play-testing and scripted runs.
  std::string party;
  std::optional<int> difficulty;
  std::optional<int> rounds;
  std::optional<int> stage;
  /// Unattended parties: every seat and every menu is the computer's.
  bool autoplay = false;
  /// With --autoplay: parties in a row, seeds seed, seed + 1, …
  int parties = 1;
  bool help = false;
  bool version = false;
};

/// Parses argv; false with a message naming the bad option or value.
bool parseCommandLine(const std::vector<std::string>& args, Options& out, std::string& error);
std::string usage();

}  // namespace app
