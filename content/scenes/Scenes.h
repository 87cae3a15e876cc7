#pragma once
// Scene builders. Each reads top to bottom like the scene it makes.

namespace engine {
class Runtime;
}

namespace content::build {

void buildDemo(engine::Runtime& rt);
void buildPlaceholder(engine::Runtime& rt);
/// Until the main menu and the game wheel exist: a new party, and the next round, in the ball arena.
void buildStandInMainMenu(engine::Runtime& rt);
void buildStandInGameWheel(engine::Runtime& rt);
void buildMinigame1(engine::Runtime& rt);
void buildMinigame4(engine::Runtime& rt);
void buildScoreOverview(engine::Runtime& rt);
void buildVictoryStage(engine::Runtime& rt);

}  // namespace content::build
