#include "engine/audio/SoundClip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {

ClipRef makeClip(std::string name, std::vector<float> samples, int sampleRate, int channels) {
  auto clip = std::make_shared<SoundClip>();
  clip->name = std::move(name);
  clip->samples = std::move(samples);
  clip->sampleRate = sampleRate;
  clip->channels = channels;
  return clip;
}

namespace {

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
  const auto dataBytes = static_cast<std::uint32_t>(clip.frames() * channels * 2);
  out.write("RIFF", 4);
  put32(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, channels);
  put32(out, rate);
  put32(out, rate * channels * 2);
  put16(out, static_cast<std::uint16_t>(channels * 2));
  put16(out, 16);
  out.write("data", 4);
  put32(out, dataBytes);
  const std::size_t count = clip.frames() * channels;
  for (std::size_t i = 0; i < count; ++i) {
    const float s = std::clamp(clip.samples[i], -1.0f, 1.0f);
    const auto v = static_cast<std::int16_t>(std::lround(s * 32767.0f));
    put16(out, static_cast<std::uint16_t>(v));
  }
  out.flush();
  if (!out) {
    log::error("writeWav: failed writing " + path);
    return false;
  }
  return true;
}

}  // namespace engine
