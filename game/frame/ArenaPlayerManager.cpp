/*
 * Prepares the seats of a minigame and spawns a player object for each one that takes part. Seat
 * state and team counts live in the shared CommonValues records, while the spawned objects are
 * kept here by seat index. A manager resets the seats first, since spawning then marks them in
 * play and counts team members on top of the zeros. Missing scene data costs only the seat or the
 * look concerned, and the remaining seats are still handled.
 */
#include "game/frame/ArenaPlayerManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Partners.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/state/CommonValues.h"

namespace game::frame {

using game::state::CommonValues;

// The clamp keeps the seat loops inside PlayerParameterArray, whatever number of players is
// configured.
int ArenaPlayerManager::seatSlots() { return std::clamp(CommonValues::MaxNumberOfPlayers(), 0, game::state::kSeatCount); }

bool ArenaPlayerManager::roundsRemain() { return CommonValues::iNumberOfRounds < CommonValues::iMaxNumberOfRounds; }

bool ArenaPlayerManager::takesPart(int i) {
  if (i < 0 || i >= game::state::kSeatCount) return false;
  const int mode = CommonValues::PlayerParameterArray[static_cast<size_t>(i)].mode;
  // Mode 3 ignores the round count because a knock-out match follows the last counted round. With
  // 3 of 3 rounds played, a mode 1 seat stays out and a mode 3 seat still plays.
  return mode == 3 || (mode == 1 && roundsRemain());
}

void ArenaPlayerManager::onCreate() {
  // A negative count must become 0 before the cast, or it would turn into a huge size.
  oActivePlayerArray.assign(static_cast<size_t>(std::max(CommonValues::MaxNumberOfPlayers(), 0)), {});
}

void ArenaPlayerManager::refreshSeats() {
  for (int i = 0; i < seatSlots(); ++i) {
    auto& p = CommonValues::PlayerParameterArray[static_cast<size_t>(i)];
    p.state = 0;
    // Teammates reset the same record repeatedly, which is harmless here, but running this after
    // seatPlayer would wipe the counts.
    if (auto* t = CommonValues::teamRecord(p.team)) t->active_member = 0;
  }
}

void ArenaPlayerManager::readColourSamples(const std::vector<engine::Ref<engine::SceneObject>>& samples) const {
  for (int i = 0; i < seatSlots(); ++i) {
    const size_t s = static_cast<size_t>(i);
    engine::SceneObject* sample = engine::partnerAt(*this, samples, s, "the colour samples").get();
    // A seat without a sample keeps its former name and colour.
    if (!sample) continue;
    auto& p = CommonValues::PlayerParameterArray[s];
    // What a sample lacks is left as it was.
    if (auto* label = engine::partnerBelow<engine::ui::Text>(*this, *sample)) p.color_text = label->text;
    if (auto* sprite = engine::partnerBelow<engine::ui::Image>(*this, *sample)) p.color = sprite->color;
  }
}

void ArenaPlayerManager::seatPlayer(int i) {
  auto& p = CommonValues::PlayerParameterArray[static_cast<size_t>(i)];
  p.state = 1;
  if (CommonValues::GameMode() != 2) return;
  // Each call adds one, so a seat must be seated only once per refresh: two seats of team 1 give
  // that team 2 active members.
  if (auto* t = CommonValues::teamRecord(p.team)) t->active_member += 1;
}

engine::SceneObject* ArenaPlayerManager::spawnFor(const std::vector<engine::TemplateRef>& templates, size_t index,
                                                  const std::vector<engine::Ref<engine::SceneObject>>& placements,
                                                  size_t seatIndex, const char* what) {
  // Both lookups run before the null test, so a missing template does not hide a missing
  // placement.
  const engine::TemplateRef t = engine::partnerAt(*this, templates, index, std::string("the ") + what + " templates");
  engine::SceneObject* at = engine::partnerAt(*this, placements, seatIndex, std::string("the ") + what + " placements").get();
  if (!t || !at) return nullptr;
  return spawn(*t, at->transform().position(), at->transform().rotation());
}

engine::MaterialPtr ArenaPlayerManager::teamMaterial(const std::vector<engine::MaterialPtr>& materials, int i) const {
  const int team = CommonValues::PlayerParameterArray[static_cast<size_t>(i)].team;
  // Teams count from 1. Team 0 has to stop here, because team - 1 would wrap to a huge index in
  // the cast below.
  if (team < 1) {
    engine::setupError(*this, "seat " + std::to_string(i + 1) + " has no team in team mode");
    return nullptr;
  }
  return engine::partnerAt(*this, materials, static_cast<size_t>(team - 1), "the team materials");
}

namespace {

/// The part named `name` anywhere below `root` (a model's rig may nest it), depth first.
engine::SceneObject* partBelow(const engine::SceneObject& root, std::string_view name) {
  // A child is tested before its own children, and the first match ends the search. The root
  // itself is not tested, so a player that carries the part's name is not mistaken for it.
  for (engine::Transform* c : root.transform().children()) {
    if (c->object().name() == name) return &c->object();
    if (engine::SceneObject* found = partBelow(c->object(), name)) return found;
  }
  return nullptr;
}

}  // namespace

void ArenaPlayerManager::spawnSeatPlayers(const std::vector<engine::TemplateRef>& templates,
                                          const std::vector<engine::Ref<engine::SceneObject>>& placements,
                                          const char* what,
                                          const std::function<void(engine::SceneObject&, int)>& dressTeam) {
  // Covers a seat array that was not sized yet or is too short. The qualified call runs just this
  // class's sizing and not a derived override; it also empties the entries already there.
  if (static_cast<int>(oActivePlayerArray.size()) < seatSlots()) ArenaPlayerManager::onCreate();
  for (int i = 0; i < seatSlots(); ++i) {
    if (!takesPart(i)) continue;
    const size_t s = static_cast<size_t>(i);
    // The seat is marked before its player is spawned. If the spawn yields null, the seat keeps
    // state 1 and its array entry is empty.
    seatPlayer(i);
    engine::SceneObject* player = spawnFor(templates, s, placements, s, what);
    oActivePlayerArray[s] = player;
    // Dressing needs an existing player and a team, so it is skipped after a failed spawn and
    // outside team mode.
    if (player && CommonValues::GameMode() == 2 && dressTeam) dressTeam(*player, i);
  }
}

void ArenaPlayerManager::dressTeamPart(engine::SceneObject& player, int i, const std::vector<engine::MaterialPtr>& materials,
                                       std::string_view part) {
  // The material comes first: without one there is nothing to apply, and the part is not searched
  // for.
  const engine::MaterialPtr material = teamMaterial(materials, i);
  if (!material) return;
  engine::SceneObject* body = partBelow(player, part);
  if (!body) {
    engine::setupError(*this, "no part \"" + std::string(part) + "\" below \"" + player.name() + "\"");
    return;
  }
  if (auto* look = engine::partnerOn<engine::MeshRenderer>(*this, *body)) look->setSharedMaterial(material);
}

}  // namespace game::frame
