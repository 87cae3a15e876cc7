/*
 * Builds a seat's colour chip and, on top of it, the arena form that can be hidden or covered by a
 * team chip. Language, game mode, team and participation are read once during the call, so they
 * must be set before the chips are built.
 */
#include "content/kit/ColourSample.h"

#include <algorithm>
#include <string>

#include "content/kit/Plate.h"
#include "content/kit/Text.h"
#include "content/look/Palette.h"
#include "game/frame/ArenaPlayerManager.h"
#include "game/state/CommonValues.h"

namespace content::kit {

engine::SceneObject& colourSample(engine::Runtime& rt, engine::SceneObject& parent, int seat, const Place& place) {
  const std::string n = std::to_string(seat);
  auto& chip = plate(rt, parent, "PlayerColor" + n, place, look::seatColour(seat));
  text(rt, chip, "ColorText" + n, look::seatColourName(seat, game::state::CommonValues::bGermanLanguage), {.size = 34},
       centred({0, 0}, place.size));
  return chip;
}

// Teams share the seats' palette, so team 2 carries the colour name of seat 2.
std::string teamName(int team, bool german) { return "Team " + look::seatColourName(team, german); }

engine::SceneObject& seatLabel(engine::Runtime& rt, engine::SceneObject& parent, int seat, const Place& place) {
  using game::state::CommonValues;
  auto& chip = colourSample(rt, parent, seat, place);
  // Seats count from 1, the array from 0. The clamp keeps the index within 0 to 7: seat 8 reads
  // entry 7, and so would seat 9.
  const size_t i = static_cast<size_t>(std::clamp(seat, 1, 8) - 1);
  if (!game::frame::ArenaPlayerManager::takesPart(static_cast<int>(i))) chip.setActive(false);
  const int team = CommonValues::PlayerParameterArray[i].team;
  // A team number outside 1 to 4 gets no cover, so the chip keeps its seat colour even in team
  // mode.
  if (CommonValues::GameMode() == 2 && team >= 1 && team <= 4) {
    // Drawn over the sample, after its text, so the sample's own colour and name stay
    // what the player manager reads.
    const std::string n = std::to_string(seat);
    auto& cover = plate(rt, chip, "TeamCover" + n, fill(), look::seatColour(team));
    text(rt, cover, "TeamText" + n, teamName(team, CommonValues::bGermanLanguage), {.size = 30}, fill());
  }
  return chip;
}

}  // namespace content::kit
