// Clips made from a recipe: the length is known at once, the samples are rendered on
// first read and only once, the headless model never renders them, and the OpenAL output
// renders them off the frame and starts the voice once they are ready.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/OpenAlOutput.h"
#include "engine/audio/Synth.h"
#include "engine/audio/detail/AudioDevice.h"
#include "tests/testkit/TestRuntime.h"

namespace {

using engine::SoundSource;
namespace synth = engine::synth;

/// A deferred clip of `frames` frames at 1000 Hz whose recipe counts its runs.
engine::ClipRef countedClip(const char* name, std::size_t frames, std::atomic<int>& renders, std::size_t makes = 0) {
  return engine::makeDeferredClip(
      name, frames,
      [&renders, frames, makes] {
        ++renders;
        return std::vector<float>(makes ? makes : frames, 0.25f);
      },
      1000, 1);
}

TEST(DeferredClipTest, LengthIsKnownAtOnceAndSamplesRenderOnceOnFirstRead) {
  std::atomic<int> renders = 0;
  const engine::ClipRef clip = countedClip("later", 1500, renders);
  EXPECT_DOUBLE_EQ(clip->lengthSeconds(), 1.5);
  EXPECT_EQ(clip->frames(), 1500u);
  EXPECT_FALSE(clip->samples.ready());
  EXPECT_EQ(renders, 0);

  // Many readers at once: one render, and every reader sees all of it.
  std::vector<std::thread> readers;
  std::atomic<int> complete = 0;
  for (int k = 0; k < 4; ++k)
    readers.emplace_back([&] {
      if (clip->samples.get().size() == 1500 && clip->samples[1499] == 0.25f) ++complete;
    });
  for (auto& t : readers) t.join();
  EXPECT_EQ(complete, 4);
  EXPECT_EQ(renders, 1);
  EXPECT_TRUE(clip->samples.ready());

  // Dropped after a device took its copy: a later read renders again, the same samples.
  clip->samples.dropRendered();
  EXPECT_FALSE(clip->samples.ready());
  EXPECT_EQ(clip->frames(), 1500u);
  EXPECT_EQ(clip->samples.back(), 0.25f);
  EXPECT_EQ(renders, 2);

  // Rendering ahead on a worker: a read waits for that render instead of starting another.
  std::atomic<int> aheadRenders = 0;
  const engine::ClipRef ahead = countedClip("ahead", 800, aheadRenders);
  ahead->samples.prepareInBackground();
  ahead->samples.prepareInBackground();
  EXPECT_EQ(ahead->samples.size(), 800u);
  EXPECT_EQ(ahead->samples.get().size(), 800u);
  EXPECT_EQ(aheadRenders, 1);
}

TEST(DeferredClipTest, ARecipeThatBreaksItsLengthKeepsThePromisedOneAndIsReported) {
  engine::log::Capture log;
  std::atomic<int> renders = 0;
  const engine::ClipRef shortClip = countedClip("short", 1000, renders, 600);
  EXPECT_EQ(shortClip->samples.get().size(), 1000u);  // padded with silence
  EXPECT_EQ(shortClip->samples[999], 0.0f);
  const engine::ClipRef longClip = countedClip("long", 1000, renders, 1400);
  EXPECT_EQ(longClip->samples.get().size(), 1000u);  // cut
  EXPECT_EQ(log.count(engine::log::Level::Error), 2);
  EXPECT_TRUE(log.contains("\"short\"")) << log.text();
  EXPECT_TRUE(log.contains("made 1400 samples")) << log.text();
}

TEST(DeferredClipTest, ADeferredLoopIsTheRenderedLoop) {
  synth::Song song;
  song.name = "deferred";
  song.bpm = 150.0f;
  synth::Track lead;
  lead.instrument.envelope = {0.01f, 0.05f, 0.6f, 0.3f};  // tails ring past the loop end
  lead.patterns = {synth::Pattern::parse("C5 - E5 . G5 - - . C6 . G5 . E5 - - -")};
  synth::Track drums;
  drums.instrument.wave = synth::Wave::Noise;
  drums.instrument.envelope = {0.001f, 0.05f, 0.0f, 0.02f};
  drums.patterns = {synth::Pattern::parse("X . x . X . x x")};
  song.tracks = {lead, drums};
  struct Case {
    int loopStart, loopEnd, rate;
  };
  for (const Case c : {Case{0, -1, 44100}, Case{4, 12, 44100}, Case{3, 13, 22050}}) {
    SCOPED_TRACE(c.loopStart);
    song.loopStart = c.loopStart;
    song.loopEnd = c.loopEnd;
    const engine::ClipRef eager = synth::renderLoop(song, c.rate);
    const engine::ClipRef later = synth::deferLoop(song, c.rate);
    EXPECT_EQ(later->frames(), eager->frames());
    EXPECT_EQ(later->sampleRate, eager->sampleRate);
    EXPECT_FALSE(later->samples.ready());
    EXPECT_EQ(later->samples.get(), eager->samples.get());
  }
}

class DeferredClipRunTest : public testkit::RuntimeTest {};

TEST_F(DeferredClipRunTest, TheHeadlessModelPlaysDeferredClipsWithoutRenderingThem) {
  std::atomic<int> renders = 0;
  auto& obj = rt().createObject("Speaker");
  auto& once = obj.add<SoundSource>(countedClip("once", 500, renders), 1.0f, false);
  auto& looped = obj.add<SoundSource>(countedClip("looped", 300, renders), 1.0f, true);
  once.play();
  looped.play();
  engine::audio(rt()).playOneShot(countedClip("shot", 200, renders), {1, 0, 0});
  advance(0.4);
  EXPECT_EQ(engine::audio(rt()).playingClips(), (std::vector<std::string>{"once", "looped"}));
  advance(0.2);  // the half-second clip has ended on its promised length
  EXPECT_FALSE(once.isPlaying());
  EXPECT_TRUE(looped.isPlaying());
  EXPECT_EQ(renders, 0);
}

TEST_F(DeferredClipRunTest, TheDeviceRendersOffTheFrameAndStartsTheVoiceOnceReady) {
  auto& audio = engine::audio(rt());
  ASSERT_TRUE(audio.useDevice(engine::openOpenAlDevice)) << "the null driver should always open";
  const auto& device = dynamic_cast<const engine::AudioDevice&>(*audio.device());
  std::atomic<int> renders = 0;
  const engine::ClipRef clip = countedClip("music", 4000, renders);
  auto& music = rt().createObject("Speaker").add<SoundSource>(clip, 1.0f, true);
  music.play();
  frames(1);
  // The samples are wanted now: rendering runs on a worker and the voice waits for it.
  (void)clip->samples.get();  // waits for that render (it finishes the test's way)
  frames(1);
  EXPECT_EQ(device.sourceCount(), 1);
  EXPECT_EQ(device.bufferCount(), 1);
  EXPECT_EQ(renders, 1);
  // The device holds its own copy; the float samples are freed and not rendered again.
  EXPECT_FALSE(clip->samples.ready());
  frames(10);
  EXPECT_EQ(renders, 1);
  EXPECT_TRUE(music.isPlaying());
}

}  // namespace
