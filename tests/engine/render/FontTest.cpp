// Outline rings baked into the glyph atlas: where they lie, how far they reach, and what a
// full atlas does to them.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/render/Font.h"

namespace {

using engine::Font;
using engine::Vec2;

std::unique_ptr<Font> openFont() {
  std::string error;
  auto font = Font::open(error);
  EXPECT_TRUE(font) << error;
  return font;
}

/// The atlas texel at (x, y) of the bitmap whose top-left is at atlas coordinates `uv0`.
int texel(const Font& f, Vec2 uv0, int x, int y) {
  const int ax = static_cast<int>(std::lround(uv0.x * f.atlasSize())) + x;
  const int ay = static_cast<int>(std::lround(uv0.y * f.atlasSize())) + y;
  return f.atlasPixels()[static_cast<size_t>(ay) * f.atlasSize() + static_cast<size_t>(ax)];
}

TEST(FontOutline, RingSurroundsTheStrokeByTheOutlineWidthOnBothSides) {
  auto font = openFont();
  ASSERT_TRUE(font);
  constexpr int kPx = 54;  // outline width 3 px
  const float width = Font::outlineWidth(kPx);
  const int pad = Font::ringPad(kPx);
  ASSERT_FLOAT_EQ(width, 3.0f);
  const auto fill = font->layout("l", kPx, false, Vec2(0.0f), Font::Align::Left, Font::VAlign::Top);
  const auto ring = font->layout("l", kPx, false, Vec2(0.0f), Font::Align::Left, Font::VAlign::Top, 0.0f, 1.0f, true);
  ASSERT_EQ(fill.size(), 1u);
  ASSERT_EQ(ring.size(), 1u);
  // The ring's quad is the glyph's grown by the pad, and its bitmap is as much larger.
  EXPECT_EQ(ring[0].min, fill[0].min - Vec2(static_cast<float>(pad)));
  EXPECT_EQ(ring[0].max, fill[0].max + Vec2(static_cast<float>(pad)));
  const Vec2 glyphSize = fill[0].max - fill[0].min;
  EXPECT_EQ((ring[0].uv1 - ring[0].uv0) * static_cast<float>(font->atlasSize()), glyphSize + Vec2(2.0f * static_cast<float>(pad)));

  // Along a row through the middle of the stem: the stem's solid columns, then the ring
  // around them, full within the outline width of each edge and empty past it.
  const int w = static_cast<int>(glyphSize.x), row = static_cast<int>(glyphSize.y) / 2;
  int left = -1, right = -1;
  for (int x = 0; x < w; ++x)
    if (texel(*font, fill[0].uv0, x, row) == 255) {
      if (left < 0) left = x;
      right = x;
    }
  ASSERT_GE(left, 0) << "no solid column in the stem";
  for (int x = left; x <= right; ++x) EXPECT_EQ(texel(*font, ring[0].uv0, x + pad, row + pad), 255) << x;
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(texel(*font, ring[0].uv0, left + pad - k, row + pad), 255) << "left of the stem by " << k;
    EXPECT_EQ(texel(*font, ring[0].uv0, right + pad + k, row + pad), 255) << "right of the stem by " << k;
  }
  EXPECT_EQ(texel(*font, ring[0].uv0, 0, row + pad), 0);
  EXPECT_EQ(texel(*font, ring[0].uv0, w + 2 * pad - 1, row + pad), 0);
}

TEST(FontOutline, FullAtlasDropsRingsUntilCompacted) {
  auto font = openFont();
  ASSERT_TRUE(font);
  // Rings of large glyphs at ever new sizes until one no longer fits.
  auto rings = [&](int px) {
    return font->layout("WM", px, true, Vec2(0.0f), Font::Align::Left, Font::VAlign::Top, 0.0f, 1.0f, true).size();
  };
  int px = 120;
  while (px <= 256 && rings(px) == 2) ++px;
  ASSERT_LE(px, 256) << "the atlas never ran full";
  EXPECT_EQ(font->atlasResets(), 0u);
  font->compact();  // between frames: every glyph is forgotten
  EXPECT_EQ(font->atlasResets(), 1u);
  EXPECT_EQ(rings(px), 2u) << "the ring that did not fit is made after the reset";
}

}  // namespace
