#pragma once
// The renderer's frame-time books: how long whole frames take (from the first call of a
// frame to the return of the buffer swap), and the resolution scale of the 3D scene that
// holds them within the 60 fps budget. Pure arithmetic on the times it is given, so that
// tests can drive it with made-up frame times.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace engine::detail {

/// Frame times: the last few seconds for the overlay, and a histogram of the whole run
/// for its summary. Fixed storage: recording a frame never allocates.
class FrameTimes {
 public:
  /// Frames the recent window holds at most (about four seconds at 60 fps).
  static constexpr std::size_t kRecent = 256;
  /// Seconds of wall time the recent window spans.
  static constexpr double kRecentSeconds = 2.0;

  /// A frame that ended at `endSeconds` (wall clock) and took `ms`.
  void record(double endSeconds, double ms);
  /// Over the recent window; 0 without frames. q in 0 … 1 (0.5 median, 0.99 p99).
  double recentPercentile(double q) const;
  /// Frames in the last second of the recent window.
  int recentPerSecond() const;
  /// Over the whole run, to the histogram's 0.05 ms resolution (frames over 500 ms count
  /// as 500 ms); 0 without frames.
  double runPercentile(double q) const;
  double runMax() const { return runMax_; }
  std::uint64_t runFrames() const { return runFrames_; }

 private:
  static constexpr double kBinMs = 0.05;
  static constexpr std::size_t kBins = 10000;  // 0 … 500 ms
  std::array<double, kRecent> recentEnd_{}, recentMs_{};
  std::size_t recentNext_ = 0, recentCount_ = 0;
  std::array<std::uint32_t, kBins> bins_{};
  std::uint64_t runFrames_ = 0;
  double runMax_ = 0.0;
};

/// Where a frame's time goes, pass by pass, for finding what to make cheaper. Off by
/// default; when on, the renderer waits for the driver after each pass (glFinish), so the
/// frame itself gets slower but each pass is charged its own rasterising.
class PassTimes {
 public:
  enum Pass { Setup, Shadow, Clear, Opaque, Sky, Transparent, Particles, WorldUi, Present, ScreenUi, Overlay, kCount };
  static const char* name(Pass p);
  bool on = false;
  /// Starts a frame's laps at `nowMs` (wall clock).
  void start(double nowMs) { last_ = nowMs; }
  /// Charges the time since the last lap to `p`.
  void lap(Pass p, double nowMs);
  void endFrame() { ++frames_; }
  /// "passes: NAME X ms …" (mean ms per frame over the run), empty when off.
  std::string summary() const;

 private:
  std::array<double, kCount> ms_{};
  std::uint64_t frames_ = 0;
  double last_ = 0.0;
};

/// The resolution scale of the 3D scene, a fraction of the drawable's width and height in
/// steps of kStep from kMin to 1.
///
/// Adaptive (the default): frames are looked at in windows of kWindow; when the window's
/// second-slowest frame is over kTargetMs (a margin under the 16.7 ms of 60 fps) the scale
/// drops at once by as much as the pixel count suggests; after kRaiseWindows calm windows
/// in a row it rises one step, if the frame cost scaled by the pixel count stays under
/// the target. Under vsync a frame also holds the wait for the display, so only missed
/// refreshes (frames over 1.25 × 16.7 ms) count as over budget, and a calm stretch probes
/// one step up. Pinned: the scale stays.
class ResolutionBudget {
 public:
  static constexpr float kMin = 0.4f;
  static constexpr float kStep = 0.05f;
  static constexpr double kTargetMs = 14.0;
  static constexpr double kRefreshMs = 1000.0 / 60.0;
  static constexpr int kWindow = 12;
  static constexpr int kRaiseWindows = 5;

  /// `scale` in kMin … 1 (rounded to a step, out-of-range values clamped); 0 or less: adaptive.
  void pin(float scale);
  bool pinned() const { return pinned_; }
  float scale() const { return scale_; }
  /// A finished frame of `ms`; `vsync`: its swap waited for the display's refresh.
  void frame(double ms, bool vsync);

 private:
  void endWindow(bool vsync);
  float scale_ = 1.0f;
  bool pinned_ = false;
  std::array<double, kWindow> window_{};
  int inWindow_ = 0;
  int calmWindows_ = 0;
};

}  // namespace engine::detail
