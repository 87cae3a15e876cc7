#pragma once
// GL resources of the RenderService and the 2D quad batch that the user-interface
// drawing and the overlay use. Internal to engine/render.

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Font.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/detail/Gl.h"

namespace engine::detail {

struct GpuMesh {
  GLuint vao = 0, vbo = 0, ibo = 0;
  std::uint64_t version = 0;
  std::weak_ptr<Mesh> source;
};

struct GpuTexture {
  GLuint id = 0;
  std::uint64_t version = 0;
  std::weak_ptr<Texture> source;
};

struct UiVertex {
  Vec3 pos;
  Vec2 uv;
  Vec4 color;
};

struct Renderer {
  Program lit, depth, sky, particle, ui;
  GLuint emptyVao = 0;
  GLuint shadowFbo = 0, shadowTex = 0;
  int shadowSize = 1024;
  GLuint particleVao = 0, particleVbo = 0;
  GLuint uiVao = 0, uiVbo = 0;
  GLuint white = 0;
  GLuint fontTex = 0;
  std::uint64_t fontVersion = 0;
  std::unique_ptr<Font> font;
  TexturePtr softDot;
  std::unordered_map<std::uint64_t, GpuMesh> meshes;
  std::unordered_map<std::uint64_t, GpuTexture> textures;
  Vec2 drawable{1280.0f, 720.0f};
  Vec2 window{1280.0f, 720.0f};
  int drawCalls = 0;
  std::uint64_t frame = 0;

  // 2D batch: quads gathered per texture and matrix, flushed on change.
  std::vector<UiVertex> batch;
  GLuint batchTex = 0;
  bool batchCoverage = false;
  Mat4 batchMatrix{1.0f};

  ~Renderer();
  bool init(std::string& error);
  const GpuMesh& mesh(const MeshPtr& m);
  GLuint texture(const TexturePtr& t);
  GLuint fontTexture();
  void purge();

  /// Starts 2D drawing with `matrix` (pixel or canvas space to clip).
  void begin2D(const Mat4& matrix);
  /// A quad with corners p0 (uv0) … p3, in order round the quad; colour per quad.
  void quad(GLuint tex, bool coverage, const Vec3 p[4], Vec2 uv0, Vec2 uv1, Vec4 color);
  /// A triangle with its own texture coordinates per corner.
  void triangle(GLuint tex, bool coverage, const Vec3 p[3], const Vec2 uv[3], Vec4 color);
  void flush2D();
  /// Text in pixel space at `topLeft` (for the overlay).
  void text(std::string_view s, Vec2 topLeft, int px, Vec4 color);
  /// An axis-aligned rectangle in pixel space.
  void rect(Vec2 min, Vec2 max, Vec4 color);
};

}  // namespace engine::detail
