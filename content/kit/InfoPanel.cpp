#include "content/kit/InfoPanel.h"

#include "content/kit/Plate.h"
#include "content/kit/Text.h"
#include "content/look/Palette.h"
#include "engine/core/SceneObject.h"

namespace content::kit {

engine::SceneObject& infoPanel(engine::Runtime& rt, engine::SceneObject& canvas, const std::string& name,
                               const PanelText& text, const std::string& hint) {
  auto& panel = plate(rt, canvas, name, centred({0, 0}, {1200, 680}), look::kPanel, Corners::Square);
  // Title across the top.
  kit::text(rt, panel, "Title", text.title, {.size = 84, .colour = look::kPanelTitle},
            at({0.5f, 1.0f}, {0, -80}, {1120, 110}));
  // One line each below the title.
  for (size_t i = 0; i < text.lines.size(); ++i)
    kit::text(rt, panel, "Line" + std::to_string(i + 1), text.lines[i], {.size = 44, .bold = false},
              at({0.5f, 1.0f}, {0, -190.0f - 64.0f * static_cast<float>(i)}, {1120, 60}));
  // How to go on, along the bottom.
  kit::text(rt, panel, "PressHint", hint, {.size = 40, .colour = look::kPanelTitle, .bold = false},
            at({0.5f, 0.0f}, {0, 60}, {1120, 70}));
  panel.setActive(false);
  return panel;
}

std::vector<engine::Ref<engine::SceneObject>> infoPanels(engine::Runtime& rt, engine::SceneObject& canvas,
                                                         const PanelTexts& texts, const PanelHint& hint) {
  auto& english = infoPanel(rt, canvas, "InfoPanelEnglish", texts.english, hint[0]);
  auto& german = infoPanel(rt, canvas, "InfoPanelGerman", texts.german, hint[1]);
  return {engine::Ref<engine::SceneObject>(english), engine::Ref<engine::SceneObject>(german)};
}

}  // namespace content::kit
