// The main menu: saved settings and their texts, the introduction pages and their 2 s
// lock, the hand-over to the controller assignment, the setting buttons, new game,
// continue and exit.

#include <gtest/gtest.h>

#include "game/menus/CanvasMenuController.h"
#include "game/menus/MainMenuButtons.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

using namespace menutest;
using game::menus::CanvasMenuController;

// The tests build the main menu from code and drive it through its buttons, a controller press or
// direct calls on the menu component. Settings come from the store when the scene loads, so a test
// fills the store before loadMenu(). iPopUpCounter then leads through the introduction pages from
// 5 down to 0 and is -1 once they are closed. The shared flag bPopUpActive covers both the pages
// and the controller assignment after them. While it is set, the music stays off and the setting
// and exit buttons do nothing.
class MainMenuTest : public MenuTest {
 protected:
  void loadMenu() {
    // The scenes behind new game and continue are registered here, so a test that calls restart()
    // gets them back with its next loadMenu().
    rt().scenes().add("1_ModeMenu", [](engine::Runtime& rt) { rt.createObject("ModeMenuMarker"); });
    rt().scenes().add("6_ScoreOverview", [](engine::Runtime& rt) { rt.createObject("OverviewMarker"); });
    loadScene("0_MainMenu", [](engine::Runtime& rt) {
      addSoundBoard(rt);
      addEventSystem(rt);
      addSceneless(rt);
      auto& canvas = addCanvas(rt, "Canvas");
      auto& menu = canvas.add<CanvasMenuController>();
      menu.mask = engine::Ref<Image>(&addMask(rt, &canvas));
      for (const char* name : {"GameMusic", "GameInfo", "GamePlayer"}) {
        auto& b = addButton(rt, name, &canvas);
        // Each setting button needs a child called Text, because text() reads the caption from
        // there.
        addElement(rt, "Text", &b.object()).add<Text>();
      }
      // New game starts both inactive and not interactable. A setting button or
      // SetNewGameButtonActive() has to turn it on before find() can return it.
      auto& newGame = addButton(rt, "NewGameButton", &canvas, false);
      newGame.interactable = false;
      newGame.bind(newGame.object().add<game::menus::NewGameButton>(), &game::menus::NewGameButton::ClickButton);
      auto& cont = addButton(rt, "ContinueButton", &canvas);
      cont.bind(cont.object().add<game::menus::ContinueButton>(), &game::menus::ContinueButton::ClickButton);
      auto& exit = addButton(rt, "ExitButton", &canvas);
      exit.bind(exit.object().add<game::menus::ExitButton>(), &game::menus::ExitButton::ClickButton);
      addButton(rt, "TorvaLogoButton", &canvas).bind(menu, &CanvasMenuController::ClickTorvaLogoButton);
      // The position in the array is the value of iPopUpCounter that shows the page, so the order
      // of creation matters.
      for (int i = 0; i <= 5; ++i) menu.oCanvasObjectArray.emplace_back(&addElement(rt, "Page" + std::to_string(i), &canvas, false));
      for (int i = 0; i <= 4; ++i)
        menu.oCanvasObjectGermanArray.emplace_back(&addElement(rt, "Seite" + std::to_string(i), &canvas, false));
      // Page 5 is the language choice and serves both languages. It has to be added last so that
      // it lands at index 5, behind the five German pages.
      menu.oCanvasObjectGermanArray.push_back(menu.oCanvasObjectArray[5]);
    });
  }
  CanvasMenuController& menu() { return *rt().find("Canvas")->get<CanvasMenuController>(); }
  bool shown(const std::string& page) { return rt().find(page) != nullptr; }
  std::string text(const char* button) { return rt().find(button)->findChild("Text")->get<Text>()->text; }
  /// The pages now shown, by name.
  std::vector<std::string> pagesShown() {
    // Pages of both languages are collected, so comparing with a single name also proves that no
    // second page is open.
    std::vector<std::string> out;
    for (int i = 0; i <= 5; ++i) {
      if (shown("Page" + std::to_string(i))) out.push_back("Page" + std::to_string(i));
      if (i < 5 && shown("Seite" + std::to_string(i))) out.push_back("Seite" + std::to_string(i));
    }
    return out;
  }
  using Pages = std::vector<std::string>;
};

