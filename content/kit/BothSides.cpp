#include "content/kit/BothSides.h"

namespace content::kit {

Place onLongSide(const Place& place, int side) { return side == 0 ? place : place.opposite(); }

EveryoneText textForEveryone(engine::Runtime& rt, engine::SceneObject& parent, const std::array<std::string, 2>& names,
                             const std::string& content, const TextStyle& style, const Place& place) {
  auto& near = text(rt, parent, names[0], content, style, onLongSide(place, 0));
  auto& far = text(rt, parent, names[1], content, style, onLongSide(place, 1));
  return {near, far};
}

}  // namespace content::kit
