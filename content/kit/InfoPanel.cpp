#include "content/kit/InfoPanel.h"

#include "content/kit/BothSides.h"

#include "content/kit/Plate.h"
#include "content/kit/Text.h"
#include "content/look/Palette.h"
#include "engine/core/SceneObject.h"

namespace content::kit {

engine::SceneObject& infoPanel(engine::Runtime& rt, engine::SceneObject& canvas, const std::string& name,
                               const PanelText& text, const std::string& hint) {
  // Opaque, so nothing behind it (the countdown's first text) shows through.
  const engine::Vec4 back{look::kPanel.r, look::kPanel.g, look::kPanel.b, 1.0f};
  auto& panel = plate(rt, canvas, name, centred({0, 0}, kPanelSize), back, Corners::Square);
  plate(rt, panel, "Divider", centred({0, 0}, {kPanelSize.x - 100.0f, 4}), look::kPanelTitle, Corners::Square);
  // Each long side reads its own half: the lower half faces the bottom side, the upper
  // half is the same turned for the top side. Offsets are from the panel's centre.
  const float half = kPanelSize.y / 2.0f;
  const float lineStep = text.lines.size() <= 5 ? 46.0f : 40.0f;
  for (int side : kLongSides) {
    const std::string far = side == 0 ? "" : "Far";
    // Title at the top of the half (next to the divider), lines below, the hint at its outer edge.
    kit::text(rt, panel, "Title" + far, text.title, {.size = 60, .colour = look::kPanelTitle},
              onLongSide(centred({0, -66}, {kPanelSize.x - 80.0f, 80}), side));
    for (size_t i = 0; i < text.lines.size(); ++i)
      kit::text(rt, panel, "Line" + std::to_string(i + 1) + far, text.lines[i], {.size = 33, .bold = false},
                onLongSide(centred({0, -140.0f - lineStep * static_cast<float>(i)}, {kPanelSize.x - 80.0f, 44}), side));
    kit::text(rt, panel, "PressHint" + far, hint, {.size = 32, .colour = look::kPanelTitle, .bold = false},
              onLongSide(centred({0, -half + 42.0f}, {kPanelSize.x - 80.0f, 46}), side));
  }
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
