#pragma once
// GLSL 3.30 sources of the renderer.

#include <string>
#include <utility>

namespace engine::detail::shaders {

inline constexpr int kMaxLights = 8;

// The lit shader is compiled in variants (see litVariantHeader): the software driver runs
// both sides of every branch, even on a uniform, so each variant carries only the code its
// materials and lights need. Every variant computes exactly what the full shader computes
// for those inputs, except that a vertex-lit one (kLitVertex) sums the lights at the
// corners and blends the sums over each triangle; only the sun's shadow is looked up per
// pixel then.
enum LitFeature : int {
  kLitUnlit = 1,      ///< colour + emission, no lighting
  kLitTextured = 2,   ///< multiply by the main texture (without one the texture is white)
  kLitShadow = 4,     ///< the sun's shadow map is sampled
  kLitSun = 8,        ///< the sun lights the surface
  kLitPointSpot = 16, ///< the frame's light list holds point or spot lights
  kLitShadowTap = 32, ///< with kLitShadow: one filtered tap of the map instead of the 3 × 3 mean
  kLitVertex = 64,    ///< lights summed per vertex (see FrameSetup's vertexLit)
  kLitVariants = 128,
};

/// The `#define`s that select a variant of litVertex and litFragment (prepended after their
/// version line, with litLights).
inline std::string litVariantHeader(int features) {
  std::string h;
  for (auto [bit, name] : {std::pair{kLitUnlit, "UNLIT"}, std::pair{kLitTextured, "TEXTURED"},
                           std::pair{kLitShadow, "SHADOW"}, std::pair{kLitSun, "SUN"},
                           std::pair{kLitPointSpot, "POINTSPOT"}, std::pair{kLitShadowTap, "SHADOW_TAP"},
                           std::pair{kLitVertex, "VERTEX_LIGHT"}})
    h += std::string("#define ") + name + ((features & bit) ? " 1\n" : " 0\n");
  return h;
}

// The frame's lights, shared by both stages: per pixel or, vertex-lit, per vertex.
inline const char* litLights = R"(
uniform vec3 uAmbient;
uniform vec3 uSunDir;
uniform vec4 uLightPos[8];    // xyz position, w range
uniform vec4 uLightColor[8];  // rgb colour x intensity, w kind (0 directional, 1 point, 2 spot)
uniform vec4 uLightDir[8];    // xyz direction, w cos of the outer half angle
uniform vec2 uLightFalloff[8]; // x: 1 / range; y: 1 / (cos of the inner half angle - cos of the outer)
// `light` plus the lights in `list` (x: indices, 4 bits each; y: count) at `world`,
// facing `n`. Only the lights that can reach the instance are listed: the rest add
// exactly nothing.
vec3 addListedLights(vec3 light, vec3 n, vec3 world, uvec2 list) {
  for (uint k = 0u; k < list.y; ++k) {
    int i = int((list.x >> (4u * k)) & 15u);
#if POINTSPOT
    int kind = int(uLightColor[i].w + 0.5);
    if (kind == 0) { light += uLightColor[i].rgb * max(dot(n, -uLightDir[i].xyz), 0.0); continue; }
    vec3 toLight = uLightPos[i].xyz - world;
    float d2 = dot(toLight, toLight);
    float inv = inversesqrt(d2);
    float fall = 1.0 - d2 * inv * uLightFalloff[i].x;
    if (fall <= 0.0 || d2 <= 0.0) continue;
    vec3 l = toLight * inv;
    float att = fall * fall;
    if (kind == 2) att *= clamp((dot(-l, uLightDir[i].xyz) - uLightDir[i].w) * uLightFalloff[i].y, 0.0, 1.0);
    light += uLightColor[i].rgb * att * max(dot(n, l), 0.0);
#else
    light += uLightColor[i].rgb * max(dot(n, -uLightDir[i].xyz), 0.0);
#endif
  }
  return light;
}
// The depth bias of a shadow lookup on a surface facing `n`.
float shadowBias(vec3 n) { return max(0.004 * (1.0 - dot(n, -uSunDir)), 0.0008); }
)";