TEST_F(MainMenuTest, SavedSettingsGiveTheSettingTextsInTheirLanguage) {
  struct Case {
    int german, info, music;
    const char *musicText, *infoText, *playerText;
  };
  // The stored values mean "switched off", so 1 gives OFF or AUS. For example, {1, 1, 0} is German
  // with the panels off and the music on: "MUSIK: AN" and "INFO: AUS".
  const Case cases[] = {
      {0, 0, 0, "MUSIC: ON", "INFO: ON", "PLAYER SETTING"},
      {0, 1, 1, "MUSIC: OFF", "INFO: OFF", "PLAYER SETTING"},
      {1, 1, 0, "MUSIK: AN", "INFO: AUS", "SPIELER EINSTELLUNG"},
      {1, 0, 1, "MUSIK: AUS", "INFO: AN", "SPIELER EINSTELLUNG"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.musicText) + " " + c.infoText);
    restart(1);
    CommonValues::resetToDefaults();
    // The store is filled between restart() and loadMenu(), because the menu takes its settings
    // over while it loads.
    rt().store().setInt("GermanLanguage", c.german);
    rt().store().setInt("InfoDeactive", c.info);
    rt().store().setInt("MusicDeactive", c.music);
    loadMenu();
    frames(1);
    EXPECT_EQ(text("GameMusic"), c.musicText);
    EXPECT_EQ(text("GameInfo"), c.infoText);
    EXPECT_EQ(text("GamePlayer"), c.playerText);
    EXPECT_EQ(CommonValues::bSceneInfoArray[5], c.info == 1) << "panels off: every scene skips its panel";
  }
}

TEST_F(MainMenuTest, PanelsOffOpenTheMenuAtOnceWithItsMusic) {
  rt().store().setInt("InfoDeactive", 1);
  loadMenu();
  frames(2);
  EXPECT_FALSE(CommonValues::bPopUpActive);
  EXPECT_TRUE(pagesShown().empty());
  EXPECT_FALSE(masked(rt()));
  EXPECT_FALSE(popUpOpen(rt()));
  EXPECT_TRUE(cue(kGameMenuMusic).isPlaying());
}

TEST_F(MainMenuTest, TheLogoShowsNoPageDuringAnAssignmentWhenThePagesAreClosed) {
  rt().store().setInt("InfoDeactive", 1);
  loadMenu();
  frames(2);
  CommonValues::bPopUpActive = true;  // a controller was plugged in: its assignment is open
  menu().ClickTorvaLogoButton();
  // Three seconds outlast the 2 s page lock, so a page that opened late would be seen too.
  frames(60 * 3);
  EXPECT_TRUE(pagesShown().empty());
  EXPECT_EQ(menu().iPopUpCounter, -1);
}

TEST_F(MainMenuTest, FirstStartRunsThePagesThenTheAssignment) {
  loadMenu();
  frames(1);
  EXPECT_TRUE(CommonValues::bPopUpActive);
  EXPECT_EQ(pagesShown(), Pages{"Page5"});
  EXPECT_TRUE(cue(kGameInfoApear).isPlaying());
  EXPECT_FALSE(cue(kGameMenuMusic).isPlaying()) << "no music while the pages are open";

  // Each pass starts with page + 1 open and ends with page open: the first goes from Page5 to
  // Page4, the last from Page1 to Page0.
  for (int page = 4; page >= 0; --page) {
    pressController(3);
    EXPECT_EQ(pagesShown(), Pages{"Page" + std::to_string(page + 1)}) << "a controller's button does nothing before the last page";
    rt().find("TorvaLogoButton")->get<Button>()->click();
    frames(1);
    EXPECT_EQ(pagesShown(), Pages{"Page" + std::to_string(page)});
    rt().find("TorvaLogoButton")->get<Button>()->click();  // within the lock: ignored
    // The wait does two jobs. It shows that the click inside the lock was dropped and not just
    // delayed, and it ends the lock so that the next pass can click again.
    advance(2.1);
    EXPECT_EQ(menu().iPopUpCounter, page);
  }
  rt().find("TorvaLogoButton")->get<Button>()->click();  // the logo also closes the last page
  frames(1);
  EXPECT_TRUE(pagesShown().empty());
  EXPECT_TRUE(popUpOpen(rt())) << "the controller assignment follows the last page";
  EXPECT_TRUE(rt().find("CanvasSceneless")->findChild("Mask")->activeSelf());
  EXPECT_TRUE(CommonValues::bSceneInfoArray[0]);
  EXPECT_TRUE(CommonValues::bPopUpActive);
  // The menu's own mask goes once the closing time is over. The music still waits, because the
  // assignment keeps bPopUpActive set.
  advance(2.1);
  EXPECT_FALSE(masked(rt()));
  EXPECT_EQ(menu().iPopUpCounter, -1);
  EXPECT_FALSE(cue(kGameMenuMusic).isPlaying());
}

