#pragma once
// Scene builders. Each reads top to bottom like the scene it makes.

namespace engine {
class Runtime;
}

namespace content::build {

void buildDemo(engine::Runtime& rt);
void buildPlaceholder(engine::Runtime& rt);
void buildMainMenu(engine::Runtime& rt);
void buildModeMenu(engine::Runtime& rt);
void buildSingleMenu(engine::Runtime& rt);
void buildTeamMenu(engine::Runtime& rt);
void buildRoundsMenu(engine::Runtime& rt);
void buildGameWheel(engine::Runtime& rt);
void buildMinigame1(engine::Runtime& rt);
void buildMinigame2(engine::Runtime& rt);
void buildMinigame3(engine::Runtime& rt);
void buildMinigame4(engine::Runtime& rt);
void buildScoreOverview(engine::Runtime& rt);
void buildVictoryStage(engine::Runtime& rt);

}  // namespace content::build
