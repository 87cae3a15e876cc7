#pragma once
// Scene builders. Each reads top to bottom like the scene it makes.

namespace engine {
class Runtime;
}

namespace content::build {

void buildDemo(engine::Runtime& rt);
void buildPlaceholder(engine::Runtime& rt);
void buildMinigame1(engine::Runtime& rt);
void buildScoreOverview(engine::Runtime& rt);
void buildVictoryStage(engine::Runtime& rt);

}  // namespace content::build
