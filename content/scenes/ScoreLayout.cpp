#include "content/scenes/ScoreLayout.h"

#include "content/look/Palette.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/anim/AnimationController.h"
#include "engine/core/Runtime.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/MenuInput.h"
#include "engine/ui/RectTransform.h"
#include "game/score/ScoreManager.h"
#include "game/score/TextShaking.h"
#include "game/state/CommonValues.h"

namespace content::build::layout {

namespace {

using engine::Vec2;
using engine::Vec4;

// A white rectangle of `size` canvas units with corners rounded by 22 units and soft
// edges, drawn at half the size; registered once per size and process.
std::string roundedSprite(Vec2 size) {
  const int w = std::max(8, static_cast<int>(size.x / 2.0f));
  const int h = std::max(8, static_cast<int>(size.y / 2.0f));
  const std::string name = "ScorePlate" + std::to_string(w) + "x" + std::to_string(h);
  if (engine::sprites::find(name)) return name;
  const float radius = std::min(11.0f, 0.5f * static_cast<float>(std::min(w, h)));
  auto tex = std::make_shared<engine::Texture>(w, h, Vec4(1, 1, 1, 0));
  tex->name = name;
  tex->repeat = false;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Distance outside the inner rectangle whose corners are the arcs' centres.
      const float px = std::abs(static_cast<float>(x) + 0.5f - w / 2.0f) - (w / 2.0f - radius);
      const float py = std::abs(static_cast<float>(y) + 0.5f - h / 2.0f) - (h / 2.0f - radius);
      const float d = std::hypot(std::max(px, 0.0f), std::max(py, 0.0f)) - radius;
      tex->setPixel(x, y, Vec4(1, 1, 1, std::clamp(0.5f - d, 0.0f, 1.0f)));
    }
  tex->markChanged();
  engine::sprites::add(name, tex);
  return name;
}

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

SeatPlacement seatPlacement(int seat, Vec2 radius) {
  const float a = game::state::CommonValues::fPlayerViewpointArray[static_cast<size_t>(std::clamp(seat, 1, 8) - 1)];
  const float r = glm::radians(a);
  return {Vec2(-std::sin(r) * radius.x, -std::cos(r) * radius.y), -a};
}

std::vector<engine::Ref<engine::SceneObject>> addSeatSpawnPoints(engine::Runtime& rt, engine::SceneObject& parent,
                                                                  Vec2 radius) {
  std::vector<engine::Ref<engine::SceneObject>> points;
  for (int s = 1; s <= 8; ++s) {
    const SeatPlacement p = seatPlacement(s, radius);
    points.emplace_back(&addElement(rt, parent, "ScoreSpawnPoint" + std::to_string(s), p.position, {380, 136}, p.rotation));
  }
  return points;
}

engine::TemplateRef scoreEntryTemplate(const std::string& name, bool animated) {
  return engine::makeTemplate(name, [animated](engine::SceneObject& root) {
    engine::Runtime& rt = root.runtime();
    auto& r = root.add<engine::ui::RectTransform>();
    r.setPointAnchor({0.5f, 0.5f}, {380, 136});
    auto& plate = root.add<engine::ui::Image>();
    plate.sprite = roundedSprite({380, 136});
    plate.color = kPlate;
    addText(rt, root, "PlayerText", "RANK: 0", 42, {0, 30}, {370, 56});
    addText(rt, root, "PlayerScore", "SCORE: 0", 42, {0, -30}, {370, 56});
    if (animated) root.add<engine::anim::AnimationController>(entryGraph());
  });
}

engine::SceneObject& addScreenCanvas(engine::Runtime& rt, const std::string& name, int sortOrder) {
  auto& o = rt.createObject(name);
  o.add<engine::ui::Canvas>().sortOrder = sortOrder;
  return o;
}

engine::SceneObject& addElement(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name, Vec2 position,
                                Vec2 size, float rotation) {
  auto& o = rt.createObject(name, &parent);
  auto& r = o.add<engine::ui::RectTransform>();
  r.setPointAnchor({0.5f, 0.5f}, size);
  r.anchoredPosition = position;
  if (rotation != 0.0f) r.setRotation(rotation);
  return o;
}

engine::ui::Text& addText(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name,
                          const std::string& text, int fontSize, Vec2 position, Vec2 size, Vec4 colour, float rotation) {
  auto& t = addElement(rt, parent, name, position, size, rotation).add<engine::ui::Text>();
  t.text = text;
  t.fontSize = fontSize;
  t.color = colour;
  t.alignment = engine::ui::TextAnchor::MiddleCenter;
  t.bold = true;
  t.outline = true;
  return t;
}

engine::SceneObject& addPlate(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name, Vec2 position,
                              Vec2 size, Vec4 colour, bool rounded) {
  auto& o = addElement(rt, parent, name, position, size);
  auto& image = o.add<engine::ui::Image>();
  image.color = colour;
  if (rounded) image.sprite = roundedSprite(size);
  return o;
}

void fillUnsetSeatColours() {
  for (int s = 1; s <= 8; ++s) {
    auto& p = game::state::CommonValues::PlayerParameterArray[static_cast<size_t>(s - 1)];
    if (p.color.a > 0.0f) continue;
    p.color = look::seatColour(s);
    p.color_text = look::seatColourName(s, game::state::CommonValues::bGermanLanguage);
  }
}

engine::SceneObject& addEventSystem(engine::Runtime& rt) {
  auto& o = rt.createObject("EventSystem");
  const std::string p = "P" + std::to_string(game::state::CommonValues::iEventSystemPlayer) + "_";
  o.add<engine::ui::MenuInput>().setInputNames(p + "Horizontal", p + "Vertical", p + "Button1", p + "Button0");
  return o;
}

}  // namespace content::build::layout
