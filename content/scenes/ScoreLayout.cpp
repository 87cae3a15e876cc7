/*
 * Lays out one score entry per seat in a ring around the canvas and describes how an entry looks
 * and moves. The spawn points come first; the ring layout then takes that list and places and
 * scales the points for the canvas size it is given. The entry template is independent of both and
 * can carry an animation graph driven by ScoreManager's triggers. Default seat colours are written
 * into the shared CommonValues.
 */
#include "content/scenes/ScoreLayout.h"

#include <memory>

#include "content/kit/Place.h"
#include "content/kit/Plate.h"
#include "content/kit/Seats.h"
#include "content/kit/Text.h"
#include "content/look/Palette.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasLayout.h"
#include "engine/ui/RectTransform.h"
#include "game/score/ScoreManager.h"
#include "game/score/TextShaking.h"
#include "game/state/CommonValues.h"

namespace content::build::layout {

namespace {

// Both transitions start at Idle and none leads back, so in this graph the first trigger to fire
// decides between pulsing and shaking.
engine::anim::GraphPtr entryGraph() {
  using engine::anim::AnimationClip;
  auto graph = std::make_shared<engine::anim::AnimationGraph>();
  graph->trigger(game::score::ScoreManager::kTriggerPulsing).trigger(game::score::ScoreManager::kTriggerShaking);
  const int idle = graph->addState("Idle");
  // The best place throbs: 1.0 → 1.14 → 1.0 in 0.9 s, for ever.
  auto pulse = std::make_shared<AnimationClip>("EntryPulse", 0.9f, true);
  pulse->scale("", {{0.0f, {1, 1, 1}}, {0.45f, {1.14f, 1.14f, 1}}, {0.9f, {1, 1, 1}}});
  const int pulsing = graph->addState("Pulsing", pulse);
  // The last place sways ±5 degrees; TextShaking starts it over at its end.
  auto shake = std::make_shared<AnimationClip>("EntryShake", 0.32f, false);
  shake->rotation("", {{0.0f, {0, 0, 0}}, {0.08f, {0, 0, 5}}, {0.16f, {0, 0, 0}}, {0.24f, {0, 0, -5}}, {0.32f, {0, 0, 0}}});
  const int shaking = graph->addState(game::score::TextShaking::kState, shake);
  graph->addBehaviour(shaking, std::make_shared<game::score::TextShaking>());
  graph->addTransition(idle, pulsing).when(game::score::ScoreManager::kTriggerPulsing);
  graph->addTransition(idle, shaking).when(game::score::ScoreManager::kTriggerShaking);
  return graph;
}

}  // namespace

// Seat s ends up at index s - 1, the order in which layOutSeatRing pairs points with ring places.
std::vector<engine::Ref<engine::SceneObject>> addSeatSpawnPoints(engine::Runtime& rt, engine::SceneObject& parent) {
  std::vector<engine::Ref<engine::SceneObject>> points;
  for (int s = 1; s <= kit::kSeats; ++s)
    points.emplace_back(&kit::element(rt, parent, "ScoreSpawnPoint" + std::to_string(s), kit::atSeat(s, kEntryInset, kEntrySize)));
  return points;
}

void layOutSeatRing(engine::SceneObject& canvas, const std::vector<engine::Ref<engine::SceneObject>>& points,
                    const kit::SeatRingStyle& style, std::function<void(engine::Vec2, const kit::SeatRing&)> follow) {
  auto& layout = canvas.add<engine::ui::CanvasLayout>();
  // The callback outlives this call, so it holds its own copies of the points and style.
  layout.apply = [points, style, follow = std::move(follow)](engine::Vec2 size) {
    const kit::SeatRing ring = kit::seatRing(size, style);
    // Stops at the shorter list and skips points whose object or RectTransform is gone.
    for (size_t i = 0; i < points.size() && i < ring.places.size(); ++i)
      if (engine::SceneObject* p = points[i].get())
        if (auto* r = p->get<engine::ui::RectTransform>()) kit::setPlace(*r, ring.places[i], ring.scale);
    // Runs after the points have moved, with the same ring; an empty function is allowed.
    if (follow) follow(size, ring);
  };
}

engine::TemplateRef scoreEntryTemplate(const std::string& name, bool animated) {
  return engine::makeTemplate(name, [animated](engine::SceneObject& root) {
    engine::Runtime& rt = root.runtime();
    kit::place(root, kit::centred({0, 0}, kEntrySize));
    kit::addPlate(root, kEntrySize, look::kPlate);
    // The two lines are 38 high with centres 40 apart, which leaves a gap of 2.
    kit::text(rt, root, "PlayerText", "RANK: 0", {.size = 27}, kit::centred({0, 20}, {kEntrySize.x - 10, 38}));
    kit::text(rt, root, "PlayerScore", "SCORE: 0", {.size = 27}, kit::centred({0, -20}, {kEntrySize.x - 10, 38}));
    if (animated) root.add<engine::anim::AnimationController>(entryGraph());
  });
}

void fillUnsetSeatColours() {
  for (int s = 1; s <= 8; ++s) {
    auto& p = game::state::CommonValues::PlayerParameterArray[static_cast<size_t>(s - 1)];
    // Zero alpha marks an unset seat; a colour already set keeps its name too, even after a
    // language change.
    if (p.color.a > 0.0f) continue;
    p.color = look::seatColour(s);
    p.color_text = look::seatColourName(s, game::state::CommonValues::bGermanLanguage);
  }
}

}  // namespace content::build::layout
