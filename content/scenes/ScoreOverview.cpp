// Scene "6_ScoreOverview": between two minigames. A table seen from above with a marker
// in each seat's colour at its edge; the result panel of the minigame just finished; one
// score entry per party seat facing that seat; the round counter facing both long sides;
// continue (to the game wheel) and main-menu buttons.

#include <cmath>
#include <memory>
#include <string>

#include "content/kit/BothSides.h"
#include "content/kit/Button.h"
#include "content/kit/Camera.h"
#include "content/kit/Canvas.h"
#include "content/kit/Menu.h"
#include "content/kit/Plate.h"
#include "content/kit/Seats.h"
#include "content/kit/Text.h"
#include "content/look/Palette.h"
#include "content/look/Sounds.h"
#include "content/menus/CanvasSceneless.h"
#include "content/scenes/ScoreLayout.h"
#include "content/scenes/Scenes.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/MenuInput.h"
#include "game/score/CanvasGameController6.h"
#include "game/score/ClearMask.h"
#include "game/score/ContinueButton2.h"
#include "game/score/MainMenuButton.h"
#include "game/score/ScoreManager.h"
#include "game/state/CommonValues.h"

namespace content::build {

namespace {

using engine::Material;
using engine::Mesh;
using engine::MeshRenderer;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using game::state::CommonValues;

// Half-axes of the rectangle the seat markers stand on at the table's edge (world units;
// the camera shows 17.8 × 10 units at 16:9).
constexpr Vec2 kMarkerEdge{8.25f, 4.5f};
// The result panel plays this long before its ClearMask state (seconds).
constexpr float kPanelSeconds = 3.6f;

// The result panel "VictoryPanel": a dimming mask, a plate, the headline "VictoryText" and
// the winner line "PlayerText". Its graph pops the plate in, holds, fades, then enters
// "Clear", which carries ClearMask.
void buildResultPanel(engine::Runtime& rt, engine::SceneObject& canvas, bool german) {
  auto& panel = kit::element(rt, canvas, "VictoryPanel", kit::fill());
  kit::mask(rt, panel, "Mask", {0.0f, 0.0f, 0.03f, 0.78f});
  kit::plate(rt, panel, "Plate", kit::centred({0, 0}, {1100, 420}), {0.1f, 0.08f, 0.18f, 1.0f});
  // A won minigame: the headline is scene data (a draw clears it).
  kit::text(rt, panel, "VictoryText", german ? "GEWINNER" : "WINNER", {.size = 84, .colour = look::kGold},
            kit::centred({0, 90}, {1060, 110}));
  kit::text(rt, panel, "PlayerText", "", {.size = 120}, kit::centred({0, -60}, {1060, 170}));

  using engine::anim::AnimationClip;
  auto show = std::make_shared<AnimationClip>("ResultPanel", kPanelSeconds, false);
  for (const char* part : {"Plate", "VictoryText", "PlayerText"})
    show->scale(part, {{0.0f, {0.2f, 0.2f, 1}}, {0.3f, {1.08f, 1.08f, 1}}, {0.45f, {1, 1, 1}}});
  show->alpha("Mask", {{0.0f, 0.0f}, {0.3f, 0.78f}, {kPanelSeconds - 0.5f, 0.78f}, {kPanelSeconds, 0.0f}});
  show->alpha("Plate", {{kPanelSeconds - 0.5f, 1.0f}, {kPanelSeconds, 0.0f}});
  for (const char* part : {"VictoryText", "PlayerText"}) show->alpha(part, {{kPanelSeconds - 0.5f, 1.0f}, {kPanelSeconds, 0.0f}});
  auto graph = std::make_shared<engine::anim::AnimationGraph>();
  const int showing = graph->addState("Show", show);
  const int clear = graph->addState("Clear");
  graph->addBehaviour(clear, std::make_shared<game::score::ClearMask>());
  graph->addTransition(showing, clear).atExitTime();
  panel.add<engine::anim::AnimationController>(graph);
}

// The two buttons: a rounded plate with its label facing the bottom edge, brighter while
// focused.
kit::ButtonStyle buttonStyle(Vec4 colour) {
  kit::ButtonStyle style;
  style.colour = colour;
  style.label = {.size = 46};
  style.labelPlace = kit::centred({0, 0}, {430, 90});
  style.normalTint = {0.8f, 0.8f, 0.8f, 1};
  style.highlightedTint = {1.25f, 1.25f, 1.25f, 1};
  return style;
}

}  // namespace

void buildScoreOverview(engine::Runtime& rt) {
  const bool german = CommonValues::bGermanLanguage;
  look::buildAudioManager(rt);
  menus::buildCanvasSceneless(rt);
  layout::fillUnsetSeatColours();
  auto& events = kit::eventSystem(rt);

  // Camera straight down on the table: world x is screen right, world z screen up.
  {
    auto& c = kit::topDownCamera(rt, 20.0f, 5.0f);
    c.clear = engine::Camera::Clear::Color;
    c.backgroundColor = {0.04f, 0.05f, 0.08f, 1};
    c.ambient = {0.35f, 0.35f, 0.4f};
  }
  kit::sun(rt, "Lamp", {70, 30}, {1.0f, 0.97f, 0.9f}, 0.8f).shadows = false;
  // The table: a felt top with a lighter rim, filling the view.
  {
    auto& rim = rt.createObject("TableRim");
    rim.add<MeshRenderer>(Mesh::roundedBox({17.4f, 0.2f, 9.6f}, 0.08f), Material::create({0.32f, 0.2f, 0.12f, 1}, "TableRim"));
    auto& top = rt.createObject("TableTop");
    top.transform().setPosition({0, 0.12f, 0});
    top.add<MeshRenderer>(Mesh::roundedBox({16.4f, 0.05f, 8.6f}, 0.02f), Material::create({0.06f, 0.24f, 0.2f, 1}, "Felt"));
  }
  // A marker in each seat's colour on the rim: the middle of a side or a corner.
  for (int s = 1; s <= 8; ++s) {
    const Vec2 d = kit::seatDirection(s);
    const auto edge = [](float v, float e) { return std::abs(v) < 0.1f ? 0.0f : (v > 0 ? e : -e); };
    auto& marker = rt.createObject("SeatMarker" + std::to_string(s));
    marker.transform().setPosition({edge(d.x, kMarkerEdge.x), 0.2f, edge(d.y, kMarkerEdge.y)});
    auto m = Material::create(look::seatColour(s), "Seat" + std::to_string(s));
    m->emission = Vec3(look::seatColour(s)) * 0.35f;
    marker.add<MeshRenderer>(Mesh::cylinder(0.42f, 0.06f), m);
  }

  auto& canvas = kit::screenCanvas(rt, "Canvas");
  canvas.add<game::score::CanvasGameController6>();

  // The round counter, "ROUND" over "3/20", facing the bottom edge and (turned) the top.
  const char* round = german ? "RUNDE" : "ROUND";
  for (int side : kit::kLongSides) {
    const std::string n = side == 0 ? "" : "3";
    const std::string label = side == 0 ? "2" : "4";
    kit::text(rt, canvas, "RoundsText" + n, "", {.size = 64}, kit::onLongSide(kit::centred({0, -232}, {320, 76}), side));
    kit::text(rt, canvas, "RoundsText" + label, round, {.size = 40, .colour = look::kGold},
              kit::onLongSide(kit::centred({0, -172}, {320, 52}), side));
  }

  // Buttons: continue to the game wheel; back to the main menu (the party can be resumed).
  {
    auto& b = kit::button(rt, canvas, "ContinueButton", kit::centred({0, 58}, {440, 96}), german ? "WEITER" : "CONTINUE",
                          buttonStyle({0.2f, 0.62f, 0.3f, 1}));
    kit::handleClicks<game::score::ContinueButton2>(b, &game::score::ContinueButton2::ClickButton);
    events.setSelected(&b);
  }
  {
    auto& b = kit::button(rt, canvas, "MainMenuButton", kit::centred({0, -58}, {440, 96}),
                          german ? "HAUPTMENÜ" : "MAIN MENU", buttonStyle({0.55f, 0.2f, 0.24f, 1}));
    kit::handleClicks<game::score::MainMenuButton>(b, &game::score::MainMenuButton::ClickButton);
  }

  // Score entries: one spawn point per seat, each turned to face its seat.
  {
    auto& managerObj = rt.createObject("ScoreManager", &canvas);
    auto& sm = managerObj.add<game::score::ScoreManager>();
    sm.oPlayerScoreSpawnPointArray = layout::addSeatSpawnPoints(rt, canvas);
    sm.oPlayerScore.push_back(layout::scoreEntryTemplate("ScoreEntry", true));
  }

  // Last, so that it covers everything while it plays.
  buildResultPanel(rt, canvas, german);
}

}  // namespace content::build
