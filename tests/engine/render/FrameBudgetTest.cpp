// The renderer's frame-time books and the resolution scale they steer, driven with
// made-up frame times (no GL, no clock).

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "engine/render/detail/FrameBudget.h"

namespace {

using engine::detail::FrameTimes;
using engine::detail::ResolutionBudget;

TEST(FrameTimes, PercentilesOfTheRecentWindowAndOfTheRun) {
  FrameTimes t;
  EXPECT_EQ(t.recentPercentile(0.5), 0.0);
  EXPECT_EQ(t.runPercentile(0.99), 0.0);
  // 100 frames of 1 … 100 ms, shuffled, all within the last two seconds.
  for (int i = 0; i < 100; ++i) t.record(0.01 * i, static_cast<double>((i * 37) % 100 + 1));
  EXPECT_EQ(t.recentPercentile(0.5), 50.0);
  EXPECT_EQ(t.recentPercentile(0.99), 99.0);
  EXPECT_EQ(t.recentPercentile(1.0), 100.0);
  EXPECT_NEAR(t.runPercentile(0.5), 50.0, 0.051);
  EXPECT_NEAR(t.runPercentile(0.99), 99.0, 0.051);
  EXPECT_EQ(t.runMax(), 100.0);
  EXPECT_EQ(t.runFrames(), 100u);
  EXPECT_EQ(t.recentPerSecond(), 100);
}

TEST(FrameTimes, RecentWindowForgetsOldFramesTheRunKeepsThem) {
  FrameTimes t;
  for (int i = 0; i < 60; ++i) t.record(i / 60.0, 40.0);        // a slow second
  for (int i = 0; i < 300; ++i) t.record(5.0 + i / 60.0, 10.0);  // five fast ones, three seconds later
  EXPECT_EQ(t.recentPercentile(0.99), 10.0);
  EXPECT_EQ(t.recentPerSecond(), 60);
  EXPECT_EQ(t.runMax(), 40.0);
  EXPECT_NEAR(t.runPercentile(0.9), 40.0, 0.051);  // 60 of 360 frames were slow
  EXPECT_NEAR(t.runPercentile(0.5), 10.0, 0.051);
  EXPECT_EQ(t.runFrames(), 360u);
}

TEST(PassTimes, MeanPerFrameOfEachPassAndSilentWhileOff) {
  using engine::detail::PassTimes;
  PassTimes t;
  t.start(0.0);
  t.lap(PassTimes::Opaque, 4.0);
  t.endFrame();
  EXPECT_EQ(t.summary(), "") << "off: no line";
  t.on = true;
  // A second frame: 2 ms of set-up, 6 of the opaque pass (10 over the two frames), 1 of the interface.
  t.start(100.0);
  t.lap(PassTimes::Setup, 102.0);
  t.lap(PassTimes::Opaque, 108.0);
  t.lap(PassTimes::ScreenUi, 109.0);
  t.endFrame();
  const std::string line = t.summary();
  EXPECT_EQ(line.rfind("passes: setup 1.00 shadow 0.00 clear 0.00 opaque 5.00 ", 0), 0u) << line;
  EXPECT_NE(line.find(" screen-ui 0.50 overlay 0.00 ms per frame"), std::string::npos) << line;
}

/// Frames whose cost is `fixedMs` plus `pixelMs` at scale 1, growing with the pixel count.
double costAt(float scale, double fixedMs, double pixelMs) {
  return fixedMs + pixelMs * static_cast<double>(scale) * static_cast<double>(scale);
}

TEST(ResolutionBudget, SettlesOnTheLargestScaleThatHoldsTheTarget) {
  struct Case {
    const char* what;
    double fixedMs, pixelMs;
  };
  const Case cases[] = {
      {"a light scene stays at full resolution", 3.0, 8.0},
      {"a scene over budget by half", 4.0, 17.0},
      {"a heavy scene", 5.0, 40.0},
      {"a scene the smallest scale cannot hold", 16.0, 20.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResolutionBudget b;
    std::set<float> late;
    for (int f = 0; f < 1200; ++f) {
      b.frame(costAt(b.scale(), c.fixedMs, c.pixelMs), false);
      if (f >= 900) late.insert(b.scale());
    }
    ASSERT_EQ(late.size(), 1u) << "the scale keeps changing";
    const float s = b.scale();
    EXPECT_GE(s, ResolutionBudget::kMin);
    EXPECT_LE(s, 1.0f);
    if (s > ResolutionBudget::kMin) {
      EXPECT_LE(costAt(s, c.fixedMs, c.pixelMs), ResolutionBudget::kTargetMs);
    }
    if (s < 1.0f) {
      // One step up would be over the target, or too close to it to risk.
      const float up = s + ResolutionBudget::kStep;
      EXPECT_GE(costAt(up, c.fixedMs, c.pixelMs), 0.85 * ResolutionBudget::kTargetMs * 0.999);
    }
  }
}

TEST(ResolutionBudget, OneSlowFrameInAWindowDoesNotLowerTheScale) {
  ResolutionBudget b;
  for (int f = 0; f < 10 * ResolutionBudget::kWindow; ++f) b.frame(f % ResolutionBudget::kWindow == 3 ? 80.0 : 8.0, false);
  EXPECT_EQ(b.scale(), 1.0f);
  for (int f = 0; f < ResolutionBudget::kWindow; ++f) b.frame(f % 6 == 0 ? 80.0 : 8.0, false);  // two in one window
  EXPECT_LT(b.scale(), 1.0f);
}

TEST(ResolutionBudget, RisesBackWhenTheLoadGoes) {
  ResolutionBudget b;
  for (int f = 0; f < 120; ++f) b.frame(costAt(b.scale(), 4.0, 40.0), false);
  ASSERT_LT(b.scale(), 0.7f);
  for (int f = 0; f < 2400; ++f) b.frame(costAt(b.scale(), 2.0, 6.0), false);
  EXPECT_EQ(b.scale(), 1.0f);
}

TEST(ResolutionBudget, UnderVsyncOnlyMissedRefreshesCount) {
  ResolutionBudget b;
  // Every frame holds the wait for the display: on time, not over budget.
  for (int f = 0; f < 600; ++f) b.frame(ResolutionBudget::kRefreshMs, true);
  EXPECT_EQ(b.scale(), 1.0f);
  // Every frame misses a refresh: one step down per window.
  for (int f = 0; f < 3 * ResolutionBudget::kWindow; ++f) b.frame(2 * ResolutionBudget::kRefreshMs, true);
  EXPECT_NEAR(b.scale(), 1.0f - 3 * ResolutionBudget::kStep, 1e-5f);
  // On time again: a calm stretch probes its way back up.
  for (int f = 0; f < 3 * ResolutionBudget::kRaiseWindows * ResolutionBudget::kWindow; ++f)
    b.frame(ResolutionBudget::kRefreshMs, true);
  EXPECT_EQ(b.scale(), 1.0f);
}

TEST(ResolutionBudget, PinnedScaleStaysWhateverTheFrames) {
  struct Case {
    float pin, expected;
  };
  const Case cases[] = {{1.0f, 1.0f}, {0.75f, 0.75f}, {0.72f, 0.7f}, {0.42f, 0.4f}, {0.2f, 0.4f}, {3.0f, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pin);
    ResolutionBudget b;
    b.pin(c.pin);
    EXPECT_TRUE(b.pinned());
    for (int f = 0; f < 240; ++f) b.frame(f % 2 ? 90.0 : 1.0, f % 3 == 0);
    EXPECT_NEAR(b.scale(), c.expected, 1e-5f);
  }
  ResolutionBudget b;
  b.pin(0.6f);
  b.pin(0.0f);  // adaptive again, from where it was
  EXPECT_FALSE(b.pinned());
  for (int f = 0; f < 24; ++f) b.frame(60.0, false);
  EXPECT_LT(b.scale(), 0.6f);
}

}  // namespace
