#pragma once
// The moving pieces of the bomber arena, the same on every stage variant: a bomber per
// seat, the bomb, the flame of a blast and the two pick-ups.
//
// Grid: one unit per cell, a piece's root at its cell centre on the floor (y 0).

#include "engine/core/Template.h"
#include "engine/render/Material.h"

namespace content::bomber {

/// The bomber of seat 1 … 8 in its seat colour (its part "body" takes the team material in
/// team mode): walks with "Speed", falls on "isDead", footsteps while it walks.
engine::TemplateRef bomberTemplate(int seat, engine::TemplateRef bomb);
/// A bomb whose fuse visibly burns down over its 3 s; its blast spawns `flame`.
engine::TemplateRef bombTemplate();
/// A flame of a blast: a glowing core and a burst of fire, for its 0.5 s.
engine::TemplateRef flameTemplate();
/// The hovering pick-up icons: an extra bomb ("ItemBomb") and a longer blast ("ItemFire").
engine::TemplateRef itemBombTemplate();
engine::TemplateRef itemFireTemplate();

/// A material that glows in its own colour by `glow` (0 … 1).
engine::MaterialPtr glowing(engine::Vec4 colour, float glow, const std::string& name);

}  // namespace content::bomber
