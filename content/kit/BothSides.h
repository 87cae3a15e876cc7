#pragma once
// Texts for everyone: the display lies flat between the seats, so what all players must
// read is shown twice, once for each long side, the far copy point-mirrored through the
// centre and turned half a turn.
//
//   kit::textForEveryone(rt, canvas, {"TimeText", "TimeText2"}, "200", {.size = 90},
//                        kit::at({0.5f, 0.0f}, {0, 60}, {300, 110}));
//
// When the two copies of several texts must be built side after side, loop over the
// sides and place each with onLongSide(place, side).

#include <array>
#include <string>

#include "content/kit/Place.h"
#include "content/kit/Text.h"

namespace content::kit {

/// Side 0 is the bottom long side (seat 1's), side 1 the top (seat 2's).
inline constexpr std::array<int, 2> kLongSides{0, 1};

/// `place` (given for side 0) as it is for `side`.
Place onLongSide(const Place& place, int side);

struct EveryoneText {
  engine::ui::Text& near;  ///< side 0
  engine::ui::Text& far;   ///< side 1
};

/// A text `name` at `place` that always shows what `source` shows (engine::ui::TextCopy):
/// the far side's copy of a text the game writes to.
engine::ui::Text& textCopy(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name,
                           engine::ui::Text& source, const Place& place);

/// The two copies of `text`, named names[0] (side 0, at `place`) and names[1] (side 1).
EveryoneText textForEveryone(engine::Runtime& rt, engine::SceneObject& parent, const std::array<std::string, 2>& names,
                             const std::string& text, const TextStyle& style, const Place& place);

}  // namespace content::kit