TEST_F(MainMenuTest, AnyControllersOwnButtonClosesTheLastPageWhateverSeatItDrives) {
  // The array counts from 0, so controller 7 has row 6.
  CommonValues::sControllerInputArray[6] = game::state::controllerRow(9);  // controller 7 drives no seat
  loadMenu();
  frames(1);
  // The test jumps to the last page by hand, which saves five locks. The counter and the active
  // page must be changed together, or the press would act on a page that is not the one shown.
  menu().iPopUpCounter = 0;
  menu().oCanvasObjectArray[5]->setActive(false);
  menu().oCanvasObjectArray[0]->setActive(true);
  pressController(7);
  EXPECT_TRUE(pagesShown().empty());
  EXPECT_TRUE(popUpOpen(rt()));
}

TEST_F(MainMenuTest, GermanFlagMovesOnAtOnceBritishFlagLocksForTwoSeconds) {
  loadMenu();
  frames(1);
  menu().ClickGermanFlagButton();
  // No frame has passed since the click, so the page must change within the call itself.
  EXPECT_EQ(pagesShown(), Pages{"Seite4"});
  EXPECT_EQ(rt().store().getInt("GermanLanguage"), 1);
  EXPECT_TRUE(CommonValues::bGermanLanguage);
  rt().find("TorvaLogoButton")->get<Button>()->click();
  frames(1);
  EXPECT_EQ(pagesShown(), Pages{"Seite3"}) << "no lock after the German flag";

  // The German choice is now in the store and in CommonValues. Both are reset so that the British
  // flag starts from the first page again.
  restart(1);
  CommonValues::resetToDefaults();
  loadMenu();
  frames(1);
  menu().ClickBritishFlagButton();
  frames(1);
  EXPECT_EQ(pagesShown(), Pages{"Page4"});
  EXPECT_EQ(rt().store().getInt("GermanLanguage"), 0);
  // The key must exist, since a saved 0 is a choice made and not merely a missing value.
  EXPECT_TRUE(rt().store().hasKey("GermanLanguage"));
  menu().ClickTorvaLogoButton();
  frames(1);
  EXPECT_EQ(pagesShown(), Pages{"Page4"}) << "within 2 s of the British flag";
  advance(2.1);
  menu().ClickTorvaLogoButton();
  frames(1);
  EXPECT_EQ(pagesShown(), Pages{"Page3"});
}

TEST_F(MainMenuTest, SettingButtonsWaitForThePopUpsThenSaveAndFocusNewGame) {
  loadMenu();
  frames(1);
  menu().ClickMusicButton();
  menu().ClickInfoButton();
  EXPECT_FALSE(rt().store().hasKey("MusicDeactive")) << "pop-up open: setting buttons do nothing";

  // Clearing the flag stands for closing all pop-ups. The menu notices it in the next frame and
  // starts its music.
  CommonValues::bPopUpActive = false;
  frames(1);
  EXPECT_TRUE(cue(kGameMenuMusic).isPlaying());
  menu().ClickMusicButton();
  EXPECT_EQ(text("GameMusic"), "MUSIC: OFF");
  EXPECT_EQ(rt().store().getInt("MusicDeactive"), 1);
  EXPECT_FALSE(cue(kGameMenuMusic).isPlaying());
  // find() returns nothing while the button is inactive, so a result here already shows the
  // activation.
  auto* newGame = rt().find("NewGameButton");
  ASSERT_NE(newGame, nullptr) << "activated";
  EXPECT_TRUE(newGame->get<Button>()->interactable);
  EXPECT_EQ(menuInput(rt()).selected(), newGame->get<Button>());
  menu().ClickMusicButton();
  EXPECT_EQ(text("GameMusic"), "MUSIC: ON");
  EXPECT_TRUE(cue(kGameMenuMusic).isPlaying());

  menu().ClickInfoButton();  // panels off
  EXPECT_EQ(text("GameInfo"), "INFO: OFF");
  EXPECT_EQ(rt().store().getInt("InfoDeactive"), 1);
  for (bool seen : CommonValues::bSceneInfoArray) EXPECT_TRUE(seen);
  menu().ClickInfoButton();  // on again: the pages run from the language choice
  EXPECT_EQ(text("GameInfo"), "INFO: ON");
  for (bool seen : CommonValues::bSceneInfoArray) EXPECT_FALSE(seen);
  // The click only clears the flags. The pages themselves open in the following frame.
  frames(1);
  EXPECT_TRUE(CommonValues::bPopUpActive);
  EXPECT_EQ(pagesShown(), Pages{"Page5"});
  EXPECT_EQ(menu().iPopUpCounter, 5);
  EXPECT_TRUE(masked(rt()));
}

