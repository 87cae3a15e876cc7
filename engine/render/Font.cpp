/*
 * Rasterises characters on demand into one shared atlas image and lays out text as quads that
 * point into it. layout() and measure() reach entry(), which looks up or rasterises a glyph;
 * layout() can also have ringed() bake an outline from the glyph's atlas texels. Both take their
 * room from place(), whose pen moves on until the atlas is full. New characters then come back
 * empty until compact() starts over, which ends the use of Glyph references and quads handed out
 * before.
 */
#include "engine/render/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <tuple>
#include <vector>

namespace engine {

struct Font::Impl {
  FT_Library library = nullptr;
  FT_Face faces[2] = {nullptr, nullptr};
  // A map's nodes stay put while others are added, so the references entry() hands out last until
  // compact() clears the map.
  std::map<std::tuple<char32_t, int, bool>, Glyph> glyphs;
  int penX = 1, penY = 1, rowHeight = 0;
  bool full = false;
  // Stands in for glyphs that could not be made; its zero size makes ringed() return before
  // writing a ring into this shared entry.
  Glyph empty;
};

Font::Font() : impl_(std::make_unique<Impl>()), atlas_(static_cast<size_t>(kAtlasSize) * kAtlasSize, 0) {}

Font::~Font() {
  // Faces go before the library, because FT_Done_FreeType also frees the faces still open in it.
  // After a failed open() the null members are skipped.
  for (FT_Face f : impl_->faces)
    if (f) FT_Done_Face(f);
  if (impl_->library) FT_Done_FreeType(impl_->library);
}

std::unique_ptr<Font> Font::open(std::string& error) {
  const char* dirs[] = {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/dejavu/", "/usr/share/fonts/TTF/"};
  for (const char* d : dirs) {
    const std::string regular = std::string(d) + "DejaVuSans.ttf";
    std::error_code ec;
    // The first folder with the regular file decides; if that file cannot be opened, later folders
    // are not tried.
    if (std::filesystem::exists(regular, ec)) return open(regular, std::string(d) + "DejaVuSans-Bold.ttf", error);
  }
  error = "DejaVuSans.ttf not found (install fonts-dejavu-core)";
  return nullptr;
}

std::unique_ptr<Font> Font::open(const std::string& regular, const std::string& bold, std::string& error) {
  std::unique_ptr<Font> f(new Font());
  if (FT_Init_FreeType(&f->impl_->library)) {
    error = "FreeType start-up failed";
    return nullptr;
  }
  if (FT_New_Face(f->impl_->library, regular.c_str(), 0, &f->impl_->faces[0])) {
    error = regular + ": cannot open font";
    return nullptr;
  }
  if (bold.empty() || FT_New_Face(f->impl_->library, bold.c_str(), 0, &f->impl_->faces[1])) f->impl_->faces[1] = nullptr;
  return f;
}

const Font::Glyph& Font::glyph(char32_t cp, int px, bool bold) { return entry(cp, px, bold); }

Font::Glyph& Font::entry(char32_t cp, int px, bool bold) {
  px = std::clamp(px, 4, 256);
  // Done before the key is built, so bold and regular requests share one entry when there is no
  // bold face.
  if (!impl_->faces[1]) bold = false;
  const auto key = std::make_tuple(cp, px, bold);
  if (auto it = impl_->glyphs.find(key); it != impl_->glyphs.end()) return it->second;
  if (impl_->full) return impl_->empty;
  FT_Face face = impl_->faces[bold ? 1 : 0];
  FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(px));
  if (FT_Load_Char(face, cp, FT_LOAD_RENDER)) return impl_->empty;
  const FT_GlyphSlot g = face->glyph;
  const int w = static_cast<int>(g->bitmap.width), h = static_cast<int>(g->bitmap.rows);
  int ax = 0, ay = 0;
  if (!place(w, h, ax, ay)) return impl_->empty;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      atlas_[static_cast<size_t>(ay + y) * kAtlasSize + static_cast<size_t>(ax + x)] = g->bitmap.buffer[y * g->bitmap.pitch + x];
  Glyph out;
  const float s = static_cast<float>(kAtlasSize);
  out.uv0 = Vec2(static_cast<float>(ax), static_cast<float>(ay)) / s;
  out.uv1 = Vec2(static_cast<float>(ax + w), static_cast<float>(ay + h)) / s;
  out.size = {static_cast<float>(w), static_cast<float>(h)};
  out.bearing = {static_cast<float>(g->bitmap_left), static_cast<float>(g->bitmap_top)};
  out.advance = static_cast<float>(g->advance.x) / 64.0f;
  ++version_;
  return impl_->glyphs.emplace(key, out).first->second;
}

bool Font::place(int w, int h, int& x, int& y) {
  // Rows of places one texel apart: every bitmap has a border of empty texels, which a
  // filtered read at its edge takes in.
  if (impl_->penX + w + 1 >= kAtlasSize) {
    // Starts a new row below the tallest bitmap of this one: with the pen at 1000, a width of 30
    // gives 1031, past 1024, and moves to x = 1.
    impl_->penX = 1;
    impl_->penY += impl_->rowHeight + 1;
    impl_->rowHeight = 0;
  }
  if (impl_->penY + h + 1 >= kAtlasSize) {
    impl_->full = true;  // compact() starts over between frames
    return false;
  }
  x = impl_->penX;
  y = impl_->penY;
  impl_->penX += w + 1;
  impl_->rowHeight = std::max(impl_->rowHeight, h);
  return true;
}

float Font::outlineWidth(int px) { return std::max(1.0f, static_cast<float>(std::clamp(px, 4, 256)) / 18.0f); }

// Half a pixel more than the width, rounded up: 36 px text has width 2 and pad 3, 12 px text width
// 1 and pad 2.
int Font::ringPad(int px) { return static_cast<int>(std::ceil(outlineWidth(px) + 0.5f)); }

const Font::Glyph& Font::ringed(char32_t cp, int px, bool bold) {
  Glyph& g = entry(cp, px, bold);
  if (g.hasRing || g.size.x <= 0.0f || g.size.y <= 0.0f) return g;  // made already, or nothing to ring
  const int w = static_cast<int>(g.size.x), h = static_cast<int>(g.size.y);
  const int gx = static_cast<int>(std::lround(g.uv0.x * kAtlasSize)), gy = static_cast<int>(std::lround(g.uv0.y * kAtlasSize));
  const int pad = ringPad(px);
  const int rw = w + 2 * pad, rh = h + 2 * pad;
  int rx = 0, ry = 0;
  // hasRing stays false, so layout() leaves out this outline, and a later call tries again.
  if (!place(rw, rh, rx, ry)) return g;
  // The glyph's coverage as floats with an empty border: a filtered read at the bitmap's
  // edge takes in the empty texels next to it, as on the GPU.
  constexpr int kBorder = 2;
  // The reads below reach at most one texel outside the bitmap, which the border of two covers.
  const int sw = w + 2 * kBorder;
  std::vector<float> cov(static_cast<size_t>(sw) * static_cast<size_t>(h + 2 * kBorder), 0.0f);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      cov[static_cast<size_t>(y + kBorder) * sw + static_cast<size_t>(x + kBorder)] =
          static_cast<float>(atlas_[static_cast<size_t>(gy + y) * kAtlasSize + static_cast<size_t>(gx + x)]) / 255.0f;
  // Ring texel (x, y) has its centre at (x - pad + 0.5, y - pad + 0.5) in bitmap pixels. A copy
  // moved by (dx, dy) times the width shows there the coverage filtered at the centre less
  // the move: the same texel offset and filter weights for every texel of the ring. The copy
  // ends at the bitmap's edge (a point on it, as the rasteriser's snapping to 1/256 pixel
  // makes them, counts as inside).
  constexpr float kTie = 1.0f / 256.0f;
  const float d = outlineWidth(px);
  std::vector<float> keep(static_cast<size_t>(rw) * static_cast<size_t>(rh), 1.0f);  // what the copies leave showing
  constexpr int kDirs[8][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, 1}, {-1, 1}, {1, -1}};
  for (const auto& dir : kDirs) {
    const float shiftX = static_cast<float>(dir[0]) * d, shiftY = static_cast<float>(dir[1]) * d;
    const float offX = -static_cast<float>(pad) - shiftX, offY = -static_cast<float>(pad) - shiftY;
    // The offsets are negative, so only floor, not truncation, keeps the weights in 0 … 1. At 20
    // px (width 1.11, pad 2) the copy moved left has offX -0.89: ix is -1 and fx 0.11.
    const float floorX = std::floor(offX), floorY = std::floor(offY);
    const int ix = static_cast<int>(floorX), iy = static_cast<int>(floorY);
    const float fx = offX - floorX, fy = offY - floorY;
    const float edge = static_cast<float>(pad) - 0.5f;
    // The first and last ring texels whose sample point falls on the bitmap; in that example x
    // runs from 1 to w, reading bitmap columns 0 to w.
    const int x0 = std::max(0, static_cast<int>(std::ceil(edge + shiftX - kTie)));
    const int x1 = std::min(rw - 1, static_cast<int>(std::floor(static_cast<float>(w) + edge + shiftX + kTie)));
    const int y0 = std::max(0, static_cast<int>(std::ceil(edge + shiftY - kTie)));
    const int y1 = std::min(rh - 1, static_cast<int>(std::floor(static_cast<float>(h) + edge + shiftY + kTie)));
    for (int y = y0; y <= y1; ++y) {
      // Points at what x = 0 would read, which can lie left of the row, so index it from x0 on.
      const float* top = &cov[static_cast<size_t>(y + iy + kBorder) * sw + static_cast<size_t>(ix + kBorder)];
      const float* bottom = top + sw;
      float* out = &keep[static_cast<size_t>(y) * rw];
      for (int x = x0; x <= x1; ++x) {
        const float c = (1.0f - fy) * ((1.0f - fx) * top[x] + fx * top[x + 1]) + fy * ((1.0f - fx) * bottom[x] + fx * bottom[x + 1]);
        // Each copy lets 1 - c of what lies behind it through, so the order of copies does not
        // matter: two at 0.5 leave 0.25, stored as coverage 0.75, or 191.
        out[x] *= 1.0f - c;
      }
    }
  }
  for (int y = 0; y < rh; ++y)
    for (int x = 0; x < rw; ++x)
      atlas_[static_cast<size_t>(ry + y) * kAtlasSize + static_cast<size_t>(rx + x)] =
          static_cast<std::uint8_t>(std::lround((1.0f - keep[static_cast<size_t>(y) * rw + static_cast<size_t>(x)]) * 255.0f));
  const float s = static_cast<float>(kAtlasSize);
  g.ringUv0 = Vec2(static_cast<float>(rx), static_cast<float>(ry)) / s;
  g.ringUv1 = Vec2(static_cast<float>(rx + rw), static_cast<float>(ry + rh)) / s;
  g.hasRing = true;
  ++version_;
  return g;
}

