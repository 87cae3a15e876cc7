// The real sound board object of the scenes: its sources in cue order, clips that are
// music or short effects, rendered once per run.
//
// Set TORVA_SOUND_WAV_DIR to a folder to also write every clip there as a WAV file.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/look/Palette.h"
#include "content/look/Sounds.h"
#include "content/look/TankSounds.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundSource.h"
#include "game/sound/AudioManager.h"
#include "game/state/CommonValues.h"
#include "tests/testkit/TestRuntime.h"

namespace {

using content::look::Cue;
using game::state::CommonValues;

const char* const kCueNames[content::look::kCueCount] = {
    "GameMenuMusic", "GameInfoDisapear", "GameMusic1",    "GameOver1",         "Damage1",
    "Hit1",          "GameMusic2",       "GameMusic2Christmas", "SetBomb2",    "ExplosionBomb2",
    "GameStart",     "GameInfoApear",    "SpinningWheel", "GameMusic3",        "GameMusic4",
    "SpinningWheelStop", "GameMenuMusic2", "VictoryMusic", "Firework1",        "Firework2",
    "Firework3"};

// Tempo of each music loop; the loop must be 8 to 16 bars of 4 beats.
struct Music {
  Cue cue;
  double bpm;
};
const Music kMusic[] = {{Cue::GameMenuMusic, 112}, {Cue::GameMenuMusic2, 124}, {Cue::GameMusic1, 140},
                        {Cue::GameMusic2, 132},    {Cue::GameMusic2Christmas, 120}, {Cue::GameMusic3, 100},
                        {Cue::GameMusic4, 150},    {Cue::VictoryMusic, 96}};

double rms(const engine::SoundClip& c, size_t from, size_t to) {
  double sum = 0.0;
  for (size_t i = from; i < to; ++i) sum += static_cast<double>(c.samples[i]) * c.samples[i];
  return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0.0;
}

class SoundBoardContentTest : public testkit::RuntimeTest {
 protected:
  SoundBoardContentTest() { CommonValues::resetToDefaults(); }
  ~SoundBoardContentTest() override { CommonValues::resetToDefaults(); }
};

TEST_F(SoundBoardContentTest, TheBoardCarriesEveryCueInOrder) {
  loadScene("Menu", [](engine::Runtime& rt) { content::look::buildAudioManager(rt); });
  engine::SceneObject* o = rt().find("AudioManager");
  ASSERT_NE(o, nullptr);
  ASSERT_NE(o->get<game::sound::AudioManager>(), nullptr);
  const auto sources = o->getAll<engine::SoundSource>();
  ASSERT_EQ(sources.size(), 21u);
  for (int k = 0; k < 21; ++k) {
    SCOPED_TRACE(kCueNames[k]);
    ASSERT_TRUE(sources[static_cast<size_t>(k)]->clip());
    EXPECT_EQ(sources[static_cast<size_t>(k)]->clip()->name, kCueNames[k]);
    EXPECT_FALSE(sources[static_cast<size_t>(k)]->isPlaying());
  }
  auto& board = *o->get<game::sound::AudioManager>();
  EXPECT_FLOAT_EQ(board.returnSoundDieLength1(), content::look::cueClip(Cue::GameOver1)->length());
  EXPECT_GT(board.returnSoundDieLength1(), 0.5f);

  // Every cue plays from the board.
  board.startGameMenuMusic();
  board.playGameMusic2(3);
  board.playFirework();
  board.playSoundDie1();
  frames(1);
  EXPECT_EQ(engine::audio(rt()).playingClips().size(), 6u);

  // A reloaded scene builds a copy: the clips are shared, not rendered again.
  const engine::ClipRef menuMusic = sources[0]->clip();
  rt().loadScene("Menu");
  frames(2);
  EXPECT_EQ(rt().find("AudioManager"), o);
  EXPECT_EQ(content::look::cueClip(Cue::GameMenuMusic), menuMusic);
}

TEST_F(SoundBoardContentTest, MusicLoopsAreWholeBarsAndSeamless) {
  for (const Music& m : kMusic) {
    const engine::ClipRef c = content::look::cueClip(m.cue);
    SCOPED_TRACE(c->name);
    const double bar = 4.0 * 60.0 / m.bpm;
    const double bars = c->lengthSeconds() / bar;
    EXPECT_NEAR(bars, std::round(bars), 0.01);
    EXPECT_GE(std::round(bars), 8.0);
    EXPECT_LE(std::round(bars), 16.0);
    // Loud enough, never clipped.
    float peak = 0.0f;
    for (float s : c->samples) peak = std::max(peak, std::fabs(s));
    EXPECT_LE(peak, 1.0f);
    EXPECT_GT(rms(*c, 0, c->samples.size()), 0.08);
    // The join: the last sample leads into the first as any two neighbours do.
    const float jump = std::fabs(c->samples.front() - c->samples.back());
    double typical = 0.0;
    for (size_t i = 1; i < c->samples.size(); ++i) typical = std::max(typical, double(std::fabs(c->samples[i] - c->samples[i - 1])));
    EXPECT_LE(jump, typical);
    // Music moves: the loudness changes from beat to beat (notes and drum hits), it is no drone.
    const size_t beat = static_cast<size_t>(c->sampleRate * 60.0 / m.bpm / 4.0);
    double quiet = 1e9, loud = 0.0;
    for (size_t at = 0; at + beat <= c->samples.size(); at += beat) {
      const double r = rms(*c, at, at + beat);
      quiet = std::min(quiet, r);
      loud = std::max(loud, r);
    }
    EXPECT_GT(loud, 1.5 * quiet);
  }
  // Every piece is its own.
  for (size_t a = 0; a < std::size(kMusic); ++a)
    for (size_t b = a + 1; b < std::size(kMusic); ++b)
      EXPECT_NE(content::look::cueClip(kMusic[a].cue)->samples, content::look::cueClip(kMusic[b].cue)->samples);
}

TEST_F(SoundBoardContentTest, EffectsAreShortAndAudible) {
  struct Effect {
    Cue cue;
    double maxSeconds;
  };
  const Effect effects[] = {
      {Cue::GameInfoDisapear, 0.5}, {Cue::GameOver1, 1.5},  {Cue::Damage1, 0.4},       {Cue::Hit1, 0.3},
      {Cue::SetBomb2, 0.5},         {Cue::ExplosionBomb2, 1.3}, {Cue::GameStart, 1.0}, {Cue::GameInfoApear, 0.6},
      {Cue::SpinningWheel, 0.1},    {Cue::SpinningWheelStop, 0.8}, {Cue::Firework1, 2.5}, {Cue::Firework2, 2.0},
      {Cue::Firework3, 3.5},
  };
  for (const Effect& e : effects) {
    const engine::ClipRef c = content::look::cueClip(e.cue);
    SCOPED_TRACE(c->name);
    EXPECT_GT(c->length(), 0.02f);
    EXPECT_LE(c->length(), e.maxSeconds);
    float peak = 0.0f;
    for (float s : c->samples) peak = std::max(peak, std::fabs(s));
    EXPECT_GT(peak, 0.5f);
    EXPECT_LE(peak, 1.0f);
  }
  EXPECT_EQ(content::look::explosionClip(), content::look::cueClip(Cue::ExplosionBomb2));
  ASSERT_TRUE(content::look::catchClip());
  EXPECT_EQ(content::look::catchClip()->name, "catchSE");

  if (const char* dir = std::getenv("TORVA_SOUND_WAV_DIR")) {
    for (const engine::ClipRef& c : content::look::soundBoardClips())
      EXPECT_TRUE(engine::writeWav(*c, std::string(dir) + "/" + c->name + ".wav"));
    EXPECT_TRUE(engine::writeWav(*content::look::catchClip(), std::string(dir) + "/catchSE.wav"));
  }
}

// The play model runs on a clip's length before anything is synthesised, so each recipe's
// length rule must give exactly what it renders (a mismatch is logged as an error).
TEST(SoundBoardRecipes, EveryClipKnowsItsLengthBeforeItIsRendered) {
  namespace detail = content::look::detail;
  namespace look = content::look;
  engine::log::Capture log;
  std::vector<engine::ClipRef> clips;
  for (int k = 0; k < look::kCueCount; ++k) {
    const Cue cue = static_cast<Cue>(k);
    bool music = false;
    for (const Music& m : kMusic) music = music || m.cue == cue;
    clips.push_back(music ? detail::renderMusic(cue) : detail::renderEffect(cue));
    ASSERT_TRUE(clips.back());
    EXPECT_EQ(clips.back()->name, kCueNames[k]);
  }
  clips.push_back(detail::renderCatch());
  clips.push_back(detail::renderFootsteps());
  for (auto s : {look::FlyerSound::Flap, look::FlyerSound::DeathImpact, look::FlyerSound::Impact, look::FlyerSound::Score})
    clips.push_back(detail::renderFlyerSound(s));
  // The tank arena's clips are made once per run: nothing in this program has heard them.
  for (auto make : {&look::tankEngineIdleClip, &look::tankEngineDrivingClip, &look::tankChargingClip,
                    &look::tankFiringClip, &look::shellExplosionClip, &look::tankExplosionClip})
    clips.push_back(make());
  for (const engine::ClipRef& c : clips) {
    ASSERT_TRUE(c);
    SCOPED_TRACE(c->name);
    EXPECT_FALSE(c->samples.ready());
    const std::size_t promised = c->frames();
    EXPECT_GT(promised, 0u);
    EXPECT_EQ(c->samples.get().size(), promised * static_cast<std::size_t>(c->channels));
  }
  EXPECT_EQ(log.count(engine::log::Level::Error), 0) << log.text();
}

TEST(SeatPalette, EightDistinctColoursNamedInBothLanguages) {
  for (int s = 1; s <= 8; ++s) {
    SCOPED_TRACE(s);
    EXPECT_FALSE(content::look::seatColourName(s, false).empty());
    EXPECT_FALSE(content::look::seatColourName(s, true).empty());
    for (int t = s + 1; t <= 8; ++t) EXPECT_NE(content::look::seatColour(s), content::look::seatColour(t));
  }
  EXPECT_EQ(content::look::seatColourName(3, true), "Grün");
  EXPECT_TRUE(content::look::seatColourName(9, false).empty());
}

}  // namespace
