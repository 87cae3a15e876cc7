/*
 * Copies the label for the current language into its object's text every frame, so a language
 * change needs no notification.
 */
#include "game/menus/LanguageText.h"

#include "engine/core/Partners.h"
#include "engine/ui/Text.h"
#include "game/state/CommonValues.h"

namespace game::menus {

void LanguageText::onFrame() {
  if (auto* text = engine::partnerOn<engine::ui::Text>(*this, object()))
    text->text = game::state::CommonValues::bGermanLanguage ? german : english;
}

}  // namespace game::menus
