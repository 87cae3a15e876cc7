// Scenes "2_SingleMenu" and "3_TeamMenu": a seat button at each seat's side of the
// display, turned to face that seat (in or out in single mode; no team or team 1 … 4, in
// the colours and colour names of seats 1 … 4, in team mode); in the middle the title, the
// difficulty button with its three pictures, back and OK; over everything the mask and the
// information panel of the first visit.

#include <string>

#include "content/look/Palette.h"
#include "content/menus/MenuParts.h"
#include "content/scenes/ScoreLayout.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/MenuInput.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/CanvasMenuPanel.h"
#include "game/menus/SelectLevelButton.h"
#include "game/menus/SelectPlayerButton.h"
#include "game/menus/SetUpButtons.h"
#include "game/state/CommonValues.h"

namespace content::build {

namespace {

using engine::Vec2;
using engine::Vec4;
using game::state::CommonValues;
using menus::PanelText;
using namespace layout;

constexpr Vec2 kSeatRadius{800.0f, 420.0f};
constexpr Vec2 kSeatButton{320, 124};

// Upper case of the colour names (ASCII and the German umlauts).
std::string upper(std::string s) {
  for (size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c >= 'a' && c <= 'z') s[i] = static_cast<char>(c - 'a' + 'A');
    if (c == 0xC3 && i + 1 < s.size()) {
      const auto n = static_cast<unsigned char>(s[i + 1]);
      if (n >= 0xA0 && n <= 0xBE) s[i + 1] = static_cast<char>(n - 0x20);  // ä → Ä, ö → Ö, ü → Ü
      ++i;
    }
  }
  return s;
}

struct SeatMenu {
  int sceneIndex;
  const char* title;
  PanelText english, german;  ///< the information panel
};

template <class Panel, class Seat, class Ok, class Back>
void buildSeatMenu(engine::Runtime& rt, const SeatMenu& m) {
  const bool de = CommonValues::bGermanLanguage;
  const bool team = m.sceneIndex == game::state::scene::kTeamMenu;
  menus::addMenuBase(rt);
  auto* events = rt.find("EventSystem")->get<engine::ui::MenuInput>();
  auto& canvas = addScreenCanvas(rt, "Canvas");
  canvas.add<engine::ui::RectTransform>().stretch();

  // Title, both long sides.
  addText(rt, canvas, "Title", m.title, 64, {0, -200}, {820, 80}, kGold);
  addText(rt, canvas, "TitleTurned", m.title, 64, {0, 200}, {820, 80}, kGold, 180.0f);

  // Back, difficulty, OK across the middle.
  auto& back = menus::addMenuButton(rt, canvas, "BackButton", de ? "ZURÜCK" : "BACK", {-430, 0}, {250, 120}, menus::kBackColour);
  back.bind(back.object().add<Back>(), &Back::ClickButton);
  auto& ok = menus::addMenuButton(rt, canvas, "OkButton", "OK", {430, 0}, {250, 120}, menus::kOkColour);
  ok.interactable = false;
  ok.bind(ok.object().add<Ok>(), &Ok::ClickButton);
  {
    auto& b = menus::addMenuButton(rt, canvas, "LevelButton", "", {0, 0}, {420, 140}, menus::kButtonColour);
    auto& level = b.object().add<game::menus::SelectLevelButton>();
    level.iMenuScene = m.sceneIndex;
    const char* names[3][2] = {{"EASY", "LEICHT"}, {"NORMAL", "MITTEL"}, {"HARD", "SCHWER"}};
    const Vec4 colours[3] = {{0.2f, 0.6f, 0.3f, 1}, {0.75f, 0.6f, 0.1f, 1}, {0.75f, 0.2f, 0.2f, 1}};
    for (int i = 0; i < 3; ++i)
      level.oLevelArray.emplace_back(&menus::addPicture(rt, b.object(), "Level" + std::to_string(i), colours[i],
                                                        names[i][de ? 1 : 0], {420, 140}, false));
    b.bind(level, &game::menus::SelectLevelButton::ClickButton);
    events->setSelected(&b);
  }

  // One button per seat at its side, facing it.
  for (int s = 1; s <= game::state::kSeatCount; ++s) {
    const SeatPlacement place = seatPlacement(s, kSeatRadius);
    const std::string name = "Player" + std::to_string(s);
    auto& b = menus::addMenuButton(rt, canvas, name, "", place.position, kSeatButton, menus::kOffColour, place.rotation, true);
    auto& seat = b.object().add<Seat>();
    const std::string who = (de ? "SPIELER " : "PLAYER ") + std::to_string(s) + "\n";
    if (!team) {
      seat.oPlayerModeArray.emplace_back(
          &menus::addPicture(rt, b.object(), "Out", menus::kOffColour, who + (de ? "NICHT DABEI" : "OUT"), kSeatButton, true));
      seat.oPlayerModeArray.emplace_back(
          &menus::addPicture(rt, b.object(), "In", look::seatColour(s), who + (de ? "DABEI" : "IN"), kSeatButton, true));
    } else {
      seat.oPlayerModeArray.emplace_back(
          &menus::addPicture(rt, b.object(), "NoTeam", menus::kOffColour, who + (de ? "KEIN TEAM" : "NO TEAM"), kSeatButton, true));
      for (int t = 1; t <= game::state::kTeamCount; ++t)
        seat.oPlayerModeArray.emplace_back(&menus::addPicture(rt, b.object(), "Team" + std::to_string(t), look::seatColour(t),
                                                              who + "TEAM " + upper(look::seatColourName(t, de)), kSeatButton,
                                                              true));
    }
    b.bind(seat, &Seat::ClickButton);
  }

  // The mask and the panel, on top.
  auto& panelObj = addElement(rt, canvas, "MenuPanel", {0, 0}, {1920, 1080});
  auto& panel = panelObj.add<Panel>();
  panel.mask = engine::Ref<engine::ui::Image>(&menus::addMask(rt, canvas));
  panel.oCanvasObjectArray.emplace_back(&menus::addInfoPanel(rt, canvas, "InfoPanelEnglish", m.english, {1500, 700}));
  panel.oCanvasObjectArray.emplace_back(&menus::addInfoPanel(rt, canvas, "InfoPanelGerman", m.german, {1500, 700}));
}

}  // namespace

