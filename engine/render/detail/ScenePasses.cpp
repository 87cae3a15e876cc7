// The camera's view of the scene: background, lit meshes and sky.

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/detail/Passes.h"

namespace engine::detail {

namespace sh = shaders;

namespace {

// Draws sub-meshes with the lit shader variant each material and the frame's lights need.
// Per-frame uniforms go to a variant when it is first used in the frame.
class LitDrawer {
 public:
  explicit LitDrawer(Frame& f) : f_(f) {
    frameFeatures_ = (f.lights.sun ? sh::kLitSun : 0) | (f.lights.pointOrSpot ? sh::kLitPointSpot : 0);
    // In a scaled-down scene the 3 × 3 mean softens shadow edges by about a scene pixel,
    // which the stretch over the window blurs anyway; one tap costs a quarter as much.
    shadowKind_ = f.scale < 1.0f ? sh::kLitShadow | sh::kLitShadowTap : sh::kLitShadow;
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, f.r.shadowTex);
    glActiveTexture(GL_TEXTURE0);
  }

  /// `count` instances from `first` of `d`'s look: one draw per sub-mesh of the pass
  /// (`transparent` or opaque materials); `shadow` false: no shadow can fall there;
  /// `vertexLit`: lit per vertex.
  void draw(const DrawItem& d, std::size_t first, std::size_t count, bool transparent, bool shadow, bool vertexLit) {
    Renderer& r = f_.r;
    const MeshPtr& mesh = *d.mesh;
    const int shadowFeature = shadow && f_.shadowOn && d.renderer->receiveShadows ? shadowKind_ : 0;
    // Triangles face outwards by cross(b - a, c - a); in the left-handed world that is
    // clockwise on screen, and a mirroring placement turns it round.
    glFrontFace(mirrored(d.model) ? GL_CCW : GL_CW);
    glBindVertexArray(r.mesh(mesh).vao);
    r.bindInstances(first);
    for (int s = 0; s < mesh->subMeshCount(); ++s) {
      const Material& mat = materialOf(*d.renderer, s);
      if (mat.transparent != transparent) continue;
      const Mesh::SubMesh sm = mesh->subMesh(s);
      if (sm.indexCount == 0) continue;
      const TexturePtr tex = mat.mainTexture();
      const int textured = tex ? sh::kLitTextured : 0;
      const int lit = frameFeatures_ | shadowFeature | textured | (vertexLit ? sh::kLitVertex : 0);
      const LitProgram* l = use(mat.unlit ? sh::kLitUnlit | textured : lit);
      if (!l) continue;
      glUniform4f(l->uColor, mat.color.x, mat.color.y, mat.color.z, transparent ? mat.color.w : 1.0f);
      glUniform3f(l->uEmission, mat.emission.x, mat.emission.y, mat.emission.z);
      glUniform4f(l->uUvST, mat.textureScale.x, mat.textureScale.y, mat.textureOffset.x, mat.textureOffset.y);
      if (tex) glBindTexture(GL_TEXTURE_2D, r.texture(tex));
      glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(sm.indexCount), GL_UNSIGNED_INT,
                              reinterpret_cast<void*>(static_cast<std::uintptr_t>(sm.firstIndex) * sizeof(std::uint32_t)),
                              static_cast<GLsizei>(count));
      ++r.drawCalls;
      r.triangles += static_cast<long>(sm.indexCount / 3 * count);
      r.vertexLitDraws += vertexLit && !mat.unlit;
    }
  }

 private:
  LitProgram* use(int features) {
    Renderer& r = f_.r;
    LitProgram* l = r.litProgram(features);
    if (!l || l == current_) return l;
    current_ = l;
    Program& p = l->program;
    p.use();
    if (l->frame == r.frame) return l;
    l->frame = r.frame;
    const FrameLights& lights = f_.lights;
    p.set("uViewProj", f_.viewProj);
    p.set("uLightSpace", f_.lightSpace);
    p.set("uAmbient", f_.camera->ambient);
    if (lights.sun) {
      p.set("uSunDir", glm::normalize(lights.sun->direction()));
      p.set("uSunColor", lights.sun->color * lights.sun->intensity);
    }
    p.set("uTex", 0);
    p.set("uShadow", 1);
    if (lights.count > 0) {
      glUniform4fv(p.loc("uLightPos"), lights.count, &lights.position[0][0]);
      glUniform4fv(p.loc("uLightColor"), lights.count, &lights.color[0][0]);
      glUniform4fv(p.loc("uLightDir"), lights.count, &lights.direction[0][0]);
      glUniform2fv(p.loc("uLightFalloff"), lights.count, &lights.falloff[0][0]);
    }
    return l;
  }

  Frame& f_;
  int frameFeatures_ = 0;
  int shadowKind_ = sh::kLitShadow;
  LitProgram* current_ = nullptr;
};

}  // namespace

void clearPass(const Frame& f) {
  PassState s = f.screen();
  s.depthWrite = true;
  apply(s);
  // Under a sky the background is drawn after the opaque objects (skyPass).
  const Vec4 c = !f.camera || f.camera->clear == Camera::Clear::Sky ? Vec4(0.0f) : f.camera->backgroundColor;
  glClearColor(c.x, c.y, c.z, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void opaquePass(Frame& f) {
  PassState s = f.screen();
  s.depthTest = true;
  s.depthWrite = true;
  s.cullBack = true;
  apply(s);
  LitDrawer lit(f);
  for (const Batch& b : f.solids) {
    if (b.cellCount == 0) {
      lit.draw(*b.lead, b.first, b.count, false, true, b.lead->vertexLit);
      continue;
    }
    glEnable(GL_SCISSOR_TEST);
    for (std::size_t i = b.firstCell; i < b.firstCell + b.cellCount; ++i) {
      const LightCell& c = f.cells[i];
      glScissor(c.x, c.y, c.w, c.h);
      lit.draw(*b.lead, c.instance, 1, false, c.shadow, c.vertexLit);
    }
    glDisable(GL_SCISSOR_TEST);
  }
}

void skyPass(Frame& f) {
  if (f.camera->clear != Camera::Clear::Sky) return;
  PassState s = f.screen();
  s.depthTest = true;  // on the far plane: only where no object was drawn
  apply(s);
  Renderer& r = f.r;
  r.sky.use();
  r.sky.set("uTop", f.camera->skyTop);
  r.sky.set("uHorizon", f.camera->skyHorizon);
  glBindVertexArray(r.emptyVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++r.drawCalls;
}

void transparentPass(Frame& f) {
  if (f.transparent.empty()) return;
  PassState s = f.screen();
  s.depthTest = true;
  s.cullBack = true;
  s.blend = Blend::Alpha;
  apply(s);
  LitDrawer lit(f);
  for (std::size_t i = 0; i < f.transparent.size(); ++i) {
    const DrawItem& d = f.transparent[i];
    lit.draw(d, f.firstTransparent + i, 1, true, true, d.vertexLit);
  }
}

}  // namespace engine::detail

namespace engine::detail {

void presentPass(const Frame& f) {
  if (f.framebuffer == 0) return;
  PassState s;
  s.width = static_cast<int>(f.r.drawable.x);
  s.height = static_cast<int>(f.r.drawable.y);
  apply(s);
  Renderer& r = f.r;
  const bool masked = r.presentMask.a > 0.0f;
  Program& p = masked ? r.presentMasked : r.present;
  p.use();
  p.set("uScene", 0);
  if (masked) p.set("uMask", r.presentMask);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, r.sceneColor);
  glBindVertexArray(r.emptyVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++r.drawCalls;
}

}  // namespace engine::detail
