#pragma once
// What the executable needs of the scene data: the scene list, the start
// scene, and the game-wide set-up of a runtime.

#include <optional>
#include <string>

#include "engine/core/SceneRegistry.h"

namespace engine {
class Runtime;
}

namespace content {

/// Every scene in build-index order ("0_MainMenu" … "7_VictoryStage", then tools scenes).
engine::SceneRegistry scenes();
/// The scene the game starts in.
std::string startScene();
/// Game-wide set-up of a fresh runtime: dump sections, script clicks, services.
void install(engine::Runtime& runtime);

/// A party given on the command line (--party, --difficulty, --rounds).
struct PartySetup {
  std::string party;
  std::optional<int> difficulty;
  std::optional<int> rounds;
};
/// The party of a run started with neither --party nor --scene (until the menus exist):
/// one seat per connected controller when two or more are connected, else four keyboard
/// seats ("single:1,2,3,4").
std::string defaultParty(engine::Runtime& runtime);
/// Writes the party into the shared game state as the menus would; false with a message on bad values.
bool applyParty(const PartySetup& setup, engine::Runtime& runtime, std::string& error);
/// --stage: the stage variant iGameLevel of minigames 2 and 3 (0 … iMaxNumberOfGameLevel − 1),
/// as the game wheel would draw it; false with a message on a bad value.
bool applyStage(int stage, std::string& error);

}  // namespace content
