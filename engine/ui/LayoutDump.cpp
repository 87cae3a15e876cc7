#include "engine/ui/LayoutDump.h"

#include "engine/core/Runtime.h"
#include "engine/headless/StateDump.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextCopy.h"

namespace engine::ui {

namespace {

void walk(const Canvas& canvas, SceneObject& obj, nlohmann::json& out) {
  if (const RectTransform* r = obj.get<RectTransform>()) {
    nlohmann::json quad = nlohmann::json::array();
    for (Vec2 c : r->corners()) {
      const Vec2 w = canvas.canvasToWindow(c);
      quad.push_back({w.x, w.y});
    }
    nlohmann::json entry{{"name", obj.name()}, {"active", obj.activeInHierarchy()}, {"screenQuad", std::move(quad)}};
    if (const Text* t = obj.get<Text>()) entry["text"] = t->text;
    out.push_back(std::move(entry));
  }
  for (Transform* child : obj.transform().children()) walk(canvas, child->object(), out);
}

}  // namespace

nlohmann::json layoutState(Runtime& rt) {
  syncTextCopies(rt);
  nlohmann::json out = nlohmann::json::array();
  for (Canvas* c : rt.findAllComponents<Canvas>())
    if (c->renderMode == RenderMode::ScreenSpace && c->isRootCanvas()) walk(*c, c->object(), out);
  return out;
}

void addLayoutStateSection() {
  addStateSection([](Runtime& rt, nlohmann::json& state) { state["layout"] = layoutState(rt); });
}

}  // namespace engine::ui