// Lit meshes are drawn instanced: every instance brings its placement, its normal matrix
// and the list of lights that can reach it (see InstanceData in Renderer.h).
inline const char* litVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;      // 3 … 6
layout(location = 7) in mat3 aNormalMat;  // 7 … 9
layout(location = 10) in uvec2 aLights;   // x: light indices, 4 bits each; y: count
uniform mat4 uViewProj;
uniform mat4 uLightSpace;
uniform vec4 uUvST;
out vec2 vUv;
#if VERTEX_LIGHT
out vec4 vLight;   // rgb: the ambient and listed lights; a: the sun's diffuse term
out vec4 vShadow;  // xyz: the point in the sun's map (0 … 1; its projection is orthographic); w: bias
#else
out vec3 vWorld;
out vec3 vNormal;
out vec4 vLightPos;
flat out uvec2 vLights;
#endif
void main() {
  vec4 w = aModel * vec4(aPos, 1.0);
  vUv = aUv * uUvST.xy + uUvST.zw;
#if VERTEX_LIGHT
  vec3 n = normalize(aNormalMat * aNormal);
  vLight = vec4(addListedLights(uAmbient, n, w.xyz, aLights), SUN != 0 ? max(dot(n, -uSunDir), 0.0) : 0.0);
  vShadow = vec4((uLightSpace * w).xyz * 0.5 + 0.5, shadowBias(n));
#else
  vWorld = w.xyz;
  vNormal = aNormalMat * aNormal;
  vLightPos = uLightSpace * w;
  vLights = aLights;
#endif
  gl_Position = uViewProj * w;
}
)";

inline const char* litFragment = R"(
in vec2 vUv;
#if VERTEX_LIGHT
in vec4 vLight;
in vec4 vShadow;
#else
in vec3 vWorld;
in vec3 vNormal;
in vec4 vLightPos;
flat in uvec2 vLights;
#endif
out vec4 fragColor;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform sampler2D uTex;
uniform sampler2DShadow uShadow;
uniform vec3 uSunColor;
// How much of the sun reaches point `p` of its map (0 … 1), compared with depth bias `bias`.
float sunShadow(vec3 p, float bias) {
#if SHADOW
  if (p.z >= 1.0 || p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0) return 1.0;
  // The mean of nine bilinear compares one texel apart weighs the 4 x 4 texels around
  // the point by (1 - f, 1, 1, f) along each axis; two bilinear taps per axis, placed
  // between texels 0/1 and 2/3 by those weights, give the same sum in four taps.
#if SHADOW_TAP
  // One filtered tap: a 2 x 2 compare blended over a texel.
  return texture(uShadow, vec3(p.xy, p.z - bias));
#endif
  vec2 size = vec2(textureSize(uShadow, 0));
  vec2 st = p.xy * size - 0.5;
  vec2 i0 = floor(st);
  vec2 f = st - i0;
  vec2 wA = 2.0 - f, wB = 1.0 + f;
  vec2 uA = (i0 - 1.0 + 1.0 / wA + 0.5) / size;
  vec2 uB = (i0 + 1.0 + f / wB + 0.5) / size;
  float z = p.z - bias;
  float s = wA.x * wA.y * texture(uShadow, vec3(uA.x, uA.y, z)) + wB.x * wA.y * texture(uShadow, vec3(uB.x, uA.y, z)) +
            wA.x * wB.y * texture(uShadow, vec3(uA.x, uB.y, z)) + wB.x * wB.y * texture(uShadow, vec3(uB.x, uB.y, z));
  return s / 9.0;
#else
  return 1.0;
#endif
}
void main() {
#if TEXTURED
  vec4 base = uColor * texture(uTex, vUv);
#else
  vec4 base = uColor;
#endif
#if UNLIT
  fragColor = vec4(base.rgb + uEmission, base.a);
#elif VERTEX_LIGHT
  vec3 light = vLight.rgb;
#if SUN
  light += uSunColor * vLight.a * sunShadow(vShadow.xyz, vShadow.w);
#endif
  fragColor = vec4(base.rgb * light + uEmission, base.a);
#else
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 light = uAmbient;
#if SUN
  light += uSunColor * max(dot(n, -uSunDir), 0.0) * sunShadow(vLightPos.xyz / vLightPos.w * 0.5 + 0.5, shadowBias(n));
#endif
  light = addListedLights(light, n, vWorld, vLights);
  fragColor = vec4(base.rgb * light + uEmission, base.a);
#endif
}
)";

