/*
 * Keeps the play state of a sound source as plain numbers, with no device calls. play() starts the
 * clip and reports the source to the sound service, which then calls advance() with game time
 * until the clip ends or is stopped. Requested jumps such as play(), stop() and setTime() raise
 * generation_; the steady movement in advance() does not, even when a loop wraps.
 */
#include "engine/audio/SoundSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace engine {

SoundSource::SoundSource(ClipRef clip, float volume, bool loop, bool playOnAwake)
    : clip_(std::move(clip)), loop_(loop), playOnAwake_(playOnAwake) {
  setVolume(volume);
}

void SoundSource::setClip(ClipRef clip) {
  if (clip == clip_) return;
  if (playing_) stop();
  clip_ = std::move(clip);
  position_ = 0.0;
  ++generation_;
}

void SoundSource::setVolume(float volume) { volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f; }

void SoundSource::setPitch(float pitch) { pitch_ = std::isfinite(pitch) ? std::clamp(pitch, 0.0f, 3.0f) : 1.0f; }

void SoundSource::play() {
  if (!clip_) {
    log::warnOnce("SoundSource.noClip:" + object().name(),
                  "sound source on \"" + object().name() + "\" has no clip; nothing plays");
    return;
  }
  if (!created()) {  // still being built: play once it is live
    // onActivate() calls play() again and honours this request; a stop() before then cancels it.
    pendingPlay_ = true;
    return;
  }
  if (!isActiveAndEnabled()) return;
  pendingPlay_ = false;
  playing_ = true;
  paused_ = false;
  // A position set with setTime() before play() is lost here.
  position_ = 0.0;
  ++playCount_;
  ++generation_;
  audio(runtime()).started(*this);
}

void SoundSource::stop() {
  pendingPlay_ = false;
  // A silent source can still hold a position from setTime(), so only one already at zero skips
  // the rewind.
  if (!playing_ && position_ == 0.0) return;
  playing_ = false;
  paused_ = false;
  position_ = 0.0;
  ++generation_;
}

void SoundSource::pause() {
  if (playing_) paused_ = true;
}

void SoundSource::unPause() { paused_ = false; }

void SoundSource::setTime(double seconds) {
  const double len = clip_ ? clip_->lengthSeconds() : 0.0;
  position_ = std::isfinite(seconds) ? std::clamp(seconds, 0.0, len) : 0.0;
  ++generation_;
}

void SoundSource::advance(double dt) {
  if (!playing_ || paused_) return;
  const double len = clip_ ? clip_->lengthSeconds() : 0.0;
  if (len <= 0.0) {
    stop();
    return;
  }
  // Half a sample of slack: frame times summed in floating point land a hair short of
  // the exact end, and that last half sample is never heard.
  const double slack = 0.5 / clip_->sampleRate;
  position_ += dt * pitch_;
  if (position_ + slack < len) return;
  if (loop_) {
    // Keeps the overshoot so loops stay in time: in a 2 s clip, 2.05 becomes 0.05. A position just
    // short of 2 comes out slightly negative, hence the floor at zero.
    position_ = std::fmod(position_ + slack, len) - slack;
    if (position_ < 0.0) position_ = 0.0;
    ++playCount_;
  } else {
    playing_ = false;
    paused_ = false;
    position_ = 0.0;
  }
}

void SoundSource::onCreate() { audio(runtime()).track(*this); }

void SoundSource::onActivate() {
  if (playOnAwake_ || pendingPlay_) play();
}

void SoundSource::onDeactivate() { stop(); }

void playClipAt(ClipRef clip, Vec3 position, float volume) {
  Runtime* rt = Runtime::currentOrNull();
  if (!rt) {
    log::warnOnce("playClipAt.noRuntime", "playClipAt called with no runtime running; nothing plays");
    return;
  }
  audio(*rt).playOneShot(std::move(clip), position, volume);
}

}  // namespace engine
