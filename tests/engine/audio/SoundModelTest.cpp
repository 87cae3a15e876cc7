// The headless play model: sources and one-shots advance with game time, so
// isPlaying ends with the clip, loops wrap, and the service lists what plays.

#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundDump.h"
#include "engine/audio/SoundSource.h"
#include "engine/headless/StateDump.h"
#include "tests/testkit/TestRuntime.h"

namespace {

using engine::ClipRef;
using engine::SoundSource;

// A clip whose only meaningful property is its length: the sample count is seconds times rate, cut
// to a whole number, so 0.5 s at 44100 gives 22050 samples.
ClipRef silence(const std::string& name, double seconds, int rate = 44100) {
  return engine::makeClip(name, std::vector<float>(static_cast<std::size_t>(seconds * rate), 0.0f), rate);
}

class SoundModelTest : public testkit::RuntimeTest {
 protected:
  // Makes a new object for each call. The clip may be null, which the missing-clip test relies on.
  SoundSource& source(ClipRef clip, const std::string& name = "Speaker") {
    auto& obj = rt().createObject(name);
    return obj.add<SoundSource>(std::move(clip));
  }
  ClipRef second_ = silence("one-second", 1.0);
};

// Clip time runs at game time times pitch, so a one-second clip lasts 1 / pitch seconds. At pitch
// 2 it stands at 58/60 after 29 frames and reaches its end on the 30th; at pitch 0.5 that takes
// 120 frames.
TEST_F(SoundModelTest, NonLoopingClipStopsAtItsEndScaledByPitch) {
  struct Case {
    float pitch;
    double stillPlayingAt;  // seconds after play
    double stoppedBy;
  };
  const Case cases[] = {{1.0f, 59.0 / 60.0, 1.0}, {2.0f, 29.0 / 60.0, 0.5}, {0.5f, 119.0 / 60.0, 2.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pitch);
    restart(1);
    SoundSource& s = source(second_);
    s.setPitch(c.pitch);
    s.play();
    advance(c.stillPlayingAt);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), c.stillPlayingAt * c.pitch, 1e-6);
    advance(c.stoppedBy - c.stillPlayingAt);
    EXPECT_FALSE(s.isPlaying());
    // Reaching the end also rewinds, so time reads 0 and not the clip's length.
    EXPECT_EQ(s.time(), 0.0);
  }
}

// 1.5 s into a one-second loop is one wrap plus 0.5 s, and playCount counts the pass under way,
// hence 2. Turning the loop off lets that pass run out: 0.95 s still plays, 1.0 s stops.
TEST_F(SoundModelTest, LoopWrapsAndLoopOffFinishesTheCurrentPass) {
  SoundSource& s = source(second_);
  s.setLoop(true);
  s.play();
  advance(1.5);
  ASSERT_TRUE(s.isPlaying());
  EXPECT_NEAR(s.time(), 0.5, 1e-6);
  EXPECT_EQ(s.playCount(), 2);

  s.setLoop(false);  // half of the second pass left
  advance(0.45);
  EXPECT_TRUE(s.isPlaying());
  advance(0.05);
  EXPECT_FALSE(s.isPlaying());
  advance(1.0);
  EXPECT_FALSE(s.isPlaying());
}

// The clip lasts one second, so each step shows which position the source kept. Without the
// restart at 0.5 s, the next 0.75 s would have run past the end.
TEST_F(SoundModelTest, PlayRestartsStopRewindsPauseHolds) {
  SoundSource& s = source(second_);
  s.play();
  advance(0.5);
  s.play();  // from the top again
  EXPECT_EQ(s.time(), 0.0);
  advance(0.75);
  EXPECT_TRUE(s.isPlaying());

  s.pause();
  EXPECT_FALSE(s.isPlaying());
  // Twice the clip's length goes by while paused and the position stays at 0.75 s, which leaves
  // exactly 0.25 s to play after unPause.
  advance(2.0);
  EXPECT_NEAR(s.time(), 0.75, 1e-6);
  s.unPause();
  advance(0.25);
  EXPECT_FALSE(s.isPlaying());

  s.play();
  s.stop();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(s.time(), 0.0);
}

// Setting the clip it already has leaves the source playing; a different clip stops it, and it
// stays stopped until play is called.
TEST_F(SoundModelTest, ChangingTheClipOfAPlayingSourceStopsIt) {
  SoundSource& s = source(second_);
  s.play();
  advance(0.25);
  s.setClip(second_);  // same clip: no change
  EXPECT_TRUE(s.isPlaying());
  s.setClip(silence("other", 2.0));
  EXPECT_FALSE(s.isPlaying());
  s.play();
  // Past the old clip's one second but within the new clip's two, so the new length must be in
  // use.
  advance(1.5);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_EQ(s.clip()->name, "other");
  EXPECT_FLOAT_EQ(s.clip()->length(), 2.0f);
}

