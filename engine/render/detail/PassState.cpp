/*
 * Puts a pass's whole GL state in place through apply, which turns each switch off as explicitly
 * as on, while setBlend stands apart so that particlePass can change blending between its draws.
 */
#include "engine/render/detail/PassState.h"

namespace engine::detail {

void setBlend(Blend b) {
  switch (b) {
    case Blend::Off:
      glDisable(GL_BLEND);
      return;
    case Blend::Alpha:
      glEnable(GL_BLEND);
      // Coverage builds up in the target: source alpha 0.5 over target alpha 0.5 gives 0.5 + 0.5 *
      // 0.5 = 0.75.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      return;
    case Blend::Additive:
      glEnable(GL_BLEND);
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
      return;
  }
}

void apply(const PassState& s) {
  glBindFramebuffer(GL_FRAMEBUFFER, s.framebuffer);
  glViewport(0, 0, s.width, s.height);
  // glClear obeys the scissor and the write masks, so these also settle what a later clear
  // touches.
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearDepth(1.0);
  if (s.depthTest) glEnable(GL_DEPTH_TEST);
  else glDisable(GL_DEPTH_TEST);
  glDepthFunc(s.depthFunc);
  glDepthMask(s.depthWrite ? GL_TRUE : GL_FALSE);
  if (s.cullBack) {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
  } else {
    glDisable(GL_CULL_FACE);
  }
  setBlend(s.blend);
  if (s.offsetFactor != 0.0f || s.offsetUnits != 0.0f) {
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(s.offsetFactor, s.offsetUnits);
  } else {
    glDisable(GL_POLYGON_OFFSET_FILL);
  }
}

}  // namespace engine::detail
