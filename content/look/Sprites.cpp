#include "content/look/Sprites.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/render/Sprites.h"

namespace content::look {

std::string roundedPlateSprite(engine::Vec2 size) {
  using engine::Vec4;
  const int w = std::max(8, static_cast<int>(size.x / 2.0f));
  const int h = std::max(8, static_cast<int>(size.y / 2.0f));
  // The name the score scenes first gave these plates; kept so scene values stay as they were.
  const std::string name = "ScorePlate" + std::to_string(w) + "x" + std::to_string(h);
  if (engine::sprites::has(name)) return name;
  engine::sprites::add(name, [name, w, h]() -> engine::TexturePtr {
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
    return tex;
  });
  return name;
}

}  // namespace content::look
