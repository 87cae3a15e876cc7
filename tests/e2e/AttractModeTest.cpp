// The idle main menu's demo, headless with the game's scenes: a minute without input
// starts a round of a minigame that has a computer player, every seat the computer's;
// any press, a controller plugged in or the round's end returns to the main menu, which
// then finds the shared state exactly as it was and the settings file untouched; input
// before the minute starts the count again; a pop-up waiting for a person holds it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "content/AttractMode.h"
#include "content/Autoplay.h"
#include "content/Game.h"
#include "engine/audio/SoundDump.h"
#include "engine/core/Runtime.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menus/SavedSettings.h"
#include "game/state/CommonValues.h"
#include "game/state/SeatCommands.h"
#include "tests/testkit/TestRuntime.h"

namespace {

namespace fs = std::filesystem;
using engine::InputControl;
using game::state::CommonValues;
using game::state::State;
namespace scene = game::state::scene;

// The length of one simulated frame in seconds. Time passes only through frame(), so a minute here
// is about 3600 calls, however long they take to run.
constexpr double kFrame = 1.0 / 60.0;

// Gives each test a settings file of its own and a runtime that reads it. The usual order is
// partyInProgress where a party is wanted, idleIntoDemo, something that ends the demo, then
// expectAsBefore, which compares with what was recorded on the way.
class AttractModeTest : public testkit::RuntimeTest {
 protected:
  AttractModeTest() {
    // The process id and the test's name keep tests that run at the same time out of each other's
    // files.
    dir = fs::temp_directory_path() / ("torva-attract-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    file = dir / "settings.toml";
    // An earlier run: German, music on, panels off, controllers 1 … 3 at seats 2, 1, 4.
    std::ofstream(file) << "EventSystemPlayer = 2\nGermanLanguage = 1\nInfoDeactive = 1\nMusicDeactive = 0\n"
                           "PlayerAssignment = 1\nPlayerPosition1 = 2\nPlayerPosition2 = 1\nPlayerPosition3 = 9\n"
                           "PlayerPosition4 = 3\nPlayerPosition5 = 9\nPlayerPosition6 = 9\nPlayerPosition7 = 9\n"
                           "PlayerPosition8 = 9\n";
    // Read before the store opens the file, so that a write during loading would show up as a
    // difference too.
    settingsBefore = read();
    useFileStore();
  }
  ~AttractModeTest() override {
    // The runtime goes first, while the shared values and the directory its store uses still
    // exist.
    runtime_.reset();
    CommonValues::resetToDefaults();
    fs::remove_all(dir);
  }

  // Starts the program afresh on the settings file. Tests call it again for each case, so that no
  // idle time, demo or scene is left over from the case before.
  void useFileStore() {
    runtime_.reset();
    CommonValues::resetToDefaults();
    engine::RuntimeOptions o;
    o.store = std::make_unique<engine::FileSettingsStore>(file);
    o.scenes = content::scenes();
    runtime_ = std::make_unique<engine::Runtime>(std::move(o));
    content::install(rt());
    // Controllers 1 to 3 are there from the start. That leaves number 4 free to count as newly
    // plugged in later.
    for (int c = 1; c <= 3; ++c) pads().connect(c);
    game::menus::loadSavedSettings(rt().store());  // as the program does at its start
  }

  /// A party in progress that CONTINUE resumes: seats 1, 2 and 4 (team-less), difficulty 2,
  /// round 3 of 10 played, scores given.
  void partyInProgress() {
    std::string error;
    // A failed ASSERT in a helper returns from the helper only, not from the test that called it.
    ASSERT_TRUE(content::applyParty({"single:1,2,4", 2, 10}, rt(), error)) << error;
    CommonValues::iNumberOfRounds = 3;
    CommonValues::player(1)->score = 4;
    CommonValues::player(2)->score = 2;
    CommonValues::player(4)->score = 3;
    CommonValues::player(4)->score_ranking = 2;
  }

  // Opens the file anew on each call and in binary mode, so the comparison is of the bytes on disk
  // at that moment.
  std::string read() const {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  std::string scene() const { return runtime_->sceneName(); }
  void wait(double seconds) {
    for (double t = 0; t < seconds; t += kFrame) rt().frame(kFrame);
  }
  /// Runs until `done` (at most `limit` seconds); false when it never was.
  bool until(const std::function<bool()>& done, double limit) {
    // The condition is tested before each frame, so one that already holds runs no frame at all.
    // The return asks once more, which covers the last frame run.
    for (double t = 0; t < limit && !done(); t += kFrame) rt().frame(kFrame);
    return done();
  }
  // The object is null until a demo was started. The scene is checked as well, so a demo counts
  // only once it has left the main menu.
  bool inDemo() const {
    auto* demo = content::AttractMode::of(*runtime_);
    return demo && demo->running() && scene() != "0_MainMenu";
  }
  /// The main menu, a minute and a bit of nothing: a demo runs.
  void idleIntoDemo() {
    ASSERT_TRUE(rt().loadSceneNow("0_MainMenu"));
    wait(1.0);  // the kept canvas has counted the controllers
    // Taken after the first second, so that what the menu sets up on arrival belongs to the state
    // the demo must give back.
    before = CommonValues::toJson();
    // 1 + 58 = 59 s without input must not be enough; the 1.5 s that follow pass the minute at
    // 60.5 s.
    wait(58.0);
    ASSERT_EQ(scene(), "0_MainMenu") << "no demo before the minute";
    wait(1.5);
    ASSERT_TRUE(inDemo()) << "a minute without input starts the demo; scene " << scene();
  }
  // Needs idleIntoDemo to have run, which records the state compared here.
  void expectAsBefore() {
    EXPECT_EQ(scene(), "0_MainMenu");
    EXPECT_EQ(CommonValues::toJson(), before) << "the shared state is the one before the demo";
    EXPECT_EQ(read(), settingsBefore) << "the settings file is byte for byte the same";
    // Asked besides the file, since the bytes on disk do not tell what the store still keeps back.
    EXPECT_FALSE(rt().store().holdingChanges());
    for (const auto& sound : engine::soundState(rt()))
      EXPECT_NE(sound["clip"].get<std::string>().rfind("GameMusic", 0), 0u) << "the minigame's music stopped: " << sound;
  }

  fs::path dir, file;
  std::string settingsBefore;
  // The shared state as idleIntoDemo last recorded it, just before the demo.
  nlohmann::json before;
};

TEST_F(AttractModeTest, AnIdleMinuteStartsADemoOfAPlayableMinigameWithEverySeatTheComputers) {
  partyInProgress();
  idleIntoDemo();
  // The test does not assume which minigame is picked; the scene expected below follows from this
  // number.
  const int k = content::AttractMode::of(rt())->minigame();
  EXPECT_TRUE(content::Autoplay::playable(k));
  EXPECT_EQ(scene(), CommonValues::sceneName(scene::minigame(k)));
  EXPECT_EQ(CommonValues::GameMode(), 1);
  // All eight seats are checked, although the party set up above has only seats 1, 2 and 4.
  for (int s = 1; s <= 8; ++s) {
    EXPECT_EQ(CommonValues::player(s)->mode, 1) << "seat " << s;
    EXPECT_TRUE(game::state::playedByComputer(s)) << "seat " << s << ", whatever its controller";
  }
  // The hint for both long sides, in the saved language.
  for (const char* name : {"DemoTitle", "DemoTitle2"}) {
    const engine::SceneObject* t = rt().find(name);
    ASSERT_NE(t, nullptr) << name;
    EXPECT_EQ(t->get<engine::ui::Text>()->text, "DEMO");
  }
  // German, because the settings file has GermanLanguage = 1.
  EXPECT_EQ(rt().find("DemoPress2")->get<engine::ui::Text>()->text, "BELIEBIGE TASTE DRÜCKEN");
  // The computer plays: the round gets under way.
  EXPECT_TRUE(until([] { return CommonValues::getGameState() == State::PLAY; }, 15.0));
}

TEST_F(AttractModeTest, AnyPressReturnsToTheMenuWithStateAndSettingsAsTheyWere) {
  struct Case {
    const char* what;
    std::function<void(engine::ScriptedInput&)> press;
  };
  const Case cases[] = {
      {"a seat's button", [](engine::ScriptedInput& p) { p.tap(3, InputControl::Button0); }},
      {"an action button", [](engine::ScriptedInput& p) { p.tap(1, InputControl::Button1); }},
      {"a key of no seat", [](engine::ScriptedInput& p) { p.pressOther(); }},
      {"a click", [](engine::ScriptedInput& p) { p.click({640, 360}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    useFileStore();
    partyInProgress();
    idleIntoDemo();
    wait(12.0);  // well into the round
    // Shows that the demo is still running after the wait, so it is the press below that ends it
    // and not the round.
    ASSERT_TRUE(inDemo());
    c.press(pads());
    rt().frame(kFrame);
    rt().frame(kFrame);
    expectAsBefore();
    const engine::SceneObject* cont = rt().find("ContinueButton");
    ASSERT_NE(cont, nullptr);
    EXPECT_TRUE(cont->get<engine::ui::Button>()->interactable) << "the party in progress can still be resumed";
    // The press that ends the demo must not also act on the menu it returns to.
    EXPECT_FALSE(CommonValues::bPopUpActive);
    EXPECT_EQ(rt().find("DemoTitle"), nullptr) << "the hint went with the demo's scene";
  }
}

TEST_F(AttractModeTest, InputBeforeTheMinuteStartsTheCountAgain) {
  struct Case {
    const char* what;
    std::function<void(engine::ScriptedInput&)> give;
  };
  const Case cases[] = {
      {"a button", [](engine::ScriptedInput& p) { p.tap(3, InputControl::Button1); }},
      {"a stick", [](engine::ScriptedInput& p) { p.setAxis(1, InputControl::Vertical, 0.5f); }},
      {"a key of no seat", [](engine::ScriptedInput& p) { p.pressOther(); }},
      {"a click beside every button", [](engine::ScriptedInput& p) { p.click({4, 4}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    useFileStore();
    ASSERT_TRUE(rt().loadSceneNow("0_MainMenu"));
    wait(45.0);
    c.give(pads());
    rt().frame(kFrame);
    // An axis keeps its value until it is set again. A stick left at 0.5 would go on counting as
    // input; for the other cases this changes nothing.
    pads().setAxis(1, InputControl::Vertical, 0.0f);
    wait(50.0);
    EXPECT_EQ(scene(), "0_MainMenu") << "95 s in, but only 50 s since the input";
    // 50 s and up to 12 more reach the full minute counted from the input.
    EXPECT_TRUE(until([this] { return inDemo(); }, 12.0)) << "a full minute after the input";
  }
}

TEST_F(AttractModeTest, TheDemoEndsByItselfAfterItsRoundAndComesAgainAMinuteLater) {
  partyInProgress();
  idleIntoDemo();
  bool sawEnd = false;
  // The 600 s are only a limit for a round that never ends; normally the loop stops when the demo
  // has left its scene.
  for (double t = 0; t < 600 && inDemo(); t += kFrame) {
    rt().frame(kFrame);
    const State s = CommonValues::getGameState();
    // Remembered while the demo runs, because the state from before the demo is back once the loop
    // is over.
    sawEnd = sawEnd || s == State::TIMEUP || s == State::DRAWN || s == State::GAMEOVER;
    ASSERT_NE(scene(), "6_ScoreOverview") << "the demo leaves before the score overview";
  }
  EXPECT_TRUE(sawEnd) << "the round was played to its end";
  rt().frame(kFrame);
  expectAsBefore();
  // The count starts anew on the return to the menu: nothing after 59 s, then a second demo within
  // the next 3.
  wait(59.0);
  EXPECT_EQ(scene(), "0_MainMenu");
  EXPECT_TRUE(until([this] { return inDemo(); }, 3.0));
  EXPECT_EQ(content::AttractMode::of(rt())->demosStarted(), 2);
}

TEST_F(AttractModeTest, AControllerPluggedInDuringTheDemoOpensTheAssignmentInTheMenu) {
  idleIntoDemo();
  wait(5.0);
  pads().connect(4);
  rt().frame(kFrame);
  rt().frame(kFrame);
  // The third frame leaves time for the assignment to open after the return. expectAsBefore is not
  // used here, since the open pop-up itself changes the shared state.
  rt().frame(kFrame);
  EXPECT_EQ(scene(), "0_MainMenu");
  EXPECT_EQ(read(), settingsBefore);
  EXPECT_TRUE(CommonValues::bPopUpActive);
  const engine::SceneObject* popUp = rt().find("PopUpPlayerAssignment");
  ASSERT_NE(popUp, nullptr) << "the assignment is open (and shown) in the main menu";
  EXPECT_TRUE(popUp->activeInHierarchy());
}

TEST_F(AttractModeTest, NoDemoWhileTheIntroductionPagesWaitForAPerson) {
  // Replaces the file the constructor wrote, so InfoDeactive = 1 is gone. The constructor's
  // runtime has already read the old text, hence the new useFileStore below.
  std::ofstream(file) << "GermanLanguage = 0\n";  // a first start: the pages are on
  settingsBefore = read();
  useFileStore();
  ASSERT_TRUE(rt().loadSceneNow("0_MainMenu"));
  ASSERT_TRUE(CommonValues::bPopUpActive);
  // More than two full minutes, so a demo that was merely late would show as well.
  wait(130.0);
  EXPECT_EQ(scene(), "0_MainMenu");
  EXPECT_EQ(content::AttractMode::of(rt()), nullptr) << "no demo was ever started";
}

}  // namespace
