#pragma once
// GL resources of the RenderService and the 2D quad batch that the user-interface
// drawing and the overlay use. Internal to engine/render.

#include <epoxy/gl.h>

#include <cstddef>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/detail/Shaders.h"
#include "engine/render/Font.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/detail/Gl.h"
#include "engine/ui/DrawList.h"

namespace engine::detail {

struct GpuMesh {
  GLuint vao = 0, vbo = 0, ibo = 0;
  std::uint64_t version = 0;
  Vec3 lo{0.0f}, hi{0.0f};  ///< local bounds of the uploaded vertices
  /// Every vertex lies on or behind the plane of every triangle (a convex body or a flat
  /// piece): the mesh never shadows its own lit side.
  bool convex = false;
  /// Every triangle's three normals are the same: lit by directional lights alone, its
  /// faces come out the same whether lit per vertex or per pixel.
  bool flat = false;
  float longestEdge = 0.0f;  ///< of its triangles, in local units
  std::weak_ptr<Mesh> source;
};

struct GpuTexture {
  GLuint id = 0;
  std::uint64_t version = 0;
  std::weak_ptr<Texture> source;
  bool white = false;  ///< every texel white (only its alpha varies): tinted, it shows its tint alone
};

/// Per-instance attributes of the lit and depth shaders (locations 3 … 10).
struct InstanceData {
  Mat4 model;
  glm::mat3 normal;
  std::uint32_t lights = 0;      ///< light indices into the frame's list, 4 bits each
  std::uint32_t lightCount = 0;
};

struct UiVertex {
  Vec3 pos;
  Vec2 uv;
  Vec4 color;
};

/// A text's glyphs drawn once, as one coverage image in the text atlas (Renderer::textImage):
/// the text is then one quad, not one per glyph, which is what the software driver is slow
/// at with many small ones.
struct TextImage {
  bool made = false;            ///< tried for the current layout (ok or not)
  bool ok = false;              ///< in the atlas, generation `generation`
  std::uint64_t generation = 0;
  Vec2 min{0.0f}, max{0.0f};    ///< the layout pixels the quad covers
  Vec2 uv0{0.0f}, uv1{0.0f};    ///< the same in the text atlas
};

/// A text's glyph quads as last laid out, and what they were laid out from.
struct TextLayout {
  std::string text;
  int px = 0;
  bool bold = false;
  Vec2 box{0.0f};
  Font::Align align = Font::Align::Left;
  Font::VAlign valign = Font::VAlign::Top;
  float wrap = 0.0f;
  std::uint64_t resets = ~0ull;  ///< Font::atlasResets() when laid out
  std::uint64_t seen = 0;        ///< frame last drawn
  std::vector<Font::Quad> quads;
  std::vector<Font::Quad> rings;  ///< the glyphs' outline rings, once asked for
  bool ringsMade = false;
  TextImage image, ringImage;  ///< the quads, and the rings, as one image each
};

/// How the 2D batch colours its quads.
enum class UiShade { Colour, Coverage };

/// One compiled variant of the lit shader (shaders::LitFeature bits) and the locations
/// of its per-draw uniforms.
struct LitProgram {
  Program program;
  bool tried = false;           ///< compiled (or failed to) already
  bool ok = false;
  std::uint64_t frame = ~0ull;  ///< the frame whose per-frame uniforms it holds
  GLint uColor = -1, uEmission = -1, uUvST = -1;
};

struct Renderer {
  Program depth, sky, present, presentMasked, particle, ui, uiPlain, uiCoverage;
  /// Lit shader variants by feature bits, compiled on first use.
  std::array<LitProgram, shaders::kLitVariants> lit;
  GLuint emptyVao = 0;
  GLuint shadowFbo = 0, shadowTex = 0;
  int shadowSize = 1024;
  /// What the shadow map was last drawn from (light matrix, caster meshes and placements).
  std::vector<unsigned char> shadowKey, shadowKeyScratch;
  bool shadowValid = false;
  /// Depth of the casters at rest alone (see CasterTrack): while some casters move, the
  /// shadow map starts each frame as a copy of it and only the moving ones are drawn.
  GLuint restFbo = 0, restTex = 0;
  bool restComplete = false;
  /// The shadow map is the rest map plus moving casters drawn only within movingRect
  /// (shadow-map pixels x0, y0, x1, y1).
  bool movingOverRest = false;
  glm::ivec4 movingRect{0};
  std::vector<unsigned char> restKey, restKeyScratch;
  bool restValid = false;
  /// How long each shadow caster (by creation index) has kept its mesh and placement.
  struct CasterTrack {
    Mat4 model{1.0f};
    std::uint64_t mesh = 0, version = 0;
    std::uint64_t seen = 0;  ///< frame last drawn
    int stillFrames = 0;
  };
  std::unordered_map<std::uint64_t, CasterTrack> casterTracks;
  /// Frames a caster must keep still before it joins the map of casters at rest.
  static constexpr int kRestFrames = 30;
  /// The 3D scene's target below resolution scale 1: colour (a texture, filtered when
  /// stretched into the window) and depth, at sceneSize pixels.
  GLuint sceneFbo = 0, sceneColor = 0, sceneDepth = 0;
  glm::ivec2 sceneSize{0};
  bool sceneComplete = false;
  std::uint64_t sceneUsed = 0;  ///< frame the scene target was last drawn into
  GLuint particleVao = 0, particleVbo = 0;
  std::vector<float> particleVerts;  ///< the particle pass's vertices, every effect's, refilled per frame
  /// The 2D batches' vertex buffers, taken in turn by each submission. The software driver
  /// waits for every queued draw that reads a buffer before it lets the buffer be written,
  /// so no buffer is written twice while a frame is drawn.
  static constexpr int kUiBuffers = 4;
  GLuint uiVaos[kUiBuffers] = {}, uiVbos[kUiBuffers] = {};
  int uiNext = 0;
  GLuint instanceVbo = 0;  ///< the frame's InstanceData, refilled once per frame
  GLuint white = 0;
  GLuint fontTex = 0;
  std::uint64_t fontVersion = 0;
  /// The text atlas (TextImage): coverage, kTextAtlas² texels, filled shelf by shelf. Once
  /// an image does not fit, texts without one are drawn glyph by glyph until a later frame
  /// starts the atlas empty (a new generation; at most every kTextRestartFrames frames, so
  /// that more texts than it holds do not make every image again each frame). Never within
  /// a frame: the quads already batched read the images they were made with.
  static constexpr int kTextAtlas = 1024;
  static constexpr std::uint64_t kTextRestartFrames = 30;
  GLuint textTex = 0;
  std::uint64_t textGeneration = 1, textStarted = 0;
  int textX = 0, textY = 0, textShelf = 0;
  bool textFull = false;
  bool textImages = true;  ///< off only for the renderer's own tests, which compare the two
  std::vector<unsigned char> textScratch;
  std::unique_ptr<Font> font;
  TexturePtr softDot;
  std::unordered_map<std::uint64_t, GpuMesh> meshes;
  std::unordered_map<std::uint64_t, GpuTexture> textures;
  /// Text layouts by the drawing Text component's creation index (kOverlayText: the
  /// frame-time overlay), laid out again only when the text or its layout changes.
  std::unordered_map<std::uint64_t, TextLayout> layouts;
  static constexpr std::uint64_t kOverlayText = ~0ull;
  Vec2 drawable{1280.0f, 720.0f};
  Vec2 window{1280.0f, 720.0f};
  int drawCalls = 0;
  long triangles = 0;  ///< triangles handed to the driver this frame (instances counted)
  std::uint64_t frame = 0;
  bool lightCells = true;  ///< large objects drawn in light cells (planLightCells)
  bool vertexLighting = true;  ///< objects lit per vertex where it shows no difference (DrawItem::vertexLit)
  int vertexLitDraws = 0;      ///< draws of the frame lit per vertex

