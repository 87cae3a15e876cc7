/*
 * Turns frame times into statistics and into the scale the scene is drawn at. FrameTimes keeps a
 * ring of recent frames for the live figures and a histogram for the whole run, whose memory does
 * not grow with its length. PassTimes sums the time between successive laps. ResolutionBudget
 * collects a window of frames, then lowers the scale at once if they were slow but raises it only
 * after several calm windows in a row.
 */
#include "engine/render/detail/FrameBudget.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine::detail {

void FrameTimes::record(double endSeconds, double ms) {
  ms = std::max(ms, 0.0);
  recentEnd_[recentNext_] = endSeconds;
  recentMs_[recentNext_] = ms;
  recentNext_ = (recentNext_ + 1) % kRecent;
  recentCount_ = std::min(recentCount_ + 1, kRecent);
  // Frames older than the window's span drop out from the oldest end.
  while (recentCount_ > 0) {
    // recentNext_ is the slot written next, so the oldest frame lies recentCount_ slots behind it.
    // In a ring of 8 with next 2 and count 3 that is (2 + 8 - 3) % 8 = 7.
    const std::size_t oldest = (recentNext_ + kRecent - recentCount_) % kRecent;
    if (recentEnd_[oldest] >= endSeconds - kRecentSeconds) break;
    --recentCount_;
  }
  const auto bin = static_cast<std::size_t>(ms / kBinMs);
  // Frames too long for the histogram are counted in its last bin; runMax_ still keeps their real
  // length.
  ++bins_[std::min(bin, kBins - 1)];
  ++runFrames_;
  runMax_ = std::max(runMax_, ms);
}

double FrameTimes::recentPercentile(double q) const {
  if (recentCount_ == 0) return 0.0;
  std::array<double, kRecent> sorted;
  for (std::size_t i = 0; i < recentCount_; ++i) sorted[i] = recentMs_[(recentNext_ + kRecent - 1 - i) % kRecent];
  // Nearest rank, counted from 1: with 120 frames, q 0.99 gives rank 119 and so index 118, the
  // second slowest.
  const auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(recentCount_)));
  const std::size_t at = std::min(recentCount_ - 1, std::max<std::size_t>(rank, 1) - 1);
  std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(at),
                   sorted.begin() + static_cast<std::ptrdiff_t>(recentCount_));
  return sorted[at];
}

// Counts back from the newest recorded frame, not from the present moment, so the figure stands
// still while no frames are recorded.
int FrameTimes::recentPerSecond() const {
  if (recentCount_ == 0) return 0;
  const double newest = recentEnd_[(recentNext_ + kRecent - 1) % kRecent];
  int n = 0;
  for (std::size_t i = 0; i < recentCount_; ++i)
    if (recentEnd_[(recentNext_ + kRecent - 1 - i) % kRecent] > newest - 1.0) ++n;
  return n;
}

double FrameTimes::runPercentile(double q) const {
  if (runFrames_ == 0) return 0.0;
  const auto rank = std::max<std::uint64_t>(1, static_cast<std::uint64_t>(std::ceil(q * static_cast<double>(runFrames_))));
  std::uint64_t seen = 0;
  for (std::size_t b = 0; b < kBins; ++b) {
    seen += bins_[b];
    // The bin's upper edge: a percentile is never reported below the frames it stands for.
    if (seen >= rank) return std::min(static_cast<double>(b + 1) * kBinMs, runMax_);
  }
  return runMax_;
}

const char* PassTimes::name(Pass p) {
  static constexpr const char* kNames[kCount] = {"setup", "shadow", "clear", "opaque", "sky", "transparent",
                                                 "particles", "world-ui", "present", "screen-ui", "overlay"};
  return kNames[p];
}

// Charges `p` with all time since the previous lap or start, so laps must be called in the order
// the passes run.
void PassTimes::lap(Pass p, double nowMs) {
  ms_[p] += nowMs - last_;
  last_ = nowMs;
}

std::string PassTimes::summary() const {
  if (!on || frames_ == 0) return {};
  std::string out = "passes:";
  char item[64];
  for (int p = 0; p < kCount; ++p) {
    // The mean is over all counted frames, so a pass skipped in some of them shows a lower figure.
    std::snprintf(item, sizeof item, " %s %.2f", name(static_cast<Pass>(p)), ms_[p] / static_cast<double>(frames_));
    out += item;
  }
  return out + " ms per frame";
}

namespace {
// The step of the scale grid at or below `s`.
float stepDown(float s) {
  // The small addition keeps a scale already on the grid from falling a step through float
  // rounding. On a grid from 0.4 in steps of 0.05, 0.77 gives 7.4 steps, hence 7 and 0.75.
  const float k = std::floor((s - ResolutionBudget::kMin) / ResolutionBudget::kStep + 1e-3f);
  return std::clamp(ResolutionBudget::kMin + k * ResolutionBudget::kStep, ResolutionBudget::kMin, 1.0f);
}
}  // namespace

void ResolutionBudget::pin(float scale) {
  // Zero or less unpins and leaves the scale where it is, so adapting goes on from there.
  pinned_ = scale > 0.0f;
  if (pinned_) {
    const float k = std::round((std::clamp(scale, kMin, 1.0f) - kMin) / kStep);
    scale_ = std::min(1.0f, kMin + k * kStep);
  }
  // Starts a new window, so that frames measured before the change do not judge the new scale.
  inWindow_ = 0;
  calmWindows_ = 0;
}

void ResolutionBudget::frame(double ms, bool vsync) {
  if (pinned_) return;
  window_[static_cast<std::size_t>(inWindow_++)] = ms;
  if (inWindow_ == kWindow) endWindow(vsync);
}

void ResolutionBudget::endWindow(bool vsync) {
  inWindow_ = 0;
  // The second-slowest frame: one hiccup (a scene load, another process) does not count.
  std::nth_element(window_.begin(), window_.begin() + 1, window_.end(), [](double a, double b) { return a > b; });
  const double slow = window_[1];
  // With vsync the swap's wait is part of the time, so even a cheap frame lasts about one refresh;
  // only a clearly longer one counts as slow.
  const double over = vsync ? 1.25 * kRefreshMs : kTargetMs;
  if (slow > over) {
    calmWindows_ = 0;
    // Most of a software-drawn frame's cost goes with its pixel count (scale squared).
    const float wanted = vsync ? scale_ - kStep : scale_ * static_cast<float>(std::sqrt(kTargetMs / slow));
    // Goes down at least one step unless already at kMin. At scale 1 and twice the target time,
    // 0.707 is wanted and 0.70 chosen.
    scale_ = std::min(stepDown(wanted), std::max(kMin, scale_ - kStep));
    return;
  }
  // Calm windows must follow each other, as a slow one resets the count. At full scale there is
  // nothing to raise.
  if (scale_ >= 1.0f || ++calmWindows_ < kRaiseWindows) return;
  calmWindows_ = 0;
  const float up = std::min(1.0f, scale_ + kStep);
  // Going from 0.5 to 0.55 multiplies the pixels by 1.21, so 10 ms predicts 12.1 ms. The 0.85
  // margin keeps a raise from being undone by the next window; with vsync the waiting hides the
  // real cost, so the step is simply tried.
  const double predicted = slow * static_cast<double>((up * up) / (scale_ * scale_));
  if (vsync || predicted < 0.85 * kTargetMs) scale_ = up;
}

}  // namespace engine::detail
