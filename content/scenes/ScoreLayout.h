#pragma once
// What the score overview and the victory stage share: the eight seat places around the
// display (each turned to face its seat), the score entry template, and small builders
// for screen-canvas elements.
//
// Canvas units over the 1920 × 1080 reference; positions are from the canvas centre.
// Seat s sits on the side its viewing angle a looks from: at −(sin a, cos a) from the
// centre, reading text turned by −a (counter-clockwise degrees on screen), so seat 1
// reads at the bottom edge, seat 2 upside down at the top, seat 3 at the left edge.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Text.h"

namespace engine {
class Runtime;
}

namespace content::build::layout {

struct SeatPlacement {
  engine::Vec2 position;  ///< canvas units from the centre
  float rotation;         ///< degrees counter-clockwise on screen
};
/// Seat 1 … 8 on an ellipse of half-axes `radius` (canvas units).
SeatPlacement seatPlacement(int seat, engine::Vec2 radius);

/// The spawn points "ScoreSpawnPoint1" … "ScoreSpawnPoint8" under `parent`, index seat − 1.
std::vector<engine::Ref<engine::SceneObject>> addSeatSpawnPoints(engine::Runtime& rt, engine::SceneObject& parent,
                                                                  engine::Vec2 radius);

/// The score entry: a dark plate with the rank line "PlayerText" above the score line
/// "PlayerScore". `animated` adds the graph Idle → "Pulsing" (on "TriggerPulsing", a
/// looping throb) or "TextShaking" (on "TriggerShaking", a sway that TextShaking restarts).
engine::TemplateRef scoreEntryTemplate(const std::string& name, bool animated);

/// A root screen canvas.
engine::SceneObject& addScreenCanvas(engine::Runtime& rt, const std::string& name, int sortOrder = 0);
/// An element of `size` centred at `position` from its parent's centre.
engine::SceneObject& addElement(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name,
                                engine::Vec2 position, engine::Vec2 size, float rotation = 0.0f);
/// An element with a centred, outlined text.
engine::ui::Text& addText(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name,
                          const std::string& text, int fontSize, engine::Vec2 position, engine::Vec2 size,
                          engine::Vec4 colour = engine::Vec4(1.0f), float rotation = 0.0f);
/// An element filled with a plain colour (the rounded "Panel" sprite when `rounded`).
engine::SceneObject& addPlate(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name,
                              engine::Vec2 position, engine::Vec2 size, engine::Vec4 colour, bool rounded = true);
/// Seats whose colour was never set in this run (a party started straight into this
/// scene, without a minigame's colour samples) take their palette colour and its name.
void fillUnsetSeatColours();
/// The menu input on "EventSystem", driven by the menu controller (iEventSystemPlayer).
engine::SceneObject& addEventSystem(engine::Runtime& rt);

/// Gold for headlines, and the dark translucent plates behind texts.
inline constexpr engine::Vec4 kGold{1.0f, 0.82f, 0.25f, 1.0f};
inline constexpr engine::Vec4 kPlate{0.05f, 0.05f, 0.1f, 0.72f};

}  // namespace content::build::layout
