#pragma once
// Seat colour samples: the chips an arena's player manager reads each seat's colour and
// colour name from (the Image's colour and the Text in its child).
//
//   pm.oPlayerColorArray.emplace_back(&kit::colourSample(rt, seatsCanvas, s, place));
//
// The chip is "PlayerColor<s>" with the child "ColorText<s>", in the seat's palette
// colour (content/look/Palette.h) and its name in the current language.

#include "content/kit/Place.h"

namespace content::kit {

/// A new colour sample of seat s (1 … 8) under `parent`.
engine::SceneObject& colourSample(engine::Runtime& rt, engine::SceneObject& parent, int seat, const Place& place);

}  // namespace content::kit
