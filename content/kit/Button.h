#pragma once
// Buttons: a plate with a text label and an engine Button, and the click binding to an
// operation of a component on the button.
//
//   auto& b = kit::button(rt, canvas, "ContinueButton", kit::centred({0, 58}, {440, 96}), "CONTINUE", style);
//   kit::handleClicks<game::score::ContinueButton2>(b, &game::score::ContinueButton2::ClickButton);
//   kit::eventSystem(rt).setSelected(&b);   // the menu controller starts on it
//
// The label is the child `style.labelName`; the tints multiply the plate's colour (the
// menu input's focus shows as `highlightedTint`). A button for everyone
// (`forEveryone`) shows its label twice, in the lower half facing the bottom long side
// and in the upper half turned for the top one; the second label, `labelName` + "2",
// copies the first (engine::ui::TextCopy), so code changing the label changes both.

#include <string>
#include <type_traits>

#include "content/kit/Place.h"
#include "content/kit/Plate.h"
#include "content/kit/Text.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace content::kit {

struct ButtonStyle {
  engine::Vec4 colour{0.15f, 0.2f, 0.35f, 0.9f};  ///< the plate
  Corners corners = Corners::Rounded;
  TextStyle label{};
  Place labelPlace = fill();  ///< in the plate
  std::string labelName = "Text";
  engine::Vec4 normalTint{1.0f};
  engine::Vec4 highlightedTint{0.8f, 0.8f, 0.8f, 1.0f};
  bool interactable = true;
  bool forEveryone = false;  ///< label readable from both long sides (labelPlace unused)
};

/// A new button `name` under `parent` labelled `label`.
engine::ui::Button& button(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name,
                           const Place& place, const std::string& label, const ButtonStyle& style);

/// Puts a `Handler` (named explicitly) on the button's object and runs its `op` on every click; returns it.
template <class Handler>
Handler& handleClicks(engine::ui::Button& button, void (std::type_identity_t<Handler>::*op)()) {
  auto& handler = button.object().add<Handler>();
  button.bind(handler, op);
  return handler;
}

}  // namespace content::kit
