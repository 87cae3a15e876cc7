/*
 * Builds texts that can be read from the two long sides of a flat display, either as a pair made
 * together or as a linked copy of a text that exists already.
 */
#include "content/kit/BothSides.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/TextCopy.h"

namespace content::kit {

// Every side other than 0 is treated as the far one.
Place onLongSide(const Place& place, int side) { return side == 0 ? place : place.opposite(); }

engine::ui::Text& textCopy(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name,
                           engine::ui::Text& source, const Place& place) {
  // The copy starts with the source's present content and style. The place is used as given, so
  // the caller turns it for its side first.
  auto& copy = text(rt, parent, name, source.text, {.size = source.fontSize, .colour = source.color, .bold = source.bold,
                                                     .outline = source.outline, .alignment = source.alignment},
                    place);
  copy.object().add<engine::ui::TextCopy>().source = engine::Ref<engine::ui::Text>(source);
  return copy;
}

EveryoneText textForEveryone(engine::Runtime& rt, engine::SceneObject& parent, const std::array<std::string, 2>& names,
                             const std::string& content, const TextStyle& style, const Place& place) {
  // Both texts get the same content here but are not linked, so code that changes one must change
  // the other too.
  auto& near = text(rt, parent, names[0], content, style, onLongSide(place, 0));
  auto& far = text(rt, parent, names[1], content, style, onLongSide(place, 1));
  return {near, far};
}

}  // namespace content::kit
