/*
 * Gives an obstacle a new gap on every activation, which is what makes a reused one differ from
 * its last run. One drawn index selects the height, the colour and whether the decoration shows.
 */
#include "game/arenas/flyer/Pipe.h"

#include "engine/core/Partners.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshRenderer.h"

namespace Pellwick::ArcadeGame::WingDrift {

namespace {
constexpr float kDecorationHeight = 0.1f;  // world y the decoration stands at
constexpr int kFirstDecoratedHeight = 3;
}  // namespace

void Pipe::onActivate() {
  if (differentHeights.empty()) {
    engine::setupError(*this, "no gap heights (differentHeights)");
    return;
  }
  // The index is used on differentHeights unchecked, so the draw must stay below its size.
  const int i = random().range(0, static_cast<int>(differentHeights.size()));
  heightIndex_ = i;
  const size_t k = static_cast<size_t>(i);

  if (engine::SceneObject* wall = stoneWall.get()) {
    wall->transform().setLocalPosition({0.0f, differentHeights[k], 0.0f});
    // With too few colours the wall still moves; its stones keep the colour they had.
    if (k >= differentColors.size()) {
      engine::setupError(*this, "no colour for gap height " + std::to_string(i) + " (differentColors)");
    } else {
      for (const char* stone : {"Stone1", "Stone2"})
        if (auto* r = engine::partnerIn<engine::MeshRenderer>(*this, *wall, stone)) r->material().color = differentColors[k];
    }
  } else {
    engine::setupError(*this, "no stone wall");
  }

  if (engine::SceneObject* deco = sprite.get()) {
    engine::Vec3 p = deco->transform().position();
    p.y = kDecorationHeight;
    deco->transform().setPosition(p);
    // Set both ways, since a reused obstacle may carry the other state: index 2 hides it, 3 shows
    // it.
    deco->setActive(i >= kFirstDecoratedHeight);
  } else {
    engine::setupError(*this, "no decoration (sprite)");
  }
}

}  // namespace Pellwick::ArcadeGame::WingDrift
