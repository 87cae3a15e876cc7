#pragma once
// What every set-up menu does the same way: read a seat's own button, check that a
// menu scene is ready for its buttons, give a button the focus, and show one of a
// button's pictures.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Component;
}
namespace engine::ui {
class Image;
class MenuInput;
}  // namespace engine::ui

namespace game::menus {

using PictureList = std::vector<engine::Ref<engine::SceneObject>>;

/// Seat 1 … 8's own button (column 3 of its row of sControllerInputArray) was pressed in
/// this frame. A seat without controller reads "P9_Button0", which never reports a press.
bool seatButtonDown(const engine::Component& who, int seat);
/// Any seat's own button was pressed in this frame.
bool anySeatButtonDown(const engine::Component& who);

/// A menu scene's on-screen buttons act once its information panel has been closed
/// (bSceneInfoArray[sceneIndex]) and while no pop-up is open.
bool menuReady(int sceneIndex);

/// The menu input of the current scene's "EventSystem", or null when the scene has none
/// (a scene without on-screen buttons needs none; nothing is reported).
engine::ui::MenuInput* sceneMenuInput(const engine::Component& who);

/// The button on `obj` becomes interactable, takes the focus of the menu input and
/// `obj` is activated. A missing object or button is a set-up error reported for `who`.
void focusButton(const engine::Component& who, engine::SceneObject* obj);
/// The button on `obj` takes no clicks (it keeps its place and its focus).
void setInteractable(const engine::Component& who, engine::SceneObject* obj, bool interactable);

/// Shows picture `index` of `pictures` on `target`: the target image takes the sprite and
/// the colour of the picture's image, and the picture's object is the only one of the
/// list that is active (pictures drawn from shapes and texts sit below the button and
/// show themselves). An index outside the list is a set-up error; nothing changes.
void showPicture(const engine::Component& who, engine::ui::Image* target, const PictureList& pictures, int index);

/// The seat number in a seat button's name: the last decimal digit ("Player3" → 3);
/// 0 when the name has none.
int seatNumberFromName(const std::string& name);

}  // namespace game::menus
