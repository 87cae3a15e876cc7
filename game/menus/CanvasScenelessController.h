#pragma once
// The canvas "CanvasSceneless" that carries the controller assignment pop-up and its
// mask. The first one of a run is kept across every scene load; a copy met in a later
// scene removes itself on creation (see addTo). It opens the assignment in any scene when
// the number of connected controllers changes (while no other pop-up is open), and gives
// the menu input of every newly loaded scene the menu controller's input names.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine::ui {
class MenuInput;
}
namespace game::sound {
class AudioManager;
}

namespace game::menus {

class CanvasScenelessController : public engine::Component {
 public:
  /// The pop-up "PopUpPlayerAssignment" (scene data).
  engine::Ref<engine::SceneObject> oCanvasObjectPlayerAssignment;
  engine::Ref<sound::AudioManager> audioManager;
  engine::Ref<engine::ui::MenuInput> eventSystemPlayer;
  /// Build index of the scene whose menu input was last configured.
  int sceneIndex = 0;

  /// Adds the controller to `obj` (named "CanvasSceneless"). When one is already kept, the
  /// copy is renamed at once so that no lookup in the scene being built reaches it.
  static CanvasScenelessController& addTo(engine::SceneObject& obj);

  void onCreate() override;
  void onFirstFrame() override;
  void onFrame() override;

  /// The current controller count.
  int SetNumberOfJoysticks() const;
  void SetEventSystemPlayer();

  /// Names that contain "Joystick": the count when the canvas starts (its first frame,
  /// the first moment the platform's controllers are known).
  static int countAtCreation(const std::vector<std::string>& names);
  /// Names that contain "Joy" or, failing that, "JOY"; each name counts once.
  static int countNow(const std::vector<std::string>& names);
  /// Gives `menuInput` the input names of controller `n` (iEventSystemPlayer).
  static void configureMenuInput(engine::ui::MenuInput& menuInput, int n);

 private:
  /// A copy met in a later scene: removed at the frame's removal point, it does nothing
  /// until then (its first frame and frame hooks may still come round once).
  bool bLeaving_ = false;
};

}  // namespace game::menus
