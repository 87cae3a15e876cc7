#pragma once
// The information panel in both languages: item 0 "InfoPanelEnglish", item 1
// "InfoPanelGerman", each a plate with the children "Title", "Line1" … "LineN" and
// "PressHint", built inactive (the scene's canvas controller shows the one of the
// current language).
//
//   controller.canvasObjectArray = kit::infoPanels(rt, canvas, texts, kit::kPressToStart);
//
// The panel faces seat 1 and fits a 4:3 window (1200 × 680 canvas units).

#include <array>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Runtime;
class SceneObject;
}  // namespace engine

namespace content::kit {

/// One language of a panel.
struct PanelText {
  std::string title;               ///< the panel's headline (a minigame's name)
  std::vector<std::string> lines;  ///< one line each
};

struct PanelTexts {
  PanelText english;
  PanelText german;
};

/// The hint along a panel's bottom, English and German.
using PanelHint = std::array<std::string, 2>;
inline const PanelHint kPressToStart{"PRESS YOUR BUTTON TO START", "DRÜCKE DEINEN KNOPF ZUM STARTEN"};

/// One language's panel `name` under `canvas`, inactive.
engine::SceneObject& infoPanel(engine::Runtime& rt, engine::SceneObject& canvas, const std::string& name,
                               const PanelText& text, const std::string& hint);
/// Both languages' panels, item 0 English, item 1 German.
std::vector<engine::Ref<engine::SceneObject>> infoPanels(engine::Runtime& rt, engine::SceneObject& canvas,
                                                         const PanelTexts& texts, const PanelHint& hint);

}  // namespace content::kit