// Of two sources on one object, only the one with playOnAwake starts with the scene. Deactivating
// the object stops it, and activating it again counts as a new awake, so it starts without a call
// to play.
TEST_F(SoundModelTest, PlayOnAwakeInASceneAndDeactivationStops) {
  loadScene("s", [this](engine::Runtime& r) {
    auto& o = r.createObject("Music");
    o.add<SoundSource>(second_, 0.5f, true, /*playOnAwake=*/true);
    o.add<SoundSource>(silence("later", 1.0));
  });
  engine::SceneObject* o = rt().find("Music");
  ASSERT_NE(o, nullptr);
  auto sources = o->getAll<SoundSource>();
  ASSERT_EQ(sources.size(), 2u);
  EXPECT_TRUE(sources[0]->isPlaying());
  EXPECT_FALSE(sources[1]->isPlaying());
  EXPECT_FLOAT_EQ(sources[0]->volume(), 0.5f);

  o->setActive(false);
  EXPECT_FALSE(sources[0]->isPlaying());
  sources[1]->play();  // inactive: nothing plays
  EXPECT_FALSE(sources[1]->isPlaying());
  o->setActive(true);  // awake again
  EXPECT_TRUE(sources[0]->isPlaying());
}

// Sources come first in the order they were made, then one-shots. B is played before A here so
// that the two orders differ.
TEST_F(SoundModelTest, ServiceListsPlayingSourcesThenOneShots) {
  SoundSource& a = source(second_, "A");
  SoundSource& b = source(silence("long", 3.0), "B");
  b.setLoop(true);
  b.play();
  a.play();
  engine::playClipAt(silence("boom", 0.5), {1, 2, 3}, 0.7f);
  frames(1);

  auto& audio = engine::audio(rt());
  auto playing = audio.playing();
  ASSERT_EQ(playing.size(), 3u);
  EXPECT_EQ(playing[0].object, "A");  // registration order, not play order
  EXPECT_EQ(playing[1].clip, "long");
  EXPECT_TRUE(playing[1].loop);
  EXPECT_EQ(playing[2].clip, "boom");
  EXPECT_TRUE(playing[2].oneShot);
  EXPECT_FLOAT_EQ(playing[2].volume, 0.7f);

  // One frame has already run, so this brings the total to the one-shot's 0.5 s. A is then halfway
  // through its second and B is looping.
  advance(0.5 - 1.0 / 60.0);  // the one-shot ends after its length
  EXPECT_EQ(audio.playingClips(), (std::vector<std::string>{"one-second", "long"}));
  EXPECT_FALSE(audio.isClipPlaying("boom"));

  // The sections are not tied to a runtime, so they are cleared before, to have the sound section
  // alone in the dump, and after, to leave none behind for other tests.
  engine::clearStateSections();
  engine::addSoundStateSection();
  const auto dump = engine::dumpState(rt());
  engine::clearStateSections();
  ASSERT_EQ(dump["state"]["sound"].size(), 2u);
  EXPECT_EQ(dump["state"]["sound"][1]["clip"], "long");
  EXPECT_EQ(dump["state"]["sound"][1]["object"], "B");
}

// The looping source belongs to an object of the first scene and goes with it; the one-shot has no
// object and plays on through the load.
TEST_F(SoundModelTest, OneShotsOutliveSceneLoadsAndRemovedSourcesDropOut) {
  rt().scenes().add("next", [](engine::Runtime&) {});
  loadScene("first", [this](engine::Runtime& r) {
    r.createObject("Speaker").add<SoundSource>(second_, 1.0f, true, true);
  });
  engine::playClipAt(silence("boom", 1.0), {0, 0, 0});
  auto& audio = engine::audio(rt());
  EXPECT_EQ(audio.playing().size(), 2u);
  rt().loadSceneNow("next");
  frames(1);
  EXPECT_EQ(audio.playingClips(), (std::vector<std::string>{"boom"}));
}

// Two warnings in all: one for the source, however often it is played, and one for the one-shot.
// The source's warning names its object, so the missing clip can be traced.
TEST_F(SoundModelTest, MissingClipsWarnOnceAndPlayNothing) {
  engine::log::Capture log;
  SoundSource& s = source(nullptr, "Mute");
  s.play();
  s.play();
  EXPECT_FALSE(s.isPlaying());
  engine::playClipAt(nullptr, {0, 0, 0});
  frames(1);
  EXPECT_EQ(log.count(engine::log::Level::Warning), 2);
  EXPECT_TRUE(log.contains("Mute"));
  EXPECT_TRUE(engine::audio(rt()).playing().empty());
}

}  // namespace