inline const char* depthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 3) in mat4 aModel;
uniform mat4 uLightSpace;
void main() { gl_Position = uLightSpace * (aModel * vec4(aPos, 1.0)); }
)";

inline const char* depthFragment = R"(#version 330 core
void main() {}
)";

inline const char* skyVertex = R"(#version 330 core
out float vT;
void main() {
  vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
  vT = p.y * 0.5 + 0.5;
  gl_Position = vec4(p, 1.0, 1.0);  // on the far plane: behind everything drawn
}
)";

inline const char* skyFragment = R"(#version 330 core
in float vT;
out vec4 fragColor;
uniform vec3 uTop;
uniform vec3 uHorizon;
void main() { fragColor = vec4(mix(uHorizon, uTop, clamp(vT, 0.0, 1.0)), 1.0); }
)";

// The scaled scene stretched over the window: one triangle covering the screen, sampling
// the scene target with its linear filter. The software driver draws this as it draws any
// textured triangle, several times faster than a filtered framebuffer blit. At w = 1 the
// coordinates interpolate alike with or without perspective; without, the software driver
// saves a division per pixel.
inline const char* presentVertex = R"(#version 330 core
noperspective out vec2 vUv;
void main() {
  vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
  vUv = p * 0.5 + 0.5;
  gl_Position = vec4(p, 0.0, 1.0);
}
)";

// Compiled twice, with MASK 0 and 1 prepended: the blend of a full-window mask costs the
// software driver a fifth of the stretch, so frames without one leave it out.
inline const char* presentFragment = R"(
noperspective in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uScene;
#if MASK
uniform vec4 uMask;  // a full-window mask blended over the scene
#endif
void main() {
  vec4 s = texture(uScene, vUv);
#if MASK
  fragColor = vec4(mix(s.rgb, uMask.rgb, uMask.a), uMask.a + s.a * (1.0 - uMask.a));
#else
  fragColor = s;
#endif
}
)";

inline const char* particleVertex = R"(#version 330 core
layout(location = 0) in vec3 aCentre;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in float aSize;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProj;
uniform vec3 uCamRight;
uniform vec3 uCamUp;
out vec2 vUv;
out vec4 vColor;
void main() {
  vec3 w = aCentre + (uCamRight * aCorner.x + uCamUp * aCorner.y) * aSize;
  vUv = aCorner + 0.5;
  vColor = aColor;
  gl_Position = uViewProj * vec4(w, 1.0);
}
)";

inline const char* particleFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
uniform sampler2D uTex;
void main() { fragColor = vColor * texture(uTex, vUv); }
)";

inline const char* uiVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uMatrix * vec4(aPos, 1.0);
}
)";

// Plain colour: quads on the white texture. A texture read per pixel is most of what a
// large dimming panel costs the software driver, and white times the colour is the colour.
inline const char* uiPlainFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// Compiled twice, with COVERAGE 0 and 1 prepended.
inline const char* uiFragment = R"(
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
uniform sampler2D uTex;
void main() {
  vec4 t = texture(uTex, vUv);
#if COVERAGE  // the texture is glyph coverage in the red channel
  fragColor = vec4(vColor.rgb, vColor.a * t.r);
#else
  fragColor = vColor * t;
#endif
}
)";

}  // namespace engine::detail::shaders
