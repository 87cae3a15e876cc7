/*
 * Renders the sound model's voices through OpenAL. Each sync matches the voice list to OpenAL
 * sources by key, then starts, seeks, pauses or deletes them; sources that play the same clip
 * share one uploaded buffer. A buffer cannot be deleted while a source holds it, so sources go
 * first, both in the destructor and in the periodic clean-up. OpenAL calls act on the current
 * context, which is why sync makes its own context current before anything else.
 */
#include "engine/audio/detail/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/audio/OpenAlOutput.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

ALCdevice* dev(void* p) { return static_cast<ALCdevice*>(p); }
ALCcontext* ctx(void* p) { return static_cast<ALCcontext*>(p); }

// The world is left-handed (z forward); OpenAL is right-handed (-z forward), so z flips.
void toAl(Vec3 v, ALfloat out[3]) {
  out[0] = v.x;
  out[1] = v.y;
  out[2] = -v.z;
}

}  // namespace

// The object is built only once device and context both exist, so the destructor can use the two
// handles without null checks.
std::unique_ptr<AudioDevice> AudioDevice::open(const std::string& deviceName, std::string* error) {
  ALCdevice* d = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
  if (!d) {
    if (error) *error = deviceName.empty() ? "no default sound device" : "no sound device \"" + deviceName + "\"";
    return nullptr;
  }
  ALCcontext* c = alcCreateContext(d, nullptr);
  if (!c || alcMakeContextCurrent(c) != ALC_TRUE) {
    // The context goes before the device: OpenAL refuses to close a device that still has one.
    if (c) alcDestroyContext(c);
    alcCloseDevice(d);
    if (error) *error = "cannot create a sound context";
    return nullptr;
  }
  std::unique_ptr<AudioDevice> out(new AudioDevice());
  out->device_ = d;
  out->context_ = c;
  const ALCchar* name = alcGetString(d, ALC_DEVICE_SPECIFIER);
  out->name_ = name ? name : "";
  // Gain falls as reference distance over distance: with the 5 m reference set in sync, a source
  // 20 m away plays at 5 / 20 = 0.25 of its volume.
  alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
  // Reading the error clears it, so later checks do not report a leftover from set-up.
  alGetError();
  return out;
}

std::unique_ptr<SoundOutput> openOpenAlDevice(const std::string& deviceName, std::string& error) {
  return AudioDevice::open(deviceName, &error);
}

AudioDevice::~AudioDevice() {
  alcMakeContextCurrent(ctx(context_));
  for (auto& [key, s] : sources_) {
    alSourceStop(s.id);
    alDeleteSources(1, &s.id);
  }
  sources_.clear();
  for (auto& [clip, b] : buffers_) alDeleteBuffers(1, &b.id);
  buffers_.clear();
  // A context must not be current when it is destroyed.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(ctx(context_));
  alcCloseDevice(dev(device_));
}

void AudioDevice::setListener(Vec3 position, Quat rotation) {
  ALfloat p[3];
  toAl(position, p);
  alListenerfv(AL_POSITION, p);
  const Vec3 fwd = rotation * Vec3(0.0f, 0.0f, 1.0f);
  const Vec3 up = rotation * Vec3(0.0f, 1.0f, 0.0f);
  ALfloat f[3], u[3];
  toAl(fwd, f);
  toAl(up, u);
  // OpenAL expects the forward vector first, then up; an unrotated listener gives (0, 0, -1, 0, 1,
  // 0).
  const ALfloat orient[6] = {f[0], f[1], f[2], u[0], u[1], u[2]};
  alListenerfv(AL_ORIENTATION, orient);
}

void AudioDevice::setGain(float gain) { alListenerf(AL_GAIN, std::clamp(gain, 0.0f, 1.0f)); }

unsigned AudioDevice::bufferFor(const ClipRef& clip) {
  // The raw pointer is a sound key because the map entry also holds a ClipRef: the clip cannot die
  // and have its address reused while its buffer exists.
  auto it = buffers_.find(clip.get());
  if (it != buffers_.end()) return it->second.id;
  ALuint id = 0;
  alGenBuffers(1, &id);
  std::vector<std::int16_t> pcm(clip->frames() * static_cast<std::size_t>(clip->channels));
  const std::vector<float>& samples = clip->samples.get();
  // Clamping comes before scaling so that loud samples saturate instead of wrapping: 1.0 and 1.5
  // both give 32767, and -1.0 gives -32767.
  for (std::size_t i = 0; i < pcm.size(); ++i)
    pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
  const ALenum format = clip->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
  alBufferData(id, format, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)), clip->sampleRate);
  if (alGetError() != AL_NO_ERROR) log::warnOnce("audio.buffer:" + clip->name, "cannot upload sound clip \"" + clip->name + "\"");
  buffers_[clip.get()] = Buffer{id, clip};
  // OpenAL keeps its own 16-bit copy: a synthesised clip's float samples (the bulk of a
  // music loop's memory) are freed; they would be rendered again only for a new upload.
  clip->samples.dropRendered();
  return id;
}

