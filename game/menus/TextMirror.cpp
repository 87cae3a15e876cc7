/*
 * Copies the source label's text each frame, doing nothing if either label is missing.
 */
#include "game/menus/TextMirror.h"

#include "engine/core/Partners.h"
#include "engine/ui/Text.h"

namespace game::menus {

void TextMirror::onFrame() {
  auto* own = engine::partnerOn<engine::ui::Text>(*this, object());
  if (own && source) own->text = source->text;
}

}  // namespace game::menus
