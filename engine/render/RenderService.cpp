#include "engine/render/RenderService.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/detail/Renderer.h"
#include "engine/render/detail/Shaders.h"
#include "engine/render/detail/UiDraw.h"

namespace engine {

namespace {

double wallSeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

struct DrawItem {
  MeshRenderer* renderer;
  Mat4 model;
  float depth;         // view-space z of the object's origin
  Vec3 lo, hi;         // world bounds
  std::uint32_t lights;  // indices into the frame's light list, 4 bits each
  std::uint32_t lightCount;
  bool visible;          // world bounds touch the view frustum
  bool moving;           // a shadow caster not yet at rest (Renderer::CasterTrack)
};

// The six planes of the view volume of `viewProj` (a x + b y + c z + d >= 0 inside).
std::array<Vec4, 6> frustumPlanes(const Mat4& m) {
  const Vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]), row1(m[0][1], m[1][1], m[2][1], m[3][1]),
      row2(m[0][2], m[1][2], m[2][2], m[3][2]), row3(m[0][3], m[1][3], m[2][3], m[3][3]);
  return {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
}

// False only when the box lies wholly outside one plane (conservative).
bool boxTouches(const std::array<Vec4, 6>& planes, Vec3 lo, Vec3 hi) {
  for (const Vec4& p : planes) {
    const Vec3 far(p.x >= 0.0f ? hi.x : lo.x, p.y >= 0.0f ? hi.y : lo.y, p.z >= 0.0f ? hi.z : lo.z);
    // Margin against rounding: culling must never remove a box that shows a pixel.
    if (p.x * far.x + p.y * far.y + p.z * far.z + p.w < -1e-4f * (std::abs(p.w) + 1.0f)) return false;
  }
  return true;
}

}  // namespace

RenderService::RenderService() : r_(std::make_unique<detail::Renderer>()) {}
RenderService::~RenderService() = default;

std::unique_ptr<RenderService> RenderService::create(std::string& error) {
  if (epoxy_gl_version() < 33) {
    error = "OpenGL 3.3 is not available (got " + std::to_string(epoxy_gl_version() / 10) + "." +
            std::to_string(epoxy_gl_version() % 10) + ")";
    return nullptr;
  }
  std::unique_ptr<RenderService> s(new RenderService());
  if (!s->r_->init(error)) return nullptr;
  return s;
}

void RenderService::setViewport(Vec2 drawable, Vec2 window) {
  r_->drawable = glm::max(drawable, Vec2(1.0f));
  r_->window = glm::max(window, Vec2(1.0f));
}

Vec2 RenderService::drawableSize() const { return r_->drawable; }

Font& RenderService::font() { return *r_->font; }

void RenderService::beginFrame(Runtime&) { frameStart_ = wallSeconds(); }

void RenderService::sceneUnloading(Runtime&) {
  interpolator_.clear();
  r_->casterTracks.clear();
  r_->restValid = false;
}

void RenderService::physicsStep(Runtime& rt, double) { interpolator_.record(rt); }

