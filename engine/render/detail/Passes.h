#pragma once
// The steps of one frame, in the order RenderService::draw runs them. The set-up steps
// fill the Frame; each pass then applies the GL state it draws with (PassState) at its
// start and reads only the Frame, so a new effect is one more pass in the list.

#include "engine/render/detail/Frame.h"

namespace engine::detail {

class Interpolator;

// Set-up (FrameSetup.cpp), no drawing.
/// The sun and the further lights that are on.
FrameLights packLights(Runtime& rt);
/// Every mesh to draw, physics-driven ones placed by the time since the last physics step,
/// with bounds, frustum test and light lists; tracks how long each shadow caster kept still.
void gatherObjects(Frame& f, const Interpolator& placements);
/// Where a mesh shows at `pixelsPerUnit` scene pixels per local unit: the coarsest of its
/// levels whose error stays within `limitPixels`, else the mesh itself. The software
/// driver pays for every triangle it sets up and for whole 4 × 4 pixel blocks at its
/// edges, so small, finely curved objects cost far more than their pixels.
const MeshPtr& levelFor(const MeshPtr& mesh, float pixelsPerUnit, float limitPixels);
/// The error allowed in scene pixels: half a pixel at full resolution; a whole one in a
/// scaled scene, whose stretch over the window blurs about that much.
inline float levelPixels(float scale) { return scale < 1.0f ? 1.0f : 0.5f; }
/// Triangles no longer than this on screen (scene pixels) are lit per vertex: the light
/// blended between corners this close differs from the light of each pixel by less than
/// the eye can find, and the software driver then shades each pixel for a fraction.
inline constexpr float kVertexLightPixels = 8.0f;
/// An object whose bounds are at most this tall for their width lies flat: the ground
/// under the rest, drawn after what stands on it.
inline constexpr float kGroundFlatness = 0.02f;
/// Groups the objects into instanced batches and uploads the frame's instance buffer.
void buildBatches(Frame& f);
/// Large opaque objects that some lights (or the sun's shadows) reach only in part of the
/// screen are cut into light cells (LightCells.cpp): outside a light's reach it adds
/// exactly nothing, so leaving it out changes no pixel and saves its cost on the most
/// pixels. Called by buildBatches before the upload.
void planLightCells(Frame& f);

// Passes into the shadow map (ShadowPass.cpp).
/// The sun's shadow map fitted around the casters; sets f.lightSpace. Drawn again only
/// when the sun or a caster changed, and then from the map of the casters at rest plus
/// the moving ones.
void shadowPass(Frame& f);

// Passes into the window (ScenePasses.cpp, ParticlePass.cpp).
/// Clears colour and depth: the camera's colour, or black under a sky or without a camera.
void clearPass(const Frame& f);
/// Opaque sub-meshes, batch by batch, with the lit shader variant each needs.
void opaquePass(Frame& f);
/// The camera's sky on the far plane, shading only what the opaque objects left uncovered.
void skyPass(Frame& f);
/// Transparent sub-meshes one object at a time, far to near, blended, not depth-written.
void transparentPass(Frame& f);
/// Camera-facing particle quads, depth-tested, not depth-written.
void particlePass(Frame& f);
/// The scene target stretched over the window (filtered), when the scene was drawn scaled.
void presentPass(const Frame& f);

}  // namespace engine::detail