  /// The world-space canvases' lists, kept for their capacity.
  std::vector<ui::Canvas*> uiCanvases;
  std::vector<ui::DrawItem> uiItems;
  /// The screen canvases of the frame and their draw lists (planScreenCanvases), and the
  /// full-window mask under all of them that the present pass lays over the stretched scene
  /// instead (alpha 0: none).
  std::vector<ui::Canvas*> screenCanvases;
  std::vector<std::vector<ui::DrawItem>> screenLists;
  Vec4 presentMask{0.0f};
  const ui::DrawItem* foldedMask = nullptr;
  /// While drawing the elements under a folded mask (drawn over it instead): their colours
  /// blended toward the mask's by its alpha, which is what the mask over them would show.
  Vec4 uiTint{0.0f};
  bool maskFolding = true;  ///< off only for the renderer's own tests, which compare the two

  // 2D batch: the vertices of one submission (a pass's canvases) as runs of one texture,
  // shade and matrix, uploaded at once and drawn run by run; the vertices after the last
  // run belong to the open one (batchTex, batchShade, batchMatrix).
  struct UiRun {
    GLuint tex;
    UiShade shade;
    Mat4 matrix;
    std::size_t first, count;
  };
  std::vector<UiVertex> batch;
  std::vector<UiRun> runs;
  GLuint batchTex = 0;
  UiShade batchShade = UiShade::Colour;
  Mat4 batchMatrix{1.0f};