void buildSingleMenu(engine::Runtime& rt) {
  const bool de = CommonValues::bGermanLanguage;
  buildSeatMenu<game::menus::CanvasMenuController2, game::menus::SelectPlayerButton, game::menus::OkButton2,
                game::menus::BackButton2>(
      rt, {game::state::scene::kSingleMenu, de ? "EINZELMODUS" : "SINGLE MODE",
           PanelText{"WHO IS PLAYING?",
                     {"PRESS YOUR BUTTON (T) TO JOIN,", "PRESS IT AGAIN TO LEAVE.",
                      "THE MIDDLE BUTTON SETS THE DIFFICULTY.", "WITH TWO PLAYERS OR MORE, OK GOES ON."},
                     "YOUR BUTTON CLOSES THIS PANEL"},
           PanelText{"WER SPIELT MIT?",
           {"DRÜCKE DEINEN KNOPF (T): DU BIST DABEI,", "NOCH EINMAL: DU BIST RAUS.",
                           "DIE MITTE WÄHLT DIE SCHWIERIGKEIT.", "AB ZWEI SPIELERN GEHT ES MIT OK WEITER."},
                          "DEIN KNOPF SCHLIESST DIESE TAFEL"}});
}

void buildTeamMenu(engine::Runtime& rt) {
  const bool de = CommonValues::bGermanLanguage;
  buildSeatMenu<game::menus::CanvasMenuController3, game::menus::SelectPlayerButton3, game::menus::OkButton3,
                game::menus::BackButton3>(
      rt, {game::state::scene::kTeamMenu, de ? "TEAMMODUS" : "TEAM MODE",
           PanelText{"PICK YOUR TEAMS",
                     {"YOUR BUTTON (T) CHANGES YOUR TEAM:", "RED, BLUE, GREEN, YELLOW, NO TEAM.",
                      "THE MIDDLE BUTTON SETS THE DIFFICULTY.", "WITH TWO TEAMS OR MORE, OK GOES ON."},
                     "YOUR BUTTON CLOSES THIS PANEL"},
           PanelText{"WÄHLT EURE TEAMS",
                          {"DEIN KNOPF (T) WECHSELT DEIN TEAM:", "ROT, BLAU, GRÜN, GELB, KEIN TEAM.",
                           "DIE MITTE WÄHLT DIE SCHWIERIGKEIT.", "AB ZWEI TEAMS GEHT ES MIT OK WEITER."},
                          "DEIN KNOPF SCHLIESST DIESE TAFEL"}});
}

}  // namespace content::build
