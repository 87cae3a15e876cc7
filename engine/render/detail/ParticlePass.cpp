// Particle effects as camera-facing quads, one draw per effect.

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/detail/Passes.h"

namespace engine::detail {

void particlePass(Frame& f) {
  PassState s = f.screen();
  s.depthTest = true;
  s.blend = Blend::Alpha;
  apply(s);
  Renderer& r = f.r;
  r.particle.use();
  r.particle.set("uViewProj", f.viewProj);
  r.particle.set("uCamRight", f.camera->transform().right());
  r.particle.set("uCamUp", f.camera->transform().up());
  r.particle.set("uTex", 0);
  glBindVertexArray(r.particleVao);
  glBindBuffer(GL_ARRAY_BUFFER, r.particleVbo);
  glActiveTexture(GL_TEXTURE0);
  // Per vertex: position, corner offset, size, colour (10 floats); kept for its capacity.
  std::vector<float>& verts = r.particleVerts;
  static std::vector<ParticleEffect*> effects;  // kept between frames for its capacity
  f.rt.findAllComponents(effects);
  for (ParticleEffect* fx : effects) {
    if (!fx->isActiveAndEnabled() || fx->particles().empty()) continue;
    verts.clear();
    static const Vec2 corners[6] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    for (const ParticleEffect::Particle& p : fx->particles())
      for (const Vec2& c : corners)
        verts.insert(verts.end(),
                     {p.position.x, p.position.y, p.position.z, c.x, c.y, p.size, p.color.x, p.color.y, p.color.z, p.color.w});
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(float)), verts.data(), GL_STREAM_DRAW);
    setBlend(fx->additive ? Blend::Additive : Blend::Alpha);
    glBindTexture(GL_TEXTURE_2D, r.texture(fx->texture ? fx->texture : r.softDot));
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(verts.size() / 10));
    ++r.drawCalls;
  }
}

}  // namespace engine::detail
