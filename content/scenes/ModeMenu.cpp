// Scene "1_ModeMenu": single or team mode. Two big buttons in the middle and the title,
// all readable from both long sides; any seat's own button goes back to the main menu.

#include "content/menus/MenuParts.h"
#include "content/scenes/ScoreLayout.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/MenuInput.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/ModeMenu.h"
#include "game/state/CommonValues.h"

namespace content::build {

using game::state::CommonValues;
using namespace layout;

void buildModeMenu(engine::Runtime& rt) {
  const bool de = CommonValues::bGermanLanguage;
  menus::addMenuBase(rt);
  auto& canvas = addScreenCanvas(rt, "Canvas");
  canvas.add<engine::ui::RectTransform>().stretch();
  canvas.add<game::menus::CanvasMenuController1>();

  const char* title = de ? "SPIELMODUS" : "GAME MODE";
  const char* hint = de ? "DEIN KNOPF: ZURÜCK ZUM HAUPTMENÜ" : "YOUR BUTTON: BACK TO THE MAIN MENU";
  addText(rt, canvas, "Title", title, 72, {0, -300}, {1200, 90}, kGold);
  addText(rt, canvas, "TitleTurned", title, 72, {0, 300}, {1200, 90}, kGold, 180.0f);
  addText(rt, canvas, "Hint", hint, 40, {0, -420}, {1400, 56});
  addText(rt, canvas, "HintTurned", hint, 40, {0, 420}, {1400, 56}, engine::Vec4(1.0f), 180.0f);

  auto& single = menus::addMenuButton(rt, canvas, "SingleButton", de ? "EINZELN" : "SINGLE", {-360, 0}, {560, 260},
                                      menus::kButtonColour);
  single.bind(single.object().add<game::menus::SingleButton>(), &game::menus::SingleButton::ClickButton);
  auto& team = menus::addMenuButton(rt, canvas, "TeamButton", "TEAM", {360, 0}, {560, 260}, {0.5f, 0.25f, 0.6f, 1});
  team.bind(team.object().add<game::menus::TeamButton>(), &game::menus::TeamButton::ClickButton);

  // No panel in this menu: the mask starts uncovered.
  menus::addMask(rt, canvas, true);
  rt.find("EventSystem")->get<engine::ui::MenuInput>()->setSelected(&single);
}

}  // namespace content::build
