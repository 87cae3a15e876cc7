/*
 * Leads pointer clicks and scripted clicks to buttons. beginFrame() asks buttonAt() for the button
 * under each click point, while scripts reach a button by object name through clickObject(); both
 * routes end in the button's click(). animate() only brings the text copies up to date.
 */
#include "engine/ui/UiService.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/headless/InputScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextCopy.h"

namespace engine::ui {

UiService& UiService::of(Runtime& rt) {
  if (auto* s = rt.service<UiService>()) return *s;
  return rt.addService(std::make_unique<UiService>());
}

Button* UiService::buttonAt(Runtime& rt, Vec2 windowPoint) {
  Button* hit = nullptr;
  for (Canvas* canvas : canvasesInDrawOrder(rt, RenderMode::ScreenSpace)) {
    const Vec2 p = canvas->windowToCanvas(windowPoint);
    for (Button* b : canvas->object().getAllInChildren<Button>()) {
      if (!b->isClickable()) continue;
      const RectTransform* rt2 = b->object().get<RectTransform>();
      if (rt2 && rt2->containsCanvasPoint(p)) hit = b;  // later in draw order wins
    }
  }
  return hit;
}

void UiService::beginFrame(Runtime& rt) {
  // Copied because click handlers run inside the loop, and the list must not change under it.
  const std::vector<Vec2> clicks = rt.input().current().clicks;
  // Each point is looked up after the previous click has run, so a button that click made
  // unclickable is no longer hit.
  for (Vec2 p : clicks)
    if (Button* b = buttonAt(rt, p)) b->click();
}

void UiService::animate(Runtime& rt, double) { syncTextCopies(rt); }

bool clickObject(Runtime& rt, const std::string& name, std::string& why) {
  SceneObject* target = rt.find(name);
  if (!target) {
    // Reached only when find() returns nothing; the scan takes the first object of that name not
    // marked for removal.
    for (SceneObject* o : rt.objects())
      if (o->name() == name && !o->markedForRemoval()) {
        target = o;
        break;
      }
  }
  if (!target) {
    why = "no object named \"" + name + "\"";
    return false;
  }
  Button* button = target->get<Button>();
  if (!button) {
    why = "\"" + name + "\" has no button";
    return false;
  }
  return button->click(&why);
}

void installScriptClicks() {
  setScriptClickHandler([](Runtime& rt, const std::string& name, std::string& why) { return clickObject(rt, name, why); });
}

}  // namespace engine::ui
