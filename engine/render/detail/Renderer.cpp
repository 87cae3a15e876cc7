/*
 * Keeps the GL side of the renderer: it builds the shader programs, mirrors meshes, textures and
 * text layouts in caches keyed by id or caller key, and queues 2D geometry. init() must succeed
 * before the rest is used, and beginFrame() opens a frame by advancing the counter that cache ages
 * are measured with. Meshes and textures are uploaded on first use and again when their version
 * changes; purge() later drops entries whose source has gone. 2D calls append vertices to one
 * shared batch, flush2D() closes a run of them, and submit2D() uploads the batch and draws its
 * runs in order.
 */
#include "engine/render/detail/Renderer.h"

#include <cstddef>
#include <iterator>
#include <string>

#include "engine/core/Log.h"

#include "engine/render/detail/Shaders.h"

namespace engine::detail {

// Needs the GL context that made these objects to be current. GL ignores the name 0 in delete
// calls, so targets that were not created need no test here.
Renderer::~Renderer() {
  for (auto& [id, m] : meshes) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
  }
  for (auto& [id, t] : textures) glDeleteTextures(1, &t.id);
  GLuint texs[] = {shadowTex, restTex, white, fontTex, textTex, sceneColor};
  glDeleteTextures(static_cast<GLsizei>(std::size(texs)), texs);
  GLuint fbos[] = {shadowFbo, restFbo, sceneFbo};
  glDeleteFramebuffers(static_cast<GLsizei>(std::size(fbos)), fbos);
  glDeleteRenderbuffers(1, &sceneDepth);
  GLuint vaos[] = {emptyVao, particleVao};
  glDeleteVertexArrays(2, vaos);
  glDeleteVertexArrays(kUiBuffers, uiVaos);
  GLuint bufs[] = {particleVbo, instanceVbo};
  glDeleteBuffers(2, bufs);
  glDeleteBuffers(kUiBuffers, uiVbos);
}

namespace {

// A new texture, bound, filtered linearly and clamped at its edges.
GLuint filteredTexture() {
  GLuint tex = 0;
  glGenTextures(1, &tex);
  glBindTexture(GL_TEXTURE_2D, tex);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return tex;
}

// See GpuMesh::convex. Large meshes are taken as not convex rather than tested.
bool isConvex(const Mesh& m) {
  const std::size_t tris = m.indices.size() / 3;
  // The test below compares each triangle with each vertex, so the product bounds the work: 1,000
  // triangles with 4,000 vertices are still tested, one vertex more and the mesh counts as not
  // convex.
  if (tris == 0 || tris * m.vertices.size() > 4'000'000) return false;
  const float size = glm::length(m.boundsMax() - m.boundsMin());
  for (std::size_t t = 0; t < tris; ++t) {
    const Vec3 a = m.vertices[m.indices[3 * t]].position, b = m.vertices[m.indices[3 * t + 1]].position,
               c = m.vertices[m.indices[3 * t + 2]].position;
    const Vec3 n = glm::cross(b - a, c - a);
    const float len = glm::length(n);
    // A triangle without area has no usable normal; dividing by its length would spoil the test,
    // so it has no say.
    if (len <= 1e-12f) continue;
    const Vec3 unit = n / len;
    // Convex means that no vertex lies in front of any face's plane, which relies on faces wound
    // so that the normal points outwards. The slack grows with the mesh: with a bounds diagonal of
    // 10, a vertex may stand out by about 0.001.
    for (const Vertex& v : m.vertices)
      if (glm::dot(unit, v.position - a) > 1e-4f * size + 1e-6f) return false;
  }
  return true;
}

// GpuMesh::flat and longestEdge.
void measureFaces(const Mesh& m, GpuMesh& g) {
  g.flat = true;
  g.longestEdge = 0.0f;
  for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    const Vertex& a = m.vertices[m.indices[t]];
    const Vertex& b = m.vertices[m.indices[t + 1]];
    const Vertex& c = m.vertices[m.indices[t + 2]];
    // Exact comparison: one corner normal that differs in the last bit makes the whole mesh not
    // flat. LightCells.cpp relies on this when it marks cells without ranged lights as vertex-lit.
    g.flat = g.flat && a.normal == b.normal && a.normal == c.normal;
    g.longestEdge = std::max({g.longestEdge, glm::length(b.position - a.position), glm::length(c.position - b.position),
                              glm::length(a.position - c.position)});
  }
}

