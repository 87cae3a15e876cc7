// The sound board: binding by position, the music setting, the Christmas choice,
// one board across scene loads, fireworks, and a board with too few sources.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundSource.h"
#include "game/sound/AudioManager.h"
#include "game/state/CommonValues.h"
#include "tests/testkit/TestRuntime.h"

namespace {

using engine::SoundSource;
using game::sound::AudioManager;
using game::state::CommonValues;

// The board's source names in attachment order (clips are named after their cue).
const char* const kCues[AudioManager::kCueCount] = {
    "GameMenuMusic", "GameInfoDisapear", "GameMusic1",    "GameOver1",         "Damage1",
    "Hit1",          "GameMusic2",       "GameMusic2Christmas", "SetBomb2",    "ExplosionBomb2",
    "GameStart",     "GameInfoApear",    "SpinningWheel", "GameMusic3",        "GameMusic4",
    "SpinningWheelStop", "GameMenuMusic2", "VictoryMusic", "Firework1",        "Firework2",
    "Firework3"};

// A clip of `seconds` of quiet samples named `name`.
engine::ClipRef clip(const std::string& name, double seconds) {
  // At 1000 mono samples per second the sample count is the length in milliseconds, so 1.25 s
  // becomes 1250 samples and the clip's length comes out exact.
  return engine::makeClip(name, std::vector<float>(static_cast<size_t>(seconds * 1000), 0.01f), 1000, 1);
}

// CommonValues is static and shared by the whole test process, so it is reset both before and
// after each test; a music switch left on would silence the next test's music. The helpers am()
// and src() look the board up by name on each call and check nothing, so a board scene must be
// loaded first.
class AudioManagerTest : public testkit::RuntimeTest {
 protected:
  AudioManagerTest() {
    CommonValues::resetToDefaults();
    engine::log::resetOnce();
  }
  ~AudioManagerTest() override { CommonValues::resetToDefaults(); }

  /// A board object with the first `count` cue sources; each clip lasts 1 s, the die clip 1.25 s.
  static engine::SceneObject& board(engine::Runtime& rt, int count = AudioManager::kCueCount) {
    auto& o = rt.createObject("AudioManager");
    // Attachment order is the contract: source k has to be cue k, because the board binds by
    // position. Slot 3 is GameOver1, and its odd length of 1.25 s shows whether
    // returnSoundDieLength1 reads the right slot. Volume 0.7 is a value that no music start sets,
    // so an untouched source can be told from a changed one.
    for (int k = 0; k < count; ++k)
      o.add<SoundSource>(clip(kCues[k], k == 3 ? 1.25 : 1.0), 0.7f, false, false);
    AudioManager::addTo(o);
    return o;
  }
  void loadBoardScene(int count = AudioManager::kCueCount) {
    // The count is captured by value because the runtime keeps the builder and runs it again on a
    // later load of the same scene, after this call has returned.
    loadScene("Board", [count](engine::Runtime& rt) { board(rt, count); });
  }

