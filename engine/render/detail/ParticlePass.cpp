// Particle effects as camera-facing quads, one draw per effect.

#include <utility>
#include <vector>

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
  // Per vertex: position, corner offset, size, colour (10 floats); every effect's
  // vertices go up in one upload (a buffer written between draws makes the software
  // driver wait for them), then each effect is one draw of its range.
  std::vector<float>& verts = r.particleVerts;
  verts.clear();
  static std::vector<ParticleEffect*> effects;  // kept between frames for its capacity
  f.rt.findAllComponents(effects);
  static std::vector<std::pair<ParticleEffect*, std::size_t>> drawn;  // effect, first vertex; kept likewise
  drawn.clear();
  for (ParticleEffect* fx : effects) {
    if (!fx->isActiveAndEnabled() || fx->particles().empty()) continue;
    drawn.push_back({fx, verts.size() / 10});
    static const Vec2 corners[6] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    for (const ParticleEffect::Particle& p : fx->particles())
      for (const Vec2& c : corners)
        verts.insert(verts.end(),
                     {p.position.x, p.position.y, p.position.z, c.x, c.y, p.size, p.color.x, p.color.y, p.color.z, p.color.w});
  }
  if (drawn.empty()) return;
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(float)), verts.data(), GL_STREAM_DRAW);
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    ParticleEffect* fx = drawn[i].first;
    const std::size_t first = drawn[i].second;
    const std::size_t end = i + 1 < drawn.size() ? drawn[i + 1].second : verts.size() / 10;
    setBlend(fx->additive ? Blend::Additive : Blend::Alpha);
    glBindTexture(GL_TEXTURE_2D, r.texture(fx->texture ? fx->texture : r.softDot));
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(end - first));
    ++r.drawCalls;
  }
}

}  // namespace engine::detail
