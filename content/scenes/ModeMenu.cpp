// Scene "1_ModeMenu": single or team mode. Two big buttons in the middle and the title,
// all readable from both long sides; any seat's own button goes back to the main menu.

#include "content/kit/BothSides.h"
#include "content/kit/Place.h"
#include "content/look/Palette.h"
#include "content/menus/MenuParts.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/MenuInput.h"
#include "game/menus/ModeMenu.h"
#include "game/state/CommonValues.h"

namespace content::build {

using game::state::CommonValues;

void buildModeMenu(engine::Runtime& rt) {
  const bool de = CommonValues::bGermanLanguage;
  auto& events = menus::menuBase(rt);
  auto& canvas = menus::menuCanvas(rt);
  canvas.add<game::menus::CanvasMenuController1>();

  kit::textForEveryone(rt, canvas, {"Title", "TitleTurned"}, de ? "SPIELMODUS" : "GAME MODE",
                       {.size = 72, .colour = look::kGold}, kit::centred({0, -300}, {1200, 90}));
  kit::textForEveryone(rt, canvas, {"Hint", "HintTurned"},
                       de ? "DEIN KNOPF: ZURÜCK ZUM HAUPTMENÜ" : "YOUR BUTTON: BACK TO THE MAIN MENU", {.size = 40},
                       kit::centred({0, -420}, {1400, 56}));

  auto& single = menus::menuButton(rt, canvas, "SingleButton", kit::centred({-340, 0}, {540, 260}),
                                   de ? "EINZELN" : "SINGLE", menus::kButtonColour);
  single.bind(single.object().add<game::menus::SingleButton>(), &game::menus::SingleButton::ClickButton);
  auto& team = menus::menuButton(rt, canvas, "TeamButton", kit::centred({340, 0}, {540, 260}), "TEAM",
                                 {0.5f, 0.25f, 0.6f, 1});
  team.bind(team.object().add<game::menus::TeamButton>(), &game::menus::TeamButton::ClickButton);

  // No panel in this menu: the mask starts uncovered.
  menus::menuMask(rt, canvas, true);
  events.setSelected(&single);
}

}  // namespace content::build