void RenderService::draw(Runtime& rt) {
  detail::Renderer& r = *r_;
  r.drawCalls = 0;
  ++r.frame;
  if (r.frame % 120 == 0) r.purge();
  const int W = static_cast<int>(r.drawable.x), H = static_cast<int>(r.drawable.y);
  const Time& time = rt.time();
  const double alpha = (time.time - time.physicsTime) / std::max(time.physicsStep, 1e-6);

  Camera* cam = Camera::active(rt);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, W, H);
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

  if (cam) {
    const float aspect = r.drawable.x / r.drawable.y;
    const Mat4 view = cam->view();
    const Mat4 viewProj = cam->projection(aspect) * view;

    // Lights: the first directional light with shadows is the sun; the rest go to the list.
    Light* sun = nullptr;
    std::vector<Light*> others;
    for (Light* l : rt.findAllComponents<Light>()) {
      if (!l->isActiveAndEnabled() || l->intensity <= 0.0f) continue;
      if (!sun && l->type == Light::Type::Directional) sun = l;
      else if (static_cast<int>(others.size()) < detail::shaders::kMaxLights) others.push_back(l);
    }
    Vec4 lightPos[8], lightCol[8], lightDir[8];
    float lightInner[8];
    const int lightCount = static_cast<int>(others.size());
    for (int n = 0; n < lightCount; ++n) {
      const Light* l = others[static_cast<size_t>(n)];
      const int kind = l->type == Light::Type::Directional ? 0 : l->type == Light::Type::Point ? 1 : 2;
      const float half = glm::radians(std::clamp(l->spotAngle, 1.0f, 179.0f) * 0.5f);
      lightPos[n] = Vec4(l->transform().position(), std::max(l->range, 1e-3f));
      lightCol[n] = Vec4(l->color * l->intensity, static_cast<float>(kind));
      lightDir[n] = Vec4(glm::normalize(l->direction()), std::cos(half));
      lightInner[n] = std::cos(half * 0.8f);
    }

    // Gather what to draw, with world bounds and the lights that can reach each object:
    // a point or spot light adds nothing beyond its range, so the shader skips it.
    std::vector<DrawItem> opaque, transparent;
    Vec3 lo(1e30f), hi(-1e30f);
    const std::array<Vec4, 6> planes = frustumPlanes(viewProj);
    for (MeshRenderer* mr : rt.findAllComponents<MeshRenderer>()) {
      if (!mr->isActiveAndEnabled() || !mr->mesh || mr->mesh->indices.empty()) continue;
      const detail::GpuMesh& g = r.mesh(mr->mesh);
      DrawItem d{mr, interpolator_.placement(mr->object(), alpha), 0.0f, Vec3(1e30f), Vec3(-1e30f), 0, 0, true, false};
      d.depth = (view * d.model[3]).z;
      for (int c = 0; c < 8; ++c) {
        const Vec3 corner((c & 1) ? g.hi.x : g.lo.x, (c & 2) ? g.hi.y : g.lo.y, (c & 4) ? g.hi.z : g.lo.z);
        const Vec3 w(d.model * Vec4(corner, 1.0f));
        d.lo = glm::min(d.lo, w);
        d.hi = glm::max(d.hi, w);
      }
      d.visible = boxTouches(planes, d.lo, d.hi);
      for (int n = 0; n < lightCount; ++n) {
        if (lightCol[n].w != 0.0f) {
          const Vec3 p(lightPos[n]);
          const float range = lightPos[n].w;
          // Generous margin: fragments are interpolated, the box is not.
          if (glm::length(glm::clamp(p, d.lo, d.hi) - p) > range * 1.001f + 1e-3f) continue;
        }
        d.lights |= static_cast<std::uint32_t>(n) << (4 * d.lightCount);
        ++d.lightCount;
      }
      if (mr->castShadows) {
        lo = glm::min(lo, d.lo);
        hi = glm::max(hi, d.hi);
        detail::Renderer::CasterTrack& t = r.casterTracks[mr->creationIndex()];
        const bool same = t.seen + 1 == r.frame && t.mesh == mr->mesh->id() && t.version == mr->mesh->version() &&
                          t.model == d.model;
        t.stillFrames = same ? std::min(t.stillFrames + 1, detail::Renderer::kRestFrames) : 0;
        t = {d.model, mr->mesh->id(), mr->mesh->version(), r.frame, t.stillFrames};
        d.moving = t.stillFrames < detail::Renderer::kRestFrames;
      }
      bool anyTransparent = false, anyOpaque = false;
      for (int s = 0; s < mr->mesh->subMeshCount(); ++s) {
        MaterialPtr m = mr->materialFor(s);
        (m && m->transparent ? anyTransparent : anyOpaque) = true;
      }
      if (anyOpaque) opaque.push_back(d);  // out of view it may still cast a shadow
      if (anyTransparent && d.visible) transparent.push_back(d);
    }
    for (auto it = r.casterTracks.begin(); it != r.casterTracks.end();)
      it = it->second.seen == r.frame ? std::next(it) : r.casterTracks.erase(it);
    // Near to far: hidden fragments fail the depth test before any lighting is done.
    std::stable_sort(opaque.begin(), opaque.end(), [](const DrawItem& a, const DrawItem& b) { return a.depth < b.depth; });
    std::stable_sort(transparent.begin(), transparent.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.depth > b.depth; });

    // Instanced draws. Shadow casters go by mesh; opaque objects by mesh, materials,
    // shadow reception and mirroring, each group led by its nearest member and its
    // instances near to far; transparent objects one by one, far to near. Every
    // instance is written to one buffer, uploaded once for the frame.
    static const Material fallback(Vec4(1.0f, 0.0f, 1.0f, 1.0f), "Missing");
    const auto materialOf = [](const MeshRenderer& mr, int s) -> const Material* {
      const MaterialPtr m = mr.materialFor(s);
      return m ? m.get() : &fallback;
    };
    const auto mirrored = [](const Mat4& m) { return glm::determinant(glm::mat3(m)) < 0.0f; };
    const bool shadowOn = sun && sun->shadows && lo.x <= hi.x;
    std::vector<detail::InstanceData> instances;
    instances.reserve(opaque.size() * 2 + transparent.size());
    const auto addInstance = [&](const DrawItem& d) {
      instances.push_back({d.model, glm::transpose(glm::inverse(glm::mat3(d.model))), d.lights, d.lightCount});
    };
    struct Batch {
      const DrawItem* lead;
      size_t first = 0, count = 0;
      std::vector<const DrawItem*> members;
    };
    std::vector<Batch> casters, solids;  // casters by mesh, those at rest and moving ones apart
    {
      std::map<std::pair<const Mesh*, bool>, size_t> byMesh;
      for (const DrawItem& d : opaque) {
        if (!d.renderer->castShadows) continue;
        auto [it, added] = byMesh.emplace(std::pair(d.renderer->mesh.get(), d.moving), casters.size());
        if (added) casters.push_back({&d, 0, 0, {}});
        casters[it->second].members.push_back(&d);
      }
      std::map<std::vector<const void*>, size_t> byLook;
      std::vector<const void*> key;
      for (const DrawItem& d : opaque) {
        if (!d.visible) continue;
        const MeshRenderer& mr = *d.renderer;
        key.assign({mr.mesh.get(), reinterpret_cast<const void*>(static_cast<std::uintptr_t>(
                                       (shadowOn && mr.receiveShadows ? 1 : 0) | (mirrored(d.model) ? 2 : 0)))});
        for (int s = 0; s < mr.mesh->subMeshCount(); ++s) key.push_back(materialOf(mr, s));
        auto [it, added] = byLook.emplace(key, solids.size());
        if (added) solids.push_back({&d, 0, 0, {}});
        solids[it->second].members.push_back(&d);
      }
    }
    for (std::vector<Batch>* list : {&casters, &solids})
      for (Batch& b : *list) {
        b.first = instances.size();
        b.count = b.members.size();
        for (const DrawItem* d : b.members) addInstance(*d);
      }
    const size_t firstTransparent = instances.size();
    for (const DrawItem& d : transparent) addInstance(d);
    glBindBuffer(GL_ARRAY_BUFFER, r.instanceVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(detail::InstanceData)),
                 instances.data(), GL_STREAM_DRAW);

    // Shadow map of the sun, fitted around every shadow caster.
    Mat4 lightSpace(1.0f);
    if (shadowOn) {
      const Vec3 dir = glm::normalize(sun->direction());
      const Vec3 centre = (lo + hi) * 0.5f;
      const float radius = std::max(glm::length(hi - lo) * 0.5f, 0.5f);
      const Vec3 up = std::abs(dir.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
      const Mat4 lightView = glm::lookAtLH(centre - dir * radius * 2.0f, centre, up);
      Vec3 llo(1e30f), lhi(-1e30f);
      for (int c = 0; c < 8; ++c) {
        const Vec3 corner((c & 1) ? hi.x : lo.x, (c & 2) ? hi.y : lo.y, (c & 4) ? hi.z : lo.z);
        const Vec3 v(lightView * Vec4(corner, 1.0f));
        llo = glm::min(llo, v);
        lhi = glm::max(lhi, v);
      }
      lightSpace = glm::orthoLH_NO(llo.x, lhi.x, llo.y, lhi.y, std::max(llo.z - 1.0f, 0.01f), lhi.z + 1.0f) * lightView;
      // The map is drawn again only when the sun or a caster changed: scenes at rest
      // (menus, score screens, most of an arena) reuse it.
      std::vector<unsigned char>& key = r.shadowKeyScratch;
      // Light matrix, then mesh, count and placements of each caster batch (all of them,
      // or only those at rest).
      const auto keyOf = [&](std::vector<unsigned char>& out, bool restingOnly) {
        const auto append = [&out](const void* p, size_t n) {
          const size_t at = out.size();
          out.resize(at + n);
          std::memcpy(out.data() + at, p, n);
        };
        out.clear();
        append(&lightSpace, sizeof lightSpace);
        for (const Batch& b : casters) {
          if (restingOnly && b.lead->moving) continue;
          const Mesh& mesh = *b.lead->renderer->mesh;
          const std::uint64_t ids[3] = {mesh.id(), mesh.version(), b.count};
          append(ids, sizeof ids);
          for (size_t i = 0; i < b.count; ++i) append(&instances[b.first + i].model, sizeof(Mat4));
        }
      };
      keyOf(key, false);
      const bool reuse = r.shadowValid && key == r.shadowKey;
      std::swap(r.shadowKey, key);
      r.shadowValid = true;
      if (!reuse) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(1.5f, 3.0f);
        r.depth.use();
        r.depth.set("uLightSpace", lightSpace);
        glViewport(0, 0, r.shadowSize, r.shadowSize);
        const auto drawCasters = [&](bool moving) {
          for (const Batch& b : casters) {
            if (b.lead->moving != moving) continue;
            const Mesh& mesh = *b.lead->renderer->mesh;
            glBindVertexArray(r.mesh(b.lead->renderer->mesh).vao);
            r.bindInstances(b.first);
            glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(mesh.indices.size()), GL_UNSIGNED_INT, nullptr,
                                    static_cast<GLsizei>(b.count));
            ++r.drawCalls;
          }
        };
        bool anyMoving = false, anyResting = false;
        for (const Batch& b : casters) (b.lead->moving ? anyMoving : anyResting) = true;
        if (anyMoving && anyResting) {
          // The casters at rest keep their own map, drawn again only when they change;
          // the frame's map is a copy of it plus the moving casters. Depth is the nearest
          // of all casters either way, so the map is the same as one drawn in one go.
          std::vector<unsigned char>& rest = r.restKeyScratch;
          keyOf(rest, true);
          if (!r.restValid || rest != r.restKey) {
            glBindFramebuffer(GL_FRAMEBUFFER, r.restFbo);
            glClear(GL_DEPTH_BUFFER_BIT);
            drawCasters(false);
            std::swap(r.restKey, rest);
            r.restValid = true;
          }
          glBindFramebuffer(GL_READ_FRAMEBUFFER, r.restFbo);
          glBindFramebuffer(GL_DRAW_FRAMEBUFFER, r.shadowFbo);
          glBlitFramebuffer(0, 0, r.shadowSize, r.shadowSize, 0, 0, r.shadowSize, r.shadowSize, GL_DEPTH_BUFFER_BIT,
                            GL_NEAREST);
          glBindFramebuffer(GL_FRAMEBUFFER, r.shadowFbo);
          drawCasters(true);
        } else {
          glBindFramebuffer(GL_FRAMEBUFFER, r.shadowFbo);
          glClear(GL_DEPTH_BUFFER_BIT);
          drawCasters(false);
          drawCasters(true);
        }
        glDisable(GL_POLYGON_OFFSET_FILL);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, W, H);
      }
    }

    // Background: a clear colour now; a sky after the opaque objects, on the far plane,
    // so that only the pixels they leave uncovered are shaded.
    {
      const Vec4 c = cam->clear == Camera::Clear::Sky ? Vec4(0.0f) : cam->backgroundColor;
      glClearColor(c.x, c.y, c.z, 1.0f);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    // Lit meshes, each sub-mesh with the shader variant its material and the frame's
    // lights need; per-frame uniforms go to a variant when it is first used in the frame.
    namespace sh = detail::shaders;
    bool pointOrSpot = false;
    for (int n = 0; n < lightCount; ++n) pointOrSpot = pointOrSpot || lightCol[n].w != 0.0f;
    const int frameFeatures = (sun ? sh::kLitSun : 0) | (pointOrSpot ? sh::kLitPointSpot : 0);
    detail::LitProgram* current = nullptr;
    const auto useLit = [&](int features) -> detail::LitProgram* {
      detail::LitProgram* l = r.litProgram(features);
      if (!l || l == current) return l;
      current = l;
      detail::Program& p = l->program;
      p.use();
      if (l->frame == r.frame) return l;
      l->frame = r.frame;
      p.set("uViewProj", viewProj);
      p.set("uLightSpace", lightSpace);
      p.set("uAmbient", cam->ambient);
      if (sun) {
        p.set("uSunDir", glm::normalize(sun->direction()));
        p.set("uSunColor", sun->color * sun->intensity);
      }
      p.set("uTex", 0);
      p.set("uShadow", 1);
      if (lightCount > 0) {
        glUniform4fv(p.loc("uLightPos"), lightCount, &lightPos[0][0]);
        glUniform4fv(p.loc("uLightColor"), lightCount, &lightCol[0][0]);
        glUniform4fv(p.loc("uLightDir"), lightCount, &lightDir[0][0]);
        glUniform1fv(p.loc("uLightInner"), lightCount, lightInner);
      }
      return l;
    };
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, r.shadowTex);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glActiveTexture(GL_TEXTURE0);
    // `count` instances from `first` of `d`'s look: one draw per sub-mesh of the pass.
    auto drawBatch = [&](const DrawItem& d, size_t first, size_t count, bool transparentPass) {
      const MeshPtr& mesh = d.renderer->mesh;
      const int shadowFeature = shadowOn && sun && d.renderer->receiveShadows ? sh::kLitShadow : 0;
      // Triangles face outwards by cross(b - a, c - a); in the left-handed world that is
      // clockwise on screen, and a mirroring placement turns it round.
      glFrontFace(mirrored(d.model) ? GL_CCW : GL_CW);
      glBindVertexArray(r.mesh(mesh).vao);
      r.bindInstances(first);
      for (int s = 0; s < mesh->subMeshCount(); ++s) {
        const Material& mat = *materialOf(*d.renderer, s);
        if (mat.transparent != transparentPass) continue;
        const Mesh::SubMesh sm = mesh->subMesh(s);
        if (sm.indexCount == 0) continue;
        const TexturePtr tex = mat.mainTexture();
        const int features = mat.unlit ? sh::kLitUnlit | (tex ? sh::kLitTextured : 0)
                                       : frameFeatures | shadowFeature | (tex ? sh::kLitTextured : 0);
        const detail::LitProgram* l = useLit(features);
        if (!l) continue;
        glUniform4f(l->uColor, mat.color.x, mat.color.y, mat.color.z, transparentPass ? mat.color.w : 1.0f);
        glUniform3f(l->uEmission, mat.emission.x, mat.emission.y, mat.emission.z);
        glUniform4f(l->uUvST, mat.textureScale.x, mat.textureScale.y, mat.textureOffset.x, mat.textureOffset.y);
        if (tex) glBindTexture(GL_TEXTURE_2D, r.texture(tex));
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(sm.indexCount), GL_UNSIGNED_INT,
                                reinterpret_cast<void*>(static_cast<std::uintptr_t>(sm.firstIndex) * sizeof(std::uint32_t)),
                                static_cast<GLsizei>(count));
        ++r.drawCalls;
      }
    };
    glDisable(GL_BLEND);
    for (const Batch& b : solids) drawBatch(*b.lead, b.first, b.count, false);
    if (cam->clear == Camera::Clear::Sky) {
      glDisable(GL_CULL_FACE);
      glDepthMask(GL_FALSE);
      r.sky.use();
      current = nullptr;
      r.sky.set("uTop", cam->skyTop);
      r.sky.set("uHorizon", cam->skyHorizon);
      glBindVertexArray(r.emptyVao);
      glDrawArrays(GL_TRIANGLES, 0, 3);
      ++r.drawCalls;
      glDepthMask(GL_TRUE);
      glEnable(GL_CULL_FACE);
    }
    if (!transparent.empty()) {
      glEnable(GL_BLEND);
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      glDepthMask(GL_FALSE);
      for (size_t i = 0; i < transparent.size(); ++i) drawBatch(transparent[i], firstTransparent + i, 1, true);
      glDepthMask(GL_TRUE);
    }

    // Particles: camera-facing quads, depth-tested, not depth-written.
    std::vector<float> verts;
    const Vec3 camRight = cam->transform().right(), camUp = cam->transform().up();
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    r.particle.use();
    r.particle.set("uViewProj", viewProj);
    r.particle.set("uCamRight", camRight);
    r.particle.set("uCamUp", camUp);
    r.particle.set("uTex", 0);
    glBindVertexArray(r.particleVao);
    glBindBuffer(GL_ARRAY_BUFFER, r.particleVbo);
    for (ParticleEffect* fx : rt.findAllComponents<ParticleEffect>()) {
      if (!fx->isActiveAndEnabled() || fx->particles().empty()) continue;
      verts.clear();
      static const Vec2 corners[6] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
      for (const ParticleEffect::Particle& p : fx->particles())
        for (const Vec2& c : corners)
          verts.insert(verts.end(), {p.position.x, p.position.y, p.position.z, c.x, c.y, p.size, p.color.x, p.color.y,
                                     p.color.z, p.color.w});
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(float)), verts.data(), GL_STREAM_DRAW);
      if (fx->additive) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
      else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      glActiveTexture(GL_TEXTURE0);
      glBindTexture(GL_TEXTURE_2D, r.texture(fx->texture ? fx->texture : r.softDot));
      glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(verts.size() / 10));
      ++r.drawCalls;
    }
    glDepthMask(GL_TRUE);

    // World-space canvases are drawn with the scene's depth.
    detail::drawWorldCanvases(rt, r, viewProj);
  } else {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }

  // Screen-space user interface, then the overlay, in drawable pixels (origin top left).
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  detail::drawScreenCanvases(rt, r);

  const double end = wallSeconds();
  stats_.drawCalls = r.drawCalls;
  stats_.frameMs = (end - frameStart_) * 1000.0;
  frameTimes_.emplace_back(end, stats_.frameMs);
  while (!frameTimes_.empty() && frameTimes_.front().first < end - 1.0) frameTimes_.pop_front();
  {
    std::vector<double> ms;
    for (const auto& f : frameTimes_) ms.push_back(f.second);
    std::sort(ms.begin(), ms.end());
    stats_.p99Ms = ms.empty() ? 0.0 : ms[std::min(ms.size() - 1, static_cast<size_t>(std::ceil(0.99 * static_cast<double>(ms.size()))) - 1)];
    stats_.fps = static_cast<double>(frameTimes_.size());
  }
  if (statsVisible_) {
    char line[160];
    std::snprintf(line, sizeof line, "frame %.2f ms   p99 %.2f ms   %d draws   %.0f fps", stats_.frameMs, stats_.p99Ms,
                  stats_.drawCalls, stats_.fps);
    const float scale = std::max(1.0f, r.drawable.y / 720.0f);
    const int px = static_cast<int>(std::round(16.0f * scale));
    r.begin2D(glm::orthoLH_NO(0.0f, r.drawable.x, r.drawable.y, 0.0f, -1.0f, 1.0f));
    const float w = r.font->measure(line, px);
    r.rect({4 * scale, 4 * scale}, {12 * scale + w, 10 * scale + r.font->lineHeight(px)}, {0, 0, 0, 0.6f});
    r.text(line, {8 * scale, 6 * scale}, px, {1.0f, 1.0f, 0.6f, 1.0f});
    r.flush2D();
  }
  glBindVertexArray(0);
  r.font->compact();
}

detail::Image RenderService::readPixels() const {
  detail::Image img;
  img.width = static_cast<int>(r_->drawable.x);
  img.height = static_cast<int>(r_->drawable.y);
  std::vector<std::uint8_t> raw(static_cast<size_t>(img.width) * static_cast<size_t>(img.height) * 4);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, img.width, img.height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  img.rgba.resize(raw.size());
  const size_t row = static_cast<size_t>(img.width) * 4;
  for (int y = 0; y < img.height; ++y)
    std::copy_n(&raw[static_cast<size_t>(img.height - 1 - y) * row], row, &img.rgba[static_cast<size_t>(y) * row]);
  for (size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = 255;
  return img;
}

}  // namespace engine
