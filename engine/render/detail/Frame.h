#pragma once
// What the passes of one frame share: the camera's matrices, the packed lights, the
// objects to draw with their bounds and light lists, the instanced batches and the one
// instance buffer they index. Filled by the set-up steps in FrameSetup.cpp, read by the
// passes (detail/Passes.h); lives for one draw.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/detail/PassState.h"
#include "engine/render/detail/Renderer.h"
#include "engine/render/detail/Shaders.h"

namespace engine {
class Camera;
class Light;
class Material;
class MeshRenderer;
class Runtime;
}  // namespace engine

namespace engine::detail {

/// The sun (the first directional light; it casts the shadow) and up to kMaxLights
/// further lights in the layout of the lit shader's uniform arrays.
struct FrameLights {
  Light* sun = nullptr;
  int count = 0;
  Vec4 position[shaders::kMaxLights];  ///< xyz world position, w range (metres)
  Vec4 color[shaders::kMaxLights];     ///< rgb colour × intensity, w kind (0 directional, 1 point, 2 spot)
  Vec4 direction[shaders::kMaxLights]; ///< xyz unit direction, w cos of the spot's half angle
  /// x: 1 / range; y: 1 / (cos of the angle where a spot starts to fade − w of direction)
  Vec2 falloff[shaders::kMaxLights];
  bool pointOrSpot = false;            ///< any light of the list has a range
  /// Light n is a point or spot light (it has a range); else directional.
  bool hasRange(int n) const { return color[n].w != 0.0f; }
};

struct DrawItem {
  MeshRenderer* renderer;
  const MeshPtr* mesh;    ///< what is drawn: the renderer's mesh or one of its coarser levels
  Mat4 model;
  float depth;            ///< view-space z of the object's origin
  Vec3 lo, hi;            ///< world bounds
  std::uint32_t lights;   ///< indices into FrameLights, 4 bits each
  std::uint32_t lightCount;
  /// The index into FrameLights of the k-th light of `lights`.
  int light(std::uint32_t k) const { return static_cast<int>((lights >> (4 * k)) & 15u); }
  bool visible;           ///< world bounds touch the view frustum
  bool moving;            ///< a shadow caster not yet at rest (Renderer::CasterTrack)
  bool vertexLit;         ///< lit per vertex (shaders::kLitVertex; see gatherObjects)
  bool ground;            ///< lies flat under the rest (a floor, a lawn): drawn after what stands on it
  std::uint32_t order;    ///< gathered as the order-th object (breaks ties in sorting)
};

/// A screen rectangle of a large object drawn with only the lights that reach into it
/// (its own instance of the instance buffer holds that list) and the shadow map only
/// where a shadow can fall there.
struct LightCell {
  int x, y, w, h;  ///< pixels of the scene's target
  std::size_t instance;
  bool shadow;
  bool vertexLit;  ///< lit per vertex: the object is, or it is flat and only directional lights reach the cell
};

/// `count` instances from `first` of the frame's instance buffer, all drawn like `lead`.
/// With cellCount > 0 (one instance only) it is drawn cell by cell instead.
struct Batch {
  const DrawItem* lead;
  std::size_t first = 0, count = 0;
  std::size_t firstCell = 0, cellCount = 0;
};

/// An object's batch key while grouping: mesh, flags and the materials of its sub-meshes
/// (`matCount` of FrameStore::materials from `matFirst`).
struct BatchKey {
  const DrawItem* item;
  const Mesh* mesh;
  unsigned flags;
  std::uint32_t matFirst, matCount;
};

/// The storage of a frame's lists, kept from frame to frame so that their capacity is
/// reused: drawing a frame allocates nothing once the lists have grown to the scene.
struct FrameStore {
  std::vector<DrawItem> opaque, transparent;
  std::vector<Batch> casters, solids;
  std::vector<InstanceData> instances;
  std::vector<LightCell> cells;
  std::vector<BatchKey> keys;
  std::vector<const Material*> materials;
  /// Grouped keys: (first key, count) per group.
  std::vector<std::pair<std::size_t, std::size_t>> groups;
};

struct Frame {
  /// A frame seen by `camera` (may be null), its scene drawn at `scale` of the drawable's
  /// size: below 1 into the renderer's scene target, else straight into the window.
  Frame(Runtime& runtime, Renderer& renderer, FrameStore& store, Camera* camera, float scale);

  Runtime& rt;
  Renderer& r;
  Camera* camera;         ///< null: nothing but the user interface is drawn
  float scale = 1.0f;     ///< the scene's resolution scale this frame
  GLuint framebuffer = 0; ///< where the scene is drawn: 0 the window, else the scene target
  int width, height;      ///< pixels of the scene's target
  Mat4 view{1.0f}, viewProj{1.0f};
  FrameLights lights;
  FrameStore& store;
  /// Opaque objects near to far, in view or not (those outside still cast shadows);
  /// transparent ones in view, far to near.
  std::vector<DrawItem>& opaque;
  std::vector<DrawItem>& transparent;
  Vec3 casterLo{1e30f}, casterHi{-1e30f};  ///< world bounds of every shadow caster
  bool shadowOn = false;                   ///< the sun casts shadows and there are casters
  Mat4 lightSpace{1.0f};                   ///< world to the shadow map's clip space
  /// Shadow casters by mesh (at rest and moving apart); visible opaque objects by look.
  std::vector<Batch>& casters;
  std::vector<Batch>& solids;
  std::vector<InstanceData>& instances;  ///< casters, solids, the transparent objects, then light cells
  std::size_t firstTransparent = 0;
  std::vector<LightCell>& cells;

  /// The state of a pass into the scene's target at its size.
  PassState screen() const {
    PassState s;
    s.framebuffer = framebuffer;
    s.width = width;
    s.height = height;
    return s;
  }
};

/// Where light `n` of the list can add light inside the box lo … hi: the part of the box
/// (grown by a small margin) in reach, in reachLo … reachHi; false when it reaches none of
/// it. A directional light reaches the whole box, a point light its range; a spot only its
/// cone within its range, bounded tightly enough that a tilted spot on a large floor
/// claims about the patch it lights.
bool lightReach(const FrameLights& lights, int n, Vec3 lo, Vec3 hi, Vec3& reachLo, Vec3& reachHi);

/// The material sub-mesh `s` is drawn with: magenta "Missing" when it has none.
const Material& materialOf(const MeshRenderer& mr, int s);
/// A placement that turns the winding of triangles round.
bool mirrored(const Mat4& m);

}  // namespace engine::detail