bool buildLit(Program& p, int features, std::string& error) {
  const std::string common = "#version 330 core\n" + shaders::litVariantHeader(features) + shaders::litLights;
  const std::string vertex = common + shaders::litVertex, fragment = common + shaders::litFragment;
  return p.build("lit", vertex.c_str(), fragment.c_str(), error);
}

// `source` (without its version line) with one `#define`, e.g. "MASK 1".
std::string withDefine(const char* define, const char* source) {
  return std::string("#version 330 core\n#define ") + define + "\n" + source;
}
}  // namespace

bool Renderer::init(std::string& error) {
  using namespace shaders;
  // litProgram() indexes this array by feature bits, so its size has to follow the number of
  // variants.
  static_assert(std::tuple_size_v<decltype(lit)> == kLitVariants);
  const std::string uiColour = withDefine("COVERAGE 0", uiFragment), uiGlyphs = withDefine("COVERAGE 1", uiFragment);
  const std::string presentPlain = withDefine("MASK 0", presentFragment), presentMask = withDefine("MASK 1", presentFragment);
  // The fullest lit variant is built now so that a driver that cannot take it fails here.
  if (!litProgram(kLitTextured | kLitShadow | kLitSun | kLitPointSpot)) {
    error = "lit shader does not build";
    return false;
  }
  if (!depth.build("depth", depthVertex, depthFragment, error) || !sky.build("sky", skyVertex, skyFragment, error) ||
      !present.build("present", presentVertex, presentPlain.c_str(), error) ||
      !presentMasked.build("present masked", presentVertex, presentMask.c_str(), error) ||
      !particle.build("particle", particleVertex, particleFragment, error) ||
      !ui.build("ui", uiVertex, uiColour.c_str(), error) || !uiPlain.build("ui plain", uiVertex, uiPlainFragment, error) ||
      !uiCoverage.build("ui", uiVertex, uiGlyphs.c_str(), error))
    return false;
  glGenVertexArrays(1, &emptyVao);

  // The shadow map; the map of the casters at rest is made when first needed.
  if (!depthTarget(shadowTex, shadowFbo)) {
    error = "shadow map framebuffer incomplete";
    return false;
  }

  glGenVertexArrays(1, &particleVao);
  glGenBuffers(1, &particleVbo);
  glBindVertexArray(particleVao);
  glBindBuffer(GL_ARRAY_BUFFER, particleVbo);
  // Ten floats per vertex, in the order particlePass() writes them: position at 0, corner offset
  // at 3, size at 5, colour at 6. Change both places together.
  const GLsizei ps = 10 * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, ps, reinterpret_cast<void*>(0));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, ps, reinterpret_cast<void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, ps, reinterpret_cast<void*>(5 * sizeof(float)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, ps, reinterpret_cast<void*>(6 * sizeof(float)));

  glGenVertexArrays(kUiBuffers, uiVaos);
  glGenBuffers(kUiBuffers, uiVbos);
  // A vertex array remembers which buffer was bound when each attribute pointer was set, so every
  // UI buffer gets an array of its own and submit2D() switches both by one index.
  for (int i = 0; i < kUiBuffers; ++i) {
    glBindVertexArray(uiVaos[i]);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbos[i]);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, pos)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, color)));
  }
  glBindVertexArray(0);
  glGenBuffers(1, &instanceVbo);

  // One opaque white texel. texture() hands it out for a null texture, rect() draws with it, and
  // submit2D() recognises its name to pick the plain shader.
  const unsigned char px[4] = {255, 255, 255, 255};
  glGenTextures(1, &white);
  glBindTexture(GL_TEXTURE_2D, white);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

  font = Font::open(error);
  if (!font) return false;
  softDot = Texture::softDot(64);
  return true;
}

