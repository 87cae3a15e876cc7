#pragma once
// The tank arena's templates: a tank per seat, its shell, and the two explosions.
//
// Tank of seat s (local units, y up, +z forward; the root is the body's centre, kTankRestHeight
// above the ground it stands on): a lower body "TankRenderers/TankBottom" (hull) over two tracks, a turret
// "TankRenderers/TankTop" with its barrel, the muzzle "FireTransform" at the barrel's end
// tilted 8 degrees up, a health ring flat on the ground around the tank (kept facing one
// way by UIDirectionControl) and an aim arrow in front of it that turns with the tank, two
// dust trails, and three sound sources in the order engine, charging, firing. Its body is
// one box on the layer "Players".

#include <cstdint>

#include "engine/core/Template.h"

namespace content::tank {

/// Layers of the arena: tanks (the shells' search mask) and shells.
inline constexpr int kTankLayer = 8;
inline constexpr int kShellLayer = 9;
/// World units from the ground to a standing tank's origin.
inline constexpr float kTankRestHeight = 0.78f;

/// A shell whose blast searches the layers in `tankMask`.
engine::TemplateRef shellTemplate(std::uint32_t tankMask);
/// The burst a tank leaves when it is destroyed.
engine::TemplateRef tankExplosionTemplate();
/// The tank of seat 1 … 8 in its seat's colour, firing `shell`.
engine::TemplateRef tankTemplate(int seat, const engine::TemplateRef& shell, const engine::TemplateRef& explosion);

}  // namespace content::tank
