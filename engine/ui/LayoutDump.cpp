/*
 * Writes the user-interface layout as JSON by two routes that share describe(). layoutState()
 * walks down from the screen-space root canvases, while addLayoutStateSection() hooks into the
 * state dump and searches upwards from each object for its canvas. Both sync the text copies
 * before reading, because a copy's string and scale can lag behind its source.
 */
#include "engine/ui/LayoutDump.h"

#include "engine/core/Runtime.h"
#include "engine/headless/StateDump.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextCopy.h"

namespace engine::ui {

namespace {

/// Adds the screen quad (and text) of `obj`, a part of `canvas`, to `entry`.
void describe(const Canvas& canvas, const SceneObject& obj, const RectTransform& r, nlohmann::json& entry) {
  nlohmann::json quad = nlohmann::json::array();
  for (Vec2 c : r.corners()) {
    const Vec2 w = canvas.canvasToWindow(c);
    quad.push_back({w.x, w.y});
  }
  entry["screenQuad"] = std::move(quad);
  if (const Text* t = obj.get<Text>()) entry["text"] = t->text;
}

// A parent is listed before its children. An object without a RectTransform gets no entry, but its
// children are still visited; inactive objects are listed too.
void walk(const Canvas& canvas, SceneObject& obj, nlohmann::json& out) {
  if (const RectTransform* r = obj.get<RectTransform>()) {
    nlohmann::json entry{{"name", obj.name()}, {"active", obj.activeInHierarchy()}};
    describe(canvas, obj, *r, entry);
    out.push_back(std::move(entry));
  }
  for (Transform* child : obj.transform().children()) walk(canvas, child->object(), out);
}

/// The screen-space root canvas `obj` is drawn on, or null.
const Canvas* screenRootOf(const SceneObject& obj) {
  const Canvas* root = nullptr;
  // The loop does not stop at the first match: the topmost root canvas wins, and its render mode
  // alone decides the result.
  for (const SceneObject* o = &obj; o; o = o->parent())
    if (const Canvas* c = o->get<Canvas>(); c && c->isRootCanvas()) root = c;
  return root && root->renderMode == RenderMode::ScreenSpace ? root : nullptr;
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
  addStateSection([](Runtime& rt, nlohmann::json&) { syncTextCopies(rt); });  // runs before the objects are read
  addObjectSection([](Runtime&, SceneObject& obj, nlohmann::json& entry) {
    const RectTransform* r = obj.get<RectTransform>();
    if (!r) return;
    if (const Canvas* canvas = screenRootOf(obj)) describe(*canvas, obj, *r, entry);
  });
}

}  // namespace engine::ui
