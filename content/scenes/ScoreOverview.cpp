// Scene "6_ScoreOverview": between two minigames. A table seen from above with a marker
// in each seat's colour beside its entry; the result panel of the minigame just finished,
// for both long sides; one score entry per party seat facing that seat, laid out around
// the display from the window's shape; the round counter facing both long sides;
// continue (to the game wheel) and main-menu buttons labelled for both long sides.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/kit/BothSides.h"
#include "content/kit/Button.h"
#include "content/kit/Camera.h"
#include "content/kit/Canvas.h"
#include "content/kit/Menu.h"
#include "content/kit/Plate.h"
#include "content/kit/SeatRing.h"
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

// The camera shows 10 units of height at least and 17.8 of width at least: the table
// fills the view at every window shape (world units).
constexpr float kViewHalfHeight = 5.0f;
constexpr float kViewMinHalfWidth = 8.9f;
// What everyone reads in the middle (round counters and buttons) stays free of entries,
// and the entries keep clear while the best one pulses (1.14 times) and the last sways.
constexpr Vec2 kCentreFree{480.0f, 560.0f};
// The result panel plays this long before its ClearMask state (seconds).
constexpr float kPanelSeconds = 3.6f;

// The result panel "VictoryPanel": a dimming mask, a plate, the headline "VictoryText" and
// the winner line "PlayerText". Its graph pops the plate in, holds, fades, then enters
// "Clear", which carries ClearMask.
void buildResultPanel(engine::Runtime& rt, engine::SceneObject& canvas, bool german) {
  auto& panel = kit::element(rt, canvas, "VictoryPanel", kit::fill());
  kit::mask(rt, panel, "Mask", {0.0f, 0.0f, 0.03f, 0.78f});
  kit::plate(rt, panel, "Plate", kit::centred({0, 0}, {1100, 560}), {0.1f, 0.08f, 0.18f, 1.0f});
  // Each long side reads its half: the headline by the middle, the winner line outside it.
  // A won minigame: the headline is scene data (a draw clears it). The far copies follow.
  const kit::Place headline = kit::centred({0, -70}, {1060, 90});
  const kit::Place winner = kit::centred({0, -190}, {1060, 120});
  auto& victory = kit::text(rt, panel, "VictoryText", german ? "GEWINNER" : "WINNER", {.size = 64, .colour = look::kGold},
                            headline);
  auto& player = kit::text(rt, panel, "PlayerText", "", {.size = 80}, winner);
  kit::textCopy(rt, panel, "VictoryText2", victory, kit::onLongSide(headline, 1));
  kit::textCopy(rt, panel, "PlayerText2", player, kit::onLongSide(winner, 1));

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

// The two buttons: a rounded plate labelled for both long sides, brighter while focused.
kit::ButtonStyle buttonStyle(Vec4 colour) {
  kit::ButtonStyle style;
  style.colour = colour;
  style.label = {.size = 40};
  style.forEveryone = true;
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
  auto& camera = kit::topDownCamera(rt, 20.0f, kViewHalfHeight);
  camera.orthographicMinHalfWidth = kViewMinHalfWidth;
  camera.clear = engine::Camera::Clear::Color;
  camera.backgroundColor = {0.04f, 0.05f, 0.08f, 1};
  camera.ambient = {0.35f, 0.35f, 0.4f};
  kit::sun(rt, "Lamp", {70, 30}, {1.0f, 0.97f, 0.9f}, 0.8f).shadows = false;
  // The table: a felt top with a lighter rim, sized to the view by the layout below.
  auto& rim = rt.createObject("TableRim");
  rim.add<MeshRenderer>(Mesh::box({1.0f, 0.2f, 1.0f}), Material::create({0.32f, 0.2f, 0.12f, 1}, "TableRim"));
  auto& top = rt.createObject("TableTop");
  top.transform().setPosition({0, 0.12f, 0});
  top.add<MeshRenderer>(Mesh::box({1.0f, 0.05f, 1.0f}), Material::create({0.06f, 0.24f, 0.2f, 1}, "Felt"));
  // A marker in each seat's colour, placed by the layout just inside the seat's entry.
  std::vector<engine::Ref<engine::SceneObject>> markers;
  for (int s = 1; s <= 8; ++s) {
    auto& marker = rt.createObject("SeatMarker" + std::to_string(s));
    auto m = Material::create(look::seatColour(s), "Seat" + std::to_string(s));
    m->emission = Vec3(look::seatColour(s)) * 0.35f;
    marker.add<MeshRenderer>(Mesh::cylinder(0.3f, 0.06f), m);
    markers.emplace_back(&marker);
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
    auto& b = kit::button(rt, canvas, "ContinueButton", kit::centred({0, 64}, {420, 116}), german ? "WEITER" : "CONTINUE",
                          buttonStyle({0.2f, 0.62f, 0.3f, 1}));
    kit::handleClicks<game::score::ContinueButton2>(b, &game::score::ContinueButton2::ClickButton);
    events.setSelected(&b);
  }
  {
    auto& b = kit::button(rt, canvas, "MainMenuButton", kit::centred({0, -64}, {420, 116}),
                          german ? "HAUPTMENÜ" : "MAIN MENU", buttonStyle({0.55f, 0.2f, 0.24f, 1}));
    kit::handleClicks<game::score::MainMenuButton>(b, &game::score::MainMenuButton::ClickButton);
  }

  // Score entries: one spawn point per seat, each turned to face its seat, laid out from
  // the window's shape; the table fills the view and each marker sits inside its entry.
  {
    auto& managerObj = rt.createObject("ScoreManager", &canvas);
    auto& sm = managerObj.add<game::score::ScoreManager>();
    sm.oPlayerScoreSpawnPointArray = layout::addSeatSpawnPoints(rt, canvas);
    sm.oPlayerScore.push_back(layout::scoreEntryTemplate("ScoreEntry", true));
    const engine::Ref<engine::Camera> cam(camera);
    const engine::Ref<engine::SceneObject> rimRef(rim), topRef(top);
    layout::layOutSeatRing(canvas, sm.oPlayerScoreSpawnPointArray, {.size = layout::kEntrySize, .keepFree = kCentreFree, .room = 1.15f},
                           [cam, rimRef, topRef, markers](Vec2 size, const kit::SeatRing& ring) {
                             if (!cam || size.y <= 0.0f) return;
                             const float halfHeight = cam->orthographicHalfHeight(size.x / size.y);
                             const Vec2 view(halfHeight * size.x / size.y, halfHeight);
                             if (rimRef) rimRef->transform().setLocalScale({2 * view.x - 0.4f, 1, 2 * view.y - 0.4f});
                             if (topRef) topRef->transform().setLocalScale({2 * view.x - 1.4f, 1, 2 * view.y - 1.4f});
                             const float unitsPerCanvas = halfHeight / (size.y / 2.0f);
                             for (int s = 1; s <= 8; ++s) {
                               const kit::Place& p = ring.places[static_cast<size_t>(s - 1)];
                               // Just inside the entry, towards the centre of the table.
                               const Vec2 centre = p.anchor * size + p.offset - size * 0.5f;
                               const Vec2 at = centre - kit::seatDirection(s) * (p.size.y * ring.scale / 2.0f + 36.0f);
                               if (auto* m = markers[static_cast<size_t>(s - 1)].get())
                                 m->transform().setPosition({at.x * unitsPerCanvas, 0.2f, at.y * unitsPerCanvas});
                             }
                           });
  }

  // Last, so that it covers everything while it plays.
  buildResultPanel(rt, canvas, german);
}

}  // namespace content::build
