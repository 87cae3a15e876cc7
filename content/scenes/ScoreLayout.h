#pragma once
// What the score overview and the victory stage share: the eight score spawn points,
// one at each seat's side turned to face it, the score entry template, and the seat
// colours of a party started straight into one of them.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

namespace engine {
class Runtime;
}

namespace content::build::layout {

/// Canvas units from the canvas edges in to the score entries' centres (kit::atSeat).
inline constexpr engine::Vec2 kEntryInset{200.0f, 160.0f};

/// The spawn points "ScoreSpawnPoint1" … "ScoreSpawnPoint8" under `parent`, index seat − 1.
std::vector<engine::Ref<engine::SceneObject>> addSeatSpawnPoints(engine::Runtime& rt, engine::SceneObject& parent);

/// The score entry: a dark plate with the rank line "PlayerText" above the score line
/// "PlayerScore". `animated` adds the graph Idle → "Pulsing" (on "TriggerPulsing", a
/// looping throb) or "TextShaking" (on "TriggerShaking", a sway that TextShaking restarts).
engine::TemplateRef scoreEntryTemplate(const std::string& name, bool animated);

/// Seats whose colour was never set in this run (a party started straight into this
/// scene, without a minigame's colour samples) take their palette colour and its name.
void fillUnsetSeatColours();

}  // namespace content::build::layout
