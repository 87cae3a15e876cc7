#pragma once
// The information panel in both languages: item 0 "InfoPanelEnglish", item 1
// "InfoPanelGerman", each an opaque plate built inactive (the scene's canvas
// controller shows the one of the current language). Everyone reads it: its lower half
// faces the bottom long side with the children "Title", "Line1" … "LineN" and
// "PressHint", its upper half the top side with the same texts turned, named with
// "Far" after them ("TitleFar", "Line1Far", "PressHintFar").
//
//   controller.canvasObjectArray = kit::infoPanels(rt, canvas, texts, kit::kPressToStart);
//
// The panel fits a 4:3 window (kPanelSize canvas units); up to six lines fit each half.

#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Runtime;
class SceneObject;
}  // namespace engine

namespace content::kit {

inline constexpr engine::Vec2 kPanelSize{1240.0f, 880.0f};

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
