// The OpenAL Soft backend, run on its null driver (ALSOFT_DRIVERS=null): it
// renders what the model says without changing the model, and a device that
// cannot open leaves the game on the headless model with one message.

#include <gtest/gtest.h>

#include "engine/audio/detail/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/OpenAlOutput.h"
#include "engine/audio/Synth.h"
#include "tests/testkit/TestRuntime.h"

namespace {

using engine::SoundSource;

class DeviceTest : public testkit::RuntimeTest {
 protected:
  static engine::ClipRef oneSecondBeep() {
    auto samples = engine::synth::renderNote({}, 440.0, 0.9);
    samples.resize(44100, 0.0f);
    return engine::makeClip("beep", std::move(samples));
  }
  /// The OpenAL output the service opened, for its own counts.
  static const engine::AudioDevice& openAl(const engine::AudioSystem& audio) {
    return dynamic_cast<const engine::AudioDevice&>(*audio.device());
  }
  engine::ClipRef beep_ = oneSecondBeep();
};

TEST_F(DeviceTest, NullDeviceRendersSourcesAndOneShotsLikeTheModel) {
  auto& audio = engine::audio(rt());
  ASSERT_TRUE(audio.useDevice(engine::openOpenAlDevice)) << "the null driver should always open";
  ASSERT_NE(audio.device(), nullptr);
  int placed = 0;
  audio.setListenerProvider([&](engine::Runtime&, engine::Vec3& p, engine::Quat&) {
    p = {0, 1, -5};
    return ++placed > 0;
  });
  audio.setMasterVolume(0.8f);

  auto& obj = rt().createObject("Speaker");
  auto& music = obj.add<SoundSource>(beep_, 0.5f, /*loop=*/true);
  auto& blip = obj.add<SoundSource>(beep_);
  blip.setPitch(2.0f);
  blip.setSpatial(true);
  music.play();
  blip.play();
  engine::playClipAt(beep_, {3, 0, 0}, 0.5f);
  frames(1);
  EXPECT_EQ(openAl(audio).sourceCount(), 3);
  EXPECT_EQ(openAl(audio).bufferCount(), 1);  // one upload per clip
  EXPECT_EQ(placed, 1);

  music.pause();
  frames(1);
  music.unPause();
  music.setTime(0.25);
  advance(0.5);  // blip (pitch 2) has ended; the one-shot is near its end
  EXPECT_FALSE(blip.isPlaying());
  EXPECT_EQ(openAl(audio).sourceCount(), 2);
  advance(0.5);
  EXPECT_EQ(openAl(audio).sourceCount(), 1);  // only the looping music is left
  EXPECT_TRUE(music.isPlaying());

  music.setPitch(0.0f);  // OpenAL takes no pitch 0: held on the device, held in the model
  const double at = music.time();
  frames(3);
  EXPECT_EQ(music.time(), at);
  music.stop();
  frames(1);
  EXPECT_EQ(openAl(audio).sourceCount(), 0);

  audio.closeDevice();
  EXPECT_FALSE(audio.deviceOpen());
}

TEST_F(DeviceTest, DeviceThatCannotOpenFallsBackToTheModelAndSaysSoOnce) {
  engine::log::Capture log;
  auto& audio = engine::audio(rt());
  EXPECT_FALSE(audio.useDevice(engine::openOpenAlDevice, "no such sound device"));
  EXPECT_FALSE(audio.useDevice(engine::openOpenAlDevice, "no such sound device"));
  EXPECT_FALSE(audio.deviceOpen());
  EXPECT_EQ(log.count(engine::log::Level::Warning), 1);
  EXPECT_TRUE(log.contains("headless"));

  auto& s = rt().createObject("Speaker").add<SoundSource>(beep_);
  s.play();
  advance(59.0 / 60.0);
  EXPECT_TRUE(s.isPlaying());
  advance(1.0 / 60.0);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(DeviceTest, SourcesRemovedWithTheirSceneReleaseTheirDeviceSources) {
  auto& audio = engine::audio(rt());
  ASSERT_TRUE(audio.useDevice(engine::openOpenAlDevice));
  rt().scenes().add("empty", [](engine::Runtime&) {});
  loadScene("loud", [this](engine::Runtime& r) {
    for (int i = 0; i < 4; ++i) r.createObject("S" + std::to_string(i)).add<SoundSource>(beep_, 1.0f, true, true);
  });
  frames(1);
  EXPECT_EQ(openAl(audio).sourceCount(), 4);
  rt().loadSceneNow("empty");
  frames(1);
  EXPECT_EQ(openAl(audio).sourceCount(), 0);
}

}  // namespace
