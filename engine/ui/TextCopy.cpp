/*
 * Pulls the string and style of a source text into the Text on the same object. syncTextCopies()
 * repeats this for copies on active objects, so anything written directly into a copied field
 * lasts only until the next sync.
 */
#include "engine/ui/TextCopy.h"

#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::ui {

void TextCopy::sync() {
  Text* own = object().get<Text>();
  const Text* from = source.get();
  // Without a source, or with itself as the source, the text keeps what it shows.
  if (!own || !from || own == from) return;
  own->text = from->text;
  own->fontSize = from->fontSize;
  own->color = from->color;
  own->bold = from->bold;
  own->outline = from->outline;
  own->outlineColor = from->outlineColor;
  own->font = from->font;
  if (!copyScale) return;
  const RectTransform* fromRect = from->object().get<RectTransform>();
  if (RectTransform* ownRect = object().get<RectTransform>(); ownRect && fromRect) ownRect->setScale(fromRect->scale());
}

void syncTextCopies(Runtime& rt) {
  static std::vector<TextCopy*> copies;  // kept between frames for its capacity (main thread only)
  rt.findAllComponents(copies);
  for (TextCopy* c : copies)
    if (c->object().activeInHierarchy()) c->sync();
}

}  // namespace engine::ui
