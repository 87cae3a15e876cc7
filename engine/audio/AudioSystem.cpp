/*
 * Keeps a model of the sounds in the scene that runs with or without a sound device. Components
 * and one-shots enter two separate lists, and each frame animate() moves their play positions on
 * and removes the one-shots that have ended. If a device is open, the frame ends by handing it the
 * complete set of voices, so the device follows the model and never drives it. Volume and listener
 * are stored here as well, which lets a device opened later start from the current values.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {
// Source voices use their creation index as key, one-shots their own counter with bit 63 set.
// Source 5 and one-shot 5 thus stay two voices, as long as both numbers remain below 2^63.
constexpr std::uint64_t kOneShotKey = std::uint64_t{1} << 63;
}

AudioSystem::AudioSystem() = default;
AudioSystem::~AudioSystem() = default;

AudioSystem& audio(Runtime& rt) {
  if (auto* s = rt.service<AudioSystem>()) return *s;
  return rt.addService(std::make_unique<AudioSystem>());
}

AudioSystem* audioIfAny(Runtime& rt) { return rt.service<AudioSystem>(); }

// With a device already open, this returns true and ignores the name passed; closeDevice() must
// come first to switch.
bool AudioSystem::useDevice(const SoundOutputOpener& open, const std::string& deviceName) {
  if (device_) return true;
  std::string error = "no sound output";
  if (open) device_ = open(deviceName, error);
  if (!device_) {
    log::warnOnce("audio.noDevice", "sound: " + error + "; running without sound (headless model)");
    return false;
  }
  log::info("sound: playing on \"" + device_->name() + "\"");
  device_->setGain(masterVolume_);
  device_->setListener(listenerPosition_, listenerRotation_);
  return true;
}

void AudioSystem::closeDevice() { device_.reset(); }

bool AudioSystem::deviceOpen() const { return device_ != nullptr; }

const SoundOutput* AudioSystem::device() const { return device_.get(); }

void AudioSystem::setMasterVolume(float volume) {
  // The finite test comes first because std::clamp would let NaN through. A non-finite master
  // volume becomes 1, whereas playOneShot turns one into 0.
  masterVolume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
  if (device_) device_->setGain(masterVolume_);
}

void AudioSystem::setListener(Vec3 position, Quat rotation) {
  listenerPosition_ = position;
  listenerRotation_ = rotation;
  if (device_) device_->setListener(position, rotation);
}

void AudioSystem::playOneShot(ClipRef clip, Vec3 position, float volume) {
  if (!clip) {
    log::warnOnce("audio.oneShotNoClip", "one-shot sound without a clip; nothing plays");
    return;
  }
  if (clip->lengthSeconds() <= 0.0) return;
  const float v = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
  oneShots_.push_back(OneShot{std::move(clip), position, v, 0.0, nextOneShotId_++});
}

void AudioSystem::stopOneShots() { oneShots_.clear(); }

void AudioSystem::dropGoneSources() {
  std::erase_if(sources_, [](const Ref<SoundSource>& r) { return !r; });
}

void AudioSystem::track(SoundSource& source) {
  dropGoneSources();
  for (const auto& r : sources_)
    if (r.get() == &source) return;
  sources_.emplace_back(source);
}

std::vector<PlayingSound> AudioSystem::playing() const {
  std::vector<PlayingSound> out;
  for (const auto& r : sources_) {
    // A const method cannot prune the list, so references to destroyed sources are skipped here.
    const SoundSource* s = r.get();
    if (!s || !s->isPlaying()) continue;
    out.push_back(PlayingSound{s->clip() ? s->clip()->name : "", s->object().name(), false, s->loop(),
                               s->volume(), s->pitch(), s->time()});
  }
  for (const auto& o : oneShots_) out.push_back(PlayingSound{o.clip->name, "", true, false, o.volume, 1.0f, o.time});
  return out;
}

std::vector<std::string> AudioSystem::playingClips() const {
  std::vector<std::string> out;
  for (auto& p : playing()) out.push_back(p.clip);
  return out;
}

bool AudioSystem::isClipPlaying(const std::string& clipName) const {
  for (auto& p : playing())
    if (p.clip == clipName) return true;
  return false;
}

void AudioSystem::started(SoundSource& source) {
  track(source);
  // The flag mirrors membership in sounding_: a source started twice is listed once and so
  // advances once per frame.
  if (source.sounding_) return;
  source.sounding_ = true;
  sounding_.emplace_back(source);
}

void AudioSystem::animate(Runtime& rt, double dt) {
  // Only playing sources move on (advance() leaves any other as it is).
  std::erase_if(sounding_, [](const Ref<SoundSource>& r) {
    SoundSource* s = r.get();
    if (s && s->playing_) return false;
    // Clearing the flag lets started() list the source again; otherwise a restarted source would
    // never advance.
    if (s) s->sounding_ = false;
    return true;
  });
  for (const auto& r : sounding_) r->advance(dt);
  for (auto& o : oneShots_) o.time += dt;
  // Half a sample of tolerance absorbs rounding in the summed steps: a 1 s clip at 48000 Hz ends
  // from about 0.99999 s.
  std::erase_if(oneShots_, [](const OneShot& o) { return o.time + 0.5 / o.clip->sampleRate >= o.clip->lengthSeconds(); });
  if (device_) {
    // Must precede syncDevice(), which dereferences every tracked source without a null test.
    dropGoneSources();
    syncDevice(rt);
  }
}

void AudioSystem::syncDevice(Runtime& rt) {
  if (listenerProvider_) {
    Vec3 p = listenerPosition_;
    Quat q = listenerRotation_;
    // If the provider returns false, the last listener stays in force.
    if (listenerProvider_(rt, p, q)) setListener(p, q);
  }
  std::vector<SoundOutput::Voice>& voices = voices_;
  voices.clear();
  for (const auto& r : sources_) {
    SoundSource* s = r.get();
    if (!s->playing_) continue;
    SoundOutput::Voice v;
    v.key = s->creationIndex();
    v.generation = s->generation_;
    v.clip = s->clip_;
    v.volume = s->volume_;
    v.pitch = s->pitch_;
    v.loop = s->loop_;
    v.paused = s->paused_;
    v.spatial = s->spatial_;
    v.position = s->transform().position();
    v.time = s->position_;
    voices.push_back(std::move(v));
  }
  for (const auto& o : oneShots_) {
    SoundOutput::Voice v;
    v.key = kOneShotKey | o.id;
    v.clip = o.clip;
    v.volume = o.volume;
    v.spatial = true;
    v.position = o.position;
    v.time = o.time;
    voices.push_back(std::move(v));
  }
  device_->sync(voices);
  voices.clear();  // lets go of the clips until the next frame
}

}  // namespace engine
