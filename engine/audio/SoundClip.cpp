/*
 * Holds clip samples, either given at once or rendered on demand by a recipe, and writes clips as
 * WAV files. Copies of deferred samples share one state object, so one render serves them all. A
 * mutex lets one thread render while other readers wait, and an atomic flag lets later reads skip
 * the lock. Rendered samples can be dropped to free memory, after which the next read runs the
 * recipe again. The sample count is fixed up front, so asking for size or length does not render.
 */
#include "engine/audio/SoundClip.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <future>
#include <mutex>

#include "engine/core/Log.h"

namespace engine {

// --- samples ---

struct ClipSamples::Deferred {
  std::size_t count = 0;
  Render render;
  // Guards samples and job, and is held for the whole render so that a second reader waits instead
  // of rendering too.
  std::mutex mutex;
  std::atomic<bool> ready{false};
  std::vector<float> samples;
  std::future<void> job;  // declared last: destroyed first, so a running render ends before the rest

  const std::vector<float>& fill() {
    if (!ready.load(std::memory_order_acquire)) {
      std::lock_guard<std::mutex> lock(mutex);
      // Checked again under the lock: another thread may have finished the render while this one
      // waited.
      if (!ready.load(std::memory_order_relaxed)) {
        std::vector<float> out = render ? render() : std::vector<float>();
        out.resize(count, 0.0f);  // the length was promised before rendering
        samples = std::move(out);
        // Set last, with release order, so a thread that sees true also sees the finished samples.
        ready.store(true, std::memory_order_release);
      }
    }
    return samples;
  }
};

ClipSamples& ClipSamples::operator=(std::vector<float> samples) {
  given_ = std::move(samples);
  // get() prefers deferred state, so it must go or the new samples would be ignored; other copies
  // keep their share of it.
  deferred_.reset();
  return *this;
}

ClipSamples ClipSamples::deferred(std::size_t count, Render render) {
  ClipSamples out;
  out.deferred_ = std::make_shared<Deferred>();
  out.deferred_->count = count;
  out.deferred_->render = std::move(render);
  return out;
}

const std::vector<float>& ClipSamples::get() const { return deferred_ ? deferred_->fill() : given_; }

std::size_t ClipSamples::size() const { return deferred_ ? deferred_->count : given_.size(); }

bool ClipSamples::ready() const { return !deferred_ || deferred_->ready.load(std::memory_order_acquire); }

void ClipSamples::prepareInBackground() const {
  if (ready()) return;
  Deferred* d = deferred_.get();
  std::lock_guard<std::mutex> lock(d->mutex);
  // A valid job means a render is already under way or done, so no second one is launched.
  if (d->ready.load(std::memory_order_relaxed) || d->job.valid()) return;
  // The raw pointer stays valid because the state owns the future, and destroying a future from
  // std::async waits for its task. The task itself blocks on the mutex until this function
  // returns.
  d->job = std::async(std::launch::async, [d] { d->fill(); });
}

void ClipSamples::dropRendered() const {
  if (!deferred_) return;
  Deferred& d = *deferred_;
  std::future<void> job;
  {
    std::lock_guard<std::mutex> lock(d.mutex);
    // Moving the future out also leaves job invalid, so prepareInBackground can launch a new
    // render after the drop.
    job = std::move(d.job);
  }
  if (job.valid()) job.wait();  // outside the lock: the render takes it
  std::lock_guard<std::mutex> lock(d.mutex);
  d.ready.store(false, std::memory_order_release);
  // Swapping with an empty vector gives the memory back, which clear() would not. References from
  // get() must no longer be in use; AudioDevice::bufferFor drops only after its upload.
  std::vector<float>().swap(d.samples);
}

// --- clips ---

ClipRef makeClip(std::string name, std::vector<float> samples, int sampleRate, int channels) {
  auto clip = std::make_shared<SoundClip>();
  clip->name = std::move(name);
  clip->samples = std::move(samples);
  clip->sampleRate = sampleRate;
  clip->channels = channels;
  return clip;
}

ClipRef makeDeferredClip(std::string name, std::size_t frames, ClipSamples::Render render, int sampleRate,
                         int channels) {
  auto clip = std::make_shared<SoundClip>();
  clip->name = std::move(name);
  // The count covers all channels: 44100 stereo frames make 88200 samples. A channel count below 1
  // is treated as 1 here.
  const std::size_t count = frames * static_cast<std::size_t>(std::max(channels, 1));
  // A recipe whose length rule disagrees with what it renders is a bug of the recipe: the
  // play model already ran on the promised length, so that stays and the fault is logged.
  clip->samples = ClipSamples::deferred(count, [render = std::move(render), count, name = clip->name] {
    // The lambda carries a copy of the name, not the clip, because a clip whose own recipe held a
    // reference to it would never be freed.
    std::vector<float> out = render ? render() : std::vector<float>();
    if (out.size() != count)
      log::error("sound clip \"" + name + "\": its recipe made " + std::to_string(out.size()) + " samples, not the " +
                 std::to_string(count) + " its length promised");
    return out;
  });
  clip->sampleRate = sampleRate;
  clip->channels = channels;
  return clip;
}

namespace {

// WAV fields are little-endian, so bytes are written low first whatever the machine's order:
// 0x1234 goes out as 0x34, 0x12.
void put16(std::ofstream& out, std::uint16_t v) {
  const char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
  out.write(b, 2);
}
void put32(std::ofstream& out, std::uint32_t v) {
  const char b[4] = {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff),
                     static_cast<char>((v >> 16) & 0xff), static_cast<char>(v >> 24)};
  out.write(b, 4);
}

}  // namespace

bool writeWav(const SoundClip& clip, const std::string& path) {
  if (clip.channels < 1 || clip.sampleRate < 1) {
    log::error("writeWav: clip \"" + clip.name + "\" has no valid format, not writing " + path);
    return false;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) {
    log::error("writeWav: cannot open " + path);
    return false;
  }
  const auto channels = static_cast<std::uint16_t>(clip.channels);
  const auto rate = static_cast<std::uint32_t>(clip.sampleRate);
  // Two bytes per sample: one second of mono at 44100 Hz is 88200 bytes.
  const auto dataBytes = static_cast<std::uint32_t>(clip.frames() * channels * 2);
  out.write("RIFF", 4);
  // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the format chunk and
  // 8 for the data chunk's header make 36.
  put32(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, channels);
  put32(out, rate);
  // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4.
  put32(out, rate * channels * 2);
  put16(out, static_cast<std::uint16_t>(channels * 2));
  put16(out, 16);
  out.write("data", 4);
  put32(out, dataBytes);
  // Counted in whole frames so that it matches dataBytes; samples of an incomplete last frame are
  // left out.
  const std::size_t count = clip.frames() * channels;
  const std::vector<float>& samples = clip.samples.get();
  for (std::size_t i = 0; i < count; ++i) {
    const float s = std::clamp(samples[i], -1.0f, 1.0f);
    const auto v = static_cast<std::int16_t>(std::lround(s * 32767.0f));
    put16(out, static_cast<std::uint16_t>(v));
  }
  // Pushes buffered bytes out now, so that a write failure such as a full disk shows in the check
  // below.
  out.flush();
  if (!out) {
    log::error("writeWav: failed writing " + path);
    return false;
  }
  return true;
}

}  // namespace engine