  AudioManager& am() { return *rt().find("AudioManager")->get<AudioManager>(); }
  SoundSource& src(const char* cue) {
    // The cue is found through kCues and the attachment index, not through the board's own slots,
    // so a wrong binding in the board can't hide here. On a board built with fewer sources, ask
    // just for cues whose index is below that count. An unknown name throws and fails the test
    // with that name.
    for (int k = 0; k < AudioManager::kCueCount; ++k)
      if (std::string(kCues[k]) == cue) return *rt().find("AudioManager")->getAll<SoundSource>()[static_cast<size_t>(k)];
    throw std::runtime_error(cue);
  }
};

TEST_F(AudioManagerTest, EveryOperationDrivesItsOwnSource) {
  loadBoardScene();
  struct Case {
    const char* name;
    void (AudioManager::*op)();
    const char* cue;
    float volume;  // after the call; 0.7 is the scene's own
    bool loop;
  };
  // The first five rows are looping music whose start sets its own volume; the other rows must
  // leave volume and looping as the scene built them. playGameMusic2 takes an argument and so
  // can't share this member pointer type; it has its own test.
  const Case cases[] = {
      {"startGameMenuMusic", &AudioManager::startGameMenuMusic, "GameMenuMusic", 0.5f, true},
      {"startGameMenuMusic2", &AudioManager::startGameMenuMusic2, "GameMenuMusic2", 0.15f, true},
      {"playGameMusic1", &AudioManager::playGameMusic1, "GameMusic1", 0.4f, true},
      {"playGameMusic3", &AudioManager::playGameMusic3, "GameMusic3", 0.4f, true},
      {"playGameMusic4", &AudioManager::playGameMusic4, "GameMusic4", 0.2f, true},
      {"playMaskDisapear", &AudioManager::playMaskDisapear, "GameInfoDisapear", 0.7f, false},
      {"playGameInfoApear", &AudioManager::playGameInfoApear, "GameInfoApear", 0.7f, false},
      {"playSpinningWheel", &AudioManager::playSpinningWheel, "SpinningWheel", 0.7f, false},
      {"playSpinningWheelStop", &AudioManager::playSpinningWheelStop, "SpinningWheelStop", 0.7f, false},
      {"playGameStart", &AudioManager::playGameStart, "GameStart", 0.7f, false},
      {"playSoundDie1", &AudioManager::playSoundDie1, "GameOver1", 0.7f, false},
      {"playSoundHurt1", &AudioManager::playSoundHurt1, "Damage1", 0.7f, false},
      {"playHit1", &AudioManager::playHit1, "Hit1", 0.7f, false},
      {"playSetBomb", &AudioManager::playSetBomb, "SetBomb2", 0.7f, false},
      {"startVictoryMusic", &AudioManager::startVictoryMusic, "VictoryMusic", 0.7f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    (am().*c.op)();
    // One frame is 1/60 s, far less than the 1 s clips, so the sound just started can't have ended
    // yet.
    frames(1);
    // Comparing the whole list, not searching it, also proves that no other source was started.
    EXPECT_EQ(engine::audio(rt()).playingClips(), std::vector<std::string>{c.cue});
    EXPECT_FLOAT_EQ(src(c.cue).volume(), c.volume);
    EXPECT_EQ(src(c.cue).loop(), c.loop);
    // Without this stop the next row would find two clips in the list.
    src(c.cue).stop();
  }
  EXPECT_FLOAT_EQ(am().returnSoundDieLength1(), 1.25f);
  EXPECT_FALSE(src("ExplosionBomb2").isPlaying());  // held in its slot only
}

TEST_F(AudioManagerTest, StopsEndMusicAndSetLoopingAsEachOperationSays) {
  loadBoardScene();
  struct Case {
    const char* name;
    void (AudioManager::*start)();
    void (AudioManager::*stop)();
    const char* cue;
    bool loopAfterStop;
  };
  // Stopping the two menu pieces and the ball music also turns looping off, while the tank and
  // flyer music keep it on. Victory music never loops, so its false is simply the scene's value.
  const Case cases[] = {
      {"menu", &AudioManager::startGameMenuMusic, &AudioManager::stopGameMenuMusic, "GameMenuMusic", false},
      {"menu 2", &AudioManager::startGameMenuMusic2, &AudioManager::stopGameMenuMusic2, "GameMenuMusic2", false},
      {"ball", &AudioManager::playGameMusic1, &AudioManager::stopGameMusic1, "GameMusic1", false},
      {"tank", &AudioManager::playGameMusic3, &AudioManager::stopGameMusic3, "GameMusic3", true},
      {"flyer", &AudioManager::playGameMusic4, &AudioManager::stopGameMusic4, "GameMusic4", true},
      {"victory", &AudioManager::startVictoryMusic, &AudioManager::stopVictoryMusic, "VictoryMusic", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    (am().*c.start)();
    advance(2.5);  // the music loops past its 1 s clip
    // After 2.5 s a looping 1 s clip is in its third pass, while the victory clip ended at 1 s.
    EXPECT_EQ(src(c.cue).isPlaying(), std::string(c.name) != "victory");
    (am().*c.start)();
    (am().*c.stop)();
    // The repeated start above gives the stop a playing source in every row; the victory row would
    // otherwise pass on a source that had already run out.
    EXPECT_FALSE(src(c.cue).isPlaying());
    EXPECT_EQ(src(c.cue).loop(), c.loopAfterStop);
  }
}

TEST_F(AudioManagerTest, MusicSettingOffSilencesOnlyTheMusicStarts) {
  loadBoardScene();
  CommonValues::bMusicDeactive = true;
  am().startGameMenuMusic();
  am().startGameMenuMusic2();
  am().playGameMusic1();
  // Titles 0 and 3 take the ordinary and the Christmas path, so both have to respect the setting.
  for (int titel : {0, 3}) am().playGameMusic2(titel);
  am().playGameMusic3();
  am().playGameMusic4();
  frames(1);
  EXPECT_TRUE(engine::audio(rt()).playingClips().empty());
  // Volume and looping must be untouched too: with the setting on, a start leaves its source alone
  // instead of preparing it silently. The menu music would otherwise show 0.5 and a loop.
  for (const char* music : {"GameMenuMusic", "GameMenuMusic2", "GameMusic1", "GameMusic2", "GameMusic2Christmas",
                            "GameMusic3", "GameMusic4"}) {
    EXPECT_FLOAT_EQ(src(music).volume(), 0.7f) << music;
    EXPECT_FALSE(src(music).loop()) << music;
  }
  // Effects, the victory music and the fireworks ignore the setting.
  am().startVictoryMusic();
  am().playFirework();
  am().playGameStart();
  am().playSoundHurt1();
  frames(1);
  // Six is the victory music, three fireworks, the game start and the hurt sound.
  EXPECT_EQ(engine::audio(rt()).playingClips().size(), 6u);

  // A music started while the setting was on still reports and still stops.
  CommonValues::bMusicDeactive = false;
  am().startGameMenuMusic2();
  CommonValues::bMusicDeactive = true;
  // The wait goes past the 1 s clip, so the music can still be running just because it loops, and
  // the report has to come from the source and not from the setting.
  advance(1.5);
  EXPECT_TRUE(am().startGameMenuMusic2IsRunning());
  am().stopGameMenuMusic2();
  EXPECT_FALSE(am().startGameMenuMusic2IsRunning());
}

TEST_F(AudioManagerTest, ChristmasVariantOnlyForTitelThree) {
  loadBoardScene();
  struct Case {
    int titel;
    const char* plays;
    float volume;
  };
  // The neighbours 2 and 4 and the negative -3 show that the choice is an exact match with 3, not
  // a range or a magnitude.
  const Case cases[] = {{0, "GameMusic2", 0.25f}, {1, "GameMusic2", 0.25f}, {2, "GameMusic2", 0.25f},
                        {3, "GameMusic2Christmas", 0.4f}, {4, "GameMusic2", 0.25f}, {-3, "GameMusic2", 0.25f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.titel);
    am().playGameMusic2(c.titel);
    frames(1);
    EXPECT_EQ(engine::audio(rt()).playingClips(), std::vector<std::string>{c.plays});
    EXPECT_FLOAT_EQ(src(c.plays).volume(), c.volume);
    EXPECT_TRUE(src(c.plays).loop());
    am().stopGameMusic2();
    EXPECT_TRUE(engine::audio(rt()).playingClips().empty() || !src(c.plays).isPlaying());
    // stopGameMusic2 isn't told which variant was started, so both sources must be silent after
    // it.
    EXPECT_FALSE(src("GameMusic2").isPlaying());
    EXPECT_FALSE(src("GameMusic2Christmas").isPlaying());
    EXPECT_TRUE(src(c.plays).loop());  // looping is left as it was
  }
}

TEST_F(AudioManagerTest, OneBoardSurvivesSceneLoadsAndTheMusicCarriesOn) {
  // The menu builds its board; another component of the same scene looks it up on creation,
  // before the board in build order, as callers do.
  struct Finder : engine::Component {
    engine::Ref<AudioManager> found;
    void onCreate() override {
      if (engine::SceneObject* o = find("AudioManager")) found = o->get<AudioManager>();
    }
  };
  engine::Ref<Finder> finder;
  // The builder runs again on each load of the menu and points finder at that load's new
  // component. It captures finder by reference, so finder must outlive all the loads below.
  auto menu = [&finder](engine::Runtime& rt) {
    finder = &rt.createObject("Menu").add<Finder>();
    board(rt);
  };
  // A scene without a board of its own: the one found there can just be the board carried over
  // from the menu.
  rt().scenes().add("Other", [](engine::Runtime& rt) { rt.createObject("Floor"); });
  loadScene("Menu", menu);
  AudioManager* first = &am();
  EXPECT_TRUE(CommonValues::bCreateAudioManagerOnce);
  EXPECT_EQ(AudioManager::instance(), first);
  am().startGameMenuMusic();
  // Starting from 0.5 s makes a restart visible as a jump back to zero. Three loads with one frame
  // each move the position to about 0.55 s, well short of the 1 s wrap that would upset the
  // comparison below.
  advance(0.5);

  // The three steps are leaving the menu, coming back to it while the board already exists, and
  // reloading it on top of itself.
  for (const char* next : {"Other", "Menu", "Menu"}) {
    SCOPED_TRACE(next);
    const double before = src("GameMenuMusic").time();
    const int plays = src("GameMenuMusic").playCount();
    rt().loadScene(next);
    frames(1);
    EXPECT_EQ(&am(), first);
    // The other scene builds no Finder, so there is a fresh lookup to check just after a menu
    // load.
    if (std::string(next) == "Menu") {
      ASSERT_TRUE(finder);
      EXPECT_EQ(finder->found.get(), first);  // never the copy that is leaving
    }
    std::vector<AudioManager*> boards;
    // A rejected copy may still be listed in this frame with its removal mark, so marked objects
    // are left out of the count.
    for (engine::SceneObject* o : rt().objects())
      if (auto* b = o->get<AudioManager>(); b && !o->markedForRemoval()) boards.push_back(b);
    EXPECT_EQ(boards, std::vector<AudioManager*>{first});
    // No restart: the play position moved on by one frame, the play count is unchanged.
    EXPECT_TRUE(src("GameMenuMusic").isPlaying());
    EXPECT_EQ(src("GameMenuMusic").playCount(), plays);
    EXPECT_NEAR(src("GameMenuMusic").time(), before + 1.0 / 60.0, 1e-6);
  }
  // One more frame lets the marked copies leave the object list, so the count below can do without
  // the mark.
  frames(1);
  int named = 0;
  for (engine::SceneObject* o : rt().objects())
    if (o->get<AudioManager>()) ++named;
  EXPECT_EQ(named, 1);  // the copies are gone
}

TEST_F(AudioManagerTest, StopFireworkLetsTheCurrentPassEnd) {
  loadBoardScene();
  am().playFirework();
  for (const char* f : {"Firework1", "Firework2", "Firework3"}) EXPECT_TRUE(src(f).loop()) << f;
  advance(2.4);  // 1 s clips: already looped twice
  for (const char* f : {"Firework1", "Firework2", "Firework3"}) EXPECT_TRUE(src(f).isPlaying()) << f;
  // All three clips last 1 s and start together, so the position of the first stands for all.
  // After 2.4 s it is about 0.4, the next wait of about 0.55 s leads to 0.95, and the 0.2 s after
  // that cross the end.
  const double into = src("Firework1").time();
  am().stopFirework();
  advance(0.95 - into);  // still inside the current pass
  for (const char* f : {"Firework1", "Firework2", "Firework3"}) {
    EXPECT_TRUE(src(f).isPlaying()) << f;
    EXPECT_FALSE(src(f).loop()) << f;
  }
  advance(0.2);  // past its end: silent, no new pass
  for (const char* f : {"Firework1", "Firework2", "Firework3"}) EXPECT_FALSE(src(f).isPlaying()) << f;
  // A second playFirework starts all three again, looping.
  am().playFirework();
  // Longer than one pass, so still playing means that looping was switched on again after
  // stopFirework had cleared it.
  advance(1.5);
  for (const char* f : {"Firework1", "Firework2", "Firework3"}) {
    EXPECT_TRUE(src(f).isPlaying()) << f;
    EXPECT_TRUE(src(f).loop()) << f;
  }
}

TEST_F(AudioManagerTest, DieLengthWhetherPlayingOrNot) {
  loadBoardScene();
  EXPECT_FLOAT_EQ(am().returnSoundDieLength1(), 1.25f);
  am().playSoundDie1();
  advance(0.5);
  // Half a second in, 0.75 s remain, so the result is the full clip length and not the time left.
  EXPECT_FLOAT_EQ(am().returnSoundDieLength1(), 1.25f);
}

TEST_F(AudioManagerTest, FewerThanTwentyOneSourcesWarnOnceAndStaySilent) {
  // The capture has to exist before the scene loads, because the warning comes while the board is
  // being set up.
  engine::log::Capture log;
  loadBoardScene(5);  // GameMenuMusic … Damage1 only
  EXPECT_EQ(log.count(engine::log::Level::Warning), 1);
  EXPECT_TRUE(log.contains("AudioManager")) << log.text();
  EXPECT_TRUE(log.contains("5 sound sources")) << log.text();
  am().startGameMenuMusic();
  am().playSoundHurt1();
  // Cues without a source: nothing, and no crash.
  am().startGameMenuMusic2();
  am().playGameMusic2(3);
  am().playFirework();
  am().stopFirework();
  am().startVictoryMusic();
  EXPECT_FALSE(am().startGameMenuMusic2IsRunning());
  // GameOver1 is index 3 and so among the five sources present; its length is still known.
  EXPECT_EQ(am().returnSoundDieLength1(), 1.25f);
  frames(1);
  // The extra parentheses keep the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_EQ(engine::audio(rt()).playingClips(), (std::vector<std::string>{"GameMenuMusic", "Damage1"}));
  EXPECT_EQ(log.count(engine::log::Level::Warning), 1);
}

TEST_F(AudioManagerTest, ExplosionIsAOneShotAtThePosition) {
  loadBoardScene();
  am().playExplosion(clip("explosionSE", 0.5), {1, 2, 3});
  am().playExplosion(nullptr, {0, 0, 0});  // a missing clip: nothing
  frames(1);
  const auto playing = engine::audio(rt()).playing();
  // An assertion that ends the test, since the lines below index the first entry.
  ASSERT_EQ(playing.size(), 1u);
  EXPECT_TRUE(playing[0].oneShot);
  EXPECT_EQ(playing[0].clip, "explosionSE");
  // The 0.5 s clip has run out by now, and a finished one-shot leaves the playing list without a
  // stop call.
  advance(0.6);
  EXPECT_TRUE(engine::audio(rt()).playing().empty());
}

}  // namespace