  ~Renderer();
  bool init(std::string& error);
  /// A shadowSize² depth texture for comparisons and its framebuffer; false when incomplete.
  /// 16-bit depth: the shadow bias spans many of its steps, and it halves the maps' memory.
  bool depthTarget(GLuint& tex, GLuint& fbo);
  /// The map of the casters at rest, made on first use (2 MB that most scenes never
  /// need); false when the driver cannot make it.
  bool restTarget();
  /// Counts the frame and its draws from zero; now and then lets go of the GL copies of
  /// meshes and textures nothing uses any more.
  void beginFrame();
  /// The lit variant with `features`, compiled on first use; null when it does not build.
  LitProgram* litProgram(int features);
  const GpuMesh& mesh(const MeshPtr& m);
  /// Points the instance attributes of the bound vertex array at instance `first` of
  /// instanceVbo (GL 3.3 has no base instance, so each instanced draw sets them).
  void bindInstances(std::size_t first);
  GLuint texture(const TexturePtr& t);
  /// Whether every texel of `t` is white (uploads it first when it changed).
  bool whiteTexture(const TexturePtr& t);
  GLuint fontTexture();
  /// The quads of `text` laid out as Font::layout would (with `outlines`: its outline
  /// rings), kept under `key` until any of the arguments or the atlas changes.
  const std::vector<Font::Quad>& layout(std::uint64_t key, std::string_view text, int px, bool bold, Vec2 box,
                                        Font::Align align, Font::VAlign valign, float wrap, bool outlines = false);
  /// The image of layout `l`'s quads (`rings`: of its rings) in the text atlas, made on
  /// first use; null when they are drawn one by one: an image is only made of glyphs at
  /// whole pixels, and it must fit the atlas.
  const TextImage* textImage(TextLayout& l, bool rings);
  /// Lets go of the GL copies of meshes and textures nothing uses any more, and of the
  /// layouts of texts and the scene target not drawn for a while.
  void purge();
  /// The scene target at `size` pixels, made or resized on demand; 0 when the driver
  /// cannot make it (the scene is then drawn straight into the window).
  GLuint sceneTarget(glm::ivec2 size);

  /// Starts 2D drawing with `matrix` (pixel or canvas space to clip).
  void begin2D(const Mat4& matrix);
  /// A quad with corners p0 (uv0) … p3, in order round the quad; colour per quad.
  void quad(GLuint tex, bool coverage, const Vec3 p[4], Vec2 uv0, Vec2 uv1, Vec4 color);
  /// A triangle with its own texture coordinates per corner.
  void triangle(GLuint tex, bool coverage, const Vec3 p[3], const Vec2 uv[3], Vec4 color);
  /// Closes the open run (the next quads start another).
  void flush2D();
  /// Uploads the batch and draws its runs in order, into the current GL state.
  void submit2D();
  /// Starts a new run when `tex` or `shade` differ from the open one's.
  void batchFor(GLuint tex, UiShade shade);
  /// Text in pixel space at `topLeft` (for the overlay).
  void text(std::string_view s, Vec2 topLeft, int px, Vec4 color);
  /// An axis-aligned rectangle in pixel space.
  void rect(Vec2 min, Vec2 max, Vec4 color);
};

}  // namespace engine::detail