bool Renderer::depthTarget(GLuint& tex, GLuint& fbo) {
  tex = filteredTexture();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, shadowSize, shadowSize, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
  // With comparison on, a shader's shadow sampler gets the result of a depth test instead of the
  // depth: lit where the reference is less than or equal to the stored value.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, tex, 0);
  // There is no colour attachment. Without turning off the draw and read buffers, GL 3.3 would
  // report this framebuffer as incomplete.
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return complete;
}

bool Renderer::restTarget() {
  // A failed attempt leaves restFbo set too, so the stored result is returned from then on and
  // creation is not repeated each frame.
  if (restFbo) return restComplete;
  restComplete = depthTarget(restTex, restFbo);
  return restComplete;
}

void Renderer::beginFrame() {
  drawCalls = 0;
  triangles = 0;
  vertexLitDraws = 0;
  ++frame;
  if (frame % 120 == 0) purge();
  // The text atlas starts over at most once per kTextRestartFrames, so more text than fits doesn't
  // cause a rebuild every frame. Raising the generation makes every existing TextImage stale;
  // textImage() then packs each again on its next request.
  if (textFull && frame - textStarted >= kTextRestartFrames) {
    textFull = false;
    ++textGeneration;
    textStarted = frame;
    textX = textY = textShelf = 0;
  }
}

LitProgram* Renderer::litProgram(int features) {
  // The mask works as an index only while the array's size is a power of two; bits above it are
  // dropped.
  LitProgram& l = lit[static_cast<size_t>(features) & (lit.size() - 1)];
  if (!l.tried) {
    // Set before building, so a variant that fails is compiled and reported once and later calls
    // return null straight away.
    l.tried = true;
    std::string error;
    l.ok = buildLit(l.program, features, error);
    if (!l.ok) {
      log::warnOnce("lit-shader-" + std::to_string(features), "renderer: " + error);
    } else {
      l.uColor = l.program.loc("uColor");
      l.uEmission = l.program.loc("uEmission");
      l.uUvST = l.program.loc("uUvST");
    }
  }
  return l.ok ? &l : nullptr;
}

const GpuMesh& Renderer::mesh(const MeshPtr& m) {
  // A new id gets an empty entry here, and its zero vertex array marks it as not yet created.
  GpuMesh& g = meshes[m->id()];
  if (!g.vao) {
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ibo);
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    // The index buffer binding is part of the vertex array, so it must be made while g.vao is
    // bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
    // Attributes 3 to 10 advance once per instance: 3–6 are the model matrix columns, 7–9 the
    // normal matrix columns, 10 the lights. Their pointers stay unset until bindInstances().
    for (GLuint a = 3; a <= 10; ++a) {
      glEnableVertexAttribArray(a);
      glVertexAttribDivisor(a, 1);
    }
    g.source = m;
  }
  if (g.version != m->version()) {
    // Bound first because the index buffer binding below would otherwise land in whichever vertex
    // array is current. When nothing is uploaded this is skipped, so callers can't count on g.vao
    // being bound on return.
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m->vertices.size() * sizeof(Vertex)), m->vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m->indices.size() * sizeof(std::uint32_t)),
                 m->indices.data(), GL_STATIC_DRAW);
    // Everything derived from the geometry is refreshed with the upload, so edits to a mesh show
    // up here only after its version changes.
    g.lo = m->boundsMin();
    g.hi = m->boundsMax();
    g.convex = isConvex(*m);
    measureFaces(*m, g);
    g.version = m->version();
  }
  return g;
}

void Renderer::bindInstances(std::size_t first) {
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
  const std::size_t base = first * sizeof(InstanceData);
  const auto at = [base](std::size_t offset) { return reinterpret_cast<void*>(base + offset); };
  constexpr GLsizei stride = sizeof(InstanceData);
  for (GLuint c = 0; c < 4; ++c)
    glVertexAttribPointer(3 + c, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(InstanceData, model) + c * sizeof(Vec4)));
  for (GLuint c = 0; c < 3; ++c)
    glVertexAttribPointer(7 + c, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(InstanceData, normal) + c * sizeof(Vec3)));
  // The integer form keeps the bits unconverted, which the packed light indices (four bits each)
  // need. It reads two values from `lights` on, so lightCount must directly follow it in
  // InstanceData.
  glVertexAttribIPointer(10, 2, GL_UNSIGNED_INT, stride, at(offsetof(InstanceData, lights)));
}

