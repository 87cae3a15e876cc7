// Stand-in scenes for the main menu and the game wheel, until those menus are built: a
// title, what comes next, and "press your button", readable from both long sides.

#include <string>

#include "content/look/Sounds.h"
#include "content/scenes/ScoreLayout.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "game/menus/StandInMenu.h"
#include "game/state/CommonValues.h"

namespace content::build {

namespace {

using engine::Vec4;
using game::state::CommonValues;
using namespace layout;

struct StandInTexts {
  std::string title, line, hint;
};

void buildStandIn(engine::Runtime& rt, game::menus::StandInMenu::Role role, const StandInTexts& t) {
  look::buildAudioManager(rt);
  // Camera: a dark backdrop behind the canvas.
  {
    auto& cam = rt.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({0, 0, -10});
    auto& c = cam.add<engine::Camera>();
    c.clear = engine::Camera::Clear::Sky;
    c.skyTop = {0.10f, 0.08f, 0.22f};
    c.skyHorizon = {0.03f, 0.04f, 0.09f};
  }
  // Texts, once for each long side of the display (the far side reads them upside down).
  auto& canvas = addScreenCanvas(rt, "Canvas");
  for (int side = 0; side < 2; ++side) {
    const float turn = side == 0 ? 0.0f : 180.0f;
    const float dir = side == 0 ? -1.0f : 1.0f;  // canvas y from the centre towards that side
    const std::string n = side == 0 ? "" : "2";
    addPlate(rt, canvas, "Plate" + n, {0, dir * 250}, {1300, 380}, kPlate);
    addText(rt, canvas, "TitleText" + n, t.title, 96, {0, dir * 140}, {1240, 120}, kGold, turn);
    addText(rt, canvas, "LineText" + n, t.line, 60, {0, dir * 250}, {1240, 90}, Vec4(1.0f), turn);
    addText(rt, canvas, "HintText" + n, t.hint, 44, {0, dir * 350}, {1240, 70}, kGold, turn);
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
