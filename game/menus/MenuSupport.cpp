/*
 * Small stateless helpers through which the menus read seat buttons, check readiness and change
 * buttons and pictures. They work on the calling component's input, scene and partner lookups and
 * on the shared CommonValues. Missing objects or buttons make the focus and picture helpers return
 * early, so callers need no checks of their own.
 */
#include "game/menus/MenuSupport.h"

#include <string>

#include "engine/core/Partners.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/MenuInput.h"
#include "game/state/CommonValues.h"

namespace game::menus {

using game::state::CommonValues;

bool seatButtonDown(const engine::Component& who, int seat) {
  return who.input().buttonDown(CommonValues::seatButton(seat));
}

bool anySeatButtonDown(const engine::Component& who) {
  for (int seat = 1; seat <= CommonValues::MaxNumberOfPlayers(); ++seat)
    if (seatButtonDown(who, seat)) return true;
  return false;
}

bool menuReady(int sceneIndex) {
  // Both conditions matter: the scene flag stays set once its panel is closed, while bPopUpActive
  // can become true again at a later time.
  return CommonValues::bSceneInfoArray.at(static_cast<size_t>(sceneIndex)) && !CommonValues::bPopUpActive;
}

engine::ui::MenuInput* sceneMenuInput(const engine::Component& who) {
  engine::SceneObject* events = who.find("EventSystem");
  return events ? events->get<engine::ui::MenuInput>() : nullptr;
}

void focusButton(const engine::Component& who, engine::SceneObject* obj) {
  if (!obj) return;
  auto* button = engine::partnerOn<engine::ui::Button>(who, *obj);
  if (!button) return;
  button->interactable = true;
  // Without a menu input the button still becomes interactable and its object active; only the
  // selection is skipped.
  if (auto* menuInput = engine::ui::MenuInput::find(who.runtime())) menuInput->setSelected(button);
  obj->setActive(true);
}

void setInteractable(const engine::Component& who, engine::SceneObject* obj, bool interactable) {
  if (!obj) return;
  if (auto* button = engine::partnerOn<engine::ui::Button>(who, *obj)) button->interactable = interactable;
}

void showPicture(const engine::Component& who, engine::ui::Image* target, const PictureList& pictures, int index) {
  // A negative index is turned away before the cast, which would make it a huge unsigned number.
  // The access to pictures[index] further down relies on this check.
  if (index < 0 || !engine::partnerAt(who, pictures, static_cast<size_t>(index), "the pictures")) return;
  // The switching comes before the image checks, so a picture without an image of its own still
  // becomes the active one while the target keeps its sprite.
  for (size_t i = 0; i < pictures.size(); ++i)
    if (pictures[i]) pictures[i]->setActive(static_cast<int>(i) == index);
  const auto* picture = pictures[static_cast<size_t>(index)]->get<engine::ui::Image>();
  if (!target || !picture) return;
  target->sprite = picture->sprite;
  target->color = picture->color;
}

int seatNumberFromName(const std::string& name) {
  int seat = 0;
  // Each digit replaces the one before, so "Player3" gives 3 and "Player12" gives 2, not 12.
  for (char c : name)
    if (c >= '0' && c <= '9') seat = c - '0';
  return seat;
}

}  // namespace game::menus
