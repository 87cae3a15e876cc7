#pragma once
// Seat colour samples: the chips an arena's player manager reads each seat's colour and
// colour name from (the Image's colour and the Text in its child).
//
//   pm.oPlayerColorArray.emplace_back(&kit::colourSample(rt, seatsCanvas, s, place));
//
// The chip is "PlayerColor<s>" with the child "ColorText<s>", in the seat's palette
// colour (content/look/Palette.h) and its name in the current language.

#include <string>

#include "content/kit/Place.h"

namespace content::kit {

/// A new colour sample of seat s (1 … 8) under `parent`.
engine::SceneObject& colourSample(engine::Runtime& rt, engine::SceneObject& parent, int seat, const Place& place);

/// The colour sample as an arena shows it at the seat: hidden when the seat does not take
/// part (the player manager still reads it); in team mode covered by a chip "TeamCover<s>"
/// in its team's colour naming the team ("Team Blue"), as its paddle or tank wears it.
engine::SceneObject& seatLabel(engine::Runtime& rt, engine::SceneObject& parent, int seat, const Place& place);
/// "Team " + the colour name of seat `team` in the language asked for.
std::string teamName(int team, bool german);

}  // namespace content::kit
