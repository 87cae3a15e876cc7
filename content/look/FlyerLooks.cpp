/*
 * Paints the flyer arena's sky, hill, cloud, grass and wall images pixel by pixel from formulas.
 * Each public function keeps its result in a function-local static, so the first call pays for the
 * painting and later calls hand out the same shared textures; a change made through one pointer
 * shows for every user. Row 0 is the top of an image, and the sky, hill and cloud painters turn it
 * into a height v that grows upward. The layer and stone images tile because they use whole
 * periods, wrapped distances or block sizes that divide the width.
 */
#include "content/look/FlyerLooks.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/Synth.h"

namespace content::look {

namespace {

using engine::Texture;
using engine::TexturePtr;
using engine::Vec3;
using engine::Vec4;

constexpr float kTau = 6.28318530718f;

// The weight is clamped, so one that overshoots stops at b instead of running past it. Alpha is
// blended like the other channels.
Vec4 mix(Vec4 a, Vec4 b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
// An S-curve from 0 at e0 to 1 at e1, flat at both ends. The two edges must differ, since their
// distance is the divisor.
float smooth(float e0, float e1, float x) {
  const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

/// A height profile 0 … 1 along u (0 … 1) that repeats at u = 1: whole sine periods only.
float tilingProfile(float u, const float (&waves)[3][3]) {
  // Each wave is {amplitude, periods across the image, phase in turns}. The sum swings to both
  // sides of 0, at most by the sum of the amplitudes: 0.18 + 0.1 + 0.05 = 0.33 for the far hills.
  float h = 0.0f;
  for (const auto& w : waves) h += w[0] * std::sin(kTau * (w[1] * u + w[2]));
  return h;
}

struct Sky {
  const char* name;
  Vec4 top, horizon;
  Vec4 sun;         // disc colour; alpha 0: no disc
  float sunX, sunY; // 0 … 1 across and up the image
  // Radius of the disc as a fraction of the image; the glow reaches four times as far.
  float sunSize;
  float stars;      // 0 … 1
  Vec4 mountains;   // far range painted on the sky
};

TexturePtr paintSky(const Sky& s) {
  constexpr int W = 256, H = 256;
  auto t = std::make_shared<Texture>(W, H);
  t->name = std::string("Sky") + s.name;
  t->repeat = false;
  // Every sky starts from the same seed and draws in the same pixel order, so dusk and night have
  // their stars in the same places and differ in brightness only.
  engine::synth::NoiseGen noise(0xC0FFEEu);
  const float waves[3][3] = {{0.5f, 2.0f, 0.1f}, {0.3f, 5.0f, 0.7f}, {0.12f, 11.0f, 0.3f}};
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const float u = (static_cast<float>(x) + 0.5f) / W;
      const float v = 1.0f - (static_cast<float>(y) + 0.5f) / H;  // 0 at the bottom
      Vec4 c = mix(s.horizon, s.top, smooth(0.15f, 0.95f, v));
      if (s.sun.w > 0.0f) {
        const float dx = (u - s.sunX) * 1.0f, dy = (v - s.sunY);
        const float d = std::sqrt(dx * dx + dy * dy);
        c = mix(c, s.sun, 0.35f * (1.0f - smooth(0.0f, s.sunSize * 4.0f, d)));  // glow
        c = mix(c, s.sun, 1.0f - smooth(s.sunSize * 0.9f, s.sunSize, d));       // disc
      }
      // The ridge below peaks at 0.22 + 0.06 * 0.92, about 0.275, so stars that start above 0.35
      // never touch the mountains.
      if (s.stars > 0.0f && v > 0.35f) {
        const float n = noise.next();
        if (n > 0.994f) c = mix(c, Vec4(1.0f), s.stars * (0.5f + 30.0f * (n - 0.994f)));
      }
      const float ridge = 0.22f + 0.06f * tilingProfile(u, waves);
      // Painted last, so the range covers sky and glow. A quarter of the sky shines through at the
      // ridge and fades out downward, which reads as haze.
      if (v < ridge) c = mix(s.mountains, c, smooth(ridge - 0.25f, ridge, v) * 0.25f);
      c.w = 1.0f;
      t->setPixel(x, y, c);
    }
  t->markChanged();
  return t;
}

}  // namespace

const std::vector<TexturePtr>& flyerSkies() {
  static const std::vector<TexturePtr> skies = [] {
    // The order is the index callers see: 0 day, 1 sunset, 2 dusk, 3 night.
    const Sky list[] = {
        {"Day", {0.24f, 0.52f, 0.92f, 1}, {0.72f, 0.88f, 1.0f, 1}, {1.0f, 0.97f, 0.8f, 1}, 0.78f, 0.78f, 0.05f, 0.0f,
         {0.55f, 0.68f, 0.86f, 1}},
        {"Sunset", {0.36f, 0.3f, 0.7f, 1}, {1.0f, 0.62f, 0.36f, 1}, {1.0f, 0.86f, 0.45f, 1}, 0.3f, 0.3f, 0.07f, 0.0f,
         {0.52f, 0.36f, 0.55f, 1}},
        {"Dusk", {0.12f, 0.14f, 0.4f, 1}, {0.86f, 0.46f, 0.5f, 1}, {1.0f, 0.7f, 0.6f, 0}, 0.5f, 0.2f, 0.05f, 0.4f,
         {0.28f, 0.22f, 0.4f, 1}},
        {"Night", {0.02f, 0.03f, 0.12f, 1}, {0.12f, 0.18f, 0.38f, 1}, {0.95f, 0.95f, 0.88f, 1}, 0.7f, 0.75f, 0.045f,
         1.0f, {0.08f, 0.1f, 0.22f, 1}},
    };
    std::vector<TexturePtr> out;
    for (const Sky& s : list) out.push_back(paintSky(s));
    return out;
  }();
  return skies;
}

namespace {

TexturePtr paintHills(int variant) {
  constexpr int W = 256, H = 128;
  auto t = std::make_shared<Texture>(W, H, Vec4(0.0f));
  t->name = "Hills" + std::to_string(variant);
  const bool near = variant > 0;
  const Vec4 top = near ? Vec4(0.42f, 0.72f, 0.3f, 1) : Vec4(0.45f, 0.6f, 0.7f, 1);
  const Vec4 foot = near ? Vec4(0.24f, 0.5f, 0.22f, 1) : Vec4(0.36f, 0.5f, 0.62f, 1);
  const float far[3][3] = {{0.18f, 1.0f, 0.2f}, {0.1f, 3.0f, 0.6f}, {0.05f, 7.0f, 0.1f}};
  const float close[3][3] = {{0.16f, 2.0f, 0.4f}, {0.09f, 3.0f, 0.15f}, {0.04f, 9.0f, 0.8f}};
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const float u = (static_cast<float>(x) + 0.5f) / W;
      const float v = 1.0f - (static_cast<float>(y) + 0.5f) / H;
      // The wave sums keep the near ridge within 0.21 … 0.79 and the far one within 0.25 … 0.91,
      // so neither leaves the image.
      const float ridge = (near ? 0.5f : 0.58f) + tilingProfile(u, near ? close : far);
      // The bottom rows stay clear too: sampled across the wrap, the board's top edge
      // then shows nothing instead of a line of the hills' foot.
      if (v > ridge || y >= H - 2) continue;
      Vec4 c = mix(foot, top, v / std::max(ridge, 0.01f));
      if (ridge - v < 0.025f) c = mix(c, Vec4(1.0f), near ? 0.25f : 0.15f);  // a lit rim
      // Rows of round trees on the near hills.
      if (near) {
        // One tree per 16-pixel cell. Its centre lies 0.06 below the ridge, so the row follows the
        // hills; the test gives a crown about 3.6 pixels wide and 4 high to each side.
        const float treeU = std::fmod(u * 16.0f, 1.0f) - 0.5f;
        const float treeV = (ridge - v) * 10.0f - 0.6f;
        if (treeU * treeU + treeV * treeV * 0.5f < 0.05f) c = mix(c, Vec4(0.15f, 0.38f, 0.16f, 1), 0.7f);
      }
      t->setPixel(x, y, c);
    }
  t->markChanged();
  return t;
}

}  // namespace

// Any variant above 0 gives the near hills, any other the far ones. The first call paints both.
TexturePtr flyerHills(int variant) {
  static const TexturePtr hills[2] = {paintHills(0), paintHills(1)};
  return hills[variant > 0 ? 1 : 0];
}

TexturePtr flyerClouds() {
  static const TexturePtr clouds = [] {
    constexpr int W = 256, H = 64;
    // Clear pixels are white rather than black, so filtering at a puff's edge does not pull in a
    // dark fringe.
    auto t = std::make_shared<Texture>(W, H, Vec4(1.0f, 1.0f, 1.0f, 0.0f));
    t->name = "Clouds";
    // Puffs: (u, v, radius) clusters; u wraps so that the image tiles.
    const float puffs[][3] = {{0.1f, 0.45f, 0.09f}, {0.16f, 0.55f, 0.11f}, {0.23f, 0.45f, 0.08f},
                              {0.55f, 0.6f, 0.1f},  {0.62f, 0.7f, 0.13f}, {0.7f, 0.6f, 0.09f},
                              {0.86f, 0.4f, 0.07f}, {0.92f, 0.48f, 0.09f}, {0.99f, 0.4f, 0.06f}};
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        const float u = (static_cast<float>(x) + 0.5f) / W;
        const float v = 1.0f - (static_cast<float>(y) + 0.5f) / H;
        float a = 0.0f;
        for (const auto& p : puffs) {
          float du = std::fabs(u - p[0]);
          // The shorter way round the wrap: from u = 0.01 to the puff at 0.99 the distance is
          // 0.02, not 0.98.
          du = std::min(du, 1.0f - du);
          // The image is four times as wide as high, so v is scaled by a quarter to keep the puffs
          // round.
          const float dv = (v - p[1]) * 0.25f;
          const float d = std::sqrt(du * du + dv * dv);
          // The strongest puff wins instead of a sum, so overlaps stay within 1 and show no
          // brighter lens.
          a = std::max(a, 1.0f - smooth(p[2] * 0.8f, p[2], d));
        }
        a *= smooth(0.0f, 0.12f, v) * smooth(0.0f, 0.12f, 1.0f - v);  // clear top and bottom rows: no seam
        if (a <= 0.0f) continue;
        const float shade = 0.85f + 0.15f * v;
        t->setPixel(x, y, {shade, shade, std::min(1.0f, shade + 0.04f), 0.9f * a});
      }
    t->markChanged();
    return t;
  }();
  return clouds;
}