void AudioDevice::releaseUnusedBuffers() {
  for (auto it = buffers_.begin(); it != buffers_.end();) {
    // A buffer still attached to a source cannot be deleted, so it waits for a later pass.
    const bool bound = std::any_of(sources_.begin(), sources_.end(),
                                   [&](const auto& kv) { return kv.second.clip == it->first; });
    // A use count of 1 means that this map holds the last reference, so nobody can ask for the
    // clip again.
    if (!bound && it->second.clip.use_count() == 1) {
      alDeleteBuffers(1, &it->second.id);
      it = buffers_.erase(it);
    } else {
      ++it;
    }
  }
}

void AudioDevice::sync(const std::vector<Voice>& voices) {
  alcMakeContextCurrent(ctx(context_));
  // Mark and sweep: voices handled below set the flag again, and sources left unmarked are deleted
  // at the end.
  for (auto& [key, s] : sources_) s.seen = false;
  for (const Voice& v : voices) {
    if (!v.clip || v.clip->channels < 1 || v.clip->channels > 2 || v.clip->frames() == 0) continue;
    // A clip heard for the first time is synthesised on a worker thread, never in the
    // frame; its voice starts once it is ready, at the model's play position then.
    if (!v.clip->samples.ready() && buffers_.find(v.clip.get()) == buffers_.end()) {
      v.clip->samples.prepareInBackground();
      // Skipping leaves the seen flag false, so a source of this key that still plays an earlier
      // clip is deleted below.
      continue;
    }
    auto [it, fresh] = sources_.try_emplace(v.key);
    Source& s = it->second;
    s.seen = true;
    if (fresh) {
      alGenSources(1, &s.id);
      // Full volume within a few metres (an arena is about 20 m across), then a gentle fall-off.
      alSourcef(s.id, AL_REFERENCE_DISTANCE, 5.0f);
      alSourcef(s.id, AL_MAX_DISTANCE, 100.0f);
      // Unsigned wrap-around is fine here: a one-shot's generation 0 becomes the largest unsigned
      // value, which still differs from 0.
      s.generation = v.generation - 1;  // forces the start below
    }
    // Gain, pitch, looping and placement are sent on each sync, because the model can change them
    // without raising the generation.
    alSourcef(s.id, AL_GAIN, v.volume);
    // OpenAL takes no pitch of 0; the model then holds the position, so the device pauses.
    const bool held = v.paused || v.pitch <= 0.0f;
    alSourcef(s.id, AL_PITCH, std::max(v.pitch, 0.01f));
    alSourcei(s.id, AL_LOOPING, v.loop ? AL_TRUE : AL_FALSE);
    if (v.spatial) {
      ALfloat p[3];
      toAl(v.position, p);
      alSourcei(s.id, AL_SOURCE_RELATIVE, AL_FALSE);
      alSourcefv(s.id, AL_POSITION, p);
    } else {
      // Position zero relative to the listener puts the sound at the listener, so distance does
      // not weaken it.
      alSourcei(s.id, AL_SOURCE_RELATIVE, AL_TRUE);
      alSource3f(s.id, AL_POSITION, 0.0f, 0.0f, 0.0f);
    }
    // A new generation or clip means restart and seek; otherwise the source runs on by itself and
    // is not pulled to the model's time each frame.
    if (s.generation != v.generation || s.clip != v.clip.get()) {
      alSourceStop(s.id);
      if (s.clip != v.clip.get()) {
        // OpenAL accepts a new buffer only on a source that is not playing or paused, hence the
        // stop above.
        alSourcei(s.id, AL_BUFFER, static_cast<ALint>(bufferFor(v.clip)));
        s.clip = v.clip.get();
      }
      // The offset is kept until the source plays, so a voice that begins held starts from the
      // right position when it is released.
      alSourcef(s.id, AL_SEC_OFFSET, static_cast<ALfloat>(v.time));
      if (held) alSourcePause(s.id);
      else alSourcePlay(s.id);
      s.generation = v.generation;
      s.paused = held;
    } else if (held != s.paused) {
      if (held) alSourcePause(s.id);
      else alSourcePlay(s.id);
      s.paused = held;
    }
  }
  for (auto it = sources_.begin(); it != sources_.end();) {
    if (!it->second.seen) {
      alSourceStop(it->second.id);
      alDeleteSources(1, &it->second.id);
      it = sources_.erase(it);
    } else {
      ++it;
    }
  }
  // Runs after the sweep so that clips of sources just deleted no longer count as bound; at 60
  // syncs a second this is every two seconds.
  if (++syncs_ % 120 == 0) releaseUnusedBuffers();
  if (ALenum e = alGetError(); e != AL_NO_ERROR)
    log::warnOnce("audio.alError", "OpenAL reported error " + std::to_string(e) + " while rendering sound");
}

}  // namespace engine
