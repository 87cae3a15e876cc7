#pragma once
// What the score overview and the victory stage share: the eight score spawn points,
// one at each seat's side turned to face it, the score entry template, and the seat
// colours of a party started straight into one of them.

#include <functional>
#include <string>
#include <vector>

#include "content/kit/SeatRing.h"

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

/// One score entry at scale 1 (canvas units); its texts are 27 high in both languages
/// (the German size the rules fix), the ring scales the entries to the window's shape.
inline constexpr engine::Vec2 kEntrySize{300.0f, 96.0f};

/// Lays the spawn points (index seat − 1) out on kit::seatRing for the canvas's shape on
/// the first frame and whenever the shape changes; `follow`, if given, runs after each
/// layout with the canvas size and the ring (world objects that keep to the entries).
void layOutSeatRing(engine::SceneObject& canvas, const std::vector<engine::Ref<engine::SceneObject>>& points,
                    const kit::SeatRingStyle& style,
                    std::function<void(engine::Vec2, const kit::SeatRing&)> follow = {});

/// The score entry: a dark plate with the rank line "PlayerText" above the score line
/// "PlayerScore". `animated` adds the graph Idle → "Pulsing" (on "TriggerPulsing", a
/// looping throb) or "TextShaking" (on "TriggerShaking", a sway that TextShaking restarts).
engine::TemplateRef scoreEntryTemplate(const std::string& name, bool animated);

/// Seats whose colour was never set in this run (a party started straight into this
/// scene, without a minigame's colour samples) take their palette colour and its name.
void fillUnsetSeatColours();

}  // namespace content::build::layout
