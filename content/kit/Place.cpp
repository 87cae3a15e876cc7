/*
 * Builds placement values and applies them to elements. Creation runs from element, which makes
 * the child, to place, which adds its RectTransform, to setPlace, which writes the layout. Later
 * moves enter at setPlace directly, so both share the same rules.
 */
#include "content/kit/Place.h"

#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"

namespace content::kit {

using engine::Vec2;

Place Place::turned(float degrees) const {
  Place p = *this;
  p.rotation += degrees;
  return p;
}

Place Place::opposite() const {
  Place p = *this;
  // Anchor and offset must flip together: anchor (0.5, 1) with offset (0, -80) becomes anchor
  // (0.5, 0) with offset (0, 80).
  p.anchor = Vec2(1.0f) - anchor;
  p.offset = -offset;
  p.rotation += 180.0f;
  return p;
}

Place centred(Vec2 offset, Vec2 size, float rotation) { return {Vec2(0.5f), offset, size, rotation, false}; }

Place at(Vec2 anchor, Vec2 offset, Vec2 size, float rotation) { return {anchor, offset, size, rotation, false}; }

Place fill() {
  Place p;
  p.stretch = true;
  return p;
}

engine::ui::RectTransform& place(engine::SceneObject& obj, const Place& place) {
  auto& r = obj.add<engine::ui::RectTransform>();
  setPlace(r, place);
  return r;
}

void setPlace(engine::ui::RectTransform& r, const Place& place, float scale) {
  if (place.stretch) {
    r.stretch();
  } else {
    r.setPointAnchor(place.anchor, place.size);
    r.anchoredPosition = place.offset;
  }
  // An unturned element keeps the identity rotation its Transform starts with.
  if (place.rotation != 0.0f || r.rotation() != 0.0f) r.setRotation(place.rotation);
  // Testing the current scale as well lets an element grown by an earlier call return to 1.
  if (scale != 1.0f || r.scale() != Vec2(1.0f)) r.setScale(Vec2(scale));
}

engine::SceneObject& element(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name,
                             const Place& where) {
  auto& o = rt.createObject(name, &parent);
  place(o, where);
  return o;
}

}  // namespace content::kit
