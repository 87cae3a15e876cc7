#pragma once
// The frame every minigame scene builds besides its arena: the sound board, the kept
// controller-assignment canvas, the object
// "GameManager" with the minigame's manager, and the shared minigame canvas (the
// information panel in English and German, the mask, the two time texts, the
// "Countdown" and the exit bar "MainMenuBar").
//
// A minigame scene builder calls buildMinigameFrame<GameManagerK>(rt, k, panel) once,
// with its own panel texts, and then sets the manager's scene values on the result.

#include <string>
#include <vector>

#include "content/kit/InfoPanel.h"
#include "content/look/Sounds.h"
#include "content/menus/CanvasSceneless.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace content::minigame {

/// The information panel's texts in English and German (content/kit/InfoPanel.h).
using PanelText = kit::PanelText;
using MinigamePanel = kit::PanelTexts;

/// The shared canvas of minigame `minigame` (1 … 4): the root "CanvasGame" carrying
/// CanvasGameController1 … 4, with "Mask", "TimeText", "TimeText2", "Countdown"
/// (CountdownController1 … 4), "InfoPanelEnglish", "InfoPanelGerman" and "MainMenuBar".
engine::SceneObject& buildMinigameCanvas(engine::Runtime& rt, int minigame, const MinigamePanel& panel);

/// The sound board, "GameManager" carrying a `Manager`, and the shared canvas.
template <class Manager>
Manager& buildMinigameFrame(engine::Runtime& rt, int minigame, const MinigamePanel& panel) {
  look::buildAudioManager(rt);
  menus::buildCanvasSceneless(rt);
  auto& manager = rt.createObject("GameManager").add<Manager>();
  buildMinigameCanvas(rt, minigame, panel);
  return manager;
}

}  // namespace content::minigame
