// Scene "0_MainMenu": the TORVA logo in the middle, the party buttons (new game, continue,
// exit) on the left, the setting buttons (music, information panels, controller
// assignment) on the right, every label readable from both long sides. Over them the mask
// and the six introduction pages of each language: the language choice (with the two flag
// buttons beside the logo) and five pages about the game. The logo stays on top: it turns
// the pages.

#include <string>
#include <vector>

#include "content/menus/MenuParts.h"
#include "content/scenes/ScoreLayout.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/MenuInput.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/CanvasMenuController.h"
#include "game/menus/MainMenuButtons.h"
#include "game/menus/TextMirror.h"
#include "game/state/CommonValues.h"

namespace content::build {

namespace {

using engine::Vec2;
using engine::Vec4;
using game::menus::CanvasMenuController;
using game::state::CommonValues;
using menus::PanelText;
using namespace layout;

constexpr Vec2 kButtonSize{460, 116};
constexpr float kColumnX = 640.0f;
// Each page: a plate along the bottom edge and its turned twin along the top, leaving the
// middle band free for the logo and the flags.
constexpr Vec2 kPageHalf{1640, 400};
constexpr float kPageHalfY = 320.0f;

const PanelText kLanguagePage{"ENGLISH OR DEUTSCH?",
                              {"CHOOSE THE LANGUAGE: PRESS A FLAG", "WÄHLE DIE SPRACHE: DRÜCKE EINE FLAGGE",
                               "THE TORVA LOGO KEEPS THE LANGUAGE SHOWN", "DAS TORVA LOGO BEHÄLT DIE SPRACHE"},
                              ""};

// Positions 0 … 4 (position 5 is the language page).
const std::vector<PanelText> kEnglishPages{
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
const std::vector<PanelText> kGermanPages{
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
                               const PanelText& text) {
  auto& page = addElement(rt, canvas, name, {0, 0}, {1920, 1080});
  auto& lower = addPlate(rt, page, "Lower", {0, -kPageHalfY}, kPageHalf, menus::kPanelColour);
  menus::addTextBlock(rt, lower, text, kPageHalf - Vec2(40, 20));
  auto& upper = addPlate(rt, page, "Upper", {0, kPageHalfY}, kPageHalf, menus::kPanelColour);
  upper.get<engine::ui::RectTransform>()->setRotation(180.0f);
  menus::addTextBlock(rt, upper, text, kPageHalf - Vec2(40, 20));
  page.setActive(false);
  return page;
}

// The flag buttons of the language page: a union flag and a black-red-gold tricolour,
// drawn from plates.
engine::ui::Button& buildFlag(engine::Runtime& rt, engine::SceneObject& page, const std::string& name, Vec2 at,
                              bool german) {
  constexpr Vec2 size{300, 160};
  auto& flag = addPlate(rt, page, name, at, size, german ? Vec4(0.0f, 0.0f, 0.0f, 1.0f) : Vec4(0.0f, 0.14f, 0.45f, 1.0f), false);
  if (german) {
    addPlate(rt, flag, "Red", {0, 0}, {size.x, size.y / 3.0f}, {0.86f, 0.0f, 0.0f, 1}, false);
    addPlate(rt, flag, "Gold", {0, -size.y / 3.0f}, {size.x, size.y / 3.0f}, {1.0f, 0.8f, 0.0f, 1}, false);
  } else {
    for (const float turn : {28.0f, -28.0f}) {
      addElement(rt, flag, "Diagonal", {0, 0}, {340, 32}, turn).add<engine::ui::Image>().color = Vec4(1.0f);
      addElement(rt, flag, "DiagonalRed", {0, 0}, {340, 10}, turn).add<engine::ui::Image>().color = {0.8f, 0.06f, 0.14f, 1};
    }
    addPlate(rt, flag, "Cross", {0, 0}, {size.x, 48}, Vec4(1.0f), false);
    addPlate(rt, flag, "Cross2", {0, 0}, {56, size.y}, Vec4(1.0f), false);
    addPlate(rt, flag, "CrossRed", {0, 0}, {size.x, 26}, {0.8f, 0.06f, 0.14f, 1}, false);
    addPlate(rt, flag, "CrossRed2", {0, 0}, {30, size.y}, {0.8f, 0.06f, 0.14f, 1}, false);
  }
  auto& b = flag.add<engine::ui::Button>();
  b.normalColor = Vec4(1.0f);
  b.highlightedColor = {1.3f, 1.3f, 1.3f, 1};
  return b;
}

// A menu button whose turned label shows what the upright one shows (labels the menu writes).
engine::ui::Button& buildSettingButton(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name, Vec2 at) {
  auto& b = menus::addMenuButton(rt, parent, name, "", at, kButtonSize, menus::kButtonColour);
  auto* upright = b.object().findChild("Text")->get<engine::ui::Text>();
  b.object().findChild("TextTurned")->add<game::menus::TextMirror>().source = engine::Ref<engine::ui::Text>(upright);
  return b;
}

}  // namespace

void buildMainMenu(engine::Runtime& rt) {
  const bool de = CommonValues::bGermanLanguage;
  menus::addMenuBase(rt);
  auto* events = rt.find("EventSystem")->get<engine::ui::MenuInput>();

  auto& canvas = addScreenCanvas(rt, "Canvas");
  canvas.add<engine::ui::RectTransform>().stretch();
  auto& menu = addElement(rt, canvas, "MainMenu", {0, 0}, {1920, 1080});
  auto& controller = menu.add<CanvasMenuController>();

  // The party buttons, left.
  auto& newGame = menus::addMenuButton(rt, menu, "NewGameButton", de ? "NEUES SPIEL" : "NEW GAME", {-kColumnX, 140},
                                       kButtonSize, menus::kOkColour);
  newGame.bind(newGame.object().add<game::menus::NewGameButton>(), &game::menus::NewGameButton::ClickButton);
  {
    auto& b = menus::addMenuButton(rt, menu, "ContinueButton", de ? "WEITERSPIELEN" : "CONTINUE", {-kColumnX, 0}, kButtonSize,
                                   menus::kButtonColour);
    b.bind(b.object().add<game::menus::ContinueButton>(), &game::menus::ContinueButton::ClickButton);
  }
  {
    auto& b = menus::addMenuButton(rt, menu, "ExitButton", de ? "BEENDEN" : "EXIT", {-kColumnX, -140}, kButtonSize,
                                   menus::kBackColour);
    b.bind(b.object().add<game::menus::ExitButton>(), &game::menus::ExitButton::ClickButton);
  }
  // The setting buttons, right; the menu writes their labels.
  buildSettingButton(rt, menu, "GameMusic", {kColumnX, 140}).bind(controller, &CanvasMenuController::ClickMusicButton);
  buildSettingButton(rt, menu, "GameInfo", {kColumnX, 0}).bind(controller, &CanvasMenuController::ClickInfoButton);
  buildSettingButton(rt, menu, "GamePlayer", {kColumnX, -140}).bind(controller, &CanvasMenuController::ClickJoystickSettingButton);

  // The mask over the menu while the pages are open.
  controller.mask = engine::Ref<engine::ui::Image>(&menus::addMask(rt, canvas));

  // The pages: positions 0 … 4 of each language, then the shared language page 5.
  for (size_t i = 0; i < kEnglishPages.size(); ++i) {
    controller.oCanvasObjectArray.emplace_back(&buildPage(rt, canvas, "Page" + std::to_string(i), kEnglishPages[i]));
    controller.oCanvasObjectGermanArray.emplace_back(&buildPage(rt, canvas, "Seite" + std::to_string(i), kGermanPages[i]));
  }
  auto& languagePage = buildPage(rt, canvas, "Page5", kLanguagePage);
  controller.oCanvasObjectArray.emplace_back(&languagePage);
  controller.oCanvasObjectGermanArray.emplace_back(&languagePage);
  auto& british = buildFlag(rt, languagePage, "BritishFlagButton", {-560, 0}, false);
  british.bind(controller, &CanvasMenuController::ClickBritishFlagButton);
  buildFlag(rt, languagePage, "GermanFlagButton", {560, 0}, true).bind(controller, &CanvasMenuController::ClickGermanFlagButton);

  // The logo, last so that it stays on top of the pages.
  {
    auto& b = menus::addMenuButton(rt, canvas, "TorvaLogoButton", "TORVA PARTY", {0, 0}, {660, 180}, {0.16f, 0.12f, 0.3f, 1});
    for (const char* t : {"Text", "TextTurned"}) {
      auto* text = b.object().findChild(t)->get<engine::ui::Text>();
      text->color = kGold;
      text->fontSize = 64;
    }
    b.bind(controller, &CanvasMenuController::ClickTorvaLogoButton);
  }

  // The menu controller starts on the language choice, or on a new game.
  events->setSelected(CommonValues::bSceneInfoArray[game::state::scene::kMainMenu] ? &newGame : &british);
}

}  // namespace content::build
