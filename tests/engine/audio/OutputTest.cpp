// What the model hands an output each frame, seen through a recording output: the
// voices and their settings, gain and listener, and the headless fallback when no
// output opens. No device is involved (the OpenAL output is DeviceTest's).

#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundOutput.h"
#include "tests/testkit/TestRuntime.h"

namespace {

using engine::SoundOutput;
using engine::SoundSource;

/// Keeps what it was told last.
struct Recorder {
  // Replaced whole on each sync, so a reference to an element is good only until the next frame.
  std::vector<SoundOutput::Voice> voices;
  int syncs = 0;
  // Starts at a value the tests never set, so a match proves the output was told. The listener
  // below starts at -1 for the same reason.
  float gain = -1.0f;
  engine::Vec3 listener{-1.0f};
};

// Writes into a Recorder kept outside it, because the service holds the output itself. What was
// recorded can still be read once the output is closed.
class RecordingOutput final : public SoundOutput {
 public:
  explicit RecordingOutput(Recorder& r) : r_(r) {}
  const std::string& name() const override { return name_; }
  void setListener(engine::Vec3 position, engine::Quat) override { r_.listener = position; }
  void setGain(float gain) override { r_.gain = gain; }
  void sync(const std::vector<Voice>& voices) override {
    r_.voices = voices;
    ++r_.syncs;
  }

 private:
  Recorder& r_;
  std::string name_ = "recorder";
};

class OutputTest : public testkit::RuntimeTest {
 protected:
  // Each call of the opener makes a new output, but they all write to the same rec_. It ignores
  // the device name and the error text, as it cannot fail.
  engine::SoundOutputOpener opener() {
    return [this](const std::string&, std::string&) { return std::make_unique<RecordingOutput>(rec_); };
  }
  Recorder rec_;
  engine::ClipRef clip_ = engine::makeClip("hum", std::vector<float>(44100, 0.0f));
};

// Follows two voices, a looping source and a one-shot, through play, replay, pause, stop and
// close. Nearly every change needs a frame before it can be checked, since voices reach the output
// only through sync.
TEST_F(OutputTest, EverySoundingVoiceReachesTheOutputAsTheModelHasIt) {
  auto& audio = engine::audio(rt());
  // Set before the output opens and with no frame run in between, so the gain checked below can
  // only come from opening.
  audio.setMasterVolume(0.25f);
  ASSERT_TRUE(audio.useDevice(opener()));
  EXPECT_TRUE(audio.useDevice(opener())) << "a second call keeps the open output";
  EXPECT_EQ(rec_.gain, 0.25f) << "an output opens with the current gain";

  auto& obj = rt().createObject("Speaker");
  obj.transform().setPosition({2, 0, 0});
  auto& music = obj.add<SoundSource>(clip_, 0.5f, /*loop=*/true);
  music.setPitch(1.5f);
  music.play();
  engine::playClipAt(clip_, {0, 0, 7}, 0.75f);
  frames(1);
  ASSERT_EQ(rec_.voices.size(), 2u);
  const SoundOutput::Voice& m = rec_.voices[0];
  EXPECT_EQ(m.clip, clip_);
  EXPECT_EQ(m.volume, 0.5f);
  EXPECT_EQ(m.pitch, 1.5f);
  EXPECT_TRUE(m.loop);
  EXPECT_FALSE(m.spatial);
  EXPECT_EQ(m.position, engine::Vec3(2, 0, 0));
  // Read after the frame, so the voice must carry the time the model has once that frame is done.
  EXPECT_DOUBLE_EQ(m.time, music.time());
  const SoundOutput::Voice& shot = rec_.voices[1];
  EXPECT_TRUE(shot.spatial) << "a one-shot sounds at its place";
  EXPECT_EQ(shot.position, engine::Vec3(0, 0, 7));
  EXPECT_EQ(shot.volume, 0.75f);
  EXPECT_NE(shot.key, m.key);

  // Same key while the voice lives; a new generation when it is played again.
  const auto key = m.key;
  // Key and generation are copied because m refers into rec_.voices, which the next frame
  // overwrites.
  const auto generation = m.generation;
  frames(1);
  EXPECT_EQ(rec_.voices[0].key, key);
  EXPECT_EQ(rec_.voices[0].generation, generation);
  // Playing a source that already sounds restarts it: the key still names the same voice, and the
  // changed generation is what tells an output to begin again.
  music.play();
  frames(1);
  EXPECT_EQ(rec_.voices[0].key, key);
  EXPECT_NE(rec_.voices[0].generation, generation);

  music.pause();
  frames(1);
  EXPECT_TRUE(rec_.voices[0].paused) << "a paused voice stays listed, held";

  music.stop();
  // Needed for an empty list: the one-second one-shot is only a few frames in and would still be
  // sounding.
  engine::audio(rt()).stopOneShots();
  frames(1);
  EXPECT_TRUE(rec_.voices.empty());

  // The listener is passed on at once; no frame runs before the check.
  audio.setListener({1, 2, 3}, engine::Quat(1, 0, 0, 0));
  EXPECT_EQ(rec_.listener, engine::Vec3(1, 2, 3));
  const int syncs = rec_.syncs;
  audio.closeDevice();
  frames(2);
  EXPECT_EQ(rec_.syncs, syncs) << "a closed output is told nothing more";
  EXPECT_FALSE(audio.deviceOpen());
}

TEST_F(OutputTest, NoOutputOrOneThatFailsLeavesTheModelHeadlessWithOneWarning) {
  struct Case {
    const char* what;
    engine::SoundOutputOpener open;
  };
  // An empty opener and one that returns null must end the same way: useDevice is false and there
  // is no device.
  const Case cases[] = {
      {"no opener", {}},
      {"opener fails", [](const std::string& name, std::string& error) -> std::unique_ptr<SoundOutput> {
         error = "no sound device \"" + name + "\"";
         return nullptr;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own runtime and log capture, so the single warning is counted afresh. The
    // service is fetched after this for the same reason.
    restart(1);
    engine::log::Capture log;
    auto& audio = engine::audio(rt());
    EXPECT_FALSE(audio.useDevice(c.open, "Speakers"));
    // Fails again, but must not add a second warning.
    EXPECT_FALSE(audio.useDevice(c.open, "Speakers"));
    EXPECT_FALSE(audio.deviceOpen());
    EXPECT_EQ(audio.device(), nullptr);
    EXPECT_EQ(log.count(engine::log::Level::Warning), 1);
    EXPECT_TRUE(log.contains("headless"));

    auto& s = rt().createObject("Speaker").add<SoundSource>(clip_);
    s.play();
    advance(0.5);
    EXPECT_TRUE(s.isPlaying()) << "the model runs on without an output";
  }
}

}  // namespace
