// Stand-in scenes for the main menu and the game wheel, until those menus are built: a
// title, what comes next, and "press your button", readable from both long sides.

#include <string>

#include "content/kit/BothSides.h"
#include "content/kit/Camera.h"
#include "content/kit/Canvas.h"
#include "content/kit/Plate.h"
#include "content/kit/Text.h"
#include "content/look/Palette.h"
#include "content/look/Sounds.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Runtime.h"
#include "game/menus/StandInMenu.h"
#include "game/state/CommonValues.h"

namespace content::build {

namespace {

using game::state::CommonValues;

struct StandInTexts {
  std::string title, line, hint;
};

void buildStandIn(engine::Runtime& rt, game::menus::StandInMenu::Role role, const StandInTexts& t) {
  look::buildAudioManager(rt);
  // Camera: a dark backdrop behind the canvas.
  {
    auto& c = kit::sideCamera(rt, {0, 0, -10});
    c.clear = engine::Camera::Clear::Sky;
    c.skyTop = {0.10f, 0.08f, 0.22f};
    c.skyHorizon = {0.03f, 0.04f, 0.09f};
  }
  // Texts, once for each long side of the display (the far side reads them upside down).
  auto& canvas = kit::screenCanvas(rt, "Canvas");
  for (int side : kit::kLongSides) {
    const std::string n = side == 0 ? "" : "2";
    // The plate is symmetric: it moves to the far side without turning.
    kit::plate(rt, canvas, "Plate" + n, kit::centred({0, side == 0 ? -250.0f : 250.0f}, {1300, 380}), look::kPlate);
    kit::text(rt, canvas, "TitleText" + n, t.title, {.size = 96, .colour = look::kGold},
              kit::onLongSide(kit::centred({0, -140}, {1240, 120}), side));
    kit::text(rt, canvas, "LineText" + n, t.line, {.size = 60}, kit::onLongSide(kit::centred({0, -250}, {1240, 90}), side));
    kit::text(rt, canvas, "HintText" + n, t.hint, {.size = 44, .colour = look::kGold},
              kit::onLongSide(kit::centred({0, -350}, {1240, 70}), side));
  }
  // The stand-in itself.
  {
    auto& menu = rt.createObject("StandInMenu");
    menu.add<game::menus::StandInMenu>().role = role;
  }
}

}  // namespace

void buildStandInMainMenu(engine::Runtime& rt) {
  const bool de = CommonValues::bGermanLanguage;
  buildStandIn(rt, game::menus::StandInMenu::Role::MainMenu,
               {"TORVA PARTY", de ? "NEUE PARTY IN DER BALL-ARENA" : "NEW PARTY IN THE BALL ARENA",
                de ? "DRÜCKE DEINEN KNOPF" : "PRESS YOUR BUTTON"});
}

void buildStandInGameWheel(engine::Runtime& rt) {
  const bool de = CommonValues::bGermanLanguage;
  const std::string round = std::to_string(CommonValues::iNumberOfRounds + 1) + "/" +
                            std::to_string(CommonValues::iMaxNumberOfRounds);
  buildStandIn(rt, game::menus::StandInMenu::Role::GameWheel,
               {(de ? "RUNDE " : "ROUND ") + round, de ? "NÄCHSTES SPIEL: BALL-ARENA" : "NEXT GAME: BALL ARENA",
                de ? "DRÜCKE DEINEN KNOPF" : "PRESS YOUR BUTTON"});
}

}  // namespace content::build
