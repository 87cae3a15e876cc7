#include "engine/ui/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextCopy.h"

namespace engine::ui {
namespace {

void walk(const SceneObject& o, std::vector<DrawItem>& out) {
  if (!o.activeInHierarchy()) return;
  for (Graphic* g : o.getAll<Graphic>()) {
    const RectTransform* rt = g->rectTransform();
    if (!rt || !g->enabled()) continue;
    DrawItem item;
    item.graphic = g;
    item.image = dynamic_cast<const Image*>(g);
    item.text = dynamic_cast<const Text*>(g);
    item.rect = rt;
    const LayoutFrame f = layoutFrameOf(o);
    item.localRect = f.rect;
    item.toCanvas = f.toCanvas;
    item.corners = {apply(f.toCanvas, f.rect.min), apply(f.toCanvas, {f.rect.min.x, f.rect.max.y}),
                    apply(f.toCanvas, f.rect.max), apply(f.toCanvas, {f.rect.max.x, f.rect.min.y})};
    item.rotation = glm::degrees(std::atan2(f.toCanvas[0][1], f.toCanvas[0][0]));
    item.color = g->color;
    // The button whose target this graphic is: on the same object or a parent.
    for (const SceneObject* p = &o; p; p = p->parent())
      if (const Button* b = p->get<Button>(); b && b->enabled() && b->graphic() == g) {
        item.color *= b->tint();
        item.highlighted = b->isHighlighted();
        break;
      }
    item.order = static_cast<int>(out.size());
    out.push_back(item);
  }
  for (Transform* c : o.transform().children()) walk(c->object(), out);
}

}  // namespace

std::vector<Canvas*> canvasesInDrawOrder(Runtime& rt, RenderMode mode) {
  // Copies show what their sources show after everything that ran this frame.
  syncTextCopies(rt);
  std::vector<Canvas*> out;
  for (Canvas* c : rt.findAllComponents<Canvas>())
    if (c->enabled() && c->renderMode == mode && c->isRootCanvas()) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  return out;
}

std::vector<DrawItem> drawList(const Canvas& canvas) {
  std::vector<DrawItem> out;
  walk(canvas.object(), out);
  return out;
}

}  // namespace engine::ui
