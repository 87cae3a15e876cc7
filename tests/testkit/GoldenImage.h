#pragma once
// Comparing a drawn frame with its golden image, the one rule every golden test keeps.
//
// Tolerance: a pixel counts as different when one of its channels is off by more than
// 3 (of 255); at most 0.5 % of the pixels may differ. That absorbs rounding changes
// between Mesa builds but catches any wrong shape, colour, light or shadow. A failing
// comparison writes <name>.actual.png and <name>.diff.png (differing pixels in red) into
// `diffDir`. TORVA_UPDATE_GOLDEN=1 rewrites the golden file instead.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/detail/Image.h"

namespace testkit {

inline void expectMatchesGoldenImage(const engine::detail::Image& actual, const std::filesystem::path& goldenDir,
                                     const std::filesystem::path& diffDir, const std::string& name) {
  const std::filesystem::path golden = goldenDir / (name + ".png");
  std::string error;
  if (const char* u = std::getenv("TORVA_UPDATE_GOLDEN"); u && std::string(u) == "1") {
    ASSERT_TRUE(engine::detail::writePng(golden, actual, error)) << error;
    return;
  }
  engine::detail::Image expected;
  ASSERT_TRUE(engine::detail::readImage(golden, expected, error)) << error << " (TORVA_UPDATE_GOLDEN=1 writes it)";
  ASSERT_EQ(expected.width, actual.width);
  ASSERT_EQ(expected.height, actual.height);
  engine::detail::Image diff = actual;
  int differing = 0;
  for (size_t i = 0; i < actual.rgba.size(); i += 4) {
    int worst = 0;
    for (size_t c = 0; c < 3; ++c) worst = std::max(worst, std::abs(int(actual.rgba[i + c]) - int(expected.rgba[i + c])));
    const bool off = worst > 3;
    differing += off;
    const std::uint8_t grey = static_cast<std::uint8_t>(expected.rgba[i] / 4);
    diff.rgba[i] = off ? 255 : grey;
    diff.rgba[i + 1] = off ? 0 : grey;
    diff.rgba[i + 2] = off ? 0 : grey;
  }
  const int allowed = actual.width * actual.height / 200;
  if (differing > allowed) {
    engine::detail::writePng(diffDir / (name + ".actual.png"), actual, error);
    engine::detail::writePng(diffDir / (name + ".diff.png"), diff, error);
  }
  EXPECT_LE(differing, allowed) << name << ": " << differing << " pixels differ; see " << (diffDir / (name + ".diff.png"));
}

}  // namespace testkit