TexturePtr flyerGrass() {
  static const TexturePtr grass = [] {
    constexpr int W = 128, H = 32;
    auto t = std::make_shared<Texture>(W, H);
    t->name = "Grass";
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        const float u = (static_cast<float>(x) + 0.5f) / W;
        const float v = (static_cast<float>(y) + 0.5f) / H;
        // Mown stripes across the strip show the ground moving; a little noise in the blades.
        const float stripe = smooth(0.3f, 0.7f, 0.5f + 0.5f * std::sin(kTau * 2.0f * u));
        Vec4 c = mix(Vec4(0.33f, 0.56f, 0.22f, 1), Vec4(0.4f, 0.64f, 0.27f, 1), stripe);
        // Whole counts, 23 across and 3 down, let the blades meet at all four edges.
        c = mix(c, Vec4(0.3f, 0.5f, 0.2f, 1), 0.3f * std::fabs(std::sin(kTau * (23.0f * u + 3.0f * v))));
        t->setPixel(x, y, c);
      }
    t->markChanged();
    return t;
  }();
  return grass;
}

TexturePtr flyerStones() {
  static const TexturePtr stones = [] {
    constexpr int W = 64, H = 128;
    auto t = std::make_shared<Texture>(W, H);
    t->name = "Stones";
    engine::synth::NoiseGen noise(0x57011u);
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        // Courses of blocks 16 px high, every other course shifted by half a block.
        const int course = y / 16;
        // Blocks are 32 pixels wide, two per row. In course 1 pixel 16 gives (16 + 16) % 32 = 0, a
        // joint, which lies mid-block in course 0. The eight courses are an even number, so the
        // shift also fits across the vertical wrap.
        const int bx = (x + (course % 2) * 16) % 32;
        const bool joint = y % 16 < 2 || bx < 2;
        const float grain = 0.06f * noise.next();
        const float shade = joint ? 0.62f : 0.92f + grain - 0.04f * static_cast<float>(course % 3);
        t->setPixel(x, y, {shade, shade, shade, 1.0f});
      }
    t->markChanged();
    return t;
  }();
  return stones;
}

}  // namespace content::look
