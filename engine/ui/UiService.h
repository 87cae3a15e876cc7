#pragma once
// The user-interface service: pointer clicks, once per frame.
//
// Created on first use (a Canvas or Button being created) and added to the
// runtime's services. At frame step 1, after input is sampled, every point of
// Input::current().clicks (window pixels) clicks the topmost clickable button under
// it on a screen-space canvas (rotated and scaled rectangles handled). Topmost means
// drawn last: canvases by sort order then hierarchy order, elements by hierarchy order.
// Buttons that are inactive or not interactable neither take nor block clicks.
// At frame step 6 it syncs every TextCopy (the draw list syncs them again).

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Service.h"

namespace engine {
class Runtime;
}

namespace engine::ui {

class Button;

class UiService : public Service {
 public:
  /// The runtime's UI service, added on first use.
  static UiService& of(Runtime& rt);

  void beginFrame(Runtime& rt) override;
  void animate(Runtime& rt, double dt) override;

  /// The topmost clickable button under a window point, or null.
  static Button* buttonAt(Runtime& rt, Vec2 windowPoint);
};

/// Clicks the button on the object named `objectName` (the first in hierarchy order,
/// active ones before inactive ones). False with the reason in `why` when nothing was
/// clicked: no such object, no button on it, the button is inactive, disabled or not
/// interactable.
bool clickObject(Runtime& rt, const std::string& objectName, std::string& why);

/// Lets input scripts' "click OBJECT" lines click buttons (see clickObject).
void installScriptClicks();

}  // namespace engine::ui