float Font::lineHeight(int px, bool bold) {
  FT_Face face = impl_->faces[bold && impl_->faces[1] ? 1 : 0];
  return static_cast<float>(std::clamp(px, 4, 256)) * static_cast<float>(face->height) / static_cast<float>(face->units_per_EM);
}

float Font::ascender(int px, bool bold) {
  FT_Face face = impl_->faces[bold && impl_->faces[1] ? 1 : 0];
  return static_cast<float>(std::clamp(px, 4, 256)) * static_cast<float>(face->ascender) / static_cast<float>(face->units_per_EM);
}

// Does nothing unless place() ran out of room. Called between a layout and its drawing, it would
// leave the quads pointing at erased texels.
void Font::compact() {
  if (!impl_->full) return;
  impl_->glyphs.clear();
  std::fill(atlas_.begin(), atlas_.end(), 0);
  impl_->penX = impl_->penY = 1;
  impl_->rowHeight = 0;
  impl_->full = false;
  ++version_;
  ++resets_;
}

std::u32string Font::decodeUtf8(std::string_view s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits tell how many bytes follow. In C3 A9, C3 announces one more and
    // gives 3, then A9 adds its low six bits, 41: 3 * 64 + 41 = 233, é.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= s.size() + (extra == 0 ? 1 : 0)) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      if ((cc >> 6) != 2) ok = false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    out.push_back(ok ? cp : U'\uFFFD');
    // After a bad continuation byte only the lead is skipped, so a valid character that starts
    // inside the broken sequence is still decoded.
    i += ok ? static_cast<size_t>(extra) + 1 : 1;
  }
  return out;
}

