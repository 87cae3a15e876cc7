// Scenes "2_SingleMenu" and "3_TeamMenu": a seat button at each seat's side of the
// display, turned to face that seat (in or out in single mode; no team or team 1 … 4, in
// the colours and colour names of seats 1 … 4, in team mode; a "CPU" tag on it while the
// computer would play the seat); in the middle the title, the difficulty button with its
// three pictures, back and OK; over everything the mask and the information panel of the
// first visit.

#include <string>

#include "content/kit/BothSides.h"
#include "content/kit/InfoPanel.h"
#include "content/kit/Place.h"
#include "content/kit/Seats.h"
#include "content/look/Palette.h"
#include "content/menus/MenuParts.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/MenuInput.h"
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
// The seat buttons' centres, in from the canvas edges (kit::atSeat).
constexpr Vec2 kSeatInset{190.0f, 80.0f};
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

const kit::PanelHint kPressToClose{"YOUR BUTTON CLOSES THIS PANEL", "DEIN KNOPF SCHLIESST DIESE TAFEL"};

struct SeatMenu {
  int sceneIndex;
  const char* title;
  kit::PanelTexts panel;
};

template <class Panel, class Seat, class Ok, class Back>
void buildSeatMenu(engine::Runtime& rt, const SeatMenu& m) {
  const bool de = CommonValues::bGermanLanguage;
  const bool team = m.sceneIndex == game::state::scene::kTeamMenu;
  auto& events = menus::menuBase(rt);
  auto& canvas = menus::menuCanvas(rt);

  kit::textForEveryone(rt, canvas, {"Title", "TitleTurned"}, m.title, {.size = 64, .colour = look::kGold},
                       kit::centred({0, -200}, {820, 80}));

  // Back, difficulty, OK across the middle.
  auto& back = menus::menuButton(rt, canvas, "BackButton", kit::centred({-340, 0}, {220, 120}), de ? "ZURÜCK" : "BACK",
                                 menus::kBackColour);
  back.bind(back.object().add<Back>(), &Back::ClickButton);
  auto& ok = menus::menuButton(rt, canvas, "OkButton", kit::centred({340, 0}, {220, 120}), "OK", menus::kOkColour);
  ok.interactable = false;
  ok.bind(ok.object().add<Ok>(), &Ok::ClickButton);
  {
    constexpr Vec2 size{400, 140};
    auto& b = menus::menuButton(rt, canvas, "LevelButton", kit::centred({0, 0}, size), "", menus::kButtonColour);
    auto& level = b.object().add<game::menus::SelectLevelButton>();
    level.iMenuScene = m.sceneIndex;
    const char* names[3][2] = {{"EASY", "LEICHT"}, {"NORMAL", "MITTEL"}, {"HARD", "SCHWER"}};
    const Vec4 colours[3] = {{0.2f, 0.6f, 0.3f, 1}, {0.75f, 0.6f, 0.1f, 1}, {0.75f, 0.2f, 0.2f, 1}};
    for (int i = 0; i < 3; ++i)
      level.oLevelArray.emplace_back(
          &menus::picture(rt, b.object(), "Level" + std::to_string(i), colours[i], names[i][de ? 1 : 0], size, false));
    b.bind(level, &game::menus::SelectLevelButton::ClickButton);
    events.setSelected(&b);
  }

  // One button per seat at its side, facing it.
  for (int s = 1; s <= game::state::kSeatCount; ++s) {
    auto& b = menus::seatButton(rt, canvas, "Player" + std::to_string(s), kit::atSeat(s, kSeatInset, kSeatButton),
                                menus::kOffColour);
    auto& seat = b.object().add<Seat>();
    const std::string who = (de ? "SPIELER " : "PLAYER ") + std::to_string(s) + "\n";
    const auto add = [&](const char* name, Vec4 colour, const std::string& label) {
      seat.oPlayerModeArray.emplace_back(&menus::picture(rt, b.object(), name, colour, who + label, kSeatButton, true));
    };
    if (!team) {
      add("Out", menus::kOffColour, de ? "NICHT DABEI" : "OUT");
      add("In", look::seatColour(s), de ? "DABEI" : "IN");
    } else {
      add("NoTeam", menus::kOffColour, de ? "KEIN TEAM" : "NO TEAM");
      for (int t = 1; t <= game::state::kTeamCount; ++t)
        add(("Team" + std::to_string(t)).c_str(), look::seatColour(t), "TEAM " + upper(look::seatColourName(t, de)));
    }
    b.bind(seat, &Seat::ClickButton);
    // Over the pictures: "CPU" while the seat is in the party without a controller.
    menus::computerTag(rt, b.object(), s);
  }

  // The mask and the panel, on top.
  auto& panel = kit::element(rt, canvas, "MenuPanel", kit::fill()).add<Panel>();
  panel.mask = engine::Ref<engine::ui::Image>(&menus::menuMask(rt, canvas));
  panel.oCanvasObjectArray = kit::infoPanels(rt, canvas, m.panel, kPressToClose);
}

}  // namespace

void buildSingleMenu(engine::Runtime& rt) {
  const bool de = CommonValues::bGermanLanguage;
  buildSeatMenu<game::menus::CanvasMenuController2, game::menus::SelectPlayerButton, game::menus::OkButton2,
                game::menus::BackButton2>(
      rt, {game::state::scene::kSingleMenu, de ? "EINZELMODUS" : "SINGLE MODE",
           {{"WHO IS PLAYING?",
             {"PRESS YOUR BUTTON (T) TO JOIN,", "PRESS IT AGAIN TO LEAVE.", "THE MIDDLE BUTTON SETS THE DIFFICULTY.",
              "WITH TWO PLAYERS OR MORE, OK GOES ON."}},
            {"WER SPIELT MIT?",
             {"DRÜCKE DEINEN KNOPF (T): DU BIST DABEI,", "NOCH EINMAL: DU BIST RAUS.", "DIE MITTE WÄHLT DIE SCHWIERIGKEIT.",
              "AB ZWEI SPIELERN GEHT ES MIT OK WEITER."}}}});
}

void buildTeamMenu(engine::Runtime& rt) {
  const bool de = CommonValues::bGermanLanguage;
  buildSeatMenu<game::menus::CanvasMenuController3, game::menus::SelectPlayerButton3, game::menus::OkButton3,
                game::menus::BackButton3>(
      rt, {game::state::scene::kTeamMenu, de ? "TEAMMODUS" : "TEAM MODE",
           {{"PICK YOUR TEAMS",
             {"YOUR BUTTON (T) CHANGES YOUR TEAM:", "RED, BLUE, GREEN, YELLOW, NO TEAM.",
              "THE MIDDLE BUTTON SETS THE DIFFICULTY.", "WITH TWO TEAMS OR MORE, OK GOES ON."}},
            {"WÄHLT EURE TEAMS",
             {"DEIN KNOPF (T) WECHSELT DEIN TEAM:", "ROT, BLAU, GRÜN, GELB, KEIN TEAM.", "DIE MITTE WÄHLT DIE SCHWIERIGKEIT.",
              "AB ZWEI TEAMS GEHT ES MIT OK WEITER."}}}});
}

}  // namespace content::build
