/*
 * Pulls the source's appearance into the Text beside the TextCopy, one way and field by field, so
 * a value written to the copy's own string, size or colour lasts only until the next sync.
 */
#include "engine/ui/TextCopy.h"

#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::ui {

void TextCopy::sync() {
  Text* own = object().get<Text>();
  const Text* from = source.get();
  if (!own || !from || own == from) return;
  if (own->text != from->text) own->text = from->text;  // most frames nothing changed
  own->fontSize = from->fontSize;
  own->color = from->color;
  own->bold = from->bold;
  own->outline = from->outline;
  own->outlineColor = from->outlineColor;
  if (own->font != from->font) own->font = from->font;
  // Scale needs a RectTransform on both objects; with either missing, the text fields above are
  // still copied.
  if (!copyScale) return;
  const RectTransform* fromRect = from->object().get<RectTransform>();
  if (RectTransform* ownRect = object().get<RectTransform>(); ownRect && fromRect) ownRect->setScale(fromRect->scale());
}

void syncTextCopies(Runtime& rt) {
  static std::vector<TextCopy*> copies;  // kept between frames for its capacity (main thread only)
  rt.findAllComponents(copies);
  for (TextCopy* c : copies) c->sync();  // active ones only
}

}  // namespace engine::ui