// Returns the GL name without promising that it is bound: an upload binds it to the active unit, a
// cache hit does not. Callers bind the result themselves.
GLuint Renderer::texture(const TexturePtr& t) {
  if (!t) return white;
  GpuTexture& g = textures[t->id()];
  if (!g.id) {
    glGenTextures(1, &g.id);
    g.source = t;
  }
  if (g.version != t->version()) {
    glBindTexture(GL_TEXTURE_2D, g.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t->width(), t->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, t->pixels().data());
    glGenerateMipmap(GL_TEXTURE_2D);
    const std::vector<std::uint8_t>& px = t->pixels();
    g.white = true;
    // Alpha is ignored, so 255, 255, 255, 0 still counts as white. The scan stops at the first
    // coloured texel.
    for (std::size_t i = 0; i + 3 < px.size() && g.white; i += 4) g.white = px[i] == 255 && px[i + 1] == 255 && px[i + 2] == 255;
    // `smooth` and `repeat` are read during an upload alone, so changing them takes effect with
    // the next version.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, t->smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, t->smooth ? GL_LINEAR : GL_NEAREST);
    const GLint wrap = t->repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    g.version = t->version();
  }
  return g.id;
}

bool Renderer::whiteTexture(const TexturePtr& t) {
  if (!t) return true;
  // Called for its side effect: it creates the entry and brings the white flag up to date before
  // the flag is read.
  texture(t);
  return textures[t->id()].white;
}

GLuint Renderer::fontTexture() {
  if (!fontTex) fontTex = filteredTexture();
  if (fontVersion != font->atlasVersion()) {
    submit2D();  // quads already batched use the old atlas contents
    glBindTexture(GL_TEXTURE_2D, fontTex);
    // Rows are one byte per texel here, so the default alignment of 4 would misread any atlas
    // whose width isn't a multiple of four.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, font->atlasSize(), font->atlasSize(), 0, GL_RED, GL_UNSIGNED_BYTE,
                 font->atlasPixels().data());
    fontVersion = font->atlasVersion();
  }
  return fontTex;
}

const std::vector<Font::Quad>& Renderer::layout(std::uint64_t key, std::string_view text, int px, bool bold, Vec2 box,
                                                Font::Align align, Font::VAlign valign, float wrap, bool outlines) {
  // Each key holds one layout, and the returned reference points into it. Asking again under the
  // same key with other text replaces the quads, so use them before that, and don't hold them
  // across beginFrame(), where purge() may erase the entry.
  TextLayout& l = layouts[key];
  l.seen = frame;
  if (l.resets != font->atlasResets() || l.text != text || l.px != px || l.bold != bold || l.box != box ||
      l.align != align || l.valign != valign || l.wrap != wrap) {
    l.quads = font->layout(text, px, bold, box, align, valign, wrap);
    l.rings.clear();
    l.ringsMade = false;
    // Images drawn from the old quads no longer match; clearing them also forgets an earlier
    // refusal by textImage(), so the new text gets its own try.
    l.image = {};
    l.ringImage = {};
    l.text.assign(text);
    l.px = px;
    l.bold = bold;
    l.box = box;
    l.align = align;
    l.valign = valign;
    l.wrap = wrap;
    // Read after font->layout(), so that a reset during the call counts as already seen. An older
    // count would force a new layout next time.
    l.resets = font->atlasResets();
  }
  if (outlines && !l.ringsMade) {
    l.rings = font->layout(text, px, bold, box, align, valign, wrap, 1.0f, true);
    l.ringsMade = true;
  }
  return outlines ? l.rings : l.quads;
}

