// Scene "0_MainMenu": the TORVA logo in the middle, the party buttons (new game, continue,
// exit) on the left, the setting buttons (music, information panels, controller
// assignment) on the right, every label readable from both long sides. Over them the mask
// and the six introduction pages of each language: the language choice (with the two flag
// buttons beside the logo) and five pages about the game. The logo stays on top: it turns
// the pages.

#include <string>
#include <vector>

#include "content/AttractMode.h"
#include "content/kit/Place.h"
#include "content/kit/Plate.h"
#include "content/kit/Text.h"
#include "content/look/Palette.h"
#include "content/menus/MenuParts.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/MenuInput.h"
#include "engine/ui/Text.h"
#include "game/menus/AttractTimer.h"
#include "game/menus/CanvasMenuController.h"
#include "game/menus/LanguageText.h"
#include "game/menus/MainMenuButtons.h"
#include "game/state/CommonValues.h"

namespace content::build {

namespace {

using engine::Vec2;
using engine::Vec4;
using game::menus::CanvasMenuController;
using game::state::CommonValues;
using menus::PageText;

constexpr Vec2 kButtonSize{440, 116};
constexpr int kButtonFont = 30;
// The two button columns, in from the left and right edges (canvas units to the centre).
constexpr float kColumnInset = 226.0f;
// Each page: a plate along the bottom edge and its turned twin along the top, leaving the
// middle band free for the logo and the flags. Fits a 4:3 window (1440 wide).
constexpr Vec2 kPageHalf{1380, 400};
constexpr float kPageHalfY = 320.0f;

const PageText kLanguagePage{"ENGLISH OR DEUTSCH?",
                              {"CHOOSE THE LANGUAGE: PRESS A FLAG", "WÄHLE DIE SPRACHE: DRÜCKE EINE FLAGGE",
                               "THE TORVA LOGO KEEPS THE LANGUAGE SHOWN", "DAS TORVA LOGO BEHÄLT DIE SPRACHE"},
                              ""};

// Positions 0 … 4 (position 5 is the language page).
const std::vector<PageText> kEnglishPages{
    {"READY?",
     {"NOW EVERY SEAT GETS ITS CONTROLLER:", "WHEN YOUR SEAT LIGHTS UP, PRESS YOUR BUTTON (T).",
      "A SEAT WITHOUT PLAYER: PRESS THE TORVA LOGO.", "PLAYER SETTING IN THE MENU DOES IT AGAIN."},
     "ANY CONTROLLER'S OWN BUTTON (T) GOES ON"},
    {"HOW A ROUND GOES",
     {"STOP THE WHEEL WITH YOUR BUTTON, OK STARTS THE GAME.", "A PANEL EXPLAINS IT, A COUNTDOWN STARTS IT.",
      "LAST LONGER THAN THE OTHERS TO SCORE MORE.", "THE SCORE OVERVIEW SHOWS EVERY RANK.",
      "TIES AT THE TOP PLAY K.O. MATCHES AT THE END."},
     "PRESS THE TORVA LOGO"},
    {"SINGLE OR TEAM",
     {"SINGLE MODE: EVERY SEAT PLAYS FOR ITSELF.", "TEAM MODE: UP TO FOUR TEAMS, IN THE COLOURS", "OF SEATS 1 TO 4.",
      "JOIN WITH YOUR BUTTON IN THE SEAT MENU,", "THEN CHOOSE 10, 20 OR 30 ROUNDS."},
     "PRESS THE TORVA LOGO"},
    {"SEATS AND CONTROLLERS",
     {"EVERY PLAYER HAS A SEAT AND A CONTROLLER.", "YOUR BUTTON (T): PANELS, SEAT MENUS, THE WHEEL.",
      "ACTION BUTTON: PRESSES THE LIT BUTTON, ACTS IN GAMES.", "HOLD BOTH FOR 3 SECONDS IN A GAME:",
      "THE EXIT BAR TAKES YOU BACK TO THIS MENU."},
     "PRESS THE TORVA LOGO"},
    {"WELCOME TO TORVA PARTY",
     {"A PARTY GAME FOR UP TO EIGHT PLAYERS", "AROUND ONE SHARED DISPLAY.", "EACH ROUND A WHEEL PICKS A MINIGAME:",
      "BALL, BOMBER, TANK OR FLYER ARENA."},
     "PRESS THE TORVA LOGO"},
};
const std::vector<PageText> kGermanPages{
    {"BEREIT?",
     {"JETZT BEKOMMT JEDER PLATZ SEINEN CONTROLLER:", "LEUCHTET DEIN PLATZ, DRÜCKE DEINEN KNOPF (T).",
      "EIN PLATZ OHNE SPIELER: DRÜCKE DAS TORVA LOGO.", "SPIELER EINSTELLUNG IM MENÜ MACHT ES NEU."},
     "DER EIGENE KNOPF (T) JEDES CONTROLLERS: WEITER"},
    {"SO LÄUFT EINE RUNDE",
     {"STOPPE DAS RAD MIT DEINEM KNOPF, OK STARTET.", "EINE TAFEL ERKLÄRT DAS SPIEL, DANN DER COUNTDOWN.",
      "WER LÄNGER DURCHHÄLT, BEKOMMT MEHR PUNKTE.", "DIE PUNKTEÜBERSICHT ZEIGT JEDEN PLATZ.",
      "GLEICHSTAND OBEN: K.O. SPIELE AM ENDE."},
     "DRÜCKE DAS TORVA LOGO"},
    {"EINZELN ODER TEAM",
     {"EINZELN: JEDER PLATZ SPIELT FÜR SICH.", "TEAM: BIS ZU VIER TEAMS IN DEN FARBEN", "DER PLÄTZE 1 BIS 4.",
      "MACH MIT DEINEM KNOPF IM PLATZMENÜ MIT,", "DANN WÄHLE 10, 20 ODER 30 RUNDEN."},
     "DRÜCKE DAS TORVA LOGO"},
    {"PLÄTZE UND CONTROLLER",
     {"JEDER SPIELER HAT EINEN PLATZ UND CONTROLLER.", "DEIN KNOPF (T): TAFELN, PLATZMENÜS, DAS RAD.",
      "AKTIONSKNOPF: DRÜCKT DEN LEUCHTENDEN KNOPF.", "BEIDE 3 SEKUNDEN HALTEN IM SPIEL:",
      "DER AUSGANGSBALKEN FÜHRT HIERHER ZURÜCK."},
     "DRÜCKE DAS TORVA LOGO"},
    {"WILLKOMMEN BEI TORVA PARTY",
     {"EIN PARTYSPIEL FÜR BIS ZU ACHT SPIELER", "RUND UM EINEN GEMEINSAMEN BILDSCHIRM.",
      "JEDE RUNDE WÄHLT EIN RAD EIN MINISPIEL:", "BALL-, BOMBER-, PANZER- ODER FLIEGER-ARENA."},
     "DRÜCKE DAS TORVA LOGO"},
};

// An introduction page (built inactive).
engine::SceneObject& buildPage(engine::Runtime& rt, engine::SceneObject& canvas, const std::string& name,
                               const PageText& text) {
  auto& page = kit::element(rt, canvas, name, kit::fill());
  auto& lower = kit::plate(rt, page, "Lower", kit::centred({0, -kPageHalfY}, kPageHalf), look::kPanel);
  menus::textBlock(rt, lower, text, kPageHalf - Vec2(40, 20));
  auto& upper = kit::plate(rt, page, "Upper", kit::centred({0, kPageHalfY}, kPageHalf, 180.0f), look::kPanel);
  menus::textBlock(rt, upper, text, kPageHalf - Vec2(40, 20));
  page.setActive(false);
  return page;
}

// The flag buttons of the language page: a union flag and a black-red-gold tricolour,
// drawn from plates.
engine::ui::Button& buildFlag(engine::Runtime& rt, engine::SceneObject& page, const std::string& name, Vec2 at,
                              bool german) {
  constexpr Vec2 size{300, 160};
  constexpr Vec4 red{0.8f, 0.06f, 0.14f, 1};
  const auto bar = [&](engine::SceneObject& flag, const char* n, Vec2 offset, Vec2 sz, Vec4 colour, float turn = 0.0f) {
    kit::plate(rt, flag, n, kit::centred(offset, sz, turn), colour, kit::Corners::Square);
  };
  auto& flag = kit::plate(rt, page, name, kit::centred(at, size), german ? Vec4(0, 0, 0, 1) : Vec4(0.0f, 0.14f, 0.45f, 1.0f),
                          kit::Corners::Square);
  if (german) {
    bar(flag, "Red", {0, 0}, {size.x, size.y / 3.0f}, {0.86f, 0.0f, 0.0f, 1});
    bar(flag, "Gold", {0, -size.y / 3.0f}, {size.x, size.y / 3.0f}, {1.0f, 0.8f, 0.0f, 1});
  } else {
    for (const float turn : {28.0f, -28.0f}) {
      bar(flag, "Diagonal", {0, 0}, {320, 30}, Vec4(1.0f), turn);
      bar(flag, "DiagonalRed", {0, 0}, {320, 10}, red, turn);
    }
    bar(flag, "Cross", {0, 0}, {size.x, 48}, Vec4(1.0f));
    bar(flag, "Cross2", {0, 0}, {56, size.y}, Vec4(1.0f));
    bar(flag, "CrossRed", {0, 0}, {size.x, 26}, red);
    bar(flag, "CrossRed2", {0, 0}, {30, size.y}, red);
  }
  auto& b = flag.add<engine::ui::Button>();
  b.normalColor = Vec4(1.0f);
  b.highlightedColor = {1.3f, 1.3f, 1.3f, 1};
  return b;
}

// A party button, left: its label follows the language chosen on the first page (the
// turned label copies it).
engine::ui::Button& buildPartyButton(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name, float y,
                                     const char* english, const char* german, Vec4 colour) {
  auto& b = menus::menuButton(rt, parent, name, kit::at({0.0f, 0.5f}, {kColumnInset, y}, kButtonSize), english, colour);
  auto& label = *b.object().findChild("Text");
  label.get<engine::ui::Text>()->fontSize = kButtonFont;
  auto& lt = label.add<game::menus::LanguageText>();
  lt.english = english;
  lt.german = german;
  return b;
}

// A setting button, right: the menu writes its label; the turned one copies it.
engine::ui::Button& buildSettingButton(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name, float y) {
  auto& b = menus::menuButton(rt, parent, name, kit::at({1.0f, 0.5f}, {-kColumnInset, y}, kButtonSize), "",
                              menus::kButtonColour);
  b.object().findChild("Text")->get<engine::ui::Text>()->fontSize = kButtonFont;
  return b;
}

}  // namespace

void buildMainMenu(engine::Runtime& rt) {
  auto& events = menus::menuBase(rt);
  auto& canvas = menus::menuCanvas(rt);
  auto& menu = kit::element(rt, canvas, "MainMenu", kit::fill());
  auto& controller = menu.add<CanvasMenuController>();
  // A minute without input: the computer plays a demo round.
  menu.add<game::menus::AttractTimer>().onIdle = [](engine::Runtime& r) { AttractMode::start(r); };

  // The party buttons, left.
  auto& newGame = buildPartyButton(rt, menu, "NewGameButton", 140, "NEW GAME", "NEUES SPIEL", menus::kOkColour);
  newGame.bind(newGame.object().add<game::menus::NewGameButton>(), &game::menus::NewGameButton::ClickButton);
  {
    auto& b = buildPartyButton(rt, menu, "ContinueButton", 0, "CONTINUE", "WEITERSPIELEN", menus::kButtonColour);
    b.bind(b.object().add<game::menus::ContinueButton>(), &game::menus::ContinueButton::ClickButton);
  }
  {
    auto& b = buildPartyButton(rt, menu, "ExitButton", -140, "EXIT", "BEENDEN", menus::kBackColour);
    b.bind(b.object().add<game::menus::ExitButton>(), &game::menus::ExitButton::ClickButton);
  }
  // The setting buttons, right; the menu writes their labels.
  buildSettingButton(rt, menu, "GameMusic", 140).bind(controller, &CanvasMenuController::ClickMusicButton);
  buildSettingButton(rt, menu, "GameInfo", 0).bind(controller, &CanvasMenuController::ClickInfoButton);
  buildSettingButton(rt, menu, "GamePlayer", -140).bind(controller, &CanvasMenuController::ClickJoystickSettingButton);

  // The mask over the menu while the pages are open.
  controller.mask = engine::Ref<engine::ui::Image>(&menus::menuMask(rt, canvas));

  // The pages: positions 0 … 4 of each language, then the shared language page 5.
  for (size_t i = 0; i < kEnglishPages.size(); ++i) {
    controller.oCanvasObjectArray.emplace_back(&buildPage(rt, canvas, "Page" + std::to_string(i), kEnglishPages[i]));
    controller.oCanvasObjectGermanArray.emplace_back(&buildPage(rt, canvas, "Seite" + std::to_string(i), kGermanPages[i]));
  }
  auto& languagePage = buildPage(rt, canvas, "Page5", kLanguagePage);
  controller.oCanvasObjectArray.emplace_back(&languagePage);
  controller.oCanvasObjectGermanArray.emplace_back(&languagePage);
  auto& british = buildFlag(rt, languagePage, "BritishFlagButton", {-460, 0}, false);
  british.bind(controller, &CanvasMenuController::ClickBritishFlagButton);
  buildFlag(rt, languagePage, "GermanFlagButton", {460, 0}, true).bind(controller, &CanvasMenuController::ClickGermanFlagButton);

  // The logo, last so that it stays on top of the pages.
  {
    auto& b = menus::menuButton(rt, canvas, "TorvaLogoButton", kit::centred({0, 0}, {520, 180}), "TORVA PARTY",
                                {0.16f, 0.12f, 0.3f, 1});
    auto* text = b.object().findChild("Text")->get<engine::ui::Text>();
    text->color = look::kGold;
    text->fontSize = 60;
    b.bind(controller, &CanvasMenuController::ClickTorvaLogoButton);
  }

  // The menu controller starts on the language choice, or on a new game.
  events.setSelected(CommonValues::bSceneInfoArray[game::state::scene::kMainMenu] ? &newGame : &british);
}

}  // namespace content::build
