#include "content/kit/ColourSample.h"

#include <string>

#include "content/kit/Plate.h"
#include "content/kit/Text.h"
#include "content/look/Palette.h"
#include "game/state/CommonValues.h"

namespace content::kit {

engine::SceneObject& colourSample(engine::Runtime& rt, engine::SceneObject& parent, int seat, const Place& place) {
  const std::string n = std::to_string(seat);
  auto& chip = plate(rt, parent, "PlayerColor" + n, place, look::seatColour(seat));
  text(rt, chip, "ColorText" + n, look::seatColourName(seat, game::state::CommonValues::bGermanLanguage), {.size = 34},
       centred({0, 0}, place.size));
  return chip;
}

}  // namespace content::kit