const TextImage* Renderer::textImage(TextLayout& l, bool rings) {
  // Null from this method means "draw the quads one by one". `made` without `ok` is a lasting
  // refusal for this layout, while a full atlas is temporary: `made` stays false then, and the
  // image is tried again once beginFrame() restarts the atlas.
  if (!textImages) return nullptr;
  TextImage& img = rings ? l.ringImage : l.image;
  const std::vector<Font::Quad>& quads = rings ? l.rings : l.quads;
  if (img.made && !img.ok) return nullptr;  // not one the atlas can hold
  if (img.ok && img.generation == textGeneration) return &img;
  if (textFull) return nullptr;  // until the atlas starts over
  img = {};
  if (quads.empty()) return nullptr;
  // Glyphs sit at whole layout pixels and their bitmaps at whole atlas texels, so the image
  // is their coverage copied texel for texel, overlaps joined as two quads blend.
  const float atlas = static_cast<float>(font->atlasSize());
  // Tolerates float noise: 3.0004 counts as whole, 3.002 does not.
  auto whole = [](float v) { return std::abs(v - std::round(v)) < 1e-3f; };
  Vec2 lo(1e30f), hi(-1e30f);
  for (const Font::Quad& q : quads) {
    const Vec2 size = q.max - q.min, texels = (q.uv1 - q.uv0) * atlas;
    if (!whole(q.min.x) || !whole(q.min.y) || !whole(q.max.x) || !whole(q.max.y) || !whole(q.uv0.x * atlas) ||
        !whole(q.uv0.y * atlas) || std::abs(size.x - texels.x) > 1e-2f || std::abs(size.y - texels.y) > 1e-2f) {
      img.made = true;
      return nullptr;
    }
    lo = glm::min(lo, q.min);
    hi = glm::max(hi, q.max);
  }
  // Two empty texels round the glyphs: the quad takes in the first (a filtered read at a
  // glyph's edge reaches into it), the second keeps the neighbours' out of its reads.
  constexpr int kBorder = 2;
  // Glyphs spanning x = 3 to 43 are 40 wide and take 44 texels with the border on both sides.
  const int w = static_cast<int>(std::lround(hi.x - lo.x)) + 2 * kBorder;
  const int h = static_cast<int>(std::lround(hi.y - lo.y)) + 2 * kBorder;
  // The height limit guarantees room for at least four shelves, so a single tall text can't use up
  // the atlas.
  if (w > kTextAtlas || h > kTextAtlas / 4) {
    img.made = true;  // too large for a shelf: drawn glyph by glyph
    return nullptr;
  }
  // Images are packed left to right on shelves. One that doesn't fit in the rest of a shelf opens
  // the next, which starts below the tallest image of the current one.
  if (textX + w > kTextAtlas) {
    textX = 0;
    textY += textShelf;
    textShelf = 0;
  }
  if (textY + h > kTextAtlas) {
    textFull = true;
    return nullptr;
  }
  // Zeroed in full, border included, because the upload must also overwrite what an earlier
  // generation left in this part of the atlas.
  textScratch.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
  const std::vector<std::uint8_t>& glyphs = font->atlasPixels();
  const auto size = static_cast<std::size_t>(font->atlasSize());
  for (const Font::Quad& q : quads) {
    const auto sx = static_cast<std::size_t>(std::lround(q.uv0.x * atlas)), sy = static_cast<std::size_t>(std::lround(q.uv0.y * atlas));
    const auto dx = static_cast<std::size_t>(std::lround(q.min.x - lo.x) + kBorder);
    const auto dy = static_cast<std::size_t>(std::lround(q.min.y - lo.y) + kBorder);
    const auto qw = static_cast<std::size_t>(std::lround(q.max.x - q.min.x)), qh = static_cast<std::size_t>(std::lround(q.max.y - q.min.y));
    for (std::size_t y = 0; y < qh; ++y)
      for (std::size_t x = 0; x < qw; ++x) {
        const unsigned a = glyphs[(sy + y) * size + sx + x];
        unsigned char& d = textScratch[(dy + y) * static_cast<std::size_t>(w) + dx + x];
        // Joins coverages as 1 - (1 - d)(1 - a), with rounding. On an empty texel the glyph's
        // value is copied exactly; 128 over 128 gives 255 - (127 * 127 + 127) / 255 = 192.
        d = static_cast<unsigned char>(255u - ((255u - d) * (255u - a) + 127u) / 255u);
      }
  }
  if (!textTex) {
    textTex = filteredTexture();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kTextAtlas, kTextAtlas, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
  }
  glBindTexture(GL_TEXTURE_2D, textTex);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, textX, textY, w, h, GL_RED, GL_UNSIGNED_BYTE, textScratch.data());
  const float t = static_cast<float>(kTextAtlas);
  img.made = img.ok = true;
  img.generation = textGeneration;
  // The quad and its texture range both leave out the outer border texel, which keeps one texel
  // per pixel: for the 44 texel example, 42 pixels wide and 42 texels read.
  img.min = lo - Vec2(1.0f);
  img.max = hi + Vec2(1.0f);
  img.uv0 = Vec2(static_cast<float>(textX + 1), static_cast<float>(textY + 1)) / t;
  img.uv1 = Vec2(static_cast<float>(textX + w - 1), static_cast<float>(textY + h - 1)) / t;
  textX += w;
  textShelf = std::max(textShelf, h);
  return &img;
}