float Font::measure(std::string_view text, int px, bool bold) {
  float best = 0.0f, w = 0.0f;
  for (char32_t c : decodeUtf8(text)) {
    if (c == U'\n') {
      best = std::max(best, w);
      w = 0.0f;
      continue;
    }
    w += glyph(c, px, bold).advance;
  }
  return std::max(best, w);
}

std::vector<Font::Quad> Font::layout(std::string_view text, int px, bool bold, Vec2 box, Align align, VAlign valign,
                                     float wrapWidth, float lineSpacing, bool outlines) {
  // Break into lines (explicit breaks, then wrapping at spaces).
  const std::u32string all = decodeUtf8(text);
  std::vector<std::u32string> lines(1);
  for (char32_t c : all) {
    if (c == U'\n') lines.emplace_back();
    else if (c != U'\r') lines.back().push_back(c);
  }
  if (wrapWidth > 0.0f) {
    std::vector<std::u32string> wrapped;
    for (const std::u32string& line : lines) {
      std::u32string cur;
      float w = 0.0f;
      size_t lastSpace = std::u32string::npos;
      for (char32_t c : line) {
        const float a = glyph(c, px, bold).advance;
        // cur must hold something, so a character wider than wrapWidth still gets a line. With
        // 10-pixel advances and a width of 40, "ab cd" breaks at d: "ab" is pushed, the space
        // dropped, and cur goes on with "c".
        if (w + a > wrapWidth && !cur.empty()) {
          if (lastSpace != std::u32string::npos) {
            wrapped.push_back(cur.substr(0, lastSpace));
            cur = cur.substr(lastSpace + 1);
          } else {
            wrapped.push_back(cur);
            cur.clear();
          }
          w = 0.0f;
          for (char32_t k : cur) w += glyph(k, px, bold).advance;
          lastSpace = std::u32string::npos;
        }
        if (c == U' ') lastSpace = cur.size();
        cur.push_back(c);
        w += a;
      }
      wrapped.push_back(cur);
    }
    lines = std::move(wrapped);
  }
  const float lh = lineHeight(px, bold) * lineSpacing;
  const float asc = ascender(px, bold);
  const float total = lh * static_cast<float>(lines.size());
  float y = valign == VAlign::Top ? 0.0f : valign == VAlign::Middle ? (box.y - total) * 0.5f : box.y - total;
  std::vector<Quad> quads;
  for (const std::u32string& line : lines) {
    float w = 0.0f;
    for (char32_t c : line) w += glyph(c, px, bold).advance;
    float x = align == Align::Left ? 0.0f : align == Align::Center ? (box.x - w) * 0.5f : box.x - w;
    x = std::round(x);
    // Extra line spacing is split above and below: a line height of 20 with spacing 1.5 moves the
    // baseline down by 5.
    const float baseline = std::round(y + asc + (lh - lineHeight(px, bold)) * 0.5f);
    for (char32_t c : line) {
      const Glyph& g = outlines ? ringed(c, px, bold) : glyph(c, px, bold);
      const Vec2 mn(x + g.bearing.x, baseline - g.bearing.y);
      // Characters without a bitmap or ring add no quad, but their advance still moves the pen.
      if (outlines && g.hasRing) {
        const Vec2 pad(static_cast<float>(ringPad(px)));
        quads.push_back({mn - pad, mn + g.size + pad, g.ringUv0, g.ringUv1});
      } else if (!outlines && g.size.x > 0.0f && g.size.y > 0.0f) {
        quads.push_back({mn, mn + g.size, g.uv0, g.uv1});
      }
      x += g.advance;
    }
    y += lh;
  }
  return quads;
}

}  // namespace engine
