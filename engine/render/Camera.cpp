/*
 * Builds view and projection matrices from the object's transform and the camera's lens fields,
 * anew on each call. projection() takes its height from the two aspect helpers, which show more
 * height in narrow windows, and worldToScreenPoint() applies both matrices.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Runtime.h"

namespace engine {

Mat4 Camera::view() const {
  const Transform& t = transform();
  const Vec3 p = t.position();
  return glm::lookAtLH(p, p + t.forward(), t.up());
}

float Camera::orthographicHalfHeight(float aspect) const {
  if (aspect <= 0.0f) aspect = 16.0f / 9.0f;
  return std::max(orthographicSize, orthographicMinHalfWidth / aspect);
}

float Camera::verticalFieldOfView(float aspect) const {
  if (widthOfAspect <= 0.0f || aspect <= 0.0f || aspect >= widthOfAspect) return fieldOfView;
  // Widens the tangent, not the angle, because the visible width is proportional to it: 60 degrees
  // with widthOfAspect 2 at aspect 1 gives 0.577 * 2 = 1.155, or about 98 degrees.
  const float halfTan = std::tan(glm::radians(fieldOfView) * 0.5f) * widthOfAspect / aspect;
  return glm::degrees(2.0f * std::atan(halfTan));
}

Mat4 Camera::projection(float aspect) const {
  if (aspect <= 0.0f) aspect = 16.0f / 9.0f;
  if (orthographic) {
    const float h = orthographicHalfHeight(aspect), w = h * aspect;
    return glm::orthoLH_NO(-w, w, -h, h, nearClip, farClip);
  }
  return glm::perspectiveLH_NO(glm::radians(verticalFieldOfView(aspect)), aspect, nearClip, farClip);
}

Vec3 Camera::worldToScreenPoint(Vec3 world, Vec2 size) const {
  const Vec4 viewPos = view() * Vec4(world, 1.0f);
  const Vec4 clip = projection(size.x / size.y) * viewPos;
  if (clip.w == 0.0f) return {0, 0, viewPos.z};
  const Vec3 ndc = Vec3(clip) / clip.w;
  // Clip y points up and window y down, hence the minus: ndc.y = 1 lands on row 0.
  return {(ndc.x * 0.5f + 0.5f) * size.x, (0.5f - ndc.y * 0.5f) * size.y, viewPos.z};
}

Camera* Camera::active(const Runtime& rt) {
  Camera* first = nullptr;
  static std::vector<Camera*> cameras;  // kept between calls for its capacity (main thread only)
  rt.findAllComponents(cameras);
  for (Camera* c : cameras) {
    if (!c->enabled()) continue;
    if (c->object().compareTag("MainCamera")) return c;
    if (!first) first = c;
  }
  return first;
}

}  // namespace engine