void Renderer::purge() {
  // purge() runs every 120 frames, so an unused target or layout goes between 121 and 240 frames
  // after its last use.
  if (sceneFbo && frame - sceneUsed > 120) {  // back at full resolution for a while
    glDeleteFramebuffers(1, &sceneFbo);
    glDeleteTextures(1, &sceneColor);
    glDeleteRenderbuffers(1, &sceneDepth);
    // Zero names tell sceneTarget() to create the objects anew and keep the destructor from
    // deleting them twice.
    sceneFbo = sceneColor = sceneDepth = 0;
  }
  for (auto it = layouts.begin(); it != layouts.end();)
    it = frame - it->second.seen > 120 ? layouts.erase(it) : std::next(it);
  for (auto it = meshes.begin(); it != meshes.end();) {
    // The cache doesn't keep a mesh or texture alive; an expired source means that nobody else
    // holds it, and its GL objects can go.
    if (it->second.source.expired()) {
      glDeleteVertexArrays(1, &it->second.vao);
      glDeleteBuffers(1, &it->second.vbo);
      glDeleteBuffers(1, &it->second.ibo);
      it = meshes.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = textures.begin(); it != textures.end();) {
    if (it->second.source.expired()) {
      glDeleteTextures(1, &it->second.id);
      it = textures.erase(it);
    } else {
      ++it;
    }
  }
}

// Returns the framebuffer for a scaled scene, or 0, the window, when the driver can't complete it.
// The outcome is kept with the size, so a failing size is not tried again until another is asked
// for. After a rebuild the window's framebuffer is bound.
GLuint Renderer::sceneTarget(glm::ivec2 size) {
  sceneUsed = frame;
  if (sceneFbo && size == sceneSize) return sceneComplete ? sceneFbo : 0;
  if (!sceneFbo) {
    glGenFramebuffers(1, &sceneFbo);
    glGenTextures(1, &sceneColor);
    glGenRenderbuffers(1, &sceneDepth);
  }
  glBindTexture(GL_TEXTURE_2D, sceneColor);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindRenderbuffer(GL_RENDERBUFFER, sceneDepth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
  glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sceneColor, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, sceneDepth);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  sceneSize = size;
  sceneComplete = complete;
  if (!complete) {
    log::warnOnce("scene-target", "renderer: the scaled scene target is incomplete; drawing at full resolution");
    return 0;
  }
  return sceneFbo;
}

void Renderer::begin2D(const Mat4& matrix) {
  // Vertices already queued belong to the old matrix, so their run has to be closed before the
  // matrix changes.
  flush2D();
  batchMatrix = matrix;
}

void Renderer::batchFor(GLuint tex, UiShade shade) {
  // A run has one texture and one shading mode. Runs are not sorted, since later quads must cover
  // earlier ones: textures A, B, A make three runs.
  if (tex != batchTex || shade != batchShade) {
    flush2D();
    batchTex = tex;
    batchShade = shade;
  }
}

namespace {
// The tint's alpha is its strength and the colour's own alpha stays: red at alpha 0.5 tinted with
// (0, 0, 1, 0.25) becomes (0.75, 0, 0.25, 0.5).
Vec4 tinted(Vec4 color, Vec4 tint) {
  return tint.w > 0.0f ? Vec4(glm::mix(Vec3(color), Vec3(tint), tint.w), color.w) : color;
}
}  // namespace

void Renderer::quad(GLuint tex, bool coverage, const Vec3 p[4], Vec2 uv0, Vec2 uv1, Vec4 color) {
  batchFor(tex, coverage ? UiShade::Coverage : UiShade::Colour);
  // The tint goes into the vertices, so changing uiTint between quads does not break the run.
  color = tinted(color, uiTint);
  // Corners go round the quad, with uv0 at p[0] and uv1 at p[2]; the two triangles share that
  // diagonal.
  const Vec2 uv[4] = {uv0, {uv1.x, uv0.y}, uv1, {uv0.x, uv1.y}};
  for (int i : {0, 1, 2, 0, 2, 3}) batch.push_back({p[i], uv[i], color});
}

void Renderer::triangle(GLuint tex, bool coverage, const Vec3 p[3], const Vec2 uv[3], Vec4 color) {
  batchFor(tex, coverage ? UiShade::Coverage : UiShade::Colour);
  color = tinted(color, uiTint);
  for (int i = 0; i < 3; ++i) batch.push_back({p[i], uv[i], color});
}

// Closes the current run without any GL call. Runs lie end to end in the batch: if the last ends
// at vertex 12 and the batch holds 30, the new one starts at 12 with 18 vertices. With nothing
// new, no run is added.
void Renderer::flush2D() {
  const std::size_t start = runs.empty() ? 0 : runs.back().first + runs.back().count;
  if (batch.size() > start) runs.push_back({batchTex, batchShade, batchMatrix, start, batch.size() - start});
}

void Renderer::submit2D() {
  flush2D();
  if (runs.empty()) return;
  const int at = uiNext;
  // Takes the next buffer in turn, as writing to one that earlier draws still read can make the
  // driver wait.
  uiNext = (uiNext + 1) % kUiBuffers;
  glBindVertexArray(uiVaos[at]);
  glBindBuffer(GL_ARRAY_BUFFER, uiVbos[at]);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.size() * sizeof(UiVertex)), batch.data(), GL_STREAM_DRAW);
  glActiveTexture(GL_TEXTURE0);
  const Program* used = nullptr;
  const Mat4* matrix = nullptr;
  for (const UiRun& run : runs) {
    Program& p = run.shade == UiShade::Coverage ? uiCoverage : run.tex == white ? uiPlain : ui;
    if (&p != used) {
      p.use();
      p.set("uTex", 0);
      used = &p;
      // Uniforms belong to a program, so after a switch the matrix must be set again even if it
      // equals the previous run's.
      matrix = nullptr;
    }
    if (!matrix || *matrix != run.matrix) {
      p.set("uMatrix", run.matrix);
      // Points into `runs`, which must not change during this loop.
      matrix = &run.matrix;
    }
    glBindTexture(GL_TEXTURE_2D, run.tex);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.first), static_cast<GLsizei>(run.count));
    ++drawCalls;
    triangles += static_cast<long>(run.count / 3);
  }
  // Both are cleared together, because runs are positions in the batch. The current texture, shade
  // and matrix stay for the quads that follow.
  batch.clear();
  runs.clear();
}

void Renderer::text(std::string_view s, Vec2 topLeft, int px, Vec4 color) {
  // All overlay text shares one key, so a different string replaces the layout. That works because
  // the quads are copied into the batch before the next call.
  const auto& quads = layout(kOverlayText, s, px, false, Vec2(0.0f), Font::Align::Left, Font::VAlign::Top, 0.0f);
  // Asked for after the layout, so that an atlas version the layout brought about is uploaded
  // before its quads are queued.
  const GLuint tex = fontTexture();
  for (const Font::Quad& q : quads) {
    const Vec3 p[4] = {{topLeft + q.min, 0}, {topLeft.x + q.max.x, topLeft.y + q.min.y, 0}, {topLeft + q.max, 0},
                       {topLeft.x + q.min.x, topLeft.y + q.max.y, 0}};
    quad(tex, true, p, q.uv0, q.uv1, color);
  }
}

void Renderer::rect(Vec2 mn, Vec2 mx, Vec4 color) {
  const Vec3 p[4] = {{mn, 0}, {mx.x, mn.y, 0}, {mx, 0}, {mn.x, mx.y, 0}};
  quad(white, false, p, Vec2(0), Vec2(1), color);
}

}  // namespace engine::detail
