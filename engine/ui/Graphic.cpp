/*
 * Looks up the element's rectangle on the graphic's own object at each call.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform* Graphic::rectTransform() const { return object().get<RectTransform>(); }

}  // namespace engine::ui
