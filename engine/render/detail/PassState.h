#pragma once
// The fixed-function GL state a render pass draws with. Every pass applies the whole of it
// at its start, so no pass depends on what the one before it left behind.

#include <epoxy/gl.h>

namespace engine::detail {

enum class Blend {
  Off,
  Alpha,     ///< straight alpha over the target; alpha accumulates as coverage
  Additive,  ///< colour added by its alpha; the target's alpha kept
};

/// Besides these fields, a pass always draws without scissor, writes every colour channel
/// and clears depth to the far plane (1).
struct PassState {
  GLuint framebuffer = 0;   ///< 0: the window
  int width = 0;            ///< viewport, pixels from the origin
  int height = 0;
  bool depthTest = false;
  GLenum depthFunc = GL_LEQUAL;
  bool depthWrite = false;  ///< also what glClear does to depth
  bool cullBack = false;    ///< the front face is set per draw (it depends on mirroring)
  Blend blend = Blend::Off;
  /// Depth bias (glPolygonOffset factor, units); off when both are 0.
  float offsetFactor = 0.0f;
  float offsetUnits = 0.0f;
};

void apply(const PassState& s);
/// Sets the blend function alone, for passes that change it between draws.
void setBlend(Blend b);

}  // namespace engine::detail
