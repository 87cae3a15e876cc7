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
  o.forEach<Graphic>([&](Graphic& graphic) {
    Graphic* g = &graphic;
    const RectTransform* rt = g->rectTransform();
    if (!rt || !g->enabled()) return;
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
  });
  for (Transform* c : o.transform().children()) walk(c->object(), out);
}

}  // namespace

void canvasesInDrawOrder(Runtime& rt, RenderMode mode, std::vector<Canvas*>& out) {
  // Copies show what their sources show after everything that ran this frame.
  syncTextCopies(rt);
  out.clear();
  static std::vector<Canvas*> canvases;  // kept between frames for its capacity (main thread only)
  rt.findAllComponents(canvases);
  for (Canvas* c : canvases)
    if (c->enabled() && c->renderMode == mode && c->isRootCanvas()) out.push_back(c);
  // Insertion sort keeps hierarchy order among equal sort orders without the buffer a
  // stable sort takes; there are only a few root canvases.
  for (std::size_t i = 1; i < out.size(); ++i)
    for (std::size_t j = i; j > 0 && out[j]->sortOrder < out[j - 1]->sortOrder; --j) std::swap(out[j], out[j - 1]);
}

std::vector<Canvas*> canvasesInDrawOrder(Runtime& rt, RenderMode mode) {
  std::vector<Canvas*> out;
  canvasesInDrawOrder(rt, mode, out);
  return out;
}

void drawList(const Canvas& canvas, std::vector<DrawItem>& out) {
  out.clear();
  walk(canvas.object(), out);
}

std::vector<DrawItem> drawList(const Canvas& canvas) {
  std::vector<DrawItem> out;
  drawList(canvas, out);
  return out;
}

}  // namespace engine::ui
