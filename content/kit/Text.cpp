/*
 * Creates text elements: text makes a placed child through element and passes it to addText, which
 * adds the Text component and copies the string and each style field into it.
 */
#include "content/kit/Text.h"

#include "engine/core/SceneObject.h"

namespace content::kit {

engine::ui::Text& addText(engine::SceneObject& obj, const std::string& text, const TextStyle& style) {
  auto& t = obj.add<engine::ui::Text>();
  t.text = text;
  t.fontSize = style.size;
  t.color = style.colour;
  t.alignment = style.alignment;
  t.bold = style.bold;
  t.outline = style.outline;
  return t;
}

engine::ui::Text& text(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name,
                       const std::string& text, const TextStyle& style, const Place& place) {
  return addText(element(rt, parent, name, place), text, style);
}

}  // namespace content::kit