TEST_F(MainMenuTest, NewGameClearsTheSeatsButKeepsTheirColours) {
  rt().store().setInt("InfoDeactive", 1);
  loadMenu();
  frames(1);
  // Every field gets a value that differs from the expected one. The index 9 - s gives seat 1 the
  // value 8 and seat 8 the value 1, and never equals s, so a seat left untouched is noticed.
  for (int s = 1; s <= 8; ++s) {
    auto& p = *CommonValues::player(s);
    p = {};
    p.index = 9 - s;
    p.mode = 3;
    p.team = 2;
    p.score = p.team_score = p.score_ranking = p.death_ranking = p.state = 7;
    p.color_text = "C" + std::to_string(s);
  }
  CommonValues::TeamParameterArray[1] = {3, 2};
  CommonValues::iNumberOfRounds = 5;
  // The button must be activated first, otherwise find() returns null and the click has nothing to
  // act on.
  menu().SetNewGameButtonActive();
  rt().find("NewGameButton")->get<Button>()->click();
  frames(1);
  EXPECT_EQ(rt().sceneName(), "1_ModeMenu");
  EXPECT_EQ(CommonValues::iNumberOfRounds, 0);
  for (int s = 1; s <= 8; ++s) {
    const auto& p = *CommonValues::player(s);
    EXPECT_EQ(p.index, s);
    EXPECT_EQ(p.mode, 0);
    EXPECT_EQ(p.team, 0);
    // Each of the five fields was 7, so even one that is not cleared makes the sum differ from 0.
    EXPECT_EQ(p.score + p.team_score + p.score_ranking + p.death_ranking + p.state, 0);
    EXPECT_EQ(p.color_text, "C" + std::to_string(s));
  }
  EXPECT_EQ(CommonValues::TeamParameterArray[1].member, 0);
}

TEST_F(MainMenuTest, ContinueOnlyBetweenTheFirstAndTheLastRound) {
  struct Case {
    int rounds, max;
    bool interactable;
  };
  // The button needs at least one round played and fewer than the maximum: 19 of 20 passes and 20
  // of 20 does not. The case 12 of 10 covers a maximum set below the rounds already played.
  for (const Case c : {Case{0, 20, false}, Case{1, 20, true}, Case{19, 20, true}, Case{20, 20, false}, Case{12, 10, false}}) {
    SCOPED_TRACE(std::to_string(c.rounds) + "/" + std::to_string(c.max));
    restart(1);
    CommonValues::resetToDefaults();
    // This marks the introduction as seen, so the menu loads without its pages.
    CommonValues::bSceneInfoArray[0] = true;
    CommonValues::iNumberOfRounds = c.rounds;
    CommonValues::iMaxNumberOfRounds = c.max;
    loadMenu();
    EXPECT_EQ(rt().find("ContinueButton")->get<Button>()->interactable, c.interactable);
  }
  // A party in progress resumes at the score overview, which knows where it came from.
  rt().find("ContinueButton")->get<Button>()->interactable = true;
  // The last case, 12 of 10, left the button disabled, which is why it had to be enabled by hand
  // before this click.
  rt().find("ContinueButton")->get<Button>()->click();
  frames(1);
  EXPECT_EQ(rt().sceneName(), "6_ScoreOverview");
  EXPECT_EQ(CommonValues::sLastScene, "0_MainMenu");
}

TEST_F(MainMenuTest, ExitSavesBothSettingsAgainAndEndsTheProgram) {
  loadMenu();
  frames(1);
  rt().find("ExitButton")->get<Button>()->click();
  EXPECT_FALSE(rt().quitRequested()) << "pop-up open";
  CommonValues::bPopUpActive = false;
  // The flag is changed directly and not through the music button, which would save it at once.
  // The 1 found in the store can therefore only come from the exit button.
  CommonValues::bMusicDeactive = true;
  rt().find("ExitButton")->get<Button>()->click();
  EXPECT_TRUE(rt().quitRequested());
  EXPECT_EQ(rt().store().getInt("MusicDeactive"), 1);
  EXPECT_EQ(rt().store().getInt("InfoDeactive"), 0);
  EXPECT_TRUE(rt().store().hasKey("InfoDeactive"));
}

}  // namespace
